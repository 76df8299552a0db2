// Writes of the player's files (fileio::Durability::Synced) against links,
// folders that take no new file and full disks; Tessavox's own files
// (Durability::Fast) where they differ.

#include "FaultFolders.h"
#include "TempDir.h"
#include "config/Error.h"
#include "config/FileIo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using fileio::Access;
using fileio::Durability;

namespace {

constexpr Durability kBoth[] = {Durability::Fast, Durability::Synced};

ino_t inodeOf(const std::string& path)
{
    struct stat st
    {
    };
    ::stat(path.c_str(), &st);
    return st.st_ino;
}

size_t entriesIn(const std::string& folder)
{
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++n;
    return n;
}

// The error text when replaceFile refuses, or empty when it wrote.
std::string replace(const std::string& path, const std::string& data, Durability durability)
{
    try {
        fileio::replaceFile(path, data, "Cannot create file " + path, Access::Default, durability);
        return {};
    } catch (const Error& e) {
        return e.what();
    }
}

} // namespace

TEST(DurableWriteTest, BothWaysReplaceTheContentAndLeaveNoTemporaryFile)
{
    for (const Durability durability : kBoth) {
        TempDir dir;
        const std::string path = dir.file("User.ini");
        EXPECT_EQ(replace(path, "[S]\r\nK=new\r\n", durability), "");
        EXPECT_EQ(readBytes(path), "[S]\r\nK=new\r\n");
        writeBytes(path, "old");
        const ino_t before = inodeOf(path);
        EXPECT_EQ(replace(path, "[S]\r\nK=newer\r\n", durability), "");
        EXPECT_EQ(readBytes(path), "[S]\r\nK=newer\r\n");
        EXPECT_NE(inodeOf(path), before) << "replaced by a rename";
        EXPECT_EQ(entriesIn(dir.path()), 1u);
    }
}

TEST(DurableWriteTest, ASymbolicLinkKeepsPointingAtThePlayersFile)
{
    for (const Durability durability : kBoth) {
        TempDir game, elsewhere;
        fs::create_directory(elsewhere.file("ut"));
        const std::string real = elsewhere.file("ut/User.ini");
        writeBytes(real, "old\r\n");
        // A relative link, and a link to that link.
        fs::create_symlink("../" + fs::path(elsewhere.path()).parent_path().filename().string() +
                               "/ut/User.ini",
                           game.file("direct.ini"));
        fs::create_symlink(fs::absolute(game.file("direct.ini")), game.file("User.ini"));
        ASSERT_EQ(readBytes(game.file("User.ini")), "old\r\n");

        EXPECT_EQ(replace(game.file("User.ini"), "new\r\n", durability), "");
        EXPECT_TRUE(fs::is_symlink(game.file("User.ini")));
        EXPECT_TRUE(fs::is_symlink(game.file("direct.ini")));
        EXPECT_EQ(readBytes(real), "new\r\n");
        EXPECT_EQ(entriesIn(game.path()), 2u);
        EXPECT_EQ(entriesIn(elsewhere.file("ut")), 1u);
    }
}

// The player's file with a second name: the content is copied into the one
// file both names share, never a new file put under one name only.
TEST(DurableWriteTest, AHardLinkedPlayersFileIsWrittenInPlaceForEveryName)
{
    TempDir dir;
    const std::string path = dir.file("User.ini");
    const std::string other = dir.file("User-copy.ini");
    writeBytes(path, "a much longer old content than the new one\r\n");
    fs::create_hard_link(path, other);
    const ino_t inode = inodeOf(path);

    EXPECT_EQ(replace(path, "short\r\n", Durability::Synced), "");
    EXPECT_EQ(readBytes(path), "short\r\n");
    EXPECT_EQ(readBytes(other), "short\r\n");
    EXPECT_EQ(inodeOf(path), inode);
    EXPECT_EQ(fs::hard_link_count(path), 2u);

    const std::string longer(100000, 'x');
    EXPECT_EQ(replace(other, longer, Durability::Synced), "");
    EXPECT_EQ(readBytes(path), longer);
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

TEST(DurableWriteTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    TempDir dir;
    const std::string path = dir.file("User.ini");
    writeBytes(path, "[S]\r\nK=old\r\n");
    const ino_t inode = inodeOf(path);
    FolderRefusingNewFiles refusing(dir.path());
    if (!refusing.ready())
        GTEST_SKIP() << refusing.why();

    // Tessavox's own files keep the rename and so fail here, as before.
    EXPECT_EQ(replace(path, "fast\r\n", Durability::Fast), "Cannot create file " + path);
    EXPECT_EQ(readBytes(path), "[S]\r\nK=old\r\n");

    EXPECT_EQ(replace(path, "[S]\r\nK=new and longer\r\n", Durability::Synced), "");
    EXPECT_EQ(readBytes(path), "[S]\r\nK=new and longer\r\n");
    EXPECT_EQ(inodeOf(path), inode);
    EXPECT_EQ(replace(path, "[S]\r\n", Durability::Synced), "");
    EXPECT_EQ(readBytes(path), "[S]\r\n");

    // No file to write into: nothing can be made.
    EXPECT_EQ(replace(dir.file("New.ini"), "x", Durability::Synced),
              "Cannot create file " + dir.file("New.ini"));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(DurableWriteTest, AFullDiskLeavesTheFileAsItWasAndNoTemporaryFile)
{
    SmallDisk disk;
    if (!disk.ready())
        GTEST_SKIP() << disk.why();
    const std::string path = disk.file("User.ini");
    const std::string old(8000, 'o');
    writeBytes(path, old);
    disk.fill();
    const std::string bigger(40000, 'n');
    for (const Durability durability : kBoth) {
        EXPECT_EQ(replace(path, bigger, durability), "Cannot create file " + path);
        EXPECT_EQ(readBytes(path), old);
        EXPECT_EQ(entriesIn(disk.path()), 2u) << "only the file and the filler";
    }

    // Written in place (a second name), the space is asked for first.
    fs::create_hard_link(path, disk.file("User-copy.ini"));
    EXPECT_EQ(replace(path, bigger, Durability::Synced), "Cannot create file " + path);
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(readBytes(disk.file("User-copy.ini")), old);
    // A content no larger than the old fits in its place.
    EXPECT_EQ(replace(path, "smaller", Durability::Synced), "");
    EXPECT_EQ(readBytes(disk.file("User-copy.ini")), "smaller");
}

TEST(DurableWriteTest, AReadOnlyFolderRefusesEveryWriteAndKeepsItsFiles)
{
    TempDir dir;
    const std::string path = dir.file("User.ini");
    writeBytes(path, "old\r\n");
    ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.ready())
        GTEST_SKIP() << readOnly.why();
    for (const Durability durability : kBoth) {
        EXPECT_EQ(replace(path, "new\r\n", durability), "Cannot create file " + path);
        EXPECT_EQ(readBytes(path), "old\r\n");
        EXPECT_EQ(entriesIn(dir.path()), 1u);
    }
}
