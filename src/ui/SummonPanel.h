#pragma once

#include "ui/PhrasePanelClass.h"

#include <string>

class QLabel;

// A summon command of the summon control file: its description and a key
// button. The command is bound as it stands, in the working copy and the
// current voice map file only: summoning means the same in every voice pack
// but is kept per pack, so nothing is propagated.
class TSummonPanel : public TBinderPanel
{
    Q_OBJECT

public:
    TSummonPanel(PanelHost& mainWindow, IniFile& workingCopyIni, IniFile& voiceMapIni, QWidget* parent);
    ~TSummonPanel() override;

    void SetMapping(const std::string& command) override;
    void WriteBinding() override;

    void SetDescription(const std::string& description);
    QString bindingName() const override;

    QLabel* DescriptionPanel = nullptr;
};
