/*
 * Checks which permission bits files end up with after the program writes them. On POSIX systems
 * each test writes files, reads their bits back through permsOf and compares them with an exact
 * set. The first test calls the file replacement directly, the second copies a file to a backup,
 * and the third goes through the working copy and the voice map files. On Windows a single skipped
 * test takes their place.
 */
#include "TempDir.h"
#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/Propagation.h"
#include "config/StringList.h"
#include "config/VoiceMapFiles.h"
#include "config/WorkingCopy.h"

#include <filesystem>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#ifndef _WIN32

namespace fs = std::filesystem;

namespace {

fs::perms permsOf(const std::string& path)
{
    // The mask keeps the set-user-ID, set-group-ID and sticky bits besides the nine access bits,
    // so a stray one of these fails a comparison too.
    return fs::status(path).permissions() & fs::perms::mask;
}

// Read and write for the owner alone, 0600; kShared adds read for group and others, which makes
// 0644.
constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms kShared = kOwnerOnly | fs::perms::group_read | fs::perms::others_read;

} // namespace

TEST(OwnerOnlyFilesTest, OwnerOnlyWritesMakeAndKeepFilesPrivateDefaultWritesKeepTheirs)
{
    const struct
    {
        fileio::Access access;
        bool existing;
        // The bits in before are applied only when existing is true, so the row for a new file
        // leaves them empty.
        fs::perms before, after;
    } cases[] = {
        {fileio::Access::OwnerOnly, false, {}, kOwnerOnly},
        {fileio::Access::OwnerOnly, true, kShared, kOwnerOnly},
        {fileio::Access::OwnerOnly, true, kShared | fs::perms::group_write, kOwnerOnly},
        {fileio::Access::Default, true, kShared, kShared},
        {fileio::Access::Default, true, kShared | fs::perms::group_write, kShared | fs::perms::group_write},
    };
    int i = 0;
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.file("file" + std::to_string(i++));
        if (c.existing) {
            writeBytes(path, "old");
            fs::permissions(path, c.before, fs::perm_options::replace);
        }
        // For the first row i is already 1 here while the path ends in file0, so a failure below
        // prints the row counted from 1.
        fileio::replaceFile(path, "new", "Unable to write", c.access);
        EXPECT_EQ(readBytes(path), "new");
        EXPECT_EQ(permsOf(path), c.after) << i;
    }
}

// A copy is open to exactly whom its original is: never more (a User.ini
// that holds a password), and not less for a tight umask either.
TEST(OwnerOnlyFilesTest, ACopyTakesThePermissionsOfItsOriginal)
{
    // Under this mask a file created as 0644 comes out as 0600, so the wider sets reach the copy
    // only if they are set on it explicitly. The mask belongs to the whole process and is put back
    // after the loop; the EXPECT checks do not return early and so cannot skip that.
    const mode_t umaskBefore = ::umask(077);
    for (const fs::perms perms : {kOwnerOnly, kOwnerOnly | fs::perms::group_read, kShared,
                                  fs::perms::owner_read | fs::perms::group_read}) {
        TempDir dir;
        const std::string original = dir.file("User.ini");
        writeBytes(original, "[Engine.Input]\nF9=adminlogin secret\n");
        fs::permissions(original, perms, fs::perm_options::replace);
        fileio::replaceFileLike(original, dir.file("backup-User.ini"), readBytes(original), "Cannot create",
                                fileio::Durability::Synced);
        EXPECT_EQ(readBytes(dir.file("backup-User.ini")), "[Engine.Input]\nF9=adminlogin secret\n");
        EXPECT_EQ(permsOf(dir.file("backup-User.ini")), perms);
    }
    ::umask(umaskBefore);
}

TEST(OwnerOnlyFilesTest, TheWorkingCopyAndVoiceMapFilesAreTheOwnersAlone)
{
    TempDir dir;
    WorkingCopy copy(dir.path());
    copy.lines().append("[Engine.Input]");
    copy.lines().append("F9=adminlogin secret");
    copy.SaveLines();
    EXPECT_EQ(permsOf(copy.FileName()), kOwnerOnly);
    copy.open();
    copy.setLoading(false);

    // A map file made by an earlier version, readable by others, is made
    // private by the next write to it.
    const std::string oldMap = dir.file("Old.Voice.MAP");
    writeBytes(oldMap, "[Engine.Input]\r\n");
    fs::permissions(oldMap, kShared, fs::perm_options::replace);
    CreateMissingVoiceMapFiles(copy, dir.path(), {"New.Voice", "Old.Voice"});
    EXPECT_EQ(permsOf(dir.file("New.Voice.MAP")), kOwnerOnly);
    // Old.Voice had its map file before the call above, so its bits are checked only after this
    // one, which has a line to add because F7 is not in the file yet.
    PropagateBinding({oldMap}, "F7", "speech 4 1 0");
    EXPECT_EQ(permsOf(oldMap), kOwnerOnly);

    // Rights widened by another tool do not outlive the next write.
    fs::permissions(copy.FileName(), kShared, fs::perm_options::replace);
    copy.iniFile()->WriteString("Engine.Input", "F8", "Jump");
    EXPECT_EQ(permsOf(copy.FileName()), kOwnerOnly);
}

#else

TEST(OwnerOnlyFilesTest, OwnerOnlyIsAPosixMatter)
{
    GTEST_SKIP()
        << "Windows gives a new file its folder's access list: no group or other rights to take back";
}

#endif
