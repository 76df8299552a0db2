/*
 * Checks BuildCheatSheet by comparing its whole result with an expected sheet, so the order of the
 * sections, the indentation and the empty lines count as much as the bindings. An expected sheet
 * is put together by concat from the heading blocks and, after each block, the binding lines that
 * section should list. A section without bindings is written as its headings alone. The tests
 * share kBindings where one input can show several rules, and give their own lines where a single
 * rule is at stake.
 */
#include "config/CheatSheet.h"

#include "Lines.h"

#include <gtest/gtest.h>

namespace {

using Sheet = std::vector<std::string>;

// The speech headings start without an empty line, while the three other blocks start with one
// that sets them apart from the section above. A sheet without the speech section therefore begins
// with an empty line.
const Sheet kSpeechHeadings{"   My SPEECH Bindings", "", "   \"Key Press\"  =  \"Function\"", ""};
const Sheet kMessageHeadings{"", "   My Custom Message Bindings", "",
                             "   \"Key Press\"  =  \"SAY/TEAMSAY Message\"", ""};
const Sheet kSummonHeadings{"", "   My SUMMON Bindings", "", "   \"Key Press\"  =  \"SUMMON Command\"", ""};
const Sheet kGenericHeadings{"", "   My Generic Bindings", "", "   \"Key Press\"  =  \"Command\"", ""};

Sheet concat(std::initializer_list<Sheet> parts)
{
    Sheet all;
    for (const Sheet& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A working copy with one binding of each kind the program writes, and a few
// that are not its own.
const StringList kBindings = linesOf({
    "[Engine.Input]",
    "F1=Speech 2 0 0  |  taunt victory1   ;Nice catch",
    "F2=TeamSay Defend the flag",
    "F3=Speech 4 1 0   ;Say what you like",
    "F4=summon Botpack.Redeemer",
    "F5=adminlogin s3cret",
    "; F6=say a comment is no binding",
    "",
    "W=MoveForward",
    "F7=say hi | adminlogin t0psecret",
    "[Other.Section]",
    "Greeting=say this counts too",
});

} // namespace

TEST(CheatSheetTest, EverySectionListsItsBindingsToTheLetter)
{
    // One binding can appear in several sections. F3 is listed by its phrase under speech, and
    // whole under messages, since that phrase contains "Say". F7 is a message and a login:
    // messages show it up to "adminlogin" without the password, the generic section only its first
    // word. W and the commented F6 appear nowhere, and Greeting shows that bindings outside
    // [Engine.Input] count too.
    const Sheet expected = concat({
        kSpeechHeadings,
        {"      F1 = Nice catch", "      F3 = Say what you like"},
        kMessageHeadings,
        {"      F2 = TeamSay Defend the flag", "      F3 = Speech 4 1 0   ;Say what you like",
         "      F7 = say hi | adminlogin", "      Greeting = say this counts too"},
        kSummonHeadings,
        {"      F4 = summon Botpack.Redeemer"},
        kGenericHeadings,
        {"      F5 = adminlogin", "      F7 = say"},
    });
    EXPECT_EQ(BuildCheatSheet(kBindings, {}), expected);
}

TEST(CheatSheetTest, OnlyTheSectionsSwitchedOnArePrinted)
{
    CheatSheetSections onlySummon{.speech = false, .messages = false, .summon = true, .generic = false};
    EXPECT_EQ(BuildCheatSheet(kBindings, onlySummon),
              concat({kSummonHeadings, {"      F4 = summon Botpack.Redeemer"}}));

    CheatSheetSections speechAndGeneric{.speech = true, .messages = false, .summon = false, .generic = true};
    // W=MoveForward fits neither section, so the two heading blocks follow each other directly.
    EXPECT_EQ(BuildCheatSheet(linesOf({"[Engine.Input]", "W=MoveForward"}), speechAndGeneric),
              concat({kSpeechHeadings, kGenericHeadings}));

    EXPECT_TRUE(CheatSheetSections{}.any());
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its own arguments.
    EXPECT_FALSE((CheatSheetSections{false, false, false, false}.any()));
}

TEST(CheatSheetTest, WithoutBindingsOnlyTheHeadingsArePrinted)
{
    EXPECT_EQ(BuildCheatSheet(StringList(), {}),
              concat({kSpeechHeadings, kMessageHeadings, kSummonHeadings, kGenericHeadings}));
}

TEST(CheatSheetTest, NoAdminLoginPasswordEverReachesTheSheet)
{
    // The password holds every section's word: it must neither be shown nor
    // decide where its line is listed.
    const StringList lines = linesOf({
        "[Engine.Input]",
        "F5=adminlogin speech_say summon",
        "F6=AdminLogin hunter2 | Speech 1 1 0 ;Cover me",
        "Aliases[3]=(Command=\"adminlogin pw4\",Alias=login)",
    });
    const Sheet sheet = BuildCheatSheet(lines, {});
    // The comparison below would catch a leak as well; this loop names the very line that shows
    // the password.
    for (const std::string& line : sheet) {
        for (const char* secret : {"speech_say", "hunter2", "pw4"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // F5 is listed under generic alone, although its password contains "speech", "say" and
    // "summon". F6 is listed twice, for its speech command and for its login. The alias loses only
    // the password and keeps its quote, comma and bracket.
    EXPECT_EQ(sheet, concat({kSpeechHeadings,
                             {"      F6 = Cover me"},
                             kMessageHeadings,
                             kSummonHeadings,
                             kGenericHeadings,
                             {"      F5 = adminlogin", "      F6 = AdminLogin",
                              "      Aliases[3] = (Command=\"adminlogin\",Alias=login)"}}));
}

TEST(CheatSheetTest, LineWithoutSemicolonOrEqualsSign)
{
    // A speech line without a phrase is shown whole; a line without "=" has
    // an empty key.
    const StringList lines = linesOf({"F8=speech 0 0 0", "speech without a key"});
    // The second line has seven spaces before its equals sign: six of indentation, an empty key,
    // and the first space of " = ".
    EXPECT_EQ(BuildCheatSheet(lines, {true, false, false, false}),
              concat({kSpeechHeadings, {"      F8 = F8=speech 0 0 0", "       = speech without a key"}}));
}

TEST(CheatSheetTest, TheSampleFileListsTheGameDefaultsOnlyWhereTheyBelong)
{
    StringList lines;
    lines.LoadFromFile(std::string(TESSAVOX_TESTDATA_DIR) + "/User-469-default.ini");
    const Sheet sheet = BuildCheatSheet(lines, {});
    for (const std::string& line : sheet) {
        // Headings are indented by three spaces and bindings by six, so this prefix picks out
        // bindings only. The start position 0 lets rfind match at the beginning of the line and
        // nowhere else.
        if (line.rfind("      ", 0) == 0)
            ADD_FAILURE() << "The game's defaults hold no speech, message, summon or admin login binding: "
                          << line;
    }
    EXPECT_EQ(sheet, concat({kSpeechHeadings, kMessageHeadings, kSummonHeadings, kGenericHeadings}));
}
