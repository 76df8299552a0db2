#include "ui/TfrmAbout.h"

#include "ui/ProgramIcon.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kIconSize = 105;
// The design's size, made for a small font: the box never gets smaller.
constexpr QSize kDesignSize(351, 321);

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_programIcon = new QLabel(this);
    m_programIcon->setObjectName(QStringLiteral("ProgramIcon"));
    m_programIcon->setFixedSize(kIconSize, kIconSize);
    // Drawn for the screen's pixel density from the nearest larger picture,
    // rather than stretched by the label.
    m_programIcon->setPixmap(programIcon().pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF()));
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
    // Names beside the icon stay on one line; the sentences below wrap.
    auto valueLabel = [this](const char* name, const QString& text, bool wrap = true) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(wrap);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    addRow(QStringLiteral("Product Name: "),
           valueLabel("lblProductName", QStringLiteral("Tessavox "), false));
    addRow(QStringLiteral("Version: "), valueLabel("lblVersion", QStringLiteral(TESSAVOX_VERSION), false));
    addRow(QStringLiteral("Author: "),
           valueLabel("lblAuthor", QStringLiteral("The Tessavox project"), false));
    // There is no e-mail address to give, so the row names who to reach and
    // offers nothing to copy.
    addRow(QStringLiteral("Contact: "),
           valueLabel("lblContact", QStringLiteral("The Tessavox project"), false));
    grid->setRowStretch(row, 1); // the rows keep their height beside the taller icon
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

    // Fixed size as designed, but taller where the desktop's font needs more
    // room, so that no line is cut off.
    layout->activate();
    const int width = std::max(kDesignSize.width(), layout->minimumSize().width());
    setFixedSize(width, std::max(kDesignSize.height(), layout->totalHeightForWidth(width)));
}

// The program icon's mouse events pass through here: a double click on it
// unlocks the Summon page.
bool TfrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_programIcon && event->type() == QEvent::MouseButtonDblClick && m_programIconAction) {
        if (m_programIconAction(m_programIcon))
            accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
