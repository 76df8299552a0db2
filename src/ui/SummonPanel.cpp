#include "ui/SummonPanel.h"

#include "config/BindingFiles.h"
#include "config/IniFile.h"
#include "ui/Dialogs.h"
#include "ui/Latin1.h"
#include "ui/PanelHost.h"

#include <QLabel>
#include <QLayout>

namespace {

// The design's figures, kept as minimums so a larger desktop font gets room.
constexpr int kDescriptionWidth = 175;
constexpr int kControlHeight = 21;

} // namespace

TSummonPanel::TSummonPanel(PanelHost& mainWindow, IniFile& workingCopyIni, IniFile& voiceMapIni,
                           QWidget* parent)
    : TBinderPanel(mainWindow, workingCopyIni, voiceMapIni, parent)
{
    Mapping = "summon ";
    DescriptionPanel = new QLabel(QStringLiteral("No Description Set"), row());
    DescriptionPanel->setObjectName(QStringLiteral("DescriptionPanel"));
    DescriptionPanel->setTextFormat(Qt::PlainText);
    DescriptionPanel->setAlignment(Qt::AlignCenter);
    DescriptionPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    DescriptionPanel->setLineWidth(2);
    DescriptionPanel->setMinimumSize(kDescriptionWidth, kControlHeight);
    row()->layout()->addWidget(DescriptionPanel);
    bindOnClick(DescriptionPanel);
}

TSummonPanel::~TSummonPanel() = default;

void TSummonPanel::SetMapping(const std::string& command)
{
    // A summon command carries nothing to decode: it is bound as it stands.
    TBinderPanel::SetMapping(command);
}

void TSummonPanel::WriteBinding()
{
    if (BoundKey.empty())
        return;
    bindingFiles().Bind(BoundKey, Mapping);
    // Bindings put back while the window starts are not edits of the player.
    if (!MainWindow->isLoading())
        MainWindow->SetModified(true);
}

void TSummonPanel::SetDescription(const std::string& description)
{
    DescriptionPanel->setText(q(description));
    setBindingName(q(description));
}

QString TSummonPanel::bindingName() const
{
    return DescriptionPanel->text();
}
