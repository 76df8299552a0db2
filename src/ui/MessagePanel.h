#pragma once

#include "ui/PhrasePanelClass.h"

#include <QList>

class QCheckBox;
class QLineEdit;

// A free text message sent to everyone ("Say") or to the team only
// ("TeamSay"), bound to a key. The player adds such panels and removes them
// with their clear button; the same text may be bound to several keys
// through several panels.
class TMessagePanel : public TBinderPanel
{
    Q_OBJECT

public:
    // panelID is 1 or more and unique for the run; panelList is the list
    // that owns the panel and from which it removes itself.
    TMessagePanel(PanelHost& mainWindow, IniFile& workingCopyIni, IniFile& voiceMapIni, QWidget* parent,
                  int panelID, QList<TBinderPanel*>* panelList);
    ~TMessagePanel() override;

    void onBtnKeypress() override;
    // Removes the whole panel, and its binding when it has one.
    void onBtnClearMapping() override;
    // The command follows the text and the team box as they are now; the
    // argument plays no part.
    void SetMapping(const std::string& command) override;
    void WriteBinding() override;

    virtual void onClickTeamOnly();
    virtual void onMessageChanged();
    virtual void onMessageEnter();

    bool IsTeamOnly() const;
    // A change of the state runs onClickTeamOnly, as a click does.
    void SetTeamOnly(bool teamOnly);
    std::string GetMessageText() const;
    void SetMessageText(const std::string& message);
    // Empties the panel without writing anything.
    void ResetPanel();
    // Gives the keyboard focus to the message box when the panel shows.
    void focusMessage();
    QString bindingName() const override;

    QLineEdit* editMessage = nullptr;
    QCheckBox* ckbTeamOnly = nullptr;
    std::string EnteredText;
    int PanelID = 0;
    QList<TBinderPanel*>* PanelList = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Deletes key from both files and, where it holds this message, from
    // the other voice packs' files.
    void unbind(const std::string& key);

    // The box's text as the player entered it, blanks and all, to go back to.
    QString m_enteredBoxText;
};

// Writes key's binding to mapping, the command of message as a box holds it,
// in both files, propagates it and marks the change; raises, writing nothing,
// for a message the game could not take. What a panel writes, and so what the
// Custom Messages page writes for a panel it has not built yet.
void WriteMessageBinding(PanelHost& host, BindingFiles files, const std::string& key, const QString& message,
                         const std::string& mapping);

// Takes the panel with that identifier, searched from the end, out of the
// list and destroys it once the event that led here has been handled.
void RemoveMessagePanel(int panelID, QList<TBinderPanel*>& list);
