/*
 * Checks that the text extracted from an ini file holds the wanted section or bindings and no
 * adminlogin argument. A working copy is written to a temporary folder and read through one
 * IniFile, which each extractor takes in turn; the last test passes plain lines instead. Results
 * are compared whole, so headings, blank lines and CR LF ends count too.
 */
#include "config/IniExtract.h"

#include "Lines.h"
#include "TempDir.h"
#include "config/IniFile.h"

#include <gtest/gtest.h>

namespace {

const std::string kWorkingCopy = "[DefaultPlayer]\r\n"
                                 "Name=Ann\r\n"
                                 "team=1\r\n"
                                 "Empty=\r\n"
                                 "[Engine.Input]\r\n"
                                 "F1=speech 0 1 0   ;Got it\r\n"
                                 "F2=Say great speech\r\n"
                                 "F3=TeamSay Cover me\r\n"
                                 "F4=summon unreali.titan\r\n"
                                 "F5=adminlogin s3cret\r\n"
                                 "F6=Jump\r\n"
                                 "F7=AdminLogin other-s3cret\r\n"
                                 "F8=\r\n"
                                 "F9=say hi | adminlogin t0psecret\r\n";

} // namespace

// Each kind under its heading, a message naming speech among the speech
// bindings too (as the word decides), and never a password.
TEST(IniExtractTest, EachKindOfBindingAndNeverThePassword)
{
    TempDir dir;
    writeBytes(dir.file("tempUser.ini"), kWorkingCopy);
    const IniFile ini(dir.file("tempUser.ini"));
    // Empty= has no value and is left out; two blank lines close the text.
    EXPECT_EQ(iniextract::PlayerSectionText(ini), "[DefaultPlayer]\r\nName=Ann\r\nteam=1\r\n\r\n\r\n");
    EXPECT_EQ(iniextract::SpeechBindingsText(ini),
              "[Engine.Input]\r\nF1=speech 0 1 0   ;Got it\r\nF2=Say great speech\r\n");
    // F9 counts as a message through its say part, yet the argument of its adminlogin part is
    // still cut.
    EXPECT_EQ(iniextract::MessageBindingsText(ini),
              " \r\nF2=Say great speech\r\nF3=TeamSay Cover me\r\nF9=say hi | adminlogin\r\n");
    EXPECT_EQ(iniextract::SummonBindingsText(ini), " \r\nF4=summon unreali.titan\r\n");
    EXPECT_EQ(iniextract::AdminLoginLines(ini),
              (std::vector<std::string>{" ", "F5=adminlogin", "F7=AdminLogin", "F9=say hi | adminlogin"}));
}

TEST(IniExtractTest, TheWholeFileWithoutPasswords)
{
    // The empty line must stay, as only the password is taken out.
    EXPECT_EQ(iniextract::WholeFileText(linesOf({"[Engine.Input]", "F5=adminlogin s3cret", "", "F6=Jump"})),
              "[Engine.Input]\r\nF5=adminlogin\r\n\r\nF6=Jump\r\n");
}
