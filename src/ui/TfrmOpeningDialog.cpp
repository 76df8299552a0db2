#include "ui/TfrmOpeningDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOpeningDialog::TfrmOpeningDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmOpeningDialog"));
    setWindowTitle(QStringLiteral("Tessavox Utility"));
    setFixedSize(254, 208);

    auto* layout = new QVBoxLayout(this);
    const QString navy = QStringLiteral("color: navy;");
    for (const QString& line :
         {QStringLiteral("Welcome and thank you for using the "), QStringLiteral("Tessavox Utility")}) {
        auto* label = new QLabel(line, this);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(navy);
        layout->addWidget(label);
    }

    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::Box);
    auto* boxLayout = new QVBoxLayout(box);
    auto* locate = new QLabel(
        QStringLiteral("Please locate your Unreal Tournament User Configuration file. (aka: User.ini)"), box);
    locate->setWordWrap(true);
    locate->setAlignment(Qt::AlignCenter);
    auto* example =
        new QLabel(QStringLiteral("Example of Location: C:\\UnrealTournament\\System\\user.ini"), box);
    example->setWordWrap(true);
    example->setAlignment(Qt::AlignCenter);
    QFont small = example->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    example->setFont(small);
    boxLayout->addWidget(locate);
    boxLayout->addWidget(example);
    layout->addWidget(box, 1);

    auto* button =
        new QPushButton(QStringLiteral("Click Here to Locate Your User Configuration File "), this);
    button->setObjectName(QStringLiteral("btnLocate"));
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(button);
}
