/*
 * Checks the recursive search, its mask matching and the lookup of a single file regardless of
 * letter case, on real files in a temporary folder. Results are compared as whole lists or exact
 * names, so order, spelling and the form of the path are part of what is promised. Names that
 * differ only in case need a file system that tells them apart, which is why some tests skip on
 * Windows.
 */
#include "TempDir.h"
#include "config/FileIo.h"
#include "config/unitGlobals.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(FindFilesTest, OwnFilesComeFirstThenEachSubfolderTreeAndDotFoldersAreSkipped)
{
    TempDir dir;
    const std::string root = dir.path();
    // The folder named "folder.vc" fits the mask used below, and must still not be reported as a
    // file.
    for (const char* folder : {"sub/deeper", "another", ".hidden", "folder.vc"})
        fs::create_directories(dir.file(folder));
    for (const char* file : {"b.vc", "A.VC", ".dotted.vc", "notes.vcx", "sub/B.vc", "sub/deeper/D.Vc",
                             "another/E.vc", ".hidden/C.vc"})
        writeBytes(dir.file(file), "");

    // An entry already in the list shows that the search appends to it and does not clear it.
    std::vector<std::string> found{"kept"};
    // The root is passed without its closing separator, yet the paths found must be joined with
    // one.
    FindFilesRecursive(found, root.substr(0, root.size() - 1), "*.vc");
    // The dot hides folders only: .dotted.vc is listed, while .hidden/C.vc is not. Within a folder
    // the files come in a fixed order, and "another" with all it holds comes before "sub".
    EXPECT_EQ(found, (std::vector<std::string>{"kept", dir.file(".dotted.vc"), dir.file("A.VC"),
                                               dir.file("b.vc"), dir.file("another/E.vc"),
                                               dir.file("sub/B.vc"), dir.file("sub/deeper/D.Vc")}));
}

TEST(FindFilesTest, MissingFolderAddsNothingAndLinkLoopsEnd)
{
    TempDir dir;
    std::vector<std::string> found;
    FindFilesRecursive(found, dir.file("missing"), "*");
    EXPECT_TRUE(found.empty());
#ifdef _WIN32
    // The skip leaves the test here, so the check for a missing folder has already run on Windows.
    GTEST_SKIP() << "making a symbolic link needs a privilege on Windows";
#endif

    fs::create_directory(dir.file("loop"));
    // The link leads back to the search root, so following it without a limit would go through
    // loop/back/loop/back and so on. The file must be found once, under its direct path.
    fs::create_directory_symlink(dir.path(), dir.file("loop/back"));
    writeBytes(dir.file("loop/readme.txt"), "");
    FindFilesRecursive(found, dir.path(), "README.TXT");
    EXPECT_EQ(found, (std::vector<std::string>{dir.file("loop/readme.txt")}));
}

TEST(FindFilesTest, MasksMatchTheWholeNameIgnoringCase)
{
    // The cases come close to each rule from both sides. "?" stands for exactly one character, so
    // "?.vc" takes a.vc but not ab.vc. "*" may run across a dot, as in a.b.vc, but the rest of the
    // mask must still match: "vc" lacks the dot that "*.vc" asks for, and x.vcx has a letter too
    // many.
    const struct
    {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        {"MaleVoiceOne.VC", "*.vc", true},
        {"x.vcx", "*.vc", false},
        {"Easter.egg", "Easter.egg", true},
        {"easter.EGG", "Easter.egg", true},
        {"Easter.eggs", "Easter.egg", false},
        {"FAQS.txt", "faqs.txt", true},
        {"a.vc", "?.vc", true},
        {"ab.vc", "?.vc", false},
        {"anything", "*", true},
        {"a.b.vc", "*.vc", true},
        {"vc", "*.vc", false},
        {"x.vc", "*.*", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " / " << c.mask;
}

TEST(FindFilesTest, FileIgnoringCasePrefersTheExactNameAndTakesRegularFilesOnly)
{
#ifdef _WIN32
    GTEST_SKIP() << "names that differ in letter case alone cannot share a folder on Windows";
#endif
    TempDir dir;
    const std::string folder = dir.path().substr(0, dir.path().size() - 1);
    // Two files whose names differ only in case. Asked for exactly, each must be returned itself;
    // "ReadMe.txt" equals neither, and README.txt, the first in byte order, is expected.
    writeBytes(dir.file("readme.TXT"), "");
    writeBytes(dir.file("README.txt"), "");
    // The exact name "faqs.txt" belongs to a folder, so the lookup has to pass over it and return
    // the file FAQS.TXT.
    fs::create_directory(dir.file("faqs.txt"));
    writeBytes(dir.file("FAQS.TXT"), "");

    EXPECT_EQ(fileio::findFileIgnoringCase(dir.path(), "readme.TXT"), "readme.TXT");
    EXPECT_EQ(fileio::findFileIgnoringCase(folder, "README.txt"), "README.txt");
    // No exact match: the same choice every time, whatever order the folder lists.
    EXPECT_EQ(fileio::findFileIgnoringCase(folder, "ReadMe.txt"), "README.txt");
    EXPECT_EQ(fileio::findFileIgnoringCase(folder, "faqs.txt"), "FAQS.TXT");
    EXPECT_EQ(fileio::findFileIgnoringCase(folder, "readme.txt.bak"), std::nullopt);
    // A folder that does not exist gives no result, just like a name that is not there, and no
    // exception.
    EXPECT_EQ(fileio::findFileIgnoringCase(dir.file("missing"), "readme.txt"), std::nullopt);
}

// The name is reported as the folder lists it, whatever the case asked for,
// so that a rewrite keeps it.
TEST(FindFilesTest, FileIgnoringCaseReportsTheNameAsWritten)
{
    TempDir dir;
    writeBytes(dir.file("ReadMe.TXT"), "");
    fs::create_directory(dir.file("faqs.txt"));
    for (const char* asked : {"readme.txt", "README.TXT", "ReadMe.TXT"})
        EXPECT_EQ(fileio::findFileIgnoringCase(dir.path(), asked), "ReadMe.TXT") << asked;
    // Only a folder bears this name here, so there is nothing to return.
    EXPECT_EQ(fileio::findFileIgnoringCase(dir.path(), "FAQS.TXT"), std::nullopt);
}

// Names outside ASCII, in the folders searched and in the names found, come
// back in the bytes they were given in; the letter case of their ASCII
// letters does not matter.
TEST(FindFilesTest, AccentedNamesAreFoundInAnyLetterCaseAndGivenBackAsTheyAre)
{
    const std::vector<AccentedNames> spellings = accentedNames();
    if (spellings.empty())
        GTEST_SKIP() << whyNoAccentedNames();
    for (const AccentedNames& names : spellings) {
        SCOPED_TRACE(names.spelling);
        TempDir dir;
        const std::string folder = dir.file(names.jose);
        // The same accented name serves twice: as a subfolder, and with ".VC" added as a file
        // beside it. This puts it both in a path that is searched and in a name that is found.
        const std::string below = dir.file(names.jose + "/" + names.spass);
        makeFolders(below);
        writeBytes(below + ".VC", "");
        writeBytes(dir.file(names.jose + "/" + names.spass + "/Ann.vc"), "");

        std::vector<std::string> found;
        FindFilesRecursive(found, folder, "*.vc");
        EXPECT_EQ(found, (std::vector<std::string>{below + ".VC",
                                                   dir.file(names.jose + "/" + names.spass + "/Ann.vc")}));
        found.clear();
        // Started one level higher, the search has to enter the accented folder by itself, and the
        // accented name is now part of the mask.
        FindFilesRecursive(found, dir.path(), names.spass + ".vc");
        EXPECT_EQ(found, std::vector<std::string>{below + ".VC"});

        // Replaces the first byte by a small "s", which works only while the name starts with a
        // one-byte letter S. The accented rest stays as it is, so only ASCII letters differ in
        // case from the name on disk.
        const std::string lowerCase = "s" + names.spass.substr(1) + ".vc";
        EXPECT_EQ(fileio::findFileIgnoringCase(folder, lowerCase), names.spass + ".VC");
        EXPECT_EQ(fileio::findFileIgnoringCase(below, "ANN.VC"), "Ann.vc");
    }
}
