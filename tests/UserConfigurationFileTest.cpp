#include "TempDir.h"
#include "config/Error.h"
#include "config/UserConfiguration.h"
#include "config/WorkingCopy.h"

#include <gtest/gtest.h>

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
