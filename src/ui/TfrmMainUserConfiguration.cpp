// The main window's handling of the player's user configuration file: the
// choice at start-up, loading with its one-time backup, the working copy,
// re-opening, write-back, voice map files and the player information.

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/IniSyntax.h"
#include "config/PlayerInfo.h"
#include "config/Text.h"
#include "config/UserConfiguration.h"
#include "config/VoiceMapFiles.h"
#include "config/unitGlobals.h"
#include "platform/GameProcess.h"
#include "platform/Paths.h"
#include "ui/Latin1.h"
#include "ui/TfrmMain.h"
#include "voice/TVoicePackClass.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Carries the player's configuration file from choice to write-back. A path from the command line,
// the settings or a dialog is checked, read into m_userIniAsLoaded and turned into the working
// copy, which the window's controls then read and edit. Edits raise the modified flag through
// SetModified, which also refreshes the save button. UpdateUserConfiguration compares the file on
// disk, the text as loaded and the edited lines to decide whether to overwrite, merge or leave the
// file alone. Each voice pack has its own voice map file, and switching packs rebuilds the panels
// from it.
void setBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

// Tries three sources in order: a file from the command line, the file remembered in the settings,
// and finally a first-run dialog. Each of the first two returns after its load attempt, so a file
// that turns out missing or invalid there leads to a warning and not to the next source.
void TfrmMain::chooseUserConfigurationAtStartup()
{
    m_openDialog = {QStringLiteral("Open UT User.INI file"), QString(), QStringLiteral("user"),
                    QStringLiteral("ini"), QStringLiteral("*.ini")};
    // A file named on the command line is loaded as a file picked in the
    // dialog is, and remembered for the next start.
    if (!m_userIniToOpen.empty() && fileio::fileExists(m_userIniToOpen)) {
        // A command line path that does not exist never gets here; start-up goes on with the
        // remembered file instead.
        const std::string& path = m_userIniToOpen;
        m_openDialog.initialDirectory = qPath(ExtractFileDir(path));
        m_openDialog.fileName = qPath(path);
        LoadUserConfiguration(path);
        return;
    }
    // A stored system folder is the sign that a file was chosen before. The path itself is put
    // together from the other two settings.
    const std::string systemDir = m_settings->readString(settings::UTSystemDir);
    if (!systemDir.empty()) {
        const std::string folder = m_settings->readString(settings::UserIniFilePath);
        const std::string path = folder + kPathSeparator + m_settings->readString(settings::UserIniFileName);
        m_openDialog.initialDirectory = qPath(folder);
        m_openDialog.fileName = qPath(path);
        LoadUserConfiguration(path);
        return;
    }

    const platform::FirstRunFolder start = platform::findFirstRunFolder(platform::homeFolder());
    m_dialogs.showWelcome(qPath(start.userIni));
    m_openDialog.title = QStringLiteral("Please locate your Unreal Tournament user configuration file.");
    m_openDialog.initialDirectory = qPath(start.folder);
    // With no file found in the first-run folder, the dialog still proposes the usual name.
    m_openDialog.fileName =
        start.userIni.empty() ? QStringLiteral("User.ini") : qPath(ExtractFileName(start.userIni));
    const std::optional<QString> picked = m_dialogs.openFile(m_openDialog);
    // Cancelling stores nothing, so the next start asks again.
    if (!picked) {
        showWarning(QStringLiteral("All functionality is disabled until the Unreal Tournament user "
                                   "configuration file is selected."));
        return;
    }
    const std::string path = localPath(*picked);
    // Stored before the file is checked, so the next start takes the remembered route even if the
    // load below refuses this file.
    m_settings->writeString(settings::UserIniFilePath, ExtractFileDir(path));
    m_settings->writeString(settings::UserIniFileName, ExtractFileName(path));
    m_settings->writeString(settings::UTSystemDir, ExtractFileDir(path));
    LoadUserConfiguration(path);
}

void TfrmMain::LoadUserConfiguration(const std::string& path)
{
    // Both refusals return before anything is stored or shown, so whatever was loaded before the
    // call is untouched by them.
    switch (userconfig::CheckUserConfiguration(path)) {
    case userconfig::Validity::Missing:
        showWarning(
            QStringLiteral("Error: File Not Found.\n\r\n\rAll functionality is disabled until an Unreal "
                           "Tournament user configuration file is opened."));
        return;
    case userconfig::Validity::InvalidFormat:
        showWarning(QStringLiteral("Error: Invalid File Format.\n\r\n\rAll functionality is disabled until a "
                                   "valid Unreal Tournament user configuration file is opened."));
        return;
    case userconfig::Validity::Valid:
        break;
    }

    try {
        loadValidatedUserConfiguration(path);
    } catch (...) {
        // Nothing of a file that failed half-way stays loaded: no view on
        // the working copy, no file information, no editing.
        CloseUserConfiguration();
        throw;
    }
}

// Expects a path that has passed CheckUserConfiguration. Any step may throw; LoadUserConfiguration
// then closes everything again, which is why the steps need no clean-up of their own.
void TfrmMain::loadValidatedUserConfiguration(const std::string& path)
{
    const std::string folder = ExtractFileDir(path);
    const std::string name = ExtractFileName(path);
    m_settings->writeString(settings::UserIniFilePath, folder);
    m_settings->writeString(settings::UserIniFileName, name);
    m_settings->writeString(settings::UTSystemDir, folder);

    lblFileDirectory->setText(QStringLiteral("Directory: ") + qPath(folder));
    lblOpenUserINIFile->setText(QStringLiteral("File Name: ") + qPath(name));
    lblModified->setText(QStringLiteral("Modified: False"));
    setWindowTitle(QStringLiteral("Tessavox - ") + qPath(path));

    // The file's bytes as loaded are kept: the update button compares the
    // file on disk with them, and they are the base of a merge.
    m_userIniAsLoaded = userconfig::ReadUserConfiguration(path);
    // The game's console and speech menu keys, which may have been moved
    // since the file was last loaded.
    m_dialogs.setReservedKeys(gamekeys::ReadReservedKeys(path));

    // The backup is the player's only copy of the original file.
    const userconfig::Backup backup = userconfig::MakeBackupOnce(path, m_userIniAsLoaded);
    // The name is stored on every load, including those where the backup already existed; the
    // message below appears only when one was made just now.
    m_settings->writeString(settings::BackupFileName, backup.fileName);
    if (backup.made)
        m_dialogs.showMessage(
            Dialogs::MessageKind::Information,
            QStringLiteral("Your current Unreal Tournament user configuration file has been "
                           "backed-up as:\n\r") +
                qPath(folder + kPathSeparator + backup.fileName));

    // The argument is evaluated first, so the working copy is already filled from the loaded text
    // when the voice map is opened against it. The returned name plus ".MAP" selects the voice map
    // file.
    OpenVoiceMapFile(userconfig::MakeWorkingCopy(m_workingCopy, m_userIniAsLoaded) + ".MAP");
    ShowPlayerName(*m_workingCopy.iniFile());
    SetModified(false);
    ClearSpeechAndMessagePanels();
    restoreViewIniPage();
    ReadGameOptions();
    // Comes last, so the controls open for editing only once they show the new file's values.
    EnableEditing(true);
}

void TfrmMain::restoreViewIniPage()
{
    const bool visible = m_settings->readBool(settings::ShowIniViewingPage);
    menuShowUserINIPage->setChecked(visible);
    setPageVisible(tsViewINIFile, visible);
    // The two display choices act on the INI page, so they can be chosen only while it is visible.
    // Their check marks are restored either way.
    menuOnlyShowKeyMappings->setEnabled(visible);
    menuShowEntireINIFile->setEnabled(visible);
    menuOnlyShowKeyMappings->setChecked(m_settings->readBool(settings::ShowSpeechBindingsOnly));
    menuShowEntireINIFile->setChecked(m_settings->readBool(settings::ShowEntireINIFile));
    if (visible)
        setActivePage(tsViewINIFile);
}

// Brings the window to the state of having no file: used before another file is opened and after a
// load that failed half-way. It works from any partly loaded state, so it must not assume that the
// earlier steps of a load have run.
void TfrmMain::CloseUserConfiguration()
{
    // Released first, so the update button sees that no file is loaded.
    m_workingCopy.close();
    EnableEditing(false);
    lblFileDirectory->setText(QStringLiteral("Directory: "));
    lblOpenUserINIFile->setText(QStringLiteral("File Name: "));
    lblModified->setText(QStringLiteral("Modified: "));
    setWindowTitle(QStringLiteral("Tessavox"));
    setNameBoxText(QString());
    // Changing the selection may run the team handler. WritePlayerInfo then returns without
    // writing, because the working copy was closed above.
    cbTeamSelection->setCurrentIndex(-1);
    ClearSpeechAndMessagePanels();
    ClearSummonPanels();
    m_workingCopy.lines().clear();
    // The text view may not exist yet, so it is cleared only when there is one.
    if (memoUserINI)
        memoUserINI->clear();
    setPageVisible(tsViewINIFile, false);
    // Called directly because this path does not go through SetModified, which otherwise does it.
    keyboardPageChanged();
}

// Sets the flag and everything that shows it: label, bold type, button colour and the button's
// enabled state. Calling it with false undoes each of these, so it serves after a load or a
// write-back as well.
void TfrmMain::SetModified(bool value)
{
    m_workingCopy.setModifiedFlag(value);
    lblModified->setText(value ? QStringLiteral("Modified: True") : QStringLiteral("Modified: False"));
    setBold(lblModified, value);
    setBold(btnSaveChanges, value);
    QPalette palette = btnSaveChanges->palette();
    // For an unmodified file the colour is taken from the window's palette, which removes the red
    // set by an earlier edit.
    palette.setColor(QPalette::ButtonText,
                     value ? QColor(Qt::red) : this->palette().color(QPalette::ButtonText));
    btnSaveChanges->setPalette(palette);
    UpdateSaveButton(); // enables the button from the flag and the launch option
    // Every edit, switch, load and write-back ends here.
    keyboardPageChanged();

    // Pending events are handled here, so callers should have their own state in order before the
    // call. UpdateUserConfiguration, for one, stores the new m_userIniAsLoaded first.
    pumpEvents();
}

void TfrmMain::EnableEditing(bool enabled)
{
    // The casts give the list a single element type; without them the loop's braced list of
    // different pointer types would not compile.
    for (QWidget* w : {static_cast<QWidget*>(cbVoicePacks), static_cast<QWidget*>(ckbLaunchUT),
                       static_cast<QWidget*>(editUserName), static_cast<QWidget*>(cbTeamSelection)})
        w->setEnabled(enabled);
    // The menu widget and its entry in the menu bar are enabled separately:
    // an entry that opens a disabled menu shows entries nobody can choose.
    for (QMenu* menu : {menuOptions, menuView}) {
        menu->setEnabled(enabled);
        menu->menuAction()->setEnabled(enabled);
    }
    menuPrint->setEnabled(enabled);
    menuSaveCheatSheetAsPdf->setEnabled(enabled);
    menuAdminLoginWizard->setEnabled(enabled);
    // The save button is left to its own rule, which depends on more than whether editing is
    // enabled.
    UpdateSaveButton();
}

// Returns true when the write may go on, either because the game is not running or because the
// player insists. A check that has been set in m_gameRunning replaces the platform's.
bool TfrmMain::confirmWriteWhileTheGameRuns(const std::string& path)
{
    const bool running = m_gameRunning ? m_gameRunning() : platform::isGameRunning();
    if (!running)
        return true;
    return m_dialogs.confirm(
        QStringLiteral("Unreal Tournament is running.\n\r\n\rWhen the game exits, it writes its whole "
                       "configuration back to your user configuration file and so replaces what Tessavox "
                       "writes now:\n\r  ") +
            qPath(path) +
            QStringLiteral("\n\r\n\rQuit the game first, then update.\n\r\n\rDo you want to write the "
                           "file anyway?"),
        Dialogs::MessageKind::Warning);
}

void TfrmMain::takeMergedFile(StringList merged)
{
    // The working copy becomes the merged file, so that the window shows
    // what the game changed too.
    m_workingCopy.lines() = std::move(merged);
    // Carries the new lines over to the INI view, which the name and the game options below are
    // read from.
    SaveLines();
    IniFile& ini = *m_workingCopy.iniFile();
    ShowPlayerName(ini);
    ReadGameOptions();
    RefreshAfterKeyTaken();
    if (isPageVisible(tsViewINIFile))
        RefreshIniPage();
}

// Asks before a merge and names the bindings or settings changed on both sides. With an empty list
// that paragraph is left out of the question. The answer is returned as it is; nothing is written
// here.
bool TfrmMain::confirmMerge(const std::string& path, const std::vector<std::string>& changedOnBothSides)
{
    QString both;
    if (!changedOnBothSides.empty()) {
        both = QStringLiteral("Changed both in the file and in Tessavox (Tessavox's change is kept):");
        // Keeps the dialog to a readable height: with 11 conflicts the first 8 are listed,
        // followed by "and 3 more".
        constexpr size_t kShown = 8;
        for (size_t i = 0; i < changedOnBothSides.size() && i < kShown; ++i)
            both += QStringLiteral("\n\r  ") + q(changedOnBothSides[i]);
        if (changedOnBothSides.size() > kShown)
            both += QStringLiteral("\n\r  and %1 more").arg(changedOnBothSides.size() - kShown);
        both += QStringLiteral("\n\r\n\r");
    }
    return m_dialogs.confirm(
        QStringLiteral("Your Unreal Tournament user configuration file has changed since Tessavox "
                       "loaded it (the game writes it when it exits):\n\r  ") +
            qPath(path) +
            QStringLiteral("\n\r\n\rTessavox can merge: only the changes you made in Tessavox go "
                           "into the file as it is now, and every other line of it stays. Where "
                           "the file and Tessavox changed the same key binding in [Engine.Input] "
                           "or the same setting, Tessavox's change wins.\n\r\n\r") +
            both +
            QStringLiteral("Do you want to merge your changes into the file?\n\r(No writes "
                           "nothing; your changes stay in Tessavox.)"),
        Dialogs::MessageKind::Warning);
}

// The result tells the caller whether to go on, not whether something was written. It is false
// when the player declines a question or the file has disappeared, and true after a write, after
// taking over the file as it is, and when no file name is stored.
bool TfrmMain::UpdateUserConfiguration()
{
    const std::string folder = m_settings->readString(settings::UTSystemDir, "");
    const std::string name = m_settings->readString(settings::UserIniFileName, "");
    if (folder.empty() || name.empty()) {
        m_dialogs.showMessage(
            Dialogs::MessageKind::Error,
            QStringLiteral("Unexpected Error: Missing UT Directory or UT User Configuration file "
                           "name.\n\r\n\rUnable to save file!"));
        // Nothing names a file to protect: a launch goes on as the player asked.
        return true;
    }
    const std::string path = folder + kPathSeparator + name;
    if (!confirmWriteWhileTheGameRuns(path))
        return false;
    // The launch option skips this question: the left side is then false and the dialog is not
    // evaluated.
    if (!ckbLaunchUT->isChecked() &&
        !m_dialogs.confirm(
            QStringLiteral("You are about to save the current key bindings to your Unreal Tournament "
                           "user configuration file.\n\r\n\r  Location: ") +
            qPath(folder) + QStringLiteral("\n\r") + QStringLiteral("  File Name: ") + qPath(name) +
            QStringLiteral("\n\r\n\r") + QStringLiteral("Do you want to continue?")))
        return false;
    // The plan compares line lists, so edits made through the INI view must be in the list before
    // it is drawn up.
    ReloadLines();

    // Three versions go in: the file now at path, the text as loaded, and the edited lines.
    // Comparing the first two shows what changed outside, the last two what the player changed.
    userconfig::WriteBackPlan plan =
        userconfig::PlanWriteBack(path, m_userIniAsLoaded, m_workingCopy.lines());
    std::string written;
    switch (plan.kind) {
    case userconfig::WriteBackPlan::Kind::FileGone:
        m_dialogs.showMessage(
            Dialogs::MessageKind::Error,
            QStringLiteral("Your Unreal Tournament user configuration file was removed after Tessavox "
                           "loaded it:\n\r  ") +
                qPath(path) +
                QStringLiteral("\n\r\n\rNothing was written; your changes are kept in Tessavox. Put the "
                               "file back (a copy of it as first loaded is the backup beside it) and "
                               "update again."));
        return false;
    case userconfig::WriteBackPlan::Kind::KeepTheirs:
        // Nothing of Tessavox's to put in (a launch without edits): the file
        // stays as the game left it, and the working copy follows it.
        takeMergedFile(std::move(plan.lines));
        // The text found on disk becomes the base for the next comparison, although nothing was
        // written.
        m_userIniAsLoaded = std::move(plan.onDisk);
        SetModified(false);
        showStatus(QStringLiteral("User.ini updated: ") + qPath(path));
        return true;
    case userconfig::WriteBackPlan::Kind::Merge:
        // Declined, nothing is written: the player can quit the game, open
        // the file again or merge later; overwriting would lose the game's
        // changes without a trace.
        if (!confirmMerge(path, plan.changedOnBothSides))
            return false;
        // The commit needs the whole plan, so it runs before the plan's lines are moved into the
        // working copy. If it throws, the working copy still holds the player's own lines.
        written = userconfig::CommitWriteBack(path, plan);
        takeMergedFile(std::move(plan.lines));
        break;
    case userconfig::WriteBackPlan::Kind::Overwrite:
        // The working copy needs no replacement here, unlike after a merge, because its own lines
        // are what the plan was made from.
        written = userconfig::CommitWriteBack(path, plan);
        break;
    }
    // What was just written is the base from now on. Without this, the next update would take the
    // program's own write for a change made by someone else. A commit that throws skips this and
    // leaves the modified flag set.
    m_userIniAsLoaded = std::move(written);
    SetModified(false);
    showStatus(QStringLiteral("User.ini updated: ") + qPath(path));
    return true;
}

void TfrmMain::miOpenUserINIClick()
{
    if (IsModified() &&
        !m_dialogs.confirm(QStringLiteral("You have unsaved changes! If you continue your changes "
                                          "will be lost.\n\r\n\rDo you want to wish to continue?")))
        return;
    // A copy, so the folder and name filled in here do not alter the stored request.
    Dialogs::FileRequest request = m_openDialog;
    request.initialDirectory = qPath(m_settings->readString(settings::UserIniFilePath, ""));
    request.fileName = qPath(m_settings->readString(settings::UserIniFileName, ""));
    const std::optional<QString> picked = m_dialogs.openFile(request);
    if (!picked)
        return;
    // The old file is closed only after a new one has been picked, so cancelling the dialog keeps
    // it. If the new file is then refused, no file is loaded and the check below ends the handler.
    CloseUserConfiguration();
    LoadUserConfiguration(localPath(*picked));
    if (!m_workingCopy.isLoaded())
        return;
    // The switch shows the name kept in the voice map file; the opened file
    // keeps its own, as at start-up.
    const std::string name = ReadPlayerName();
    // Selecting an index that is already current signals no change, so the handler is called
    // directly. It has to run even for the same pack, since its panels must be rebuilt for the new
    // working copy.
    cbVoicePacks->setCurrentIndex(FindVoicePackIndex());
    cbVoicePacksChange();
    setNameBoxText(q(name));
    // The switch may have written the voice map's name into the working copy, so the name read
    // beforehand is put back, and into the voice map too, to keep the two in step.
    m_workingCopy.iniFile()->WriteString(kDefaultPlayerSection, "Name", name);
    if (m_voiceMapIni)
        m_voiceMapIni->WriteString(kDefaultPlayerSection, "Name", name);
    ReloadLines();
    // The switch marks the file as modified through WritePlayerInfo, but a freshly opened file
    // holds no edits by the player.
    SetModified(false);
}

// ---------------------------------------------------------------------------
// Voice map files

void TfrmMain::OpenVoiceMapFile(const std::string& name)
{
    // The leading :: selects the free function; inside the class the plain name would find this
    // method instead.
    OpenedVoiceMap map = ::OpenVoiceMapFile(m_workingCopy, m_programDirectory, name, packVoices());
    // Replaces the previous voice map, so panels made for the old one must not use it any longer.
    // The pack switch clears its panels before calling this.
    m_voiceMapIni = std::move(map.ini);
    m_voiceMapName = std::move(map.fileName);
}

// Rebuilds the window for the selected pack. The order matters: old panels go before their voice
// map is replaced, new panels are built before bindings are put on them, and the player
// information is written last, once the name box shows its final text. An index outside the list,
// such as -1 for no selection, changes nothing.
void TfrmMain::cbVoicePacksChange()
{
    const int index = cbVoicePacks->currentIndex();
    if (index < 0 || index >= static_cast<int>(VoicePackList.size()))
        return;
    // Pages that showed another pack's bindings before: the player may not
    // know that each pack keeps its own.
    const bool fromAnotherPack = m_switchedVoicePack >= 0;
    setActivePage(tsLoadingConfiguration);
    ClearSpeechAndMessagePanels();
    ClearSummonPanels();
    const TVoicePackClass& pack = *VoicePackList[static_cast<size_t>(index)];
    OpenVoiceMapFile(pack.Voice + ".MAP");
    CheckVoiceMapSpeechBindings(pack);
    // An empty name in this voice map leaves the box as it was, so WritePlayerInfo below then
    // hands the name already showing to the new pack's file.
    ShowPlayerName(*m_voiceMapIni);
    BuildSpeechPages();
    LoadSummonPage();
    WriteVoiceSelection();
    ApplyVoiceMapSpeechBindings();
    RefreshSummonBindings();
    LoadMessagePanels();
    RefreshAdminLoginCaption();
    WritePlayerInfo();
    setActivePage(tsAcknowledge);
    // Recorded at the end, so a switch that throws does not count as the pack on show.
    m_switchedVoicePack = index;
    if (fromAnotherPack)
        showStatus(QStringLiteral("Showing the bindings kept for ") + cbVoicePacks->itemText(index));
}

// ---------------------------------------------------------------------------
// Player information and game options

int TfrmMain::FindVoicePackIndex() const
{
    // The -1 given with no file loaded also means no selection to the combo box, and
    // cbVoicePacksChange ignores it.
    if (!m_workingCopy.isLoaded())
        return -1;
    return playerinfo::FindVoicePackIndex(*m_workingCopy.iniFile(), packVoices());
}

std::string TfrmMain::ReadPlayerName() const
{
    // A placeholder instead of an empty string, so the caller needs no separate check for an
    // unloaded file.
    if (!m_workingCopy.isLoaded())
        return "No Name Found";
    return playerinfo::ReadPlayerName(*m_workingCopy.iniFile());
}

int TfrmMain::ReadTeamIndex() const
{
    if (!m_workingCopy.isLoaded())
        return -1;
    return playerinfo::ReadTeamIndex(*m_workingCopy.iniFile());
}

void TfrmMain::setNameBoxText(const QString& name)
{
    // The program filling the name box is not an edit by the player.
    const bool wasFilling = m_fillingNameBox;
    // The previous value is saved and put back, not simply set to false, so a nested call does not
    // end the outer one's protection early. The box reports its change during setText, while the
    // flag is still set.
    m_fillingNameBox = true;
    editUserName->setText(name);
    m_fillingNameBox = wasFilling;
}

// An empty name is skipped, so the box keeps its text instead of being blanked.
void TfrmMain::ShowPlayerName(const IniFile& view)
{
    const std::string name = playerinfo::ReadPlayerName(view);
    if (!name.empty())
        setNameBoxText(q(name));
}

void TfrmMain::editUserNameChange()
{
    // Without these checks, text filled in by the program would be written back and mark the file
    // as modified.
    if (m_workingCopy.isLoading() || m_fillingNameBox)
        return;
    WritePlayerInfo();
}

void TfrmMain::cbTeamSelectionChange()
{
    if (m_workingCopy.isLoading())
        return;
    WritePlayerInfo();
}

// Writes name and team to the working copy and, when one is open, to the voice map. It serves the
// edit handlers and the pack switch alike, and does nothing without a loaded file.
void TfrmMain::WritePlayerInfo()
{
    if (!m_workingCopy.isLoaded())
        return;
    const std::string name = latin1(editUserName->text());
    // The "NONE" entry is turned into an empty selection, so the index passed on below is -1 and
    // not the entry's position.
    if (cbTeamSelection->currentText() == QLatin1String("NONE"))
        cbTeamSelection->setCurrentIndex(-1);
    playerinfo::WritePlayerInfo(*m_workingCopy.iniFile(), m_voiceMapIni.get(), name,
                                cbTeamSelection->currentIndex());
    // Values written while the working copy is loading are not the player's edits, so they leave
    // the flag alone.
    if (!m_workingCopy.isLoading())
        SetModified(true);
    ReloadLines();
}

void TfrmMain::WriteVoiceSelection()
{
    const int index = cbVoicePacks->currentIndex();
    if (index < 0 || index >= static_cast<int>(VoicePackList.size()))
        return;
    playerinfo::WriteVoiceSelection(m_workingCopy, VoicePackList[static_cast<size_t>(index)]->Voice,
                                    latin1(editUserName->text()));
    // No reload of the line list here: the switch, the only caller, goes on
    // to remove the speech bindings, which reloads it first.
}

// Needs a loaded working copy, as it uses the INI view without a check. Both callers run it right
// after filling that copy.
void TfrmMain::ReadGameOptions()
{
    const IniFile& ini = *m_workingCopy.iniFile();
    const playerinfo::GameOptions options = playerinfo::ReadGameOptions(ini);
    menuAllowBossSkinUT->setChecked(options.bossSkin);
    menuAutoWeaponSwitching->setChecked(options.autoWeaponSwitching);
    cbTeamSelection->setCurrentIndex(playerinfo::ReadTeamSelection(ini));
}

void TfrmMain::menuAllowBossSkinUTClick()
{
    // Only the INI view changes here. The line list catches up later, as UpdateUserConfiguration
    // and the cheat sheet jobs reload it before they read it.
    playerinfo::WriteBossSkin(*m_workingCopy.iniFile(), menuAllowBossSkinUT->isChecked());
    SetModified(true);
}

void TfrmMain::menuAutoWeaponSwitchingClick()
{
    // Follows the same pattern as the boss skin option: write to the view first, then raise the
    // flag, so whatever SetModified refreshes finds the new value in place.
    playerinfo::WriteAutoWeaponSwitching(*m_workingCopy.iniFile(), menuAutoWeaponSwitching->isChecked());
    SetModified(true);
}
