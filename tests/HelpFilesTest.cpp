#include "config/HelpFiles.h"

#include "TempDir.h"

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
