// The update button's write-back to the player's User.ini: a file the game
// rewrote meanwhile is merged only after a question, a running game is
// warned about, and a full disk, a removed file or a read-only folder show
// their error and change nothing.

#include "FaultFolders.h"
#include "MainWindowFixture.h"
#include "config/StringList.h"
#include "ui/PhrasePanelClass.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Drives the main window end to end: a test puts a User.ini in place, starts the window, edits a
// field or binding, and clicks the update button while scripted dialogs answer. Three states are
// compared afterwards: the player's file, the working copy and the window's modified flag, mostly
// byte for byte. Dialog answers have to be lined up before the action that raises them, because
// clicks and edits run to completion before they return. Snapshots are taken after the edit but
// before the click where an edit may already have touched the working copy.
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Builds the exact text to expect, so a change of wording in the window has to be repeated here.
// With an empty bothChanged the paragraph on conflicts is left out whole; with {"[DefaultPlayer]
// Name"} it is the heading, one indented line with that key, and a blank line before the final
// question. Line breaks are "\n\r", in that order.
QString mergeQuestion(const std::string& path, const std::vector<std::string>& bothChanged)
{
    QString both;
    if (!bothChanged.empty()) {
        both = QStringLiteral("Changed both in the file and in Tessavox (Tessavox's change is kept):");
        for (const std::string& key : bothChanged)
            both += QStringLiteral("\n\r  ") + qs(key);
        both += QStringLiteral("\n\r\n\r");
    }
    return QStringLiteral(
               "Your Unreal Tournament user configuration file has changed since Tessavox loaded it "
               "(the game writes it when it exits):\n\r  ") +
           qs(path) +
           QStringLiteral(
               "\n\r\n\rTessavox can merge: only the changes you made in Tessavox go into the file as "
               "it is now, and every other line of it stays. Where the file and Tessavox changed the "
               "same key binding in [Engine.Input] or the same setting, Tessavox's change "
               "wins.\n\r\n\r") +
           both +
           QStringLiteral(
               "Do you want to merge your changes into the file?\n\r(No writes nothing; your changes "
               "stay in Tessavox.)");
}

QString gameRunningQuestion(const std::string& path)
{
    return QStringLiteral("Unreal Tournament is running.\n\r\n\rWhen the game exits, it writes its whole "
                          "configuration back to your user configuration file and so replaces what Tessavox "
                          "writes now:\n\r  ") +
           qs(path) +
           QStringLiteral("\n\r\n\rQuit the game first, then update.\n\r\n\rDo you want to write the file "
                          "anyway?");
}

} // namespace

class WriteBackTest : public MainWindowTest
{
protected:
    std::string read(const std::string& path, const std::string& section, const std::string& key) const
    {
        return IniFile(path).ReadString(section, key, "<none>");
    }

    // Binds key to Roger on the Acknowledge page, as the player does.
    void bindRoger(const std::string& key)
    {
        // The page is brought up first because the button to be clicked sits on it.
        window->setActivePage(window->tsAcknowledge);
        for (TBinderPanel* candidate : window->AcknowledgePanels) {
            auto* phrase = qobject_cast<TPhrasePanel*>(candidate);
            // The cast gives null for panels of another class, which are passed over. Phrase 1 is
            // the middle number in the binding the tests expect, "speech 0 1 0".
            if (phrase && phrase->PhraseIndicator == 1) {
                // The key has to be queued before the click, which does not return until the
                // prompt it opens has been answered.
                dialogs.key(qs(key));
                QTest::mouseClick(phrase->btnKeypress, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no Roger panel";
    }

    // Finds the panel of phrase 0, the one that "speech 0 0 0" binds. Returns null if the page has
    // none, so callers check before they use it.
    TPhrasePanel* gotIt() const
    {
        for (TBinderPanel* candidate : window->AcknowledgePanels) {
            auto* phrase = qobject_cast<TPhrasePanel*>(candidate);
            if (phrase && phrase->PhraseIndicator == 0)
                return phrase;
        }
        return nullptr;
    }

    // The game, exiting, writes its configuration back with changes of its own.
    void gameRewrites()
    {
        // Writes straight to the file, past the window, so the window's loaded state goes stale.
        // The player name is the one value here that the tests also edit in the window, and so the
        // one conflict; the sensitivity, F9, F12 and the new section have to survive a merge
        // untouched.
        IniFile game(userIni());
        game.WriteString("DefaultPlayer", "Name", "GameName");
        game.WriteString("Engine.PlayerPawn", "MouseSensitivity", "2.500000");
        game.WriteString("Engine.Input", "F12", "Walking");
        game.WriteString("Engine.Input", "F9", "speech 0 0 0");
        game.WriteString("Game.Added", "Foo", "1");
    }

    void clickUpdate() { QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton); }
};

TEST_F(WriteBackTest, AFileTheGameRewroteIsMergedKeyByKeyAfterTheQuestion)
{
    startWithSample();
    bindRoger("F7");
    window->editUserName->setText("Renamed");
    gameRewrites();

    // The answers are used in order: the plain confirmation first, then the merge question. F7 is
    // not listed as a conflict, since the game's rewrite leaves it alone.
    dialogs.confirm({}, true).confirm(mergeQuestion(userIni(), {"[DefaultPlayer] Name"}), true);
    clickUpdate();
    EXPECT_EQ(dialogs.last().kind, Dialogs::MessageKind::Warning);
    // Tessavox's changes, the binding and the name, on top of the game's.
    EXPECT_EQ(read(userIni(), "Engine.Input", "F7"), "speech 0 1 0   ;Roger that");
    EXPECT_EQ(read(userIni(), "DefaultPlayer", "Name"), "Renamed");
    EXPECT_EQ(read(userIni(), "Engine.PlayerPawn", "MouseSensitivity"), "2.500000");
    EXPECT_EQ(read(userIni(), "Engine.Input", "F12"), "Walking");
    EXPECT_EQ(read(userIni(), "Engine.Input", "F9"), "speech 0 0 0");
    EXPECT_EQ(read(userIni(), "Game.Added", "Foo"), "1");
    EXPECT_FALSE(window->IsModified());
    // The working copy is the merged file, and the window shows the game's binding.
    EXPECT_EQ(readBytes(workingCopyPath()), readBytes(userIni()));
    // Asserted, not just expected, because the next line dereferences the panel.
    ASSERT_NE(gotIt(), nullptr);
    EXPECT_EQ(gotIt()->BoundKey, "F9");
    EXPECT_EQ(window->editUserName->text(), "Renamed");

    // The merged file is the new starting point: the next update asks no more.
    window->editUserName->setText("Again");
    dialogs.confirm({}, true);
    clickUpdate();
    EXPECT_EQ(read(userIni(), "DefaultPlayer", "Name"), "Again");
    // Shows that the second update built on the merged file: F12 came from the game, not from the
    // window.
    EXPECT_EQ(read(userIni(), "Engine.Input", "F12"), "Walking");
}

// The game on Linux writes User.ini with LF line ends, its last line perhaps
// without one. An update, plain or merged with the game's own rewrite, changes
// the lines the player changed and leaves every other byte as it was.
TEST_F(WriteBackTest, AnUpdateKeepsTheLineEndsOfTheFile)
{
    std::string lf = readBytes(sampleUserIniPath());
    // Drops the CR of each CRLF pair: "a\r\nb" is found at 1, and erasing one character leaves
    // "a\nb".
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;)
        lf.erase(at, 1);
    // Leaves the last line without an end, to check that the update does not add one.
    while (lf.ends_with('\n'))
        lf.pop_back();
    writeBytes(userIni(), lf);
    rememberUserIni(userIni());
    dialogs.message(Dialogs::MessageKind::Information, kBackupMessage + qs(gameDir.file("backup-User.ini")));
    start();
    bindRoger("F7");
    window->editUserName->setText("Renamed");
    dialogs.confirm({}, true);
    clickUpdate();

    std::string expected = lf;
    // Replaces 11 characters of the 12 searched for, so the line end stays. Searching with the
    // line end makes sure the whole value matches.
    expected.replace(expected.find("Name=Player\n"), 11, "Name=Renamed");
    // The sample names no voice, so loading it adds one, and the update writes that line too. The
    // offset 26 is the length of the Face line with its LF, which puts the new line right after
    // it.
    expected.insert(expected.find("Face=SoldierSkins.Othello\n") + 26, "voice=BotPack.VoiceMaleOne\n");
    // The leading line end ties the match to the start of a line; both line ends are part of the 5
    // characters replaced and are put back.
    expected.replace(expected.find("\nF7=\n"), 5, "\nF7=speech 0 1 0   ;Roger that\n");
    EXPECT_EQ(readBytes(userIni()), expected);

    gameRewrites();
    std::string games = readBytes(userIni());
    // The expected bytes below are derived from this text, so it must still be pure LF after the
    // rewrite.
    ASSERT_EQ(games.find('\r'), std::string::npos);
    window->editUserName->setText("Again");
    dialogs.confirm({}, true).confirm(mergeQuestion(userIni(), {"[DefaultPlayer] Name"}), true);
    clickUpdate();
    // As above, 13 of the 14 characters are replaced and the LF stays.
    games.replace(games.find("Name=GameName\n"), 13, "Name=Again");
    EXPECT_EQ(readBytes(userIni()), games);
    EXPECT_EQ(readBytes(workingCopyPath()), games);
}

TEST_F(WriteBackTest, ADeclinedMergeWritesNothingAndStartsNoGame)
{
    startWithSample();
    window->ckbLaunchUT->click();
    window->editUserName->setText("Renamed");
    gameRewrites();
    const std::string games = readBytes(userIni());
    const std::string working = readBytes(workingCopyPath());

    // With the launch box ticked there is no plain confirmation to answer, so the merge question
    // comes first. Declining it also cancels the launch.
    dialogs.confirm(mergeQuestion(userIni(), {"[DefaultPlayer] Name"}), false);
    clickUpdate();
    EXPECT_EQ(readBytes(userIni()), games);
    EXPECT_EQ(readBytes(workingCopyPath()), working);
    EXPECT_TRUE(window->IsModified());
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WriteBackTest, ALaunchWithoutEditsKeepsWhatTheGameWroteWithoutAsking)
{
    // A file that already names its voice: loading it changes nothing.
    std::string named = readBytes(sampleUserIniPath());
    // Inserts at offset 17, just past the header and its CRLF; this relies on the sample starting
    // with that section.
    named.insert(std::string("[DefaultPlayer]\r\n").size(), "voice=BotPack.VoiceMaleOne\r\n");
    writeBytes(userIni(), named);
    rememberUserIni(userIni());
    dialogs.message(Dialogs::MessageKind::Information, kBackupMessage + qs(gameDir.file("backup-User.ini")));
    start();
    window->ckbLaunchUT->click();
    gameRewrites();
    const std::string games = readBytes(userIni());

    // No answer is queued, as neither a confirmation nor a merge question is due. The working copy
    // still takes over the game's values, checked below.
    clickUpdate();
    EXPECT_EQ(readBytes(userIni()), games);
    EXPECT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(read(workingCopyPath(), "Engine.PlayerPawn", "MouseSensitivity"), "2.500000");
}

TEST_F(WriteBackTest, AFileTouchedButNotChangedIsWrittenWithoutAsking)
{
    startWithSample();
    window->editUserName->setText("Renamed");
    // Moves the time stamp by an hour and leaves the content alone: a newer time by itself must
    // not count as a change.
    fs::last_write_time(userIni(), fs::last_write_time(userIni()) + std::chrono::hours(1));
    dialogs.confirm({}, true);
    clickUpdate();
    EXPECT_EQ(readBytes(userIni()), readBytes(workingCopyPath()));
    EXPECT_FALSE(window->IsModified());
}

TEST_F(WriteBackTest, WhileTheGameRunsTheUpdateWarnsFirst)
{
    startWithSample();
    window->editUserName->setText("Renamed");
    const std::string original = readBytes(userIni());
    gameRunning = true;

    dialogs.confirm(gameRunningQuestion(userIni()), false);
    clickUpdate();
    EXPECT_EQ(dialogs.last().kind, Dialogs::MessageKind::Warning);
    EXPECT_EQ(readBytes(userIni()), original);
    EXPECT_TRUE(window->IsModified());

    // The warning about the running game comes before the plain confirmation.
    dialogs.confirm(gameRunningQuestion(userIni()), true).confirm({}, true);
    clickUpdate();
    EXPECT_EQ(read(userIni(), "DefaultPlayer", "Name"), "Renamed");
    EXPECT_FALSE(window->IsModified());

    // With the launch option, a declined warning starts nothing.
    window->ckbLaunchUT->click();
    dialogs.confirm(gameRunningQuestion(userIni()), false);
    clickUpdate();
    EXPECT_TRUE(launcher.starts.empty());

    // Nothing is left to save and no warning is due, so this click just starts the game, without a
    // dialog.
    gameRunning = false;
    clickUpdate();
    EXPECT_EQ(launcher.starts.size(), 1u);
}

TEST_F(WriteBackTest, AFileRemovedAfterTheLoadIsReportedAndNotMadeAnew)
{
    startWithSample();
    window->editUserName->setText("Renamed");
    const std::string backup = readBytes(gameDir.file("backup-User.ini"));
    const std::string working = readBytes(workingCopyPath());
    fs::remove(userIni());

    // The missing file is noticed after the player has confirmed, so both dialogs are queued.
    dialogs.confirm({}, true).message(
        Dialogs::MessageKind::Error,
        QStringLiteral("Your Unreal Tournament user configuration file was removed after Tessavox loaded "
                       "it:\n\r  ") +
            qs(userIni()) +
            QStringLiteral(
                "\n\r\n\rNothing was written; your changes are kept in Tessavox. Put the file back (a "
                "copy of it as first loaded is the backup beside it) and update again."));
    clickUpdate();
    EXPECT_FALSE(fs::exists(userIni()));
    EXPECT_EQ(readBytes(gameDir.file("backup-User.ini")), backup);
    EXPECT_EQ(readBytes(workingCopyPath()), working);
    EXPECT_TRUE(window->IsModified());
}

TEST_F(WriteBackTest, AFullDiskShowsItsErrorAndLeavesEveryFileAsItWas)
{
    SmallDisk disk;
    if (!disk.ready())
        GTEST_SKIP() << disk.why();
    const std::string path = disk.file("User.ini");
    writeBytes(path, readBytes(sampleUserIniPath()));
    rememberUserIni(path);
    dialogs.message(Dialogs::MessageKind::Information, kBackupMessage + qs(disk.file("backup-User.ini")));
    start();
    window->editUserName->setText("A much longer name than the player had before");
    const std::string original = readBytes(path);
    const std::string backup = readBytes(disk.file("backup-User.ini"));
    const std::string working = readBytes(workingCopyPath());
    // Filled only after the start and the edit, so that the update is the first step to meet the
    // full disk.
    disk.fill();

    dialogs.confirm({}, true).message(Dialogs::MessageKind::Error, qs("Cannot create file " + path));
    clickUpdate();
    EXPECT_EQ(readBytes(path), original);
    EXPECT_EQ(readBytes(disk.file("backup-User.ini")), backup);
    EXPECT_EQ(readBytes(workingCopyPath()), working);
    EXPECT_TRUE(window->IsModified());
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(disk.path()))
        ++entries;
    // User.ini and its backup are two of the three entries; a leftover temporary file would make a
    // fourth.
    EXPECT_EQ(entries, 3u) << "no temporary file left";
}

TEST_F(WriteBackTest, AProgramFolderMadeReadOnlyMidSessionKeepsItsFiles)
{
    startWithSample();
    const std::string working = readBytes(workingCopyPath());
    const std::string map = readBytes(programDir.file("BotPack.VoiceMaleOne.MAP"));
    const std::string original = readBytes(userIni());
    // Locked after the start, which needs to write here, and after the snapshots.
    ReadOnlyFolder readOnly(programDir.path());
    if (!readOnly.ready())
        GTEST_SKIP() << readOnly.why();

    // Queued before the edit, not before a click: setText itself makes the window write the
    // working copy, and that write fails.
    dialogs.message(Dialogs::MessageKind::Error, qs("Unable to write to " + workingCopyPath()));
    window->editUserName->setText("Renamed");
    EXPECT_EQ(readBytes(workingCopyPath()), working);
    EXPECT_EQ(readBytes(programDir.file("BotPack.VoiceMaleOne.MAP")), map);
    EXPECT_EQ(readBytes(userIni()), original);
}

TEST_F(WriteBackTest, AGameFolderMadeReadOnlyMidSessionKeepsItsFiles)
{
    startWithSample();
    window->editUserName->setText("Renamed");
    const std::string original = readBytes(userIni());
    const std::string backup = readBytes(gameDir.file("backup-User.ini"));
    // Read after the edit, so it holds what the edit wrote; the failed update must leave it so.
    const std::string working = readBytes(workingCopyPath());
    ReadOnlyFolder readOnly(gameDir.path());
    if (!readOnly.ready())
        GTEST_SKIP() << readOnly.why();

    dialogs.confirm({}, true).message(Dialogs::MessageKind::Error, qs("Cannot create file " + userIni()));
    clickUpdate();
    EXPECT_EQ(readBytes(userIni()), original);
    EXPECT_EQ(readBytes(gameDir.file("backup-User.ini")), backup);
    EXPECT_EQ(readBytes(workingCopyPath()), working);
    // The changes still count as unsaved, so the player can update again once the folder is
    // writable.
    EXPECT_TRUE(window->IsModified());
}
