#include "config/FileIo.h"

#include "TempDir.h"
#include "config/Error.h"

#include <filesystem>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

// Bytes that a text-mode stream would change: CR LF pairs, lone CR and LF,
// Ctrl+Z (the end of a text file to Windows' C library) and bytes above 127.
const std::string kAwkwardBytes("[S]\r\nK=v\r\n\nlone\rcr\x1a after\r\n\xe9\xff\0end\r\n", 36);

TEST(FileIoTest, WritesAndReadsByteForByte)
{
    TempDir dir;
    const std::string path = dir.file("User.ini");
    for (const std::string& before : {std::string(), std::string("old\r\n")}) {
        SCOPED_TRACE(before.empty() ? "new file" : "replaced file");
        if (!before.empty())
            writeBytes(path, before);
        fileio::replaceFile(
            path, {std::string_view(kAwkwardBytes).substr(0, 10), std::string_view(kAwkwardBytes).substr(10)},
            "Unable to write to " + path);
        EXPECT_EQ(readBytes(path), kAwkwardBytes);
        std::string read;
        ASSERT_TRUE(fileio::readFile(path, read));
        EXPECT_EQ(read, kAwkwardBytes);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"User.ini"}) << "a temporary file is left";
    }
}

// Windows refuses to rename over an existing file, and a file put in the
// target's place would lose the attributes the player gave it.
TEST(FileIoTest, ReplacingAFileOnWindowsKeepsItsAttributes)
{
#ifndef _WIN32
    GTEST_SKIP() << "file attributes are Windows'; POSIX permissions are kept as IniFileTest shows";
#else
    TempDir dir;
    const std::string path = dir.file("User.ini");
    writeBytes(path, "old\r\n");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

    fileio::replaceFile(path, "new\r\n", "Unable to write to " + path);
    EXPECT_EQ(readBytes(path), "new\r\n");
    EXPECT_TRUE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"User.ini"});

    // A read-only file is refused rather than replaced, and stays as it was.
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_THROW(fileio::replaceFile(path, "newer\r\n", "Unable to write to " + path), Error);
    EXPECT_EQ(readBytes(path), "new\r\n");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
#endif
}

// A player's folder outside ASCII ("José"): every write, replacement and read
// reaches the file the path names, a name outside ASCII included, and leaves
// no temporary file behind.
TEST(FileIoTest, FilesInAnAccentedFolderAreWrittenReplacedAndRead)
{
    const std::vector<AccentedNames> spellings = accentedNames();
    if (spellings.empty())
        GTEST_SKIP() << whyNoAccentedNames();
    for (const AccentedNames& names : spellings) {
        SCOPED_TRACE(names.spelling);
        TempDir dir;
        const std::string folder = dir.file(names.jose);
        makeFolders(folder);
        const std::string path = dir.file(names.jose + "/User.ini");
        const std::string accented = dir.file(names.jose + "/" + names.spass + ".ini");

        fileio::replaceFile(path, "new\r\n", "Unable to write to " + path);
        EXPECT_EQ(readBytes(path), "new\r\n");
        EXPECT_TRUE(fileio::fileExists(path));
        fileio::replaceFile(path, std::vector<std::string_view>{"[Engine.Input]\r\n", "F1=Jump\r\n"},
                            "Unable to write to " + path, fileio::Access::OwnerOnly,
                            fileio::Durability::Synced);
        std::string read;
        ASSERT_TRUE(fileio::readFile(path, read));
        EXPECT_EQ(read, "[Engine.Input]\r\nF1=Jump\r\n");

        for (const char* content : {"first\r\n", "second\r\n"}) {
            fileio::replaceFileLike(path, accented, content, "Cannot create file " + accented,
                                    fileio::Durability::Synced);
            EXPECT_EQ(readBytes(accented), content);
        }
        EXPECT_TRUE(fileio::fileExists(accented));
        EXPECT_FALSE(fileio::fileExists(folder));
        EXPECT_EQ(namesIn(folder), (std::vector<std::string>{names.spass + ".ini", "User.ini"}));
    }
}

// A step that holds its files reads each once and writes each once, with its
// last content; everything else goes to the disk as without a hold.
TEST(FileHoldTest, AStepReadsAndWritesEachHeldFileOnce)
{
    TempDir dir;
    const std::string held = dir.file("tempUser.ini");
    const std::string other = dir.file("User.ini");
    const std::string created = dir.file("new.MAP");
    writeBytes(held, "first\r\n");
    writeBytes(other, "player\r\n");
    {
        fileio::FileHold hold([&](const std::string& path) { return path != other; });
        std::string read;
        ASSERT_TRUE(fileio::readFile(held, read));
        // Changed behind the step's back: the step keeps seeing what it read.
        writeBytes(held, "changed elsewhere\r\n");
        ASSERT_TRUE(fileio::readFile(held, read));
        EXPECT_EQ(read, "first\r\n");
        fileio::replaceFile(held, "second\r\n", "Unable to write to " + held);
        fileio::replaceFile(held, std::vector<std::string_view>{"th", "ird\r\n"},
                            "Unable to write to " + held);
        ASSERT_TRUE(fileio::readFile(held, read));
        EXPECT_EQ(read, "third\r\n");
        EXPECT_EQ(readBytes(held), "changed elsewhere\r\n") << "written before the step ended";

        // Not picked, or not read in the step: written at once.
        fileio::replaceFile(other, "game\r\n", "Unable to write to " + other);
        EXPECT_EQ(readBytes(other), "game\r\n");
        fileio::replaceFile(created, "made\r\n", "Unable to write to " + created);
        EXPECT_EQ(readBytes(created), "made\r\n");
        EXPECT_FALSE(fileio::readFile(dir.file("missing.MAP"), read));

        // A hold opened inside joins this one: its commit writes nothing.
        fileio::FileHold inner([](const std::string&) { return true; });
        fileio::replaceFile(held, "fourth\r\n", "Unable to write to " + held);
        inner.commit();
        EXPECT_EQ(readBytes(held), "changed elsewhere\r\n");
        hold.commit();
    }
    EXPECT_EQ(readBytes(held), "fourth\r\n");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"User.ini", "new.MAP", "tempUser.ini"}));

    // A hold that is not committed writes nothing; after it, reads and
    // writes go to the disk again.
    {
        fileio::FileHold hold([](const std::string&) { return true; });
        std::string read;
        ASSERT_TRUE(fileio::readFile(held, read));
        fileio::replaceFile(held, "dropped\r\n", "Unable to write to " + held);
    }
    EXPECT_EQ(readBytes(held), "fourth\r\n");
    fileio::replaceFile(held, "fifth\r\n", "Unable to write to " + held);
    EXPECT_EQ(readBytes(held), "fifth\r\n");
}

#ifndef _WIN32
// A file that may not be written is refused where the step writes it, not
// when the step ends; a file that cannot be written at the end is reported
// after the others were written.
TEST(FileHoldTest, WritesAreRefusedWhereTheStepMakesThem)
{
    TempDir dir;
    const std::string readOnly = dir.file("readonly.MAP");
    const std::string fine = dir.file("fine.MAP");
    const std::string vanishing = dir.file("gone/tempUser.ini");
    writeBytes(readOnly, "kept\r\n");
    writeBytes(fine, "old\r\n");
    makeFolders(dir.file("gone"));
    writeBytes(vanishing, "old\r\n");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    fileio::FileHold hold([](const std::string&) { return true; });
    std::string read;
    for (const std::string& path : {readOnly, vanishing, fine})
        ASSERT_TRUE(fileio::readFile(path, read));
    EXPECT_THROW(fileio::replaceFile(readOnly, "new\r\n", "Unable to write to " + readOnly), Error);
    fileio::replaceFile(vanishing, "new\r\n", "Unable to write to " + vanishing);
    fileio::replaceFile(fine, "new\r\n", "Unable to write to " + fine);
    std::filesystem::remove_all(dir.file("gone"));
    try {
        hold.commit();
        ADD_FAILURE() << "a file whose folder is gone was written";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + vanishing);
    }
    EXPECT_EQ(readBytes(readOnly), "kept\r\n");
    EXPECT_EQ(readBytes(fine), "new\r\n");
}
#endif
