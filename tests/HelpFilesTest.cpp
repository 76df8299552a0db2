#include "config/HelpFiles.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

// The shipped text is copied in once, with CR LF line ends; a copy the
// player has, in any letter case, is kept.
TEST(HelpFilesTest, TheShippedTextIsCopiedOnceAndThePlayersCopyKept)
{
    TempDir shipped;
    TempDir program;
    writeBytes(shipped.file("README.txt"), "first\nsecond\n");
    helpfiles::CopyShippedText(shipped.path(), program.path(), "readme.txt");
    EXPECT_EQ(readBytes(program.file("readme.txt")), "first\r\nsecond\r\n");

    writeBytes(program.file("readme.txt"), "the player's own\r\n");
    writeBytes(program.file("faqs.TXT"), "answers\r\n");
    helpfiles::CopyShippedText(shipped.path(), program.path(), "readme.txt");
    writeBytes(shipped.file("FAQS.txt"), "shipped answers\n");
    helpfiles::CopyShippedText(shipped.path(), program.path(), "FAQS.txt");
    EXPECT_EQ(readBytes(program.file("readme.txt")), "the player's own\r\n");
    EXPECT_EQ(namesIn(program.path()), (std::vector<std::string>{"faqs.TXT", "readme.txt"}));

    // Nothing shipped, or shipped into the program folder itself: nothing to do.
    helpfiles::CopyShippedText(shipped.path(), program.path(), "other.txt");
    helpfiles::CopyShippedText(program.path(), program.path(), "FAQS.txt");
    EXPECT_EQ(namesIn(program.path()), (std::vector<std::string>{"faqs.TXT", "readme.txt"}));
}

// A page's file is made from the text built into the program when none lies
// anywhere below the program folder, read when the folder holds it in any
// letter case, and left alone when it lies only in a subfolder.
TEST(HelpFilesTest, APagesTextComesFromItsFileOrTheBuiltInText)
{
    TempDir shipped;
    TempDir program;
    EXPECT_EQ(helpfiles::ReadHelpFile(shipped.path(), program.path(), "FAQS.txt", "built\nin text\n"),
              "built\r\nin text\r\n");
    EXPECT_EQ(readBytes(program.file("FAQS.txt")), "built\r\nin text\r\n");
    // The copy on disk is read from now on.
    writeBytes(program.file("FAQS.txt"), "edited\r\n");
    EXPECT_EQ(helpfiles::ReadHelpFile(shipped.path(), program.path(), "FAQS.txt", "built\nin text\n"),
              "edited\r\n");

    writeBytes(program.file("README.TXT"), "one\r\ntwo\r\n");
    EXPECT_EQ(helpfiles::ReadHelpFile(shipped.path(), program.path(), "readme.txt", "built in"),
              "one\r\ntwo\r\n");

    TempDir other;
    std::filesystem::create_directory(other.file("docs"));
    writeBytes(other.file("docs") + "/readme.txt", "elsewhere\r\n");
    EXPECT_EQ(helpfiles::ReadHelpFile(shipped.path(), other.path(), "readme.txt", "built in"), std::nullopt);
    EXPECT_EQ(namesIn(other.path()), (std::vector<std::string>{"docs"}));

    // A shipped file comes before the built-in text.
    TempDir fresh;
    writeBytes(shipped.file("readme.txt"), "shipped\n");
    EXPECT_EQ(helpfiles::ReadHelpFile(shipped.path(), fresh.path(), "readme.txt", "built in"), "shipped\r\n");
}
