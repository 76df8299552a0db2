#include "config/IniMerge.h"

#include "config/StringList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

namespace {

StringList listOf(const Lines& lines)
{
    StringList list;
    for (const std::string& line : lines)
        list.append(line);
    return list;
}

// The merge of files whose lines all end with CR LF, told by their lines.
struct Merged
{
    Lines lines;
    Lines changedOnBothSides;
};

Merged merge(const Lines& base, const Lines& ours, const Lines& theirs)
{
    inimerge::Outcome outcome = inimerge::merge(listOf(base), listOf(ours), listOf(theirs));
    return {outcome.lines.lines(), std::move(outcome.changedOnBothSides)};
}

const Lines kBase = {
    "[Engine.Input]",
    "F1=speech 0 0 0",
    "F2=speech 0 1 0",
    "F3=",
    "Aliases[0]=(Command=\"Jump\",Alias=Jump)",
    "",
    "[DefaultPlayer]",
    "Name=Player",
    "team=0",
    "",
    "[Engine.PlayerPawn]",
    "MouseSensitivity=3.00",
    "",
};

Lines with(Lines lines, size_t at, const std::string& line)
{
    lines[at] = line;
    return lines;
}

} // namespace

TEST(IniMergeTest, NothingChangedAnywhereGivesTheFileBack)
{
    const Merged outcome = merge(kBase, kBase, kBase);
    EXPECT_EQ(outcome.lines, kBase);
    EXPECT_TRUE(outcome.changedOnBothSides.empty());
}

TEST(IniMergeTest, KeysChangedOnlyByTheGameStay)
{
    const Lines theirs = with(with(kBase, 11, "MouseSensitivity=5.50"), 2, "F2=Jump");
    EXPECT_EQ(merge(kBase, kBase, theirs).lines, theirs);
}

TEST(IniMergeTest, KeysChangedOnlyByTessavoxAreApplied)
{
    const Lines ours = with(with(kBase, 1, "F1=speech 2 3 0"), 7, "Name=Renamed");
    const Merged outcome = merge(kBase, ours, kBase);
    EXPECT_EQ(outcome.lines, ours);
    EXPECT_TRUE(outcome.changedOnBothSides.empty());
}

TEST(IniMergeTest, BothSidesChangesMeetKeyByKey)
{
    // The game changed the sensitivity and F2, Tessavox F1 and the name.
    const Lines ours = with(with(kBase, 1, "F1=speech 2 3 0"), 7, "Name=Renamed");
    const Lines theirs = with(with(kBase, 11, "MouseSensitivity=5.50"), 2, "F2=Jump");
    Lines expected = with(with(theirs, 1, "F1=speech 2 3 0"), 7, "Name=Renamed");
    const Merged outcome = merge(kBase, ours, theirs);
    EXPECT_EQ(outcome.lines, expected);
    EXPECT_TRUE(outcome.changedOnBothSides.empty());
}

TEST(IniMergeTest, AKeyBothChangedTakesTessavoxsLineAndIsReported)
{
    const Lines ours = with(with(kBase, 1, "F1=speech 2 3 0"), 8, "team=1");
    const Lines theirs = with(with(kBase, 1, "F1=Fire"), 8, "team=2");
    const Merged outcome = merge(kBase, ours, theirs);
    EXPECT_EQ(outcome.lines, ours);
    EXPECT_EQ(outcome.changedOnBothSides, (Lines{"[Engine.Input] F1", "[DefaultPlayer] team"}));

    // The same change on both sides is no conflict.
    EXPECT_TRUE(merge(kBase, ours, ours).changedOnBothSides.empty());
}

TEST(IniMergeTest, KeysAndSectionsMatchRegardlessOfCaseAndBlanks)
{
    Lines theirs = kBase;
    theirs[0] = "[engine.input]";
    theirs[1] = "  f1 = speech 0 0 0";
    theirs[11] = "MouseSensitivity=9";
    const Lines ours = with(kBase, 1, "F1=speech 4 4 0");
    Lines expected = theirs;
    expected[1] = "F1=speech 4 4 0";
    EXPECT_EQ(merge(kBase, ours, theirs).lines, expected);
}

TEST(IniMergeTest, KeysTessavoxDeletedGoAndKeysTheGameDeletedStayGone)
{
    Lines ours = kBase;
    ours.erase(ours.begin() + 1); // F1 taken out by Tessavox
    Lines theirs = kBase;
    theirs.erase(theirs.begin() + 11); // MouseSensitivity taken out by the game
    Lines expected = theirs;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(merge(kBase, ours, theirs).lines, expected);

    // Deleted by Tessavox, changed by the game: Tessavox's deletion wins.
    const Lines changedOnDisk = with(kBase, 1, "F1=Fire");
    const Merged outcome = merge(kBase, ours, changedOnDisk);
    EXPECT_EQ(outcome.lines, ours);
    EXPECT_EQ(outcome.changedOnBothSides, Lines{"[Engine.Input] F1"});
}

TEST(IniMergeTest, AKeyTheGameDeletedButTessavoxChangedComesBackInItsSection)
{
    const Lines ours = with(kBase, 2, "F2=speech 1 1 0");
    Lines theirs = kBase;
    theirs.erase(theirs.begin() + 2);
    const Merged outcome = merge(kBase, ours, theirs);
    Lines expected = theirs;
    expected.insert(expected.begin() + 4, "F2=speech 1 1 0"); // after the section's last line
    EXPECT_EQ(outcome.lines, expected);
    EXPECT_EQ(outcome.changedOnBothSides, Lines{"[Engine.Input] F2"});
}

TEST(IniMergeTest, KeysTessavoxAddedGoAfterTheirSectionsLastLineInOrder)
{
    Lines ours = kBase;
    ours.insert(ours.begin() + 5, {"F9=speech 3 0 0", "F10=say hello"});
    ours.insert(ours.begin() + 11, "voice=BotPack.VoiceMaleOne");
    Lines theirs = kBase;
    theirs.insert(theirs.begin() + 5, "F11=Walking"); // the game added a key too
    Lines expected = theirs;
    expected.insert(expected.begin() + 6, {"F9=speech 3 0 0", "F10=say hello"});
    expected.insert(expected.begin() + 12, "voice=BotPack.VoiceMaleOne");
    EXPECT_EQ(merge(kBase, ours, theirs).lines, expected);
}

TEST(IniMergeTest, SectionsAddedOnEitherSideAreKept)
{
    Lines ours = kBase;
    ours.insert(ours.end(), {"[Botpack.Ladder]", "HasBeatenGame=True"});
    Lines theirs = kBase;
    theirs.insert(theirs.end(), {"[UBrowser.UBrowserMainClientWindow]", "LANTabName=UBrowserLAN"});
    Lines expected = theirs;
    expected.insert(expected.end(), {"", "[Botpack.Ladder]", "HasBeatenGame=True"});
    EXPECT_EQ(merge(kBase, ours, theirs).lines, expected);

    // A section both added: Tessavox's keys go into the game's.
    theirs = kBase;
    theirs.insert(theirs.end(), {"[botpack.ladder]", "HasBeatenGame=False", "LadderLevel=3"});
    expected = theirs;
    expected[theirs.size() - 2] = "HasBeatenGame=True";
    EXPECT_EQ(merge(kBase, ours, theirs).lines, expected);
}

TEST(IniMergeTest, DuplicateKeysAreOneEntryWithAllTheirLines)
{
    const Lines base = {"[Engine.GameEngine]", "ServerPackages=A", "ServerPackages=B",
                        "CacheSizeMegs=4",     "ServerPackages=C", ""};
    // Unchanged by Tessavox: the game's list stays, whatever it did.
    Lines theirs = {"[Engine.GameEngine]", "ServerPackages=A", "CacheSizeMegs=8",
                    "ServerPackages=C",    "ServerPackages=D", ""};
    EXPECT_EQ(merge(base, base, theirs).lines, theirs);

    // Changed by Tessavox: its lines take the key's places on disk, extra
    // places are dropped and extra lines follow the last one.
    Lines ours = {"[Engine.GameEngine]",
                  "ServerPackages=A",
                  "ServerPackages=X",
                  "CacheSizeMegs=4",
                  "ServerPackages=C",
                  "ServerPackages=Y",
                  ""};
    EXPECT_EQ(merge(base, ours, theirs).lines,
              (Lines{"[Engine.GameEngine]", "ServerPackages=A", "CacheSizeMegs=8", "ServerPackages=X",
                     "ServerPackages=C", "ServerPackages=Y", ""}));
    const Lines fewer = {"[Engine.GameEngine]", "ServerPackages=A", "CacheSizeMegs=4", ""};
    EXPECT_EQ(merge(base, fewer, theirs).lines,
              (Lines{"[Engine.GameEngine]", "ServerPackages=A", "CacheSizeMegs=8", ""}));
}

TEST(IniMergeTest, CommentsBlankLinesAndLinesWithoutKeysFollowTheFileOnDisk)
{
    Lines ours = kBase;
    ours.insert(ours.begin() + 1, "; a note of Tessavox");
    Lines theirs = kBase;
    theirs.insert(theirs.begin() + 6, "; the game's note");
    theirs.insert(theirs.begin() + 7, "not a key");
    EXPECT_EQ(merge(kBase, ours, theirs).lines, theirs);
}

TEST(IniMergeTest, KeysBeforeAnySectionAndEmptyFiles)
{
    const Lines base = {"Top=1", "[S]", "K=v"};
    const Lines ours = {"Top=2", "New=3", "[S]", "K=v"};
    const Lines theirs = {"Top=1", "Other=4", "[S]", "K=w"};
    EXPECT_EQ(merge(base, ours, theirs).lines, (Lines{"Top=2", "Other=4", "New=3", "[S]", "K=w"}));

    // The game left an empty file: Tessavox's keys come back, the rest does not.
    EXPECT_EQ(merge(base, ours, {}).lines, (Lines{"Top=2", "New=3"}));
    EXPECT_EQ(merge({}, base, {}).lines, (Lines{"Top=1", "", "[S]", "K=v"}));
}

TEST(IniMergeTest, KeysOfSectionsWhoseNamesHoldNulBytesStayApart)
{
    // Section "A" with key "B<NUL>C", and section "A<NUL>B" with key "C".
    using namespace std::string_literals;
    const Lines base = {"[A]", "B\0C=1"s, "[A\0B]"s, "C=2"};
    const Lines ours = with(base, 1, "B\0C=9"s);
    Lines theirs = base;
    theirs.pop_back(); // the game dropped the other section's key
    const Merged outcome = merge(base, ours, theirs);
    EXPECT_EQ(outcome.lines, (Lines{"[A]", "B\0C=9"s, "[A\0B]"s}));
    EXPECT_TRUE(outcome.changedOnBothSides.empty());
}

// The game writes User.ini with its own line ends: the merged file keeps every
// byte of theirs that Tessavox did not change, a changed line keeps the end of
// the line it replaces, and an added line takes theirs' line end.
TEST(IniMergeTest, TheMergedFileKeepsTheLineEndsOfTheFileOnDisk)
{
    const auto list = [](std::string_view bytes) {
        StringList lines;
        lines.setText(bytes);
        return lines;
    };
    const StringList base = list("[Engine.Input]\nF1=Jump\r\nF2=Fire\n[DefaultPlayer]\nName=Ann");
    const StringList ours = list("[Engine.Input]\nF1=Duck\r\nF2=Fire\nF3=Walk\n[DefaultPlayer]\nName=Ann");
    const StringList theirs =
        list("[Engine.Input]\nF1=Jump\r\nF2=Fire\nF4=Game\n[DefaultPlayer]\nName=Ann\nteam=1");
    EXPECT_EQ(inimerge::merge(base, ours, theirs).lines.text(),
              "[Engine.Input]\nF1=Duck\r\nF2=Fire\nF4=Game\nF3=Walk\n[DefaultPlayer]\nName=Ann\nteam=1");

    // A key added to the section that ends the file, after a last line without end.
    const StringList added = list("[DefaultPlayer]\nName=Ann\nvoice=Male");
    EXPECT_EQ(inimerge::merge(list("[DefaultPlayer]\nName=Ann"), added,
                              list("[DefaultPlayer]\nName=Ann\n; game note\nteam=1"))
                  .lines.text(),
              "[DefaultPlayer]\nName=Ann\n; game note\nteam=1\nvoice=Male\n");
}
