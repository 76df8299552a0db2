#include "ui/TfrmOpeningDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

#ifdef _WIN32
const QString kExampleLocation = QStringLiteral("C:\\UnrealTournament\\System\\user.ini");
#else
const QString kExampleLocation = QStringLiteral("~/.utpg/System/User.ini");
#endif

} // namespace

TfrmOpeningDialog::TfrmOpeningDialog(const QString& foundFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmOpeningDialog"));
    setWindowTitle(QStringLiteral("Tessavox Utility"));
    // The design size is the least: a larger desktop font gets the room it needs.
    setMinimumSize(254, 208);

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
    // The example names the player's own system; the path stands on a line
    // of its own, so it is never broken in the middle.
    auto* example =
        new QLabel(foundFile.isEmpty() ? QStringLiteral("Example of Location:\n") + kExampleLocation
                                       : QStringLiteral("Found your User.ini:\n") + foundFile +
                                             QStringLiteral("\nThe file dialog opens on it."),
                   box);
    example->setObjectName(QStringLiteral("lblExample"));
    example->setAlignment(Qt::AlignCenter);
    QFont small = example->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    example->setFont(small);
    boxLayout->addWidget(locate);
    boxLayout->addWidget(example);
    layout->addWidget(box, 1);

    // The caption is longer than the dialog is wide: a label inside the
    // button lets it wrap onto two lines.
    const QString caption = QStringLiteral("Click Here to Locate Your User Configuration File ");
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("btnLocate"));
    button->setAccessibleName(caption);
    button->setDefault(true);
    auto* buttonLayout = new QVBoxLayout(button);
    buttonLayout->setContentsMargins(4, 2, 4, 2);
    auto* buttonText = new QLabel(caption, button);
    buttonText->setObjectName(QStringLiteral("lblLocate"));
    buttonText->setWordWrap(true);
    buttonText->setAlignment(Qt::AlignCenter);
    buttonText->setAttribute(Qt::WA_TransparentForMouseEvents);
    buttonLayout->addWidget(buttonText);
    button->setMinimumHeight(buttonText->fontMetrics().lineSpacing() * 2 + 8);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(button);
    resize(sizeHint().expandedTo(minimumSize()));
}
