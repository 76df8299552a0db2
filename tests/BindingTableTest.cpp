/*
 * Tests the functions that classify, decode and remove key bindings. The first tests pass single
 * mappings or whole lines to the text functions and compare the results. The later ones write a
 * small INI file, run RemoveOtherKeysBoundWithSameMapping on it and compare the bytes left on
 * disk, so line endings and untouched sections count too. Failures are checked through the Error
 * they raise, in several cases down to its exact message.
 */
#include "TempDir.h"
#include "config/Error.h"
#include "config/IniFile.h"
#include "config/unitGlobals.h"

#include <filesystem>
#include <gtest/gtest.h>

// The kind hangs on a complete first word in any letter case, after leading blanks: "say summon a
// speech" is a message, and "speechless" is generic although it begins with "speech".
TEST(BindingTableTest, KindIsTheFirstWordOfTheMapping)
{
    const struct
    {
        const char* mapping;
        MappingKind kind;
    } cases[] = {
        {"speech 0 1 0", MappingKind::Speech},
        {"  Speech 2 0 -1  |  Taunt WAVE    ;Attack", MappingKind::Speech},
        {"TeamSay Cover me", MappingKind::TeamMessage},
        {"say summon a speech", MappingKind::Message},
        {"summon unreali.titan", MappingKind::Summon},
        {"adminlogin secret", MappingKind::AdminLogin},
        {"Jump", MappingKind::Generic},
        {"speechless", MappingKind::Generic},
        {"", MappingKind::Generic},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MappingKindOf(c.mapping), c.kind) << c.mapping;
    // Kind texts are matched exactly, in capitals and with the trailing space. "speech ", "SAY"
    // and " SAY " each break one part of that and give no kind.
    EXPECT_EQ(MappingKindOfKindText("SAY "), MappingKind::Message);
    EXPECT_EQ(MappingKindOfKindText("ADMINLOGIN "), MappingKind::AdminLogin);
    for (const char* text : {"FOO ", "speech ", "SAY", "", " SAY "})
        EXPECT_FALSE(MappingKindOfKindText(text)) << '"' << text << '"';
    // Takes a whole line, so a bare mapping without "key=" is not a binding even though its words
    // fit.
    EXPECT_FALSE(IsBindingOfKind("speech 0 1 0", MappingKind::Speech));
    EXPECT_TRUE(IsBindingOfKind("F1=speech 0 1 0", MappingKind::Speech));
}

// The text functions return an indicator as written and the decoders turn it into a number. -1 is
// a valid value here, so it cannot be read as a sign of failure.
TEST(BindingTableTest, IndicatorTextsAndDecoders)
{
    EXPECT_EQ(GroupIndicatorText("speech 2 0 -1"), "2");
    EXPECT_EQ(PhraseIndicatorText("speech 2 0 -1"), "0");
    EXPECT_EQ(TeamMemberIndicatorText("speech 2 0 -1"), "-1");
    EXPECT_EQ(DecodeGroupIndicator("speech 2 0 -1"), 2);
    EXPECT_EQ(DecodePhraseIndicator("speech 2 0 -1"), 0);
    EXPECT_EQ(DecodeTeamMemberIndicator("speech 2 0 -1"), -1);
    EXPECT_EQ(DecodeTeamMemberIndicator("speech 4 1 -1   ;Caption"), -1);
    // The last indicator ends before the "|" of a victory dance, just as it ends before a ";"
    // caption in the line above.
    EXPECT_EQ(DecodeTeamMemberIndicator("speech 2 3 10  |  Taunt WAVE"), 10);
    EXPECT_EQ(DecodeGroupIndicator("speech \t2 0 0"), 2);
    // A missing indicator gives empty text instead of an error; the error comes only when it is
    // decoded.
    EXPECT_EQ(GroupIndicatorText("speech"), "");
    EXPECT_EQ(PhraseIndicatorText("speech 0"), "");
}

// Decoders raise an Error that quotes the text they could not convert. The quoted part stops
// before a ";" comment and the blanks in front of it, so "1x   ;c" is reported as "1x", while tabs
// around the value stay visible.
TEST(BindingTableTest, DecoderErrorsQuoteTheFailingText)
{
    const struct
    {
        // The three decoders share this signature, which lets one table drive them.
        int (*decode)(std::string_view);
        const char* command;
        const char* message;
    } cases[] = {
        {DecodePhraseIndicator, "speech 0 1", "Error: Invalid Phrase Indicator Value: \"\""},
        {DecodeGroupIndicator, "speech x 1 0", "Error: Invalid Group Indicator Value: \"x\""},
        // Conversion trims, the message does not: the tab is what is wrong.
        {DecodeGroupIndicator, "speech \tx 0 0", "Error: Invalid Group Indicator Value: \"\tx\""},
        {DecodePhraseIndicator, "speech 0 \ty\t 0", "Error: Invalid Phrase Indicator Value: \"\ty\t\""},
        {DecodeTeamMemberIndicator, "speech 0 1 ab;c", "Error: Invalid Team Member Indicator Value: \"ab\""},
        {DecodeTeamMemberIndicator, "speech 0 1 1x   ;c",
         "Error: Invalid Team Member Indicator Value: \"1x\""},
    };
    for (const auto& c : cases) {
        try {
            c.decode(c.command);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.command << " decoded";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// Commands and dance numbers 0 to 3 are checked in both directions. Numbers outside that range,
// here -1 and 4, give an empty command.
TEST(BindingTableTest, VictoryDances)
{
    EXPECT_EQ(VictoryDanceCommand(-1), "");
    EXPECT_EQ(VictoryDanceCommand(0), "Taunt VICTORY1");
    EXPECT_EQ(VictoryDanceCommand(1), "Taunt THRUST");
    EXPECT_EQ(VictoryDanceCommand(2), "Taunt TAUNT1");
    EXPECT_EQ(VictoryDanceCommand(3), "Taunt WAVE");
    EXPECT_EQ(VictoryDanceCommand(4), "");

    EXPECT_EQ(VictoryDanceOfLine("F1=speech 0 1 0  |  taunt victory1   ;x"), 0);
    EXPECT_EQ(VictoryDanceOfLine("F1=speech 0 1 0  |  Taunt THRUST   ;x"), 1);
    EXPECT_EQ(VictoryDanceOfLine("F1=speech 0 1 0  |  Taunt TAUNT1   ;x"), 2);
    EXPECT_EQ(VictoryDanceOfLine("F1=speech 0 1 0  |  Taunt WAVE   ;x"), 3);
    // A dance name in the caption does not count; it has to stand in the command part after "|".
    EXPECT_EQ(VictoryDanceOfLine("F1=speech 0 1 0   ;WAVE"), -1);
    // A taunt that is not one of the four reads the same as no dance at all.
    EXPECT_EQ(VictoryDanceOfLine("F1=speech 0 1 0  |  Taunt DANCE"), -1);
}

// The token runs from the speech word to the last indicator, without trailing blanks, dance or
// caption, and keeps its letter case. An incomplete command such as "speech 0 1" comes back as it
// stands, and a line without speech gives an empty token.
TEST(BindingTableTest, SpeechTokenIsTheCommandOfEveryWrittenForm)
{
    EXPECT_EQ(SpeechTokenOfLine("F1=speech 0 1 0   ;Acknowledged"), "speech 0 1 0");
    EXPECT_EQ(SpeechTokenOfLine("F5=Speech 2 10 -1   |  Taunt WAVE    ;x"), "Speech 2 10 -1");
    EXPECT_EQ(SpeechTokenOfLine("F6=Speech 4 12 10 "), "Speech 4 12 10");
    EXPECT_EQ(SpeechTokenOfLine("F1=speech 0 1"), "speech 0 1");
    EXPECT_EQ(SpeechTokenOfLine("F1=Jump"), "");
}

// RemoveOtherKeysBoundWithSameMapping on a small [Engine.Input] file.
class RemoveOtherKeysTest : public ::testing::Test
{
protected:
    // Puts the given lines under an input section, runs the removal and returns what is left below
    // the header. The 16 characters cut off are the 14 of "[Engine.Input]" and its line break of
    // two.
    std::string run(const std::string& lines, const std::string& key, const std::string& mapping)
    {
        writeBytes(path, "[Engine.Input]\r\n" + lines);
        IniFile view(path);
        RemoveOtherKeysBoundWithSameMapping(view, key, mapping);
        return readBytes(path).substr(16);
    }

    // Must be declared before path, whose initialiser calls it; members are initialised in the
    // order of declaration.
    TempDir dir;
    std::string path = dir.file("User.ini");
};

// Each row gives the lines before the call, the key being bound, its mapping and the lines
// expected afterwards. The file is written anew for each row, so no row depends on another.
TEST_F(RemoveOtherKeysTest, MatchingRules)
{
    const struct
    {
        const char* lines;
        const char* key;
        const char* mapping;
        const char* remaining;
    } cases[] = {
        // Same order with another recipient and a victory dance is the same mapping.
        {"F5=x\r\nF6=Speech 2 0 1  |  Taunt WAVE    ;Defend\r\n", "F5", "speech 2 0 -1", "F5=x\r\n"},
        // The search text ends after the phrase indicator.
        {"F2=speech 0 11 0\r\n", "F1", "speech 0 1 0", "F2=speech 0 11 0\r\n"},
        // Messages match whole, ignoring case and only their own kind.
        {"A=say HI\r\nB=TeamSay hi\r\nC=Say hi there\r\n", "F1", "Say hi",
         "B=TeamSay hi\r\nC=Say hi there\r\n"},
        {"A=summon unreali.nalipriest\r\nB=Summon UnrealI.Nali \r\n", "F1", "summon unreali.nali",
         "A=summon unreali.nalipriest\r\n"},
        // Too short to be a message: nothing happens.
        {"A=Say \r\nB=say\r\n", "F1", "Say ", "A=Say \r\nB=say\r\n"},
        {"A=TeamSay\r\n", "F1", "TeamSay", "A=TeamSay\r\n"},
        // Every admin login is the same mapping.
        {"A=adminlogin old\r\nB=AdminLogin other\r\n", "B", "adminlogin ", "B=AdminLogin other\r\n"},
        // The key's own line is spared only when written exactly as the key.
        {"f1=speech 0 1 0\r\nF1 =speech 0 1 0\r\n", "F1", "speech 0 1 0", "f1=speech 0 1 0\r\n"},
        // An empty key unbinds every key; a line without "=" or without a key stays.
        {"A=speech 0 1 0\r\nspeech 0 1 0\r\n =speech 0 1 0\r\nB=speech 0 1 0 ;x\r\n", "", "speech 0 1 0",
         "speech 0 1 0\r\n =speech 0 1 0\r\n"},
        // Comments, however indented, and text that merely mentions a command stay.
        {";A=speech 0 1 0\r\n  ;F2=speech 0 1 0   ;old note\r\n\t; F4=speech 0 1 0\r\nB=say speech 0 1 0\r\n",
         "F3", "speech 0 1 0",
         ";A=speech 0 1 0\r\n  ;F2=speech 0 1 0   ;old note\r\n\t; F4=speech 0 1 0\r\nB=say speech 0 1 "
         "0\r\n"},
        // A section header is never a binding, whatever follows it.
        {"[Engine.Input] ;F9=Say hello world\r\nF8=say hello WORLD\r\n", "F3", "Say hello world",
         "[Engine.Input] ;F9=Say hello world\r\n"},
        // An indented binding is still a binding.
        {"  F2 = speech 0 1 0\r\n", "F3", "speech 0 1 0", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.lines, c.key, c.mapping), c.remaining) << c.lines << " / " << c.mapping;
}

// F6 stands twice and only its second line holds the order. Deleting by key name would hit the
// first match and lose F6=Jump, so the removal has to act on the line it examined.
TEST_F(RemoveOtherKeysTest, DeletesTheLineThatMatchedNotAnEarlierOneWithTheSameKey)
{
    EXPECT_EQ(run("F6=Jump\r\nF5=Fire\r\nF6=speech 2 0 1\r\n", "F5", "speech 2 0 -1"),
              "F6=Jump\r\nF5=Fire\r\n");
}

// The same binding in [Other] survives, the bare "\n" endings are not converted, and the last line
// still has no line break. The deleted line takes its own "\r\n" with it.
TEST_F(RemoveOtherKeysTest, OnlyEngineInputIsTouchedAndOtherBytesStay)
{
    writeBytes(path, "[Other]\nF1=speech 0 1 0\n[Engine.Input]\nF2=speech 0 1 0\r\nF3=Jump");
    IniFile view(path);
    RemoveOtherKeysBoundWithSameMapping(view, "F9", "speech 0 1 0");
    EXPECT_EQ(readBytes(path), "[Other]\nF1=speech 0 1 0\n[Engine.Input]\nF3=Jump");
}

// A lone "\r" ends a line here. Once A and B are gone, the header's "\r" would stand directly
// before the "\n" of the empty line, and the two would read as one line break, swallowing that
// line. The header therefore gets a full "\r\n". The same happens after F3=Jump when C goes.
TEST_F(RemoveOtherKeysTest, LinesAroundTheDeletedOnesReadBackAsTheSameLines)
{
    writeBytes(path, "[Engine.Input]\rA=speech 0 1 0\nB=speech 0 1 0\n\nF3=Jump\rC=speech 0 1 0\n\n");
    IniFile view(path);
    RemoveOtherKeysBoundWithSameMapping(view, "", "speech 0 1 0");
    EXPECT_EQ(readBytes(path), "[Engine.Input]\r\n\nF3=Jump\r\n\n");
}

// A mapping of no special kind raises an Error, even though F1 holds the very same text, and the
// file keeps its bytes.
TEST_F(RemoveOtherKeysTest, GenericMappingIsRefused)
{
    writeBytes(path, "[Engine.Input]\r\nF1=Jump\r\n");
    IniFile view(path);
    try {
        RemoveOtherKeysBoundWithSameMapping(view, "F2", "Jump");
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Error: Invalid mapping value found in method "
                               "RemoveOtherKeysBoundWithSameMapping.\n\rmapping: Jump");
    }
    EXPECT_EQ(readBytes(path), "[Engine.Input]\r\nF1=Jump\r\n");
}

TEST_F(RemoveOtherKeysTest, ReadOnlyFileReportsTheWriteError)
{
    writeBytes(path, "[Engine.Input]\r\nF1=speech 0 1 0\r\n");
    // The owner can still read the file, so the matching binding is found and the failure comes
    // when the change is written back.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    IniFile view(path);
    EXPECT_THROW(RemoveOtherKeysBoundWithSameMapping(view, "F2", "speech 0 1 0"), Error);
}

// Treating a failed read as an empty file would hide the problem, since no bindings would seem to
// need removal. The Error has to name the path that was passed in, which is the link and not its
// target.
TEST_F(RemoveOtherKeysTest, FileThatCannotBeReadIsReportedNotTakenForEmpty)
{
#ifdef _WIN32
    GTEST_SKIP() << "the unreadable file is a link to /proc/self/mem";
#endif
    // /proc/self/mem opens for anyone, root included, and fails when read
    // from its start.
    const std::string link = dir.file("mem.ini");
    std::filesystem::create_symlink("/proc/self/mem", link);
    IniFile view(link);
    try {
        RemoveOtherKeysBoundWithSameMapping(view, "F2", "speech 0 1 0");
        FAIL() << "nothing raised";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + link);
    }
    // A file that is not there has no bindings to remove, and is not made.
    IniFile missing(dir.file("missing.ini"));
    // An absent file, unlike an unreadable one, raises nothing.
    RemoveOtherKeysBoundWithSameMapping(missing, "F2", "speech 0 1 0");
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.ini")));
}
