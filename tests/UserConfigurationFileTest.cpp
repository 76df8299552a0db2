#include "TempDir.h"
#include "config/BindingFiles.h"
#include "config/Error.h"
#include "config/IniFile.h"
#include "config/PlayerInfo.h"
#include "config/SpeechBindings.h"
#include "config/StringList.h"
#include "config/UserConfiguration.h"
#include "config/VoiceMapFiles.h"
#include "config/WorkingCopy.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

using userconfig::Validity;
using userconfig::WriteBackPlan;

namespace {

const std::string kLoaded = "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\nF1=Jump\r\nF2=Duck\r\n";

StringList linesFrom(const std::string& text)
{
    StringList lines;
    lines.setText(text);
    return lines;
}

} // namespace

TEST(UserConfigurationFileTest, OnlyAFileWithBothSectionsIsLoaded)
{
    TempDir dir;
    const struct
    {
        const char* contents; // nullptr: no file
        Validity validity;
    } cases[] = {
        {nullptr, Validity::Missing},
        {"[Engine.Input]\r\nF1=Jump\r\n", Validity::InvalidFormat},
        {"[DefaultPlayer]\r\nName=Ann\r\n", Validity::InvalidFormat},
        {"[defaultplayer]\nName=Ann\n[engine.input]\nF1=Jump\n", Validity::Valid},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string path = dir.file("User" + std::to_string(n++) + ".ini");
        if (c.contents)
            writeBytes(path, c.contents);
        EXPECT_EQ(userconfig::CheckUserConfiguration(path), c.validity) << path;
    }
}

// The backup is the file as loaded, made once; one that exists in another
// letter case is the backup all the same and is never replaced.
TEST(UserConfigurationFileTest, TheBackupIsMadeOnceFromTheBytesAsLoaded)
{
    TempDir dir;
    const std::string path = dir.file("User.ini");
    writeBytes(path, "changed since\n");
    const userconfig::Backup first = userconfig::MakeBackupOnce(path, kLoaded);
    EXPECT_EQ(first.fileName, "backup-User.ini");
    EXPECT_TRUE(first.made);
    EXPECT_EQ(readBytes(dir.file("backup-User.ini")), kLoaded);

    const userconfig::Backup again = userconfig::MakeBackupOnce(path, "other bytes");
    EXPECT_FALSE(again.made);
    EXPECT_EQ(readBytes(dir.file("backup-User.ini")), kLoaded);

    TempDir other;
    writeBytes(other.file("User.ini"), kLoaded);
    writeBytes(other.file("BACKUP-USER.INI"), "older");
#ifndef _WIN32
    const userconfig::Backup found = userconfig::MakeBackupOnce(other.file("User.ini"), kLoaded);
    EXPECT_EQ(found.fileName, "BACKUP-USER.INI");
    EXPECT_FALSE(found.made);
    EXPECT_EQ(readBytes(other.file("BACKUP-USER.INI")), "older");
#endif
}

// The backup is the player's file as it was: every byte, line ends and all,
// and no more readable than the file (it may hold the admin password).
TEST(UserConfigurationFileTest, TheBackupIsAByteCopyOfTheFileWithItsPermissions)
{
    const struct
    {
        const char* content;
        fs::perms perms;
    } cases[] = {
        {"[DefaultPlayer]\nName=Ann\n[Engine.Input]\nF1=Jump\nF9=adminlogin secret\n",
         fs::perms::owner_read | fs::perms::owner_write},
        {"[DefaultPlayer]\r\nName=Ann\n[Engine.Input]\rF1=Jump\r\nF9=adminlogin secret",
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        TempDir dir;
        const std::string path = dir.file("User.ini");
        writeBytes(path, c.content);
#ifndef _WIN32
        fs::permissions(path, c.perms, fs::perm_options::replace);
#endif
        const userconfig::Backup backup =
            userconfig::MakeBackupOnce(path, userconfig::ReadUserConfiguration(path));
        EXPECT_EQ(backup.fileName, "backup-User.ini");
        EXPECT_TRUE(backup.made);
        EXPECT_EQ(readBytes(dir.file("backup-User.ini")), c.content);
#ifndef _WIN32
        EXPECT_EQ(fs::status(dir.file("backup-User.ini")).permissions() & fs::perms::mask, c.perms);
#endif
    }
}

// The plan follows the file on disk: as loaded, changed by the game with or
// without anything of Tessavox's to add, or gone.
TEST(UserConfigurationFileTest, TheWriteBackPlanFollowsTheFileOnDisk)
{
    const std::string ours = "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\nF1=Jump\r\nF2=Fire\r\n";
    const std::string theirs = "[DefaultPlayer]\r\nName=Bob\r\n[Engine.Input]\r\nF1=Jump\r\nF2=Walk\r\n";
    const struct
    {
        const char* what;
        const char* onDisk; // nullptr: removed
        std::string working;
        WriteBackPlan::Kind kind;
        std::string lines;
        std::vector<std::string> both;
    } cases[] = {
        {"as loaded", kLoaded.c_str(), ours, WriteBackPlan::Kind::Overwrite, ours, {}},
        {"changed by the game",
         theirs.c_str(),
         ours,
         WriteBackPlan::Kind::Merge,
         "[DefaultPlayer]\r\nName=Bob\r\n[Engine.Input]\r\nF1=Jump\r\nF2=Fire\r\n",
         {"[Engine.Input] F2"}},
        {"nothing of ours", theirs.c_str(), kLoaded, WriteBackPlan::Kind::KeepTheirs, theirs, {}},
        {"removed", nullptr, ours, WriteBackPlan::Kind::FileGone, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("User.ini");
        if (c.onDisk)
            writeBytes(path, c.onDisk);
        const WriteBackPlan plan = userconfig::PlanWriteBack(path, kLoaded, linesFrom(c.working));
        EXPECT_EQ(plan.kind, c.kind);
        EXPECT_EQ(plan.lines.text(), c.lines);
        EXPECT_EQ(plan.changedOnBothSides, c.both);
        if (c.onDisk) {
            EXPECT_EQ(readBytes(path), c.onDisk) << "planning writes nothing";
        }
        if (c.kind == WriteBackPlan::Kind::Overwrite || c.kind == WriteBackPlan::Kind::Merge) {
            EXPECT_EQ(userconfig::CommitWriteBack(path, plan), c.lines);
            EXPECT_EQ(readBytes(path), c.lines);
        }
    }
}

// The working copy holds the player's very bytes, and a file naming no voice
// gets the default one.
TEST(UserConfigurationFileTest, TheWorkingCopyIsThePlayersFile)
{
    TempDir game;
    TempDir program;
    const std::string lf = "[DefaultPlayer]\nName=Ann\nvoice=BotPack.VoiceBoss\n[Engine.Input]\nF1=Jump";
    writeBytes(game.file("User.ini"), lf);
    const std::string loaded = userconfig::ReadUserConfiguration(game.file("User.ini"));
    EXPECT_EQ(loaded, lf);
    WorkingCopy copy(program.path());
    EXPECT_EQ(userconfig::MakeWorkingCopy(copy, loaded), "BotPack.VoiceBoss");
    EXPECT_EQ(readBytes(copy.FileName()), lf);
    EXPECT_TRUE(copy.isLoaded());

    WorkingCopy other(program.path());
    EXPECT_EQ(userconfig::MakeWorkingCopy(other, kLoaded), "BotPack.VoiceMaleOne");
    EXPECT_EQ(other.iniFile()->ReadString("DefaultPlayer", "voice", ""), "BotPack.VoiceMaleOne");

    EXPECT_THROW(userconfig::ReadUserConfiguration(game.file("Missing.ini")), Error);
}

// The default voice goes in with the one write of the working copy: the
// bytes are those of the copy written as loaded and the voice written after.
TEST(UserConfigurationFileTest, TheDefaultVoiceGoesInWithTheCopy)
{
    const char* const files[] = {
        "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\nF1=Jump\r\n",
        "[DefaultPlayer]\nName=Ann\nvoice=\n[Engine.Input]\nF1=Jump",
        "[Engine.Input]\rF1=Jump\r[DefaultPlayer]\rName=Ann\r\n\r\n",
        "[DefaultPlayer]\r\nvoice = \r\n[defaultplayer]\r\nvoice=BotPack.VoiceBoss\r\n[Engine.Input]\r\n",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        TempDir program;
        StringList asSaved;
        asSaved.setText(file);
        writeBytes(program.file("expected.ini"), asSaved.text());
        IniFile(program.file("expected.ini")).WriteString("DefaultPlayer", "voice", "BotPack.VoiceMaleOne");

        WorkingCopy copy(program.path());
        EXPECT_EQ(userconfig::MakeWorkingCopy(copy, file), "BotPack.VoiceMaleOne");
        EXPECT_EQ(readBytes(copy.FileName()), readBytes(program.file("expected.ini")));
        EXPECT_EQ(copy.lines().text(), readBytes(copy.FileName())) << "the lines are the file's";
    }
}

// The game on Linux writes User.ini with LF line ends, its last line perhaps
// without one. An update, plain or merged with the game's own rewrite, changes
// the lines the player changed and leaves every other byte as it was.
TEST(UserConfigurationFileTest, AnUpdateKeepsTheLineEndsOfTheFile)
{
    TempDir game;
    TempDir program;
    std::string lf = readBytes(sampleUserIniPath());
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;)
        lf.erase(at, 1);
    while (lf.ends_with('\n'))
        lf.pop_back();
    const std::string path = game.file("User.ini");
    writeBytes(path, lf);

    // Loaded as the window loads it: the working copy, gaining the default
    // voice, and the voice pack's map file.
    std::string asLoaded = userconfig::ReadUserConfiguration(path);
    WorkingCopy copy(program.path());
    const std::string voice = userconfig::MakeWorkingCopy(copy, asLoaded);
    CreateMissingVoiceMapFiles(copy, program.path(), {voice});
    copy.setLoading(false);
    IniFile& working = *copy.iniFile();
    IniFile map(program.file(voice + ".MAP"));

    // The player binds F7 to Roger and renames the player, then updates.
    BindingFiles files(working, map);
    files.RemoveMapping("F7", "speech 0 1 0");
    files.Bind("F7", PhraseBindingValue("speech 0 1 0", -1, "Roger that"));
    playerinfo::WritePlayerInfo(working, &map, "Renamed", playerinfo::ReadTeamSelection(working));
    copy.ReloadLines();
    WriteBackPlan plan = userconfig::PlanWriteBack(path, asLoaded, copy.lines());
    ASSERT_EQ(plan.kind, WriteBackPlan::Kind::Overwrite);
    asLoaded = userconfig::CommitWriteBack(path, plan);

    std::string expected = lf;
    expected.replace(expected.find("Name=Player\n"), 11, "Name=Renamed");
    expected.insert(expected.find("Face=SoldierSkins.Othello\n") + 26, "voice=BotPack.VoiceMaleOne\n");
    expected.replace(expected.find("\nF7=\n"), 5, "\nF7=speech 0 1 0   ;Roger that\n");
    EXPECT_EQ(readBytes(path), expected);
    EXPECT_EQ(asLoaded, expected);

    // The game, exiting, writes its configuration back with changes of its own.
    {
        IniFile rewrite(path);
        rewrite.WriteString("DefaultPlayer", "Name", "GameName");
        rewrite.WriteString("Engine.PlayerPawn", "MouseSensitivity", "2.500000");
        rewrite.WriteString("Engine.Input", "F12", "Walking");
        rewrite.WriteString("Engine.Input", "F9", "speech 0 0 0");
        rewrite.WriteString("Game.Added", "Foo", "1");
    }
    std::string games = readBytes(path);
    ASSERT_EQ(games.find('\r'), std::string::npos);

    playerinfo::WritePlayerInfo(working, &map, "Again", playerinfo::ReadTeamSelection(working));
    copy.ReloadLines();
    plan = userconfig::PlanWriteBack(path, asLoaded, copy.lines());
    ASSERT_EQ(plan.kind, WriteBackPlan::Kind::Merge);
    EXPECT_EQ(plan.changedOnBothSides, std::vector<std::string>{"[DefaultPlayer] Name"});
    userconfig::CommitWriteBack(path, plan);
    // The working copy becomes the merged file, as after the window's merge.
    copy.lines() = plan.lines;
    copy.SaveLines();

    games.replace(games.find("Name=GameName\n"), 13, "Name=Again");
    EXPECT_EQ(readBytes(path), games);
    EXPECT_EQ(readBytes(copy.FileName()), games);
}

// A User.ini below a player's folder outside ASCII ("José"): checked, read,
// backed up and written back where it is, and its removal seen as such.
TEST(UserConfigurationFileTest, AUserIniInAnAccentedFolderIsLoadedBackedUpAndWrittenBack)
{
    const std::vector<AccentedNames> spellings = accentedNames();
    if (spellings.empty())
        GTEST_SKIP() << whyNoAccentedNames();
    const std::string ours = "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\nF1=Fire\r\nF2=Duck\r\n";
    for (const AccentedNames& names : spellings) {
        SCOPED_TRACE(names.spelling);
        TempDir dir;
        const std::string folder = dir.file(names.jose + "/" + names.spass + "/System");
        makeFolders(folder);
        const std::string path = dir.file(names.jose + "/" + names.spass + "/System/User.ini");
        writeBytes(path, kLoaded);

        EXPECT_EQ(userconfig::CheckUserConfiguration(path), Validity::Valid);
        const std::string loaded = userconfig::ReadUserConfiguration(path);
        EXPECT_EQ(loaded, kLoaded);
        EXPECT_TRUE(userconfig::MakeBackupOnce(path, loaded).made);
        EXPECT_FALSE(userconfig::MakeBackupOnce(path, loaded).made);
        EXPECT_EQ(readBytes(dir.file(names.jose + "/" + names.spass + "/System/backup-User.ini")), kLoaded);

        const WriteBackPlan plan = userconfig::PlanWriteBack(path, loaded, linesFrom(ours));
        EXPECT_EQ(plan.kind, WriteBackPlan::Kind::Overwrite);
        EXPECT_EQ(userconfig::CommitWriteBack(path, plan), ours);
        EXPECT_EQ(readBytes(path), ours);
        EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"User.ini", "backup-User.ini"}));

        ASSERT_EQ(std::remove(path.c_str()), 0);
        EXPECT_EQ(userconfig::CheckUserConfiguration(path), Validity::Missing);
        EXPECT_EQ(userconfig::PlanWriteBack(path, ours, linesFrom(ours)).kind, WriteBackPlan::Kind::FileGone);
    }
}
