#include "ui/TfrmAbout.h"

#include "ui/Dialogs.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

const QString TfrmAbout::kContact = QStringLiteral("The Tessavox project");

TfrmAbout::TfrmAbout(Dialogs& dialogs, QWidget* parent) : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(351, 321);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_programIcon = new QLabel(this);
    m_programIcon->setObjectName(QStringLiteral("ProgramIcon"));
    m_programIcon->setFixedSize(105, 105);
    m_programIcon->setScaledContents(true);
    m_programIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(105, 105));
    m_programIcon->installEventFilter(this);
    top->addWidget(m_programIcon, 0, Qt::AlignTop);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    int row = 0;
    auto addRow = [&](const QString& caption, QWidget* value) {
        auto* label = new QLabel(caption, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(label, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    };
    auto valueLabel = [this](const char* name, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    addRow(QStringLiteral("Product Name: "), valueLabel("lblProductName", QStringLiteral("Tessavox ")));
    addRow(QStringLiteral("Version: "), valueLabel("lblVersion", QStringLiteral("2.2")));
    addRow(QStringLiteral("Author: "), valueLabel("lblAuthor", QStringLiteral("The Tessavox project")));
    m_contact = valueLabel("lblEmail", kContact);
    QFont underlined = m_contact->font();
    underlined.setUnderline(true);
    m_contact->setFont(underlined);
    m_contact->setCursor(Qt::PointingHandCursor);
    m_contact->installEventFilter(this);
    addRow(QStringLiteral("Email: "), m_contact);
    top->addLayout(grid, 1);
    layout->addLayout(top);

    auto* details = new QGridLayout;
    row = 0;
    grid = details;
    addRow(QStringLiteral("Comments: "),
           valueLabel("lblComments",
                      QStringLiteral("This utility was created to compliment Unreal Tournament.")));
    addRow(QStringLiteral("Dedication: "),
           valueLabel("lblDedication",
                      QStringLiteral("To our gaming friends, in memory of the community we played "
                                     "with, and with thanks to our testers.")));
    layout->addLayout(details);

    auto* noticeLabel = new QLabel(QStringLiteral("Freeware"), this);
    QFont bold = noticeLabel->font();
    bold.setBold(true);
    noticeLabel->setFont(bold);
    layout->addWidget(noticeLabel);
    layout->addWidget(
        valueLabel("lblNotice", QStringLiteral("This utility is freeware. It may not be sold or "
                                               "packaged in a retail product without the written "
                                               "permission of the Tessavox project.")));
    layout->addStretch(1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void TfrmAbout::copyContactToClipboard()
{
    QApplication::clipboard()->setText(m_contact->text());
    m_dialogs.showMessage(Dialogs::MessageKind::Information,
                          QLatin1Char('"') + m_contact->text() +
                              QStringLiteral("\" has been copied to the clipboard."));
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_contact && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        copyContactToClipboard();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
