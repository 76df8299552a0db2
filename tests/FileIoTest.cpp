#include "config/FileIo.h"

#include "TempDir.h"
#include "config/Error.h"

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
