// The update's write-back to the player's User.ini where Linux puts something
// in its way: links at the file, and a folder that takes no new file.

#include "FaultFolders.h"
#include "TempDir.h"
#include "config/IniFile.h"
#include "config/PlayerInfo.h"
#include "config/UserConfiguration.h"
#include "config/WorkingCopy.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using userconfig::WriteBackPlan;

namespace {

ino_t inodeOf(const std::string& path)
{
    struct stat st
    {
    };
    ::stat(path.c_str(), &st);
    return st.st_ino;
}

} // namespace

class UserIniWriteBackTest : public ::testing::Test
{
protected:
    // Loads the file at path as the window does, renames the player in the
    // working copy and plans the update.
    WriteBackPlan loadRenameAndPlan(const std::string& path)
    {
        const std::string asLoaded = userconfig::ReadUserConfiguration(path);
        userconfig::MakeBackupOnce(path, asLoaded);
        userconfig::MakeWorkingCopy(copy, asLoaded);
        copy.setLoading(false);
        IniFile& working = *copy.iniFile();
        playerinfo::WritePlayerInfo(working, nullptr, "Renamed", playerinfo::ReadTeamSelection(working));
        copy.ReloadLines();
        return userconfig::PlanWriteBack(path, asLoaded, copy.lines());
    }

    static std::string name(const std::string& path)
    {
        return IniFile(path).ReadString("DefaultPlayer", "Name", "<none>");
    }

    TempDir game;
    TempDir program;
    WorkingCopy copy{program.path()};
};

TEST_F(UserIniWriteBackTest, AWritableUserIniInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    const std::string path = game.file("User.ini");
    writeBytes(path, readBytes(sampleUserIniPath()));
    const WriteBackPlan plan = loadRenameAndPlan(path);
    ASSERT_EQ(plan.kind, WriteBackPlan::Kind::Overwrite);
    const ino_t inode = inodeOf(path);
    FolderRefusingNewFiles refusing(game.path());
    if (!refusing.ready())
        GTEST_SKIP() << refusing.why();

    EXPECT_EQ(userconfig::CommitWriteBack(path, plan), readBytes(copy.FileName()));
    EXPECT_EQ(readBytes(path), readBytes(copy.FileName()));
    EXPECT_EQ(name(path), "Renamed");
    EXPECT_EQ(inodeOf(path), inode);
}

TEST_F(UserIniWriteBackTest, LinksAtUserIniKeepPointingAtThePlayersFile)
{
    // A symbolic link to the file kept elsewhere, and a second hard link to it.
    fs::create_directory(game.file("real"));
    const std::string real = game.file("real/User.ini");
    writeBytes(real, readBytes(sampleUserIniPath()));
    fs::create_symlink(real, game.file("User.ini"));
    fs::create_hard_link(real, game.file("real/User-also.ini"));

    const WriteBackPlan plan = loadRenameAndPlan(game.file("User.ini"));
    ASSERT_EQ(plan.kind, WriteBackPlan::Kind::Overwrite);
    userconfig::CommitWriteBack(game.file("User.ini"), plan);
    EXPECT_TRUE(fs::is_symlink(game.file("User.ini")));
    EXPECT_EQ(name(real), "Renamed");
    EXPECT_EQ(readBytes(game.file("real/User-also.ini")), readBytes(real));
    EXPECT_EQ(readBytes(real), readBytes(copy.FileName()));
}
