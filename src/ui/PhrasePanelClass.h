#pragma once

#include <QFrame>
#include <QString>
#include <array>
#include <optional>
#include <string>

class BindingFiles;
class IniFile;
class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class PanelHost;

// One bindable item of a binding page: what it binds, a key button showing
// the key bound to it and a small clear button. Pressing the key button
// captures a key and binds it; the clear button removes the binding. Every
// edit goes to the working copy and the current voice map file at once.
class TBinderPanel : public QFrame
{
    Q_OBJECT

public:
    TBinderPanel(PanelHost& mainWindow, IniFile& workingCopyIni, IniFile& voiceMapIni, QWidget* parent);
    ~TBinderPanel() override;

    // The key button's click: capture a key and bind this panel's command to it.
    virtual void onBtnKeypress();
    // The clear button's click: unbind every key that carries the command.
    virtual void onBtnClearMapping();
    virtual void SetMapping(const std::string& command);
    // Writes the binding of BoundKey; the base panel has nothing to write.
    virtual void WriteBinding();

    // Sets the bound key and the key button's caption; touches no file.
    void SetKey(const std::string& key);
    // What the panel binds, in the player's words, for the key capture to say.
    virtual QString bindingName() const;

    // Where the key button stands from the panel's left edge when what is
    // left of it takes the room it needs; and moves it right to x, so that
    // the key buttons of a page stand in one column.
    int keyButtonXHint() const;
    void setKeyButtonX(int x);

    std::string BoundKey;
    std::string Mapping;
    IniFile* WorkingCopyIni;
    IniFile* VoiceMapIni;
    PanelHost* MainWindow;
    QPushButton* btnClearMapping = nullptr;
    QPushButton* btnKeypress = nullptr;

protected:
    // Delete or Backspace on the key button clears the binding as the clear
    // button does; a click on the name presses the key button.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The row the subclasses put their controls in, left of the key button.
    QWidget* row() const { return m_row; }
    // Puts a control right of the key button.
    void addAfterKeyButton(QWidget* control);
    // The row left of the key button takes the width the panel has to
    // spare, rather than the gap before the clear button.
    void giveRowTheSpareWidth();
    // The working copy and the voice map, which every edit changes at once.
    BindingFiles bindingFiles() const;
    // What the key button binds, as its hints name it: the phrase, message
    // or summon description.
    void setBindingName(const QString& name);
    // A click on name (the phrase or description shown) presses the key button.
    void bindOnClick(QWidget* name);

    // The first steps of every key-press flow: the key captured and what it
    // is bound to now, once the player agreed to take it when it is in use;
    // nothing when the capture was closed or the question answered No.
    struct KeyToBind
    {
        std::string key;
        std::string previousUse;
    };
    std::optional<KeyToBind> captureKeyToBind();

private:
    // The hint of the key button and of the name beside it: what a click
    // does, and which key is bound.
    void updateKeyHint();
    // From the panel's left edge to the row before the key button.
    int rowIndent() const;

    QWidget* m_row = nullptr;
    QHBoxLayout* m_top = nullptr;
    QString m_bindingName;
    QWidget* m_clickableName = nullptr;
};

// A speech phrase of the current voice pack, with an optional victory dance.
class TPhrasePanel : public TBinderPanel
{
    Q_OBJECT

public:
    TPhrasePanel(PanelHost& mainWindow, IniFile& workingCopyIni, IniFile& voiceMapIni, QWidget* parent);
    ~TPhrasePanel() override;

    void SetMapping(const std::string& command) override;
    void WriteBinding() override;

    void SetPhraseText(const std::string& phrase);
    std::string GetPhraseText() const { return m_phraseText; }
    QString bindingName() const override;
    // -1 for none, 0 to 3 for Victory, Thrust, Taunt and Wave; raises for
    // anything else. Writes nothing.
    void SetVictoryDance(int dance);

    // A box of the victory dance list clicked by the player.
    void onClickCheckVictoryDance(int index);

    QLabel* pnlPhrase = nullptr;
    QFrame* pnlVictoryDance = nullptr;
    QWidget* checkVictoryDance = nullptr;
    std::array<QCheckBox*, 4> victoryDanceBoxes{};
    int VictoryDance = -1;
    int PhraseIndicator = -1;
    int GroupIndicator = -1;

protected:
    // Writes value as BoundKey's binding into both files, propagates it when
    // it means the same in every voice pack, and marks the change.
    void writeSpeechBinding(const std::string& value);

private:
    std::string m_phraseText;
};

// An order to team mates: a phrase panel with a choice of recipient.
class TOrdersPhrasePanel : public TPhrasePanel
{
    Q_OBJECT

public:
    TOrdersPhrasePanel(PanelHost& mainWindow, IniFile& workingCopyIni, IniFile& voiceMapIni, QWidget* parent);
    ~TOrdersPhrasePanel() override;

    void SetMapping(const std::string& command) override;
    void WriteBinding() override;

    // -1 all team members, 0 the team lead, 1 to 31 team members 2 to 32;
    // raises above 31. Writes nothing.
    void SetRecipient(int recipient);

    // An entry of the recipient list chosen by the player.
    void onComboReceipientChange(int index);

    QComboBox* comboReceipient = nullptr;
    int Recipient = -1;
};
