#pragma once

#include "config/CheatSheet.h"
#include "config/IniFile.h"
#include "config/Settings.h"
#include "config/SpeechBindings.h"
#include "config/WorkingCopy.h"
#include "ui/Dialogs.h"
#include "ui/PanelHost.h"
#include "ui/TabPages.h"
#include "voice/ControlFileDialogs.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPoint>
#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QScreen;
class QScrollArea;
class QStackedWidget;
class TVoiceBaseClass;
class QTabWidget;
class QWheelEvent;
class TBinderPanel;
class TMessagePanel;
class TPhrasePanel;
class TVoicePackClass;
class KeyboardPage;
struct PictureKey;

namespace platform {
class DataProtection;
class ProgramLauncher;
} // namespace platform

// The program's one main window: it owns the program-wide state (settings,
// working copy, current voice map, voice pack catalogue, panel lists), runs
// start-up and shut-down, and carries the menus, the player and file
// information, the binding pages and the update controls.
class TfrmMain : public QMainWindow, public PanelHost
{
    Q_OBJECT

public:
    // executablePath decides the settings file name and, unless
    // programDirectory is given, the program directory. Voice control files
    // beside the executable are read too, shipped texts found from it copied.
    // userIniToOpen, when it names a file, is loaded at start-up in place of
    // the remembered one or the first-run file dialog.
    TfrmMain(Dialogs& dialogs, const platform::DataProtection& protection,
             platform::ProgramLauncher& launcher, const std::string& executablePath,
             const std::string& programDirectory = {}, const std::string& userIniToOpen = {},
             QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Program-wide state other parts of the program work with.
    const std::string& programDirectory() const { return m_programDirectory; }
    SettingsFile& settings() { return *m_settings; }
    WorkingCopy& workingCopy() { return m_workingCopy; }
    IniFile* voiceMapIni() { return m_voiceMapIni.get(); }
    const std::string& voiceMapName() const { return m_voiceMapName; }
    // The keys the loaded User.ini's game keeps for itself.
    const gamekeys::ReservedKeys& reservedKeys() const { return m_dialogs.reservedKeys(); }

    // Working copy (user configuration file handling).
    void LoadUserConfiguration(const std::string& path);
    void CloseUserConfiguration();
    void ReloadLines() { m_workingCopy.ReloadLines(); }
    void SaveLines() { m_workingCopy.SaveLines(); }
    void SetModified(bool value) override;
    bool isLoading() const override { return m_workingCopy.isLoading(); }
    bool IsModified() const { return m_workingCopy.IsModified(); }
    void EnableEditing(bool enabled);
    // The update button's write-back of the working copy to the player's
    // User.ini, synced to the disk. It warns while the game runs (the game
    // rewrites the file when it exits), and when the file changed on disk
    // since it was loaded it offers to merge Tessavox's changes into it
    // rather than overwrite it (config/IniMerge.h); declined, nothing is
    // written. With nothing of Tessavox's to add, the file stays as it is
    // and the working copy takes it. False when the player declined a
    // question or the file went away: a launch asked for stops there too.
    // Missing settings show their error and return true, as a launch goes
    // on after them.
    bool UpdateUserConfiguration();

    // Voice map files and the speech pages.
    void OpenVoiceMapFile(const std::string& name);
    void BuildSpeechPages();
    void ApplyVoiceMapSpeechBindings();
    // Decodes every speech binding of the current voice map and checks that
    // each recipient fits the orders panel of pack that will show it; raises
    // the first error. The switch runs it before it builds any page.
    void CheckVoiceMapSpeechBindings(const TVoiceBaseClass& pack);
    void RefreshSpeechPanelKeys();
    void ApplySpeechBindingToPanels(int group, int phrase, int member, const std::string& key, int dance);
    void ClearSpeechPanels();
    void RefreshAfterKeyTaken() override;
    void RefreshAfterKeyCleared() override;
    // The Tools entry names the key of the current voice map's admin login,
    // and the working copy's admin login follows that file.
    void RefreshAdminLoginCaption();

    // Propagation to every voice pack's voice map file.
    void PropagateCTFBinding(const std::string& key, const std::string& mapping) override;
    void PropagateMessageBinding(const std::string& key, const std::string& mapping) override;
    void PropagateMessageRemoval(const std::string& key, const std::string& mapping) override;

    // The Custom Messages page. Its panels are built when the page is first
    // shown or needed; until then the messages they will show are kept, and
    // every operation here works on those as it would on the panels.
    TMessagePanel* AddMessagePanel(const std::string& message, const std::string& key, bool teamOnly);
    void LoadMessagePanels();
    void RefreshMessagePanels();
    void AssignMessageBinding(const std::string& key, const std::string& message, bool teamOnly);
    // Builds the panels of the messages kept for the page, once.
    void ensureMessagePanelsBuilt();

    Dialogs& dialogs() override { return m_dialogs; }
    bool confirmKeyInUse(const std::string& key, const std::string& previousUse) override;

    // Player information and game options.
    int FindVoicePackIndex() const;
    std::string ReadPlayerName() const;
    int ReadTeamIndex() const;
    void ShowPlayerName(const IniFile& view);
    void WritePlayerInfo();
    void WriteVoiceSelection();
    void ReadGameOptions();

    // The Summon page. trigger is the control whose use unlocked the page, or
    // none at start-up.
    void UnlockSummonPage(QObject* trigger);
    // The About box's program icon double-clicked: unlocks the Summon page
    // and says so; true when it did.
    bool programIconDoubleClicked(QObject* icon);
    void LoadSummonPage();
    void RefreshSummonBindings();
    void ClearSummonKeys();
    void AssignSummonKey(const std::string& key, const std::string& command);

    // Window operations.
    void ClearSpeechAndMessagePanels();
    void ClearSummonPanels();
    void ReadSettings();
    void RestoreWindowBounds();
    void SaveWindowBounds();
    void SetScrollSteps();
    void SetControlHints();
    std::string AdminLoginText();
    void LoadReadMe();
    void LoadFaqs();
    void UpdateSaveButton();

    // View INI File page and the bindings extract.
    void RefreshIniPage();
    std::string PlayerSectionText();
    std::string SpeechBindingsText();
    std::string MessageBindingsText();
    std::string SummonBindingsText();

    // The Keyboard page: built when first shown, and drawn again from the
    // working copy whenever it changed while the page shows.
    void RefreshKeyboardPage();

    // Makes a page the active one; the Loading page covers the tabs.
    void setActivePage(QWidget* page);
    QWidget* activePage() const;
    // Shows or hides a page of the main tabs; a hidden page has no tab at all.
    void setPageVisible(QWidget* page, bool visible);
    bool isPageVisible(QWidget* page) const;

    void guarded(const std::function<void()>& action) override;

    // Where a print job goes: the system's default printer, or none when
    // there is no printer at all. Tests give a printer that writes a PDF
    // file. A system printer gets the job through CUPS, except on Windows,
    // where Qt's printer takes it.
    using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;
    void setPrinterSource(PrinterSource source) { m_printerSource = std::move(source); }

    // Whether the game runs now, asked by the update button: by default the
    // system's process list (platform::isGameRunning). Tests give their own.
    using GameRunningCheck = std::function<bool()>;
    void setGameRunningCheck(GameRunningCheck check) { m_gameRunning = std::move(check); }

    // The panel lists: each names the panels of one page, which the two clear
    // operations destroy.
    QList<TBinderPanel*> AcknowledgePanels, FriendlyFirePanels, OrdersPanels, TauntsPanels, MiscPanels,
        MessagePanels, HostileCreaturePanels, NonHostileCreaturePanels, BotPlayerPanels, WeaponPanels,
        ItemPanels;

    std::vector<std::string> ControlFileList;
    std::vector<std::unique_ptr<TVoicePackClass>> VoicePackList;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    // The desktop's own keys for a standard command, else fallback.
    static void setStandardShortcut(QAction* action, QKeySequence::StandardKey key,
                                    const QKeySequence& fallback);
    QScrollArea* addScrollPage(TabPages& pages, const char* pageName, const QString& caption,
                               const char* scrollName);

    void FormCreate();
    void formCreateSteps();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void chooseUserConfigurationAtStartup();
    void loadValidatedUserConfiguration(const std::string& path);
    void restoreViewIniPage();
    bool confirmWriteWhileTheGameRuns(const std::string& path);
    // Asks whether Tessavox's changes go into a file the game changed.
    bool confirmMerge(const std::string& path, const std::vector<std::string>& changedOnBothSides);
    void takeMergedFile(StringList merged);
    // Reads a help file into shown, and into page's view once it is made.
    void loadHelpPage(const char* fileName, QString& shown, QWidget* page);
    // Makes the view of a text page (View INI File, Read Me, FAQs) when it is
    // first shown or filled; nothing for any other page.
    QPlainTextEdit* ensureTextPageBuilt(QWidget* page);

    // Event handlers.
    void miOpenUserINIClick();
    void miExitClick();
    void btnSaveChangesClick();
    void cbVoicePacksChange();
    void editUserNameChange();
    void cbTeamSelectionChange();
    void menuAllowBossSkinUTClick();
    void menuAutoWeaponSwitchingClick();
    void menuShowUserINIPageClick();
    void menuOnlyShowKeyMappingsClick();
    void menuShowEntireINIFileClick();
    void tsViewINIFileShow();
    void menuShowReadMeClick();
    void menuShowFAQsClick();
    void menuAboutClick();
    void ckbLaunchUTClick();
    void ckbAutoConnectToServerClick();
    void miAutoConnectIPClick();
    void menuSyncCTFCommandsClick();
    void btnAddNewUTMessageClick();
    void menuShowCustomMessagesPageClick();
    void menuSyncMessageCommandsClick();
    void menuShowKeyboardPageClick();
    void addKeyboardPage();
    void restoreKeyboardPage();
    void ensureKeyboardPageBuilt();
    // The working copy changed: the page draws it anew when it shows.
    void keyboardPageChanged();
    // A key of the Keyboard page clicked or entered: a binding of one of
    // Tessavox's kinds goes through the clear flow of the panel that shows
    // it; any other key says what it does.
    void keyboardKeyActivated(const PictureKey& key);
    // The admin login's clear: the binding goes from the working copy and
    // the current voice map file, as the wizard wrote it to both.
    void clearAdminLogin(const std::string& key);
    QWidget* buildSummonToolbar(QWidget* parent);
    // Makes the Summon page's contents when the page is first unlocked.
    void ensureSummonPageBuilt();
    // The BOT Players warning and the Summon page's handlers, once its sub-tabs exist.
    void finishSummonPage();
    QWidget* summonSubTab(int category) const;
    std::array<QList<TBinderPanel*>*, 5> summonPanelLists();
    void tsSummonShow();
    void tsHostileCreaturesShow(QWidget* subTab);
    void btnShowHideSummonNotesClick();
    void menuAdminLoginWizardClick();
    // "Admin Login (" with the key and ")", or "not mapped" for no key.
    void setAdminLoginCaption(const QString& key);
    // The cheat sheet: printing, saving as PDF, the four section switches and
    // the keyboard picture's.
    void menuPrintClick();
    void menuSaveCheatSheetAsPdfClick();
    void miAllowSpeechBindingsToPrintClick();
    void miAllowSummonBindingsToPrintClick();
    void miAllowCustomMessageBindingsToPrintClick();
    void miAllowGenericBindingsToPrintClick();
    void miAllowKeyboardPictureToPrintClick();
    CheatSheetSections printSections() const;
    // False, after saying so, when every section switch is off.
    bool printSectionsChosen();
    // Runs a cheat sheet job behind the Loading page captioned caption, then
    // brings the Acknowledge page back whether the job succeeded or not.
    void runCheatSheetJob(const QString& caption,
                          const std::function<void(const std::vector<std::string>&)>& job);
    // The speech panel list of a group (0 to 4), or none.
    QList<TBinderPanel*>* speechPanels(int group);
    // Builds a speech page's panels the first time it is needed and gives
    // them the speech bindings the pages show.
    void ensureSpeechPageBuilt(int group);
    void applySpeechBindingTo(QList<TBinderPanel*>& panels, const SpeechBinding& binding);
    // A message panel at the end of the Custom Messages page, neither in the
    // focus order nor focused yet.
    TMessagePanel* newMessagePanel(const std::string& message, const std::string& key, bool teamOnly);
    std::vector<std::string> voiceMapFiles() const;
    // The voice of every catalogued pack, in the catalogue's order.
    std::vector<std::string> packVoices() const;
    void setAutoConnectAddress(const QString& address);

    void setNameBoxText(const QString& name);
    // The window at its wanted size, or as much of it as the available area
    // of its screen holds, the whole frame on that area: in its middle on a
    // first start, otherwise at the stored place moved as far as needed.
    void fitToScreen();
    // The window manager's frame around the window, or room for one while
    // it is not known.
    QMargins windowFrameMargins() const;
    // The least size: the design's, or what the bands and pages need, as
    // far as the screen has room.
    void keepLeastSize();
    // Fits the window again once the window manager has framed it, looking
    // for the frame up to waits more times.
    void fitWhenFramed(int waits);
    static QScreen* screenUnderTitleBar(QPoint framePosition, QSize frameSize);
    QScrollArea* scrollBoxAround(QObject* watched) const;
    // Tab follows reading order: from after (the tab bar, or the control above
    // the panels) through the panels on content, then on to the launch
    // options and the update button. Called whenever panels were added.
    void orderPanelFocus(QWidget* after, const QWidget* content);
    bool scrollByWheel(QScrollArea* box, QWheelEvent* wheel);
    void pumpEvents();
    // The files one step holds in memory until it ends (fileio::FileHold):
    // for an action of the player the working copy and the voice map files,
    // at start-up every file.
    bool isHeldDuringStep(const std::string& path, bool startingUp) const;
    void showWarning(const QString& text);
    // Says in the status bar, for a few seconds, what an action did.
    void showStatus(const QString& text);
    QString fileDialogTitle() const;

    // Control file messages and questions shown through the window's dialogs.
    class ControlFileDialogsAdapter final : public ControlFileDialogs
    {
    public:
        explicit ControlFileDialogsAdapter(Dialogs& dialogs) : m_dialogs(dialogs) {}
        void showError(const std::string& text) override;
        bool confirm(const std::string& text) override;

    private:
        Dialogs& m_dialogs;
    };

    Dialogs& m_dialogs;
    ControlFileDialogsAdapter m_controlFileDialogs;
    const platform::DataProtection& m_protection;
    platform::ProgramLauncher& m_launcher;
    std::string m_programDirectory;
    std::string m_executableDirectory;
    std::string m_shippedTextFolder;
    std::string m_baseName;
    std::string m_userIniToOpen;
    std::unique_ptr<SettingsFile> m_settings;
    WorkingCopy m_workingCopy;
    std::string m_voiceMapName;
    std::unique_ptr<IniFile> m_voiceMapIni;
    int m_messageCounter = 0;
    bool m_showHints = true;
    bool m_shown = false;
    bool m_iconSet = false;
    // The help texts, shown once their pages are made.
    QString m_readmeText;
    QString m_faqsText;
    bool m_fillingNameBox = false;
    Dialogs::FileRequest m_openDialog;
    std::unique_ptr<TabPages> m_mainPages;
    std::unique_ptr<TabPages> m_summonPages;
    QHash<QScrollArea*, int> m_wheelRemainder;
    // The frame's stored place; none on a first start.
    std::optional<QPoint> m_framePosition;
    // The stored or designed size, of which the window takes what fits.
    QSize m_wantedSize;
    // The window has been fitted with the window manager's real frame.
    bool m_frameFitted = false;
    // What the available area of the window's screen holds, frame taken off.
    QSize m_room;
    // The speech pages are built for this voice pack (-1: none), each only
    // once it is shown or needed; the bindings they show are kept, so a page
    // built late shows the same as one built at once.
    int m_speechPack = -1;
    // The voice pack whose switch last completed; -1 while none has, or
    // since the pages were cleared. Choosing it again changes nothing.
    int m_switchedVoicePack = -1;
    std::array<bool, 5> m_speechPageBuilt{};
    std::vector<SpeechBinding> m_speechBindingsShown;
    // A message panel not built yet: what it will show.
    struct MessageShown
    {
        std::string message;
        std::string key;
        bool teamOnly = false;
    };
    // The Custom Messages page's panels exist; until they do, the page's
    // messages are kept in order, so that panels built late show the same
    // as panels built at the switch.
    bool m_messagePanelsBuilt = false;
    std::vector<MessageShown> m_messagesShown;
    PrinterSource m_printerSource;
    GameRunningCheck m_gameRunning;
    // The player's User.ini as it was loaded or last written back: what the
    // update button compares the file on disk with, and the merge's base.
    std::string m_userIniAsLoaded;
    QString m_cheatSheetFolder;
    // The Keyboard page's picture no longer shows the working copy.
    bool m_keyboardStale = true;

public:
    // Widgets, named as in the window's design.
    QLineEdit* editUserName = nullptr;
    QComboBox* cbTeamSelection = nullptr;
    QLabel* lblVoicePack = nullptr;
    QComboBox* cbVoicePacks = nullptr;
    QLabel* lblFileDirectory = nullptr;
    QLabel* lblOpenUserINIFile = nullptr;
    QLabel* lblModified = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    QTabWidget* pcMain = nullptr;
    QWidget* tsLoadingConfiguration = nullptr;
    QLabel* pnlLoadingMessage = nullptr;
    QWidget *tsAcknowledge = nullptr, *tsFriendlyFire = nullptr, *tsOrders = nullptr, *tsTaunts = nullptr,
            *tsMisc = nullptr, *tsUTMessage = nullptr, *tsSummon = nullptr, *tsViewINIFile = nullptr,
            *tsReadme = nullptr, *tsFAQs = nullptr, *tsKeyboard = nullptr;
    KeyboardPage* keyboardView = nullptr;
    QScrollArea *sbAcknowledge = nullptr, *sbFriendlyFire = nullptr, *sbOrders = nullptr, *sbTaunts = nullptr,
                *sbMisc = nullptr, *sbMessages = nullptr, *sbHostileCreatures = nullptr,
                *sbNonHostileCreatures = nullptr, *sbBOTPlayers = nullptr, *sbWeapons = nullptr,
                *sbItems = nullptr;
    QTabWidget* PageControlEasterEgg = nullptr;
    QWidget *tsHostileCreatures = nullptr, *tsNonHostileCreatures = nullptr, *tsBotPlayers = nullptr,
            *tsWeapons = nullptr, *tsItems = nullptr;
    QFrame* pnlSummonToolbar = nullptr;
    QPushButton* btnShowHideSummonNotes = nullptr;
    QPushButton* btnAddNewUTMessage = nullptr;
    QPlainTextEdit *memoUserINI = nullptr, *memoReadme = nullptr, *memoFAQs = nullptr;
    QCheckBox* ckbLaunchUT = nullptr;
    QCheckBox* ckbAutoConnectToServer = nullptr;
    QPushButton* btnSaveChanges = nullptr;

    QMenu *menuFile = nullptr, *menuView = nullptr, *menuOptions = nullptr, *menuTools = nullptr,
          *menuHelp = nullptr;
    QAction *miOpenUserINI = nullptr, *menuPrint = nullptr, *menuSaveCheatSheetAsPdf = nullptr,
            *miAllowSpeechBindingsToPrint = nullptr, *miAllowSummonBindingsToPrint = nullptr,
            *miAllowCustomMessageBindingsToPrint = nullptr, *miAllowGenericBindingsToPrint = nullptr,
            *miAllowKeyboardPictureToPrint = nullptr, *miExit = nullptr, *menuShowUserINIPage = nullptr,
            *menuOnlyShowKeyMappings = nullptr, *menuShowEntireINIFile = nullptr,
            *menuShowCustomMessagesPage = nullptr, *menuAllowBossSkinUT = nullptr,
            *menuAutoWeaponSwitching = nullptr, *menuSyncCTFCommands = nullptr,
            *menuSyncMessageCommands = nullptr, *menuAdminLoginWizard = nullptr, *miAutoConnectIP = nullptr,
            *menuAbout = nullptr, *menuShowReadMe = nullptr, *menuShowFAQs = nullptr,
            *menuShowKeyboardPage = nullptr;
};
