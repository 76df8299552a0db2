/*
 * Exercises WorkingCopy, which gives two ways into one file, tempUser.ini: the key and value view
 * from iniFile() and the line list from lines(). The view writes to the file directly, while the
 * list is a separate copy that meets the file through ReloadLines() and SaveLines(). Reloading and
 * removing bindings do nothing in the loading state, so tests end that state with
 * setLoading(false) before they rely on either. The cases go from this coupling to removing and
 * replacing bindings by kind, and finally to keeping the bytes and line ends of lines nobody
 * edited.
 */
#include "config/WorkingCopy.h"

#include "TempDir.h"
#include "config/Error.h"
#include "config/StringList.h"
#include "config/unitGlobals.h"

#include <filesystem>
#include <gtest/gtest.h>

class WorkingCopyTest : public ::testing::Test
{
protected:
    // Leaves the copy open but still loading, with an empty line list. The four lines written here
    // are the count that later checks rely on.
    void SetUp() override
    {
        writeBytes(copy.FileName(),
                   "[DefaultPlayer]\r\nName=Player\r\n[Engine.Input]\r\nF1=speech 0 1 0\r\n");
        copy.open();
    }

    // Declared before copy, because members are built in this order and copy needs the folder's
    // path. On the way out copy is destroyed first, while the folder is still there.
    TempDir dir;
    WorkingCopy copy{dir.path()};
};

TEST_F(WorkingCopyTest, ReloadLinesDoesNothingWhileLoadingOrUnloaded)
{
    int pumped = 0;
    copy.setEventPump([&] { ++pumped; });
    EXPECT_EQ(copy.FileName(), dir.file("tempUser.ini"));
    EXPECT_TRUE(copy.isLoading());
    copy.ReloadLines();
    EXPECT_TRUE(copy.lines().isEmpty());
    EXPECT_EQ(pumped, 0) << "nothing is repainted for a reload that does nothing";

    copy.setLoading(false);
    copy.ReloadLines();
    // The same call that did nothing above now brings in the four lines from SetUp, and one reload
    // that takes effect runs the event pump twice.
    EXPECT_EQ(copy.lines().count(), 4u);
    EXPECT_EQ(pumped, 2);

    copy.close();
    EXPECT_FALSE(copy.isLoaded());
    // Reloading a closed copy raises nothing and does not bring the four lines back, although the
    // file is still on disk.
    copy.ReloadLines();
    EXPECT_TRUE(copy.lines().isEmpty());
}

TEST_F(WorkingCopyTest, ViewAndLineListMeetOnlyThroughReloadAndSave)
{
    copy.setLoading(false);
    copy.ReloadLines();
    // Goes to the file only; the list keeps its four lines until the next reload, which puts the
    // new key at index 4.
    copy.iniFile()->WriteString("Engine.Input", "F2", "Jump");
    EXPECT_EQ(copy.lines().count(), 4u);
    copy.ReloadLines();
    EXPECT_EQ(copy.lines()[4], "F2=Jump");

    copy.lines().append("F3=Fire");
    EXPECT_EQ(copy.iniFile()->ReadString("Engine.Input", "F3", ""), "");
    // Saving writes the whole list over the file. F2 survives only because the list was reloaded
    // after F2 was written; a list from before that would drop it.
    copy.SaveLines();
    EXPECT_EQ(copy.iniFile()->ReadString("Engine.Input", "F3", ""), "Fire");
}

// Reloading refills the lines held before; whatever happened to the file or
// to the list meanwhile, the list must come out as a fresh load gives it.
TEST_F(WorkingCopyTest, ReloadLinesGivesWhatAFreshLoadGives)
{
    copy.setLoading(false);
    // The contents grow, shrink to nothing and grow again, so lines left over from a longer
    // earlier load would show. The third one mixes LF, CR and CR LF and has no final line end.
    const std::string contents[] = {
        "[DefaultPlayer]\r\nName=Player\r\n[Engine.Input]\r\nF1=speech 0 1 0\r\n",
        "[DefaultPlayer]\r\nName=Player\r\n[Engine.Input]\r\nF0=new\r\nF1=speech 0 1 0\r\nF2=x\r\n",
        "[DefaultPlayer]\nName=A much longer player name than before\rF1=\r\n\r\nlast",
        "one line",
        "",
        "[DefaultPlayer]\r\nName=Player\r\n[Engine.Input]\r\nF1=speech 0 1 0\r\n",
    };
    for (const std::string& bytes : contents) {
        SCOPED_TRACE(bytes);
        writeBytes(copy.FileName(), bytes);
        copy.lines().append("an edit never saved");
        // With a count of 1 the list holds just the line appended above, as in the first round, so
        // there is no loaded line to change.
        if (copy.lines().count() > 1)
            copy.lines()[0] = "changed in the list only";
        copy.ReloadLines();
        StringList fresh;
        fresh.LoadFromFile(copy.FileName());
        EXPECT_EQ(copy.lines().lines(), fresh.lines());
    }

    std::filesystem::remove(copy.FileName());
    try {
        copy.ReloadLines();
        FAIL() << "nothing raised";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + copy.FileName());
    }
    // The list still held the four lines of the last round; a failed reload must not leave them
    // standing as if they were current.
    EXPECT_TRUE(copy.lines().isEmpty());
}

// The kind is decided by the command at the start of the value. F1 mentions say only in its
// comment and stays, while F5 contains both summon and speech but goes, because its command is
// say. X has a matching value in another section and is kept.
TEST_F(WorkingCopyTest, RemoveBindingsOfKindTakesOnlyThatKindInEngineInput)
{
    writeBytes(copy.FileName(), "[DefaultPlayer]\r\nName=Player\r\nX=say keep me\r\n"
                                "[Engine.Input] ;F9=Say hello world\r\n"
                                "F1=speech 0 1 0   ;I say so\r\n"
                                "F2=Say hello\r\n"
                                "F3=TeamSay Cover me\r\n"
                                ";F4=say commented\r\n"
                                "  ;F4=speech 0 1 0   ;old note\r\n"
                                "F5=say summon the speech\r\n"
                                "F6=summon unreali.titan\r\n"
                                "F7=Jump\r\n");
    copy.setLoading(false);
    copy.RemoveBindingsOfKind(kMessageKindText);
    EXPECT_EQ(readBytes(copy.FileName()), "[DefaultPlayer]\r\nName=Player\r\nX=say keep me\r\n"
                                          "[Engine.Input] ;F9=Say hello world\r\n"
                                          "F1=speech 0 1 0   ;I say so\r\n"
                                          "F3=TeamSay Cover me\r\n"
                                          ";F4=say commented\r\n"
                                          "  ;F4=speech 0 1 0   ;old note\r\n"
                                          "F6=summon unreali.titan\r\n"
                                          "F7=Jump\r\n");
    // These calls take F6, F1 and F3 in turn. Commented lines, the header with its trailing text
    // and the game command on F7 belong to no kind and outlive all four removals.
    copy.RemoveBindingsOfKind(kSummonKindText);
    copy.RemoveBindingsOfKind(kSpeechKindText);
    copy.RemoveBindingsOfKind(kTeamMessageKindText);
    EXPECT_EQ(readBytes(copy.FileName()), "[DefaultPlayer]\r\nName=Player\r\nX=say keep me\r\n"
                                          "[Engine.Input] ;F9=Say hello world\r\n"
                                          ";F4=say commented\r\n"
                                          "  ;F4=speech 0 1 0   ;old note\r\n"
                                          "F7=Jump\r\n");
}

TEST_F(WorkingCopyTest, KindTextThatNamesNoKindIsRefusedBeforeAnythingChanges)
{
    copy.setLoading(false);
    copy.ReloadLines();
    // Written without a reload, so the file has F2 and the list does not. A reload or a save made
    // before the kind text is checked would therefore show up in one of the two comparisons below.
    copy.iniFile()->WriteString("Engine.Input", "F2", "Jump");
    const std::string onDisk = readBytes(copy.FileName());
    const std::vector<std::string> listed = copy.lines().lines();
    // These cover unknown words, known words in the wrong letter case, one without the blank at
    // its end, and the empty text.
    for (const char* text : {"FOO ", "speech ", "Say ", "SAY", "", "JUMP "}) {
        SCOPED_TRACE(text);
        try {
            copy.RemoveBindingsOfKind(text);
            // Records the failure without leaving the test, so the file and the list are still
            // compared for this text.
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_EQ(
                std::string(e.what()),
                std::string("Error: Invalid kind text found in method RemoveBindingsOfKind.\n\rkind text: ") +
                    text);
        }
        EXPECT_EQ(readBytes(copy.FileName()), onDisk);
        EXPECT_EQ(copy.lines().lines(), listed);
    }
}

TEST_F(WorkingCopyTest, ReplacingAKindGivesTheLinesOfRemovingItAndWritingTheValues)
{
    // Only F1 and F4 are speech bindings here, whatever their letter case. F2 is commented out, F3
    // is a message that merely contains the word, and F5 stands in another section.
    const std::string contents =
        "[DefaultPlayer]\r\nName=Player\r\n[Engine.Input]\r\nF1=speech 0 1 0\r\n"
        "  ;F2=speech 0 2 0   ;a note\r\nF3=Say speech 0 1 0\r\nF4=Speech 2 0 1  |  Taunt WAVE\r\n"
        "[Other]\r\nF5=speech 0 3 0\r\n";
    // F6 comes twice, and the later value wins. F3 is not removed as speech but is then
    // overwritten, because a new value takes its key.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"F6", "Speech 0 1 0    ;Roger"}, {"F3", "Speech 0 0 0    ;Taken"}, {"F6", "Speech 0 2 0    ;Again"}};

    // One by one, as the steps are written down.
    copy.setLoading(false);
    writeBytes(copy.FileName(), contents);
    copy.RemoveBindingsOfKind(kSpeechKindText);
    copy.iniFile()->WriteStrings("Engine.Input", values);
    StringList expected;
    expected.LoadFromFile(copy.FileName());

    writeBytes(copy.FileName(), contents);
    copy.ReplaceBindingsOfKind(kSpeechKindText, values);
    StringList replaced;
    replaced.LoadFromFile(copy.FileName());
    EXPECT_EQ(replaced.lines(), expected.lines());

    // While loading nothing is removed; the values are written all the same.
    copy.setLoading(true);
    writeBytes(copy.FileName(), contents);
    copy.ReplaceBindingsOfKind(kSpeechKindText, values);
    // F1 would be gone if the removal had run, while F6 shows that the values were written.
    EXPECT_EQ(copy.iniFile()->ReadString("Engine.Input", "F1", ""), "speech 0 1 0");
    EXPECT_EQ(copy.iniFile()->ReadString("Engine.Input", "F6", ""), "Speech 0 2 0    ;Again");

    // The copy is still loading here, so a bad kind text is refused even when there would be
    // nothing to remove.
    EXPECT_THROW(copy.ReplaceBindingsOfKind("speech ", values), Error);
}

// The player's line ends through a whole session: loaded, edited through the
// view and through the line list, and read back for the write-back. Every
// line not edited keeps its bytes; a rewritten line keeps its own end, and an
// added line takes the end most lines have (CR LF where the file has none).
TEST_F(WorkingCopyTest, EveryLineNotEditedKeepsItsBytesLineEndIncluded)
{
    const struct
    {
        const char* name;
        // Going from before to after, F1 is rewritten, F5 added, and team and the message on F2
        // removed. In the mixed case F1 keeps its CR LF, while F5 takes LF, which ends five of the
        // eight lines. A last line without an end gains one only when F5 has to follow it.
        std::string before, after;
    } cases[] = {
        {"LF", "[DefaultPlayer]\nName=Ann\nteam=1\n\n[Engine.Input]\nF1=speech 0 1 0\nF2=Say hi\nF3=Jump\n",
         "[DefaultPlayer]\nName=Ann\n\n[Engine.Input]\nF1=Jump\nF3=Jump\nF5=Fire\n"},
        {"CR LF",
         "[DefaultPlayer]\r\nName=Ann\r\nteam=1\r\n\r\n[Engine.Input]\r\nF1=speech 0 1 0\r\nF2=Say "
         "hi\r\nF3=Jump\r\n",
         "[DefaultPlayer]\r\nName=Ann\r\n\r\n[Engine.Input]\r\nF1=Jump\r\nF3=Jump\r\nF5=Fire\r\n"},
        {"CR", "[DefaultPlayer]\rName=Ann\rteam=1\r[Engine.Input]\rF1=speech 0 1 0\rF2=Say hi\r",
         "[DefaultPlayer]\rName=Ann\r[Engine.Input]\rF1=Jump\rF5=Fire\r"},
        {"mixed, mostly LF",
         "[DefaultPlayer]\r\nName=Ann\nteam=1\r\n\n[Engine.Input]\nF1=speech 0 1 0\r\nF2=Say hi\nF3=Jump\n",
         "[DefaultPlayer]\r\nName=Ann\n\n[Engine.Input]\nF1=Jump\r\nF3=Jump\nF5=Fire\n"},
        {"no final line end, in a section not edited",
         "[Engine.Input]\nF1=speech 0 1 0\nF2=Say hi\n[DefaultPlayer]\nteam=1\nName=Ann",
         "[Engine.Input]\nF1=Jump\nF5=Fire\n[DefaultPlayer]\nName=Ann"},
        {"no final line end, after the last key",
         "[DefaultPlayer]\nteam=1\nName=Ann\n[Engine.Input]\nF2=Say hi\nF1=speech 0 1 0",
         "[DefaultPlayer]\nName=Ann\n[Engine.Input]\nF1=Jump\nF5=Fire\n"},
        {"no line end at all", "[Engine.Input]", "[Engine.Input]\r\nF1=Jump\r\nF5=Fire\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded as the window loads User.ini.
        copy.setLoading(true);
        copy.lines().setText(c.before);
        copy.SaveLines();
        // SaveLines() works while loading, unlike ReloadLines(), and must give back the very same
        // bytes. Otherwise a difference found after the edits could already come from here.
        ASSERT_EQ(readBytes(copy.FileName()), c.before);
        copy.setLoading(false);

        copy.iniFile()->WriteString("Engine.Input", "F1", "Jump");
        copy.iniFile()->WriteString("Engine.Input", "F5", "Fire");
        copy.iniFile()->DeleteKey("DefaultPlayer", "team");
        copy.RemoveBindingsOfKind(kMessageKindText);
        // The edits went to the file, so the list has to be refreshed before its text is compared.
        // That text must carry the original line ends too, not just the lines.
        copy.ReloadLines();
        EXPECT_EQ(readBytes(copy.FileName()), c.after);
        EXPECT_EQ(copy.lines().text(), c.after) << "what the update button writes";
    }
}
