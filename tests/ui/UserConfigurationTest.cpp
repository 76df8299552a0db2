/*
 * Follows the user configuration file through the main window: start-up checks it, backs it up
 * beside itself, makes a working copy and brings the voice pack's map file in line. Edits go to
 * the working copy at once, and the user's own file changes only through a confirmed save. The
 * tests therefore compare these files with one another and with the modified flag. Each expected
 * dialog is announced before the action that opens it, with the answer it gets, and a restart is
 * played by destroying the window and calling start() again.
 */
#include "MainWindowFixture.h"
#include "config/StringList.h"
#include "voice/TVoicePackClass.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// These texts are the expected dialog messages, with their line ends in the order \n\r. A change
// to a message in the program has to be made here as well.
const QString kFileNotFound = QStringLiteral("Error: File Not Found.\n\r\n\rAll functionality is disabled "
                                             "until an Unreal Tournament user configuration file "
                                             "is opened.");
const QString kInvalidFormat = QStringLiteral(
    "Error: Invalid File Format.\n\r\n\rAll functionality is disabled until a valid Unreal Tournament user "
    "configuration file is opened.");
const QString kUnsavedChanges = QStringLiteral("You have unsaved changes! If you continue your changes will "
                                               "be lost.\n\r\n\rDo you want to wish to continue?");
const QString kCloseQuestion = QStringLiteral(
    "Your changes have NOT been applied to your Unreal Tournament user configuration!\n\r\n\rIf you continue "
    "your new "
    "configuration will be kept in the Tessavox database, but will NOT be available within Unreal Tournament."
    "\n\r\n\r\n\rDo you wish to continue?");

// Paths are std::string while the dialogs take QString; the bytes are read as UTF-8.
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

using UserConfigurationTest = MainWindowTest;

TEST_F(UserConfigurationTest, LoadBacksUpCopiesAndCreatesEveryVoiceMapFile)
{
    // Taken before the start, so it can show both that the backup is a true copy and that loading
    // leaves the user's file as it was.
    const std::string original = readBytes(sampleUserIniPath());
    startWithSample();

    EXPECT_EQ(readBytes(gameDir.file("backup-User.ini")), original);
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "BackupFileName", ""), "backup-User.ini");
    EXPECT_EQ(readBytes(userIni()), original);
    // The label shows the path up to its last slash: /game/User.ini gives /game.
    EXPECT_EQ(window->lblFileDirectory->text().toStdString(),
              "Directory: " + userIni().substr(0, userIni().rfind('/')));
    EXPECT_EQ(window->lblOpenUserINIFile->text(), "File Name: User.ini");
    EXPECT_EQ(window->lblModified->text(), "Modified: False");
    EXPECT_EQ(window->cbVoicePacks->currentText(),
              window->cbVoicePacks->itemText(window->FindVoicePackIndex()));
    EXPECT_EQ(window->voiceMapName(), "BotPack.VoiceMaleOne.MAP");

    // The working copy is the file plus the default voice the file lacked.
    IniFile copy(workingCopyPath());
    EXPECT_EQ(copy.ReadString("DefaultPlayer", "voice", ""), "BotPack.VoiceMaleOne");
    // The fallback value comes back because the user's file still has no voice key; the default
    // was added to the working copy alone.
    EXPECT_EQ(IniFile(userIni()).ReadString("DefaultPlayer", "voice", "none"), "none");

    // A new map file holds a fixed heading, the player section with the added default voice, and
    // an input section without bindings. The comparison is by bytes, so blank lines and line ends
    // count too.
    const std::string expectedMap = ";*********************************************\r\n"
                                    ";*     DO NOT CHANGE OR DELETE THIS FILE     *\r\n"
                                    ";*                                           *\r\n"
                                    ";*These are your Voice Pack specific bindings*\r\n"
                                    ";*********************************************\r\n"
                                    "\r\n"
                                    "[DefaultPlayer]\r\n"
                                    "Name=Player\r\n"
                                    "Class=Botpack.TMale2\r\n"
                                    "team=255\r\n"
                                    "skin=SoldierSkins.blkt\r\n"
                                    "Face=SoldierSkins.Othello\r\n"
                                    "voice=BotPack.VoiceMaleOne\r\n"
                                    "\r\n"
                                    "\r\n"
                                    "[Engine.Input]\r\n";
    // Stops the test on a wrong count, since the loop below would pass over an empty list without
    // checking a file.
    ASSERT_EQ(window->VoicePackList.size(), 8u);
    // Each pack gets the same content, so the voice line names BotPack.VoiceMaleOne also in the
    // map files of the other packs.
    for (const auto& pack : window->VoicePackList)
        EXPECT_EQ(readBytes(programDir.file(pack->Voice + ".MAP")), expectedMap) << pack->Voice;
}

// A user file needs both sections, and each needs at least one entry. A file that fails is turned
// down before a backup or a working copy is written.
TEST_F(UserConfigurationTest, FilesThatAreNotUserConfigurationsAreRejected)
{
    const struct
    {
        const char* name;
        // Null means that the file is not created, which gives the File Not Found message instead
        // of the format one.
        const char* content;
        QString message;
    } cases[] = {
        {"NoPlayer.ini", "[Engine.Input]\r\nF1=Jump\r\n", kInvalidFormat},
        {"EmptyPlayer.ini", "[DefaultPlayer]\r\n\r\n[Engine.Input]\r\nF1=Jump\r\n", kInvalidFormat},
        {"NoInput.ini", "[DefaultPlayer]\r\nName=Ann\r\n", kInvalidFormat},
        {"EmptyInput.ini", "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\n", kInvalidFormat},
        {"Missing.ini", nullptr, kFileNotFound},
    };
    for (const auto& c : cases) {
        const std::string path = gameDir.file(c.name);
        if (c.content)
            writeBytes(path, c.content);
        rememberUserIni(path);
        // Marker content: if the rejected file were copied after all, these bytes would be gone.
        writeBytes(workingCopyPath(), "untouched");
        dialogs.message(Dialogs::MessageKind::Warning, c.message);
        start();
        // Without a loaded file the name field shows this text and is disabled, so it cannot be
        // edited into a name.
        EXPECT_EQ(window->editUserName->text(), "No Name Found") << c.name;
        EXPECT_FALSE(window->editUserName->isEnabled());
        EXPECT_EQ(readBytes(workingCopyPath()), "untouched");
        EXPECT_FALSE(exists(gameDir.file(std::string("backup-") + c.name)));
        window.reset();
    }
}

TEST_F(UserConfigurationTest, AnExistingBackupIsNeverReplaced)
{
    // Any letter case counts, and so does a backup this program did not record.
    installSampleUserIni("user.ini");
    // The content differs from the sample, so a backup written over it would show in the
    // comparison below.
    writeBytes(gameDir.file("BACKUP-USER.INI"), "the player's original");
    rememberUserIni(gameDir.file("user.ini"));
    start();
    EXPECT_EQ(readBytes(gameDir.file("BACKUP-USER.INI")), "the player's original");
    EXPECT_FALSE(exists(gameDir.file("backup-user.ini")));
    // The name is recorded as it is spelled on disk, not as the program would have formed it from
    // user.ini.
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "BackupFileName", ""), "BACKUP-USER.INI");

    // Another file and back again: the first backup stays as it was.
    window.reset();
    const std::string other = installSampleUserIni("Player2.ini");
    rememberUserIni(other);
    // This file has no backup yet, so one is made and the user is told where it is.
    dialogs.message(Dialogs::MessageKind::Information,
                    kBackupMessage + qs(gameDir.file("backup-Player2.ini")));
    start();
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "BackupFileName", ""), "backup-Player2.ini");
    window.reset();
    // The user's file now differs from its backup, so a fresh backup would be noticed.
    writeBytes(gameDir.file("user.ini"), "[DefaultPlayer]\r\nName=Edited\r\n[Engine.Input]\r\nF1=Jump\r\n");
    rememberUserIni(gameDir.file("user.ini"));
    // By now the settings name the backup of Player2.ini. The old one has to be found in the
    // folder by its name, and no message is expected.
    start();
    EXPECT_EQ(readBytes(gameDir.file("BACKUP-USER.INI")), "the player's original");
}

TEST_F(UserConfigurationTest, DeletedBackupIsMadeAgain)
{
    startWithSample();
    window.reset();
    // The settings still name this backup. The missing file decides, not the record, so a new one
    // is made and reported.
    fs::remove(gameDir.file("backup-User.ini"));
    dialogs.message(Dialogs::MessageKind::Information, kBackupMessage + qs(gameDir.file("backup-User.ini")));
    start();
    EXPECT_TRUE(exists(gameDir.file("backup-User.ini")));
}

TEST_F(UserConfigurationTest, WriteBackAsksAndWritesTheWorkingCopy)
{
    startWithSample();
    // Setting the text from code counts as an edit just as typing does, and it reaches the working
    // copy without a save.
    window->editUserName->setText("Renamed");
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(window->lblModified->text(), "Modified: True");
    EXPECT_TRUE(window->btnSaveChanges->isEnabled());
    const std::string folder = userIni().substr(0, userIni().rfind('/'));
    const QString question =
        QStringLiteral(
            "You are about to save the current key bindings to your Unreal Tournament user configuration "
            "file.\n\r\n\r  Location: ") +
        qs(folder) + QStringLiteral("\n\r  File Name: User.ini\n\r\n\rDo you want to continue?");

    // A refusal leaves the user's file with its old name and the window modified, so the same save
    // can be tried again.
    dialogs.confirm(question, false);
    window->UpdateUserConfiguration();
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(IniFile(userIni()).ReadString("DefaultPlayer", "Name", ""), "Player");

    dialogs.confirm(question, true);
    // The button asks the same question as the direct call above, this time with consent.
    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    EXPECT_FALSE(window->IsModified());
    EXPECT_FALSE(window->btnSaveChanges->isEnabled());
    EXPECT_EQ(window->lblModified->text(), "Modified: False");
    // The whole working copy replaces the user's file, so the default voice added at start-up
    // arrives there along with the new name.
    EXPECT_EQ(readBytes(userIni()), readBytes(workingCopyPath()));
    EXPECT_EQ(IniFile(userIni()).ReadString("DefaultPlayer", "Name", ""), "Renamed");
    EXPECT_EQ(IniFile(userIni()).ReadString("DefaultPlayer", "voice", ""), "BotPack.VoiceMaleOne");
    EXPECT_EQ(IniFile(programDir.file("BotPack.VoiceMaleOne.MAP")).ReadString("DefaultPlayer", "Name", ""),
              "Renamed");
}

TEST_F(UserConfigurationTest, WriteBackWithoutRememberedFileIsRefused)
{
    startWithSample();
    window->editUserName->setText("Renamed");
    // The settings are read once: the window's own are emptied.
    window->settings().writeString(settings::UserIniFileName, "");
    // No question is announced: the missing file name is noticed before the user is asked. The
    // edit stays marked as unsaved.
    dialogs.message(Dialogs::MessageKind::Error,
                    QStringLiteral("Unexpected Error: Missing UT Directory or UT User Configuration file "
                                   "name.\n\r\n\rUnable to save file!"));
    window->UpdateUserConfiguration();
    EXPECT_TRUE(window->IsModified());
}

TEST_F(UserConfigurationTest, WithoutRememberedFileALaunchStillStartsTheGame)
{
    startWithSample();
    window->ckbLaunchUT->setChecked(true);
    window->editUserName->setText("Renamed");
    const std::string original = readBytes(userIni());
    // The settings are read once: the window's own are emptied.
    window->settings().writeString(settings::UserIniFileName, "");
    // The launcher reports a failure, so two errors are expected in this order: first the save
    // that has no target, then the launch.
    launcher.result = platform::ProgramLauncher::Result::FileNotFound;
    dialogs
        .message(Dialogs::MessageKind::Error,
                 QStringLiteral("Unexpected Error: Missing UT Directory or UT User Configuration file "
                                "name.\n\r\n\rUnable to save file!"))
        .message(Dialogs::MessageKind::Error);
    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    // The failed save does not hold back the launch, which is tried exactly once.
    EXPECT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(readBytes(userIni()), original);
    EXPECT_TRUE(window->IsModified());
}

TEST_F(UserConfigurationTest, ReadOnlyUserIniLosesNothingAtWriteBack)
{
    startWithSample();
    window->editUserName->setText("Renamed");
    const std::string working = readBytes(workingCopyPath());
    const std::string original = readBytes(userIni());
    // Without a further option this call replaces all permission bits, so the owner loses the
    // right to write as well.
    fs::permissions(userIni(), fs::perms::owner_read | fs::perms::group_read);

    // The user agrees to the save and the write then fails. The error names the file that could
    // not be created.
    dialogs.confirm({}, true).message(Dialogs::MessageKind::Error, qs("Cannot create file " + userIni()));
    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    EXPECT_TRUE(window->IsModified());
    // A failed save must cost nothing: the user's file, the working copy and the backup keep their
    // bytes, and the modified flag stays set for another try.
    EXPECT_EQ(readBytes(userIni()), original);
    EXPECT_EQ(readBytes(workingCopyPath()), working);
    EXPECT_EQ(readBytes(gameDir.file("backup-User.ini")), original);
}

TEST_F(UserConfigurationTest, UnwritableWorkingCopyIsReportedAndTheWindowGoesOn)
{
    // A folder in the place of the working copy makes creating that file fail.
    fs::create_directory(workingCopyPath());
    rememberUserIni(installSampleUserIni());
    // The backup comes before the working copy, so its message is shown first and the backup
    // exists in spite of the error.
    dialogs.message(Dialogs::MessageKind::Information)
        .message(Dialogs::MessageKind::Error, qs("Cannot create file " + workingCopyPath()));
    start();
    EXPECT_TRUE(exists(gameDir.file("backup-User.ini")));
    // The start ends with no file loaded: the name field is disabled and nothing counts as
    // modified.
    EXPECT_FALSE(window->editUserName->isEnabled());
    EXPECT_FALSE(window->IsModified());
}

TEST_F(UserConfigurationTest, CloseAsksOnlyWithUnsavedChanges)
{
    startWithSample();
    window->editUserName->setText("Renamed");
    // With a refusal close() returns false and the window stays open, so the edit can still be
    // saved.
    dialogs.confirm(kCloseQuestion, false);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    dialogs.confirm(kCloseQuestion, true);
    EXPECT_TRUE(window->close());
    // Closing without a save leaves the new name in the working copy alone, as the question tells
    // the user.
    EXPECT_EQ(IniFile(userIni()).ReadString("DefaultPlayer", "Name", ""), "Player");
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("DefaultPlayer", "Name", ""), "Renamed");
}

TEST_F(UserConfigurationTest, ReopenAsksFirstAndACancelledDialogChangesNothing)
{
    startWithSample();
    window->editUserName->setText("Renamed");

    // After a refusal no file dialog may follow, so none is announced.
    dialogs.confirm(kUnsavedChanges, false);
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->miOpenUserINI));
    // The user accepts the loss of the changes but cancels the file dialog. The edit and its
    // modified flag have to survive that.
    dialogs.confirm(kUnsavedChanges, true).openFile(std::nullopt);
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->miOpenUserINI));
    // The dialog starts at the file in use, with its name and folder already filled in.
    EXPECT_EQ(dialogs.last().file.fileName, "User.ini");
    EXPECT_EQ(dialogs.last().file.initialDirectory.toStdString(), userIni().substr(0, userIni().rfind('/')));
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(window->editUserName->text(), "Renamed");
}

TEST_F(UserConfigurationTest, ReopenLoadsTheNewFileAndKeepsItsTeam)
{
    startWithSample();
    const std::string other = gameDir.file("Other.ini");
    // Team and voice both differ from those in effect after the first load, so values left over
    // from that file would show.
    writeBytes(other, "[DefaultPlayer]\r\nName=Other\r\nteam=2\r\nvoice=BotPack.VoiceFemaleTwo\r\n"
                      "[Engine.Input]\r\nF1=Jump\r\n");
    dialogs.openFile(qs(other)).message(Dialogs::MessageKind::Information,
                                        kBackupMessage + qs(gameDir.file("backup-Other.ini")));
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->miOpenUserINI));

    EXPECT_EQ(window->windowTitle().toStdString(), "Tessavox - " + other);
    // The opened file keeps its own player name, as at start-up, though the
    // voice pack's map file was made with another.
    EXPECT_EQ(window->editUserName->text(), "Other");
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("DefaultPlayer", "Name", ""), "Other");
    // The first load made this map file with the name Player; opening the other file brings its
    // name up to date.
    EXPECT_EQ(IniFile(programDir.file("BotPack.VoiceFemaleTwo.MAP")).ReadString("DefaultPlayer", "Name", ""),
              "Other");
    EXPECT_EQ(window->cbTeamSelection->currentText(), "Green");
    EXPECT_EQ(window->cbVoicePacks->currentIndex(), window->FindVoicePackIndex());
    EXPECT_EQ(window->voiceMapName(), "BotPack.VoiceFemaleTwo.MAP");
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("DefaultPlayer", "team", ""), "2");
    // Loading writes to the working copy and the map file, but that is not an edit by the user, so
    // there is nothing to save.
    EXPECT_FALSE(window->IsModified());
    EXPECT_FALSE(window->btnSaveChanges->isEnabled());
}

TEST_F(UserConfigurationTest, TeamValuesAndTheirSelection)
{
    // With a catalogued voice the start-up switch writes the player information
    // back, so only a real team survives; with an unknown voice it does not run.
    const struct
    {
        const char* voice;
        const char* team;
        // The row expected in the team list, where -1 means that no entry is selected.
        int index;
        // The team expected in the working copy. Team 4 with a catalogued voice ends as 255 and no
        // selection, while with Custom.Voice it stays 4 and selects row 4. The text abc also stays
        // as it is there, though row 0 is selected.
        const char* written;
    } cases[] = {
        {"BotPack.VoiceMaleOne", "0", 0, "0"},
        {"BotPack.VoiceMaleOne", "3", 3, "3"},
        {"BotPack.VoiceMaleOne", "4", -1, "255"},
        {"BotPack.VoiceMaleOne", "255", -1, "255"},
        {"BotPack.VoiceMaleOne", "7", -1, "255"},
        {"BotPack.VoiceMaleOne", "abc", -1, "255"},
        {"Custom.Voice", "4", 4, "4"},
        {"Custom.Voice", "255", -1, "255"},
        {"Custom.Voice", "7", -1, "7"},
        {"Custom.Voice", "abc", 0, "abc"},
    };
    for (const auto& c : cases) {
        writeBytes(userIni(), std::string("[DefaultPlayer]\r\nName=Ann\r\nvoice=") + c.voice +
                                  "\r\nteam=" + c.team + "\r\n[Engine.Input]\r\nF1=Jump\r\n");
        writeBytes(gameDir.file("backup-User.ini"), "");
        rememberUserIni(userIni());
        start();
        EXPECT_EQ(window->cbTeamSelection->currentIndex(), c.index) << c.voice << " team=" << c.team;
        EXPECT_EQ(IniFile(workingCopyPath()).ReadString("DefaultPlayer", "team", ""), c.written);
        // Even a team that start-up corrected, such as 7 to 255, does not count as a change by the
        // user.
        EXPECT_FALSE(window->IsModified());
        window.reset();
    }
}

TEST_F(UserConfigurationTest, ChoosingNoneEmptiesTheSelectionAndWrites255)
{
    startWithSample();
    window->cbTeamSelection->setCurrentIndex(4);
    // QComboBox sends activated only for a choice by the user, not for setCurrentIndex, so the
    // test sends it itself.
    emit window->cbTeamSelection->activated(4);
    // Row 4 stands for no team: the selection is emptied and the file gets 255, not 4. A real team
    // such as row 1 is written as its own number.
    EXPECT_EQ(window->cbTeamSelection->currentIndex(), -1);
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("DefaultPlayer", "team", ""), "255");
    EXPECT_TRUE(window->IsModified());

    window->cbTeamSelection->setCurrentIndex(1);
    emit window->cbTeamSelection->activated(1);
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("DefaultPlayer", "team", ""), "1");
}

TEST_F(UserConfigurationTest, GameOptionsToggleTheirKeys)
{
    startWithSample();
    EXPECT_FALSE(window->menuAllowBossSkinUT->isChecked());
    EXPECT_FALSE(window->menuAutoWeaponSwitching->isChecked()); // bNeverAutoSwitch=True

    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuAllowBossSkinUT));
    EXPECT_TRUE(window->menuAllowBossSkinUT->isChecked());
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("Botpack.Ladder", "HasBeatenGame", ""), "True");
    EXPECT_TRUE(window->IsModified());
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuAllowBossSkinUT));
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("Botpack.Ladder", "HasBeatenGame", ""), "False");

    // The key says never, the menu entry says the opposite. Checking the entry therefore writes
    // False and unchecking it writes True.
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuAutoWeaponSwitching));
    EXPECT_TRUE(window->menuAutoWeaponSwitching->isChecked());
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("Engine.PlayerPawn", "bNeverAutoSwitch", ""), "False");
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuAutoWeaponSwitching));
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("Engine.PlayerPawn", "bNeverAutoSwitch", ""), "True");

    window->SetModified(false);
    window.reset();
    // The value is in lower case here and bNeverAutoSwitch is absent. A lower-case true still
    // checks the first entry, and the absent key counts as not set, so automatic switching is
    // checked.
    writeBytes(userIni(), "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\nF1=Jump\r\n"
                          "[Botpack.Ladder]\r\nHasBeatenGame=true\r\n");
    start();
    EXPECT_TRUE(window->menuAllowBossSkinUT->isChecked());
    EXPECT_TRUE(window->menuAutoWeaponSwitching->isChecked());
}

TEST_F(UserConfigurationTest, NameTypedAfterStartUpGoesToWorkingCopyAndVoiceMap)
{
    startWithSample();
    // Filling the name field during the load must not count as an edit.
    EXPECT_FALSE(window->IsModified());
    // The key is added behind the loaded name, Player, and the result reaches both files without a
    // save.
    QTest::keyClicks(window->editUserName, "X");
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("DefaultPlayer", "Name", ""), "PlayerX");
    EXPECT_EQ(IniFile(programDir.file("BotPack.VoiceMaleOne.MAP")).ReadString("DefaultPlayer", "Name", ""),
              "PlayerX");
    EXPECT_TRUE(window->IsModified());
}

TEST_F(UserConfigurationTest, AVoiceThatWouldLeaveTheProgramFolderIsRefused)
{
    // The map file is named after the voice, so this one would give ../../escape.MAP, two folders
    // above the program's own.
    writeBytes(userIni(),
               "[DefaultPlayer]\r\nName=Ann\r\nvoice=../../escape\r\n[Engine.Input]\r\nF1=Jump\r\n");
    writeBytes(gameDir.file("backup-User.ini"), "");
    rememberUserIni(userIni());
    dialogs.message(Dialogs::MessageKind::Error,
                    QStringLiteral("Invalid custom MAP file name.\n\rFile Name: ../../escape.MAP"));
    start();
    EXPECT_FALSE(exists(programDir.file("../../escape.MAP")));
    // The refused name stops the load as a whole, so the window stays without a user file.
    EXPECT_FALSE(window->editUserName->isEnabled());
}

TEST_F(UserConfigurationTest, OptionsMenuOpensWithItsAccessKeyAfterALoad)
{
    startWithSample();
    window->activateWindow();
    // Key events for the menu bar need an active window, so the test waits for that before it
    // presses Alt+O.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(window->menuOptions->isVisible());
    // The first entry is already selected when the menu opens by key, so Return alone chooses it.
    EXPECT_EQ(window->menuOptions->activeAction(), window->menuAllowBossSkinUT);
    QTest::keyClick(window->menuOptions, Qt::Key_Return);
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("Botpack.Ladder", "HasBeatenGame", ""), "True");
}

TEST_F(UserConfigurationTest, LineBreaksNeverReachTheName)
{
    startWithSample();
    // If the line breaks were kept, the pasted name would add a section and a binding to the ini
    // file. The field drops both \n and \r\n, which leaves one long name.
    QApplication::clipboard()->setText(QStringLiteral("Bob\n[Engine.Input]\r\nF1=Suicide"));
    window->editUserName->setFocus();
    window->editUserName->selectAll();
    QTest::keyClick(window->editUserName, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->editUserName->text(), "Bob[Engine.Input]F1=Suicide");
    const IniFile copy(workingCopyPath());
    EXPECT_EQ(copy.ReadString("DefaultPlayer", "Name", ""), "Bob[Engine.Input]F1=Suicide");
    StringList lines;
    lines.LoadFromFile(workingCopyPath());
    // Whole lines are compared, so the name line, which merely contains the header's text, is not
    // counted.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[Engine.Input]"), 1);
    // The binding has to be the one from the user's own file, not the pasted one.
    EXPECT_EQ(copy.ReadString("Engine.Input", "F1", ""),
              IniFile(userIni()).ReadString("Engine.Input", "F1", ""));
}

TEST_F(UserConfigurationTest, AReopenThatFailsHalfWayLeavesNoFileLoaded)
{
    // With launching turned on the save button reads Launch, so a click on it after the failed
    // load could start the game as well as write a file.
    settingsFile().WriteString("Tessavox", "LaunchUT", "1");
    startWithSample();
    EXPECT_EQ(withoutAccessKey(window->btnSaveChanges->text()), "Launch");
    const std::string other = gameDir.file("Other.ini");
    writeBytes(other, "[DefaultPlayer]\r\nName=Other\r\n[Engine.Input]\r\nF1=Jump\r\n");
    // The file itself is valid. A folder with the name of its backup makes the load fail later,
    // when the first file has already been given up.
    fs::create_directory(gameDir.file("backup-Other.ini"));

    dialogs.openFile(qs(other)).message(Dialogs::MessageKind::Error,
                                        qs("Cannot create file " + gameDir.file("backup-Other.ini")));
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->miOpenUserINI));
    // Neither file counts as loaded now: the controls are disabled, and the title and the file
    // label no longer name a file.
    EXPECT_FALSE(window->btnSaveChanges->isEnabled());
    EXPECT_FALSE(window->editUserName->isEnabled());
    EXPECT_FALSE(window->menuOptions->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Tessavox");
    EXPECT_EQ(window->lblOpenUserINIFile->text(), "File Name: ");
    const std::string original = readBytes(userIni());
    // The click on the disabled button must have no effect: no game is started and the first user
    // file keeps its bytes.
    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_EQ(readBytes(userIni()), original);
}

TEST_F(UserConfigurationTest, AStartUpStepThatFailsStillEndsTheLoading)
{
    // The voice pack's map file cannot be written: the start-up switch stops
    // with its error, yet the player's edits count from then on.
    rememberUserIni(installSampleUserIni());
    writeBytes(gameDir.file("backup-User.ini"), "");
    const std::string map = programDir.file("BotPack.VoiceMaleOne.MAP");
    // The map file exists with a name of its own, so start-up has to change it and runs into the
    // missing write permission set below.
    writeBytes(map, "[DefaultPlayer]\r\nName=Mapped\r\n[Engine.Input]\r\n");
    fs::permissions(map, fs::perms::owner_read);
    dialogs.message(Dialogs::MessageKind::Error, qs("Unable to write to " + map));
    start();

    // One typed key makes one more try to write the map file, and so one more error. The working
    // copy takes the name all the same.
    dialogs.message(Dialogs::MessageKind::Error, qs("Unable to write to " + map));
    QTest::keyClicks(window->editUserName, "X");
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("DefaultPlayer", "Name", ""), "PlayerX");
}

TEST_F(UserConfigurationTest, AVoiceMapFileInAnotherLetterCaseIsThePacksFile)
{
    // The name is all in lower case, unlike the one formed from the voice. It has to be found and
    // used as it is spelled, without a second file beside it.
    writeBytes(programDir.file("botpack.voicemaleone.map"),
               "[DefaultPlayer]\r\nName=Mapped\r\n[Engine.Input]\r\n");
    startWithSample();
    EXPECT_EQ(window->voiceMapName(), "botpack.voicemaleone.map");
    EXPECT_FALSE(exists(programDir.file("BotPack.VoiceMaleOne.MAP")));
    // An edit after the start goes into the file that was found, under its own spelling.
    QTest::keyClicks(window->editUserName, "X");
    EXPECT_EQ(IniFile(programDir.file("botpack.voicemaleone.map")).ReadString("DefaultPlayer", "Name", ""),
              "PlayerX");
}
