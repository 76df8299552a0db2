/*
 * Pins down how IniFile reads and edits ini files, down to the exact bytes left on disk. A test
 * typically writes raw bytes to a file in its own temporary folder, runs reads or writes through
 * an IniFile, then compares values or the whole file. StringList and IniSnapshot serve as second
 * readers whose answers must agree with those of IniFile. Failed writes must throw Error with a
 * fixed message and leave the file as it was. Runs of writes through WriteStrings are held to the
 * result of the same WriteString calls made singly.
 */
#include "config/IniFile.h"

#include "TempDir.h"
#include "config/Error.h"
#include "config/IniSnapshot.h"
#include "config/StringList.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test
{
protected:
    // Must stay declared before path, whose initializer calls dir.file; members are initialized in
    // the order of their declaration.
    TempDir dir;
    // Only a name at first: no file exists here until a test writes one.
    std::string path = dir.file("test.ini");
};

TEST_F(IniFileTest, ReadingAMissingFileGivesTheDefaultAndCreatesNothing)
{
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "K", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadInteger("S", "K", 7), 7);
    EXPECT_TRUE(ini.ReadBool("S", "K", true));
    EXPECT_FALSE(ini.SectionExists("S"));
    // Deleting from a missing file must neither throw nor create it.
    ini.DeleteKey("S", "K");
    EXPECT_FALSE(exists(path));

    // The first write creates the file, its section header and the key, all with CR LF ends.
    ini.WriteString("S", "K", "v");
    EXPECT_EQ(readBytes(path), "[S]\r\nK=v\r\n");
}

TEST_F(IniFileTest, ReadsMatchNamesIgnoringCaseAndTrimValues)
{
    // The first line belongs to no section, and F3 stands in Engine.Input only as a comment, so
    // both must read as absent there. The F3 under [Other] must not leak in either.
    writeBytes(path, "free text=before any section\r\n"
                     "[Engine.Input]\r\n"
                     "  LeftMouse =  Fire \t\r\n"
                     "F2=first\r\n"
                     "f2=second\r\n"
                     "; F3=commented\r\n"
                     "[Other]\r\n"
                     "F3=other\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("ENGINE.INPUT", "leftmouse", ""), "Fire");
    EXPECT_EQ(ini.ReadString("Engine.Input", "F2", ""), "first");
    EXPECT_EQ(ini.ReadString("Engine.Input", "F3", "none"), "none");
    EXPECT_EQ(ini.ReadString("Engine.Input", "free text", "none"), "none");
    EXPECT_EQ(ini.ReadString("other", "F3", ""), "other");

    // Both spellings of F2 are listed although a keyed read reaches only the first, and the
    // commented F3 is not a name. Names come out trimmed but in the letter case of the file.
    std::vector<std::string> keys;
    ini.ReadSection("Engine.Input", keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"LeftMouse", "F2", "f2"}));
}

// Lines of a long section are passed over by their first two characters;
// names of one character, names holding a blank and blanks before "=" must
// still be found, and only their own lines.
TEST_F(IniFileTest, KeysAreFoundWhateverTheirLengthAndBlanks)
{
    // Looking for A has to pass AB=ab, which starts with the same letter, and then accept the line
    // with tabs around its name. Names given by the caller are trimmed as well, so " a b " finds A
    // B, but blanks inside a name count: two of them do not match one. An empty name finds
    // nothing, even with the line =none present.
    writeBytes(path, "[S]\r\nAB=ab\r\n\tA\t=a\r\nA B=a b\r\nb=b\r\nB1 =b1\r\n=none\r\n");
    const struct
    {
        const char* key;
        const char* value;
    } cases[] = {{"A", "a"}, {"a", "a"},   {"ab", "ab"},  {"A B", "a b"}, {" a b ", "a b"},
                 {"B", "b"}, {"B1", "b1"}, {"A  B", "-"}, {"", "-"},      {"AB1", "-"}};
    IniFile ini(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.ReadString("S", c.key, "-"), c.value);
    }
    // Only the text after "=" changes: the tabs around A and the lower case b stay, and B1 is not
    // taken for B.
    ini.WriteStrings("S", {{"a", "1"}, {"B", "2"}});
    EXPECT_EQ(readBytes(path), "[S]\r\nAB=ab\r\n\tA\t=1\r\nA B=a b\r\nb=2\r\nB1 =b1\r\n=none\r\n");
}

TEST_F(IniFileTest, ReadIntegerAcceptsDecimalAndHexOnly)
{
    // The default of -1 marks every refused text. 0x1A gives 1 * 16 + 10 = 26, while 12a is
    // refused whole instead of being read as 12, and 99999999999 is refused because it does not
    // fit an int.
    const struct
    {
        const char* value;
        int expected;
    } cases[] = {
        {"0x1A", 26}, {"0X1a", 26}, {"12", 12}, {"-5", -5},  {"+5", 5},   {" 42 ", 42},
        {"12a", -1},  {"", -1},     {"0x", -1}, {"0xG", -1}, {"1.5", -1}, {"99999999999", -1},
    };
    for (const auto& c : cases) {
        writeBytes(path, std::string("[S]\r\nK=") + c.value + "\r\n");
        EXPECT_EQ(IniFile(path).ReadInteger("S", "K", -1), c.expected) << "value '" << c.value << "'";
    }
    // The default is true in both reads, so only a real 0 can turn the result false; abc is no
    // number and leaves the default standing.
    writeBytes(path, "[S]\r\nK=0\r\nL=abc\r\n");
    EXPECT_FALSE(IniFile(path).ReadBool("S", "K", true));
    EXPECT_TRUE(IniFile(path).ReadBool("S", "L", true));
}

TEST_F(IniFileTest, WritersUseTheirTextForms)
{
    IniFile ini(path);
    ini.WriteInteger("S", "I", -12);
    ini.WriteBool("S", "T", true);
    ini.WriteBool("S", "F", false);
    // The date's text is only required not to be empty, so its format is not fixed here.
    ini.WriteDateTime("S", "D", 0);
    EXPECT_EQ(ini.ReadString("S", "I", ""), "-12");
    EXPECT_EQ(ini.ReadString("S", "T", ""), "1");
    EXPECT_EQ(ini.ReadString("S", "F", ""), "0");
    EXPECT_FALSE(ini.ReadString("S", "D", "").empty());
}

TEST_F(IniFileTest, WriteReplacesTheFirstOccurrenceInPlace)
{
    // LeftMouse occurs twice in different letter case. The first line takes the new value and
    // keeps its own spelling, not the caller's LEFTMOUSE, and the second line stays as it is.
    writeBytes(path, "[A]\r\nX=1\r\n[Engine.Input]\r\nF1=a\r\nLeftMouse=Fire\r\nleftmouse=Other\r\nF9=z\r\n");
    IniFile ini(path);
    ini.WriteString("engine.input", "LEFTMOUSE", "Jump");
    EXPECT_EQ(readBytes(path),
              "[A]\r\nX=1\r\n[Engine.Input]\r\nF1=a\r\nLeftMouse=Jump\r\nleftmouse=Other\r\nF9=z\r\n");
}

TEST_F(IniFileTest, NewKeyGoesAfterTheLastKeyLineOfItsSection)
{
    // The new key joins the keys directly after X=1, so the blank line and the note stay between
    // it and the next section.
    writeBytes(path, "[A]\r\nX=1\r\n\r\n; note\r\n[B]\r\nY=2\r\n");
    IniFile ini(path);
    ini.WriteString("A", "Z", "3");
    EXPECT_EQ(readBytes(path), "[A]\r\nX=1\r\nZ=3\r\n\r\n; note\r\n[B]\r\nY=2\r\n");
}

// A long section is mostly glanced over, and where its last key line is gets
// worked out from the lines seen last; however many other lines close the
// section, the new key goes right after its last key line.
TEST_F(IniFileTest, NewKeyGoesAfterTheLastKeyLineHoweverManyOtherLinesFollow)
{
    // None of these counts as a key line, not even the one with "=" but no name before it. If one
    // did, the new key would land further down.
    const char* const others[] = {"; note\r\n", "\r\n", "free text\r\n", "  =no name\r\n"};
    for (const size_t count : {0, 1, 7, 8, 9, 30}) {
        for (const bool withKeys : {true, false}) {
            SCOPED_TRACE(std::to_string(count) + (withKeys ? " with keys" : " without keys"));
            // Without keys the header itself is the place to insert after, so the new line comes
            // directly below [S].
            const std::string keys = withKeys ? "A=1\r\nB=2\r\n" : "";
            std::string tail;
            for (size_t i = 0; i < count; ++i)
                tail += others[i % 4];
            // The next section's key must not be taken for the last key of [S].
            tail += "[Next]\r\nZ=9\r\n";
            writeBytes(path, "[S]\r\n" + keys + tail);
            IniFile(path).WriteString("S", "New", "v");
            EXPECT_EQ(readBytes(path), "[S]\r\n" + keys + "New=v\r\n" + tail);
        }
    }
}

TEST_F(IniFileTest, AHeaderWithoutKeysIsAMissingSectionThatStillReceivesWrites)
{
    // A header with nothing but a blank line below it does not count as an existing section, yet
    // the write must go under that header. Appending a second [DefaultPlayer] at the end would
    // leave two sections of one name.
    writeBytes(path, "[DefaultPlayer]\r\n\r\n[Engine.Input]\r\nF1=x\r\n");
    IniFile ini(path);
    EXPECT_FALSE(ini.SectionExists("DefaultPlayer"));
    EXPECT_TRUE(ini.SectionExists("Engine.Input"));
    ini.WriteString("DefaultPlayer", "Name", "Player");
    EXPECT_EQ(readBytes(path), "[DefaultPlayer]\r\nName=Player\r\n\r\n[Engine.Input]\r\nF1=x\r\n");
    EXPECT_TRUE(ini.SectionExists("DefaultPlayer"));
}

TEST_F(IniFileTest, MissingSectionIsAppendedAndEveryOtherLineStays)
{
    // The last line has no line end, so it must get one before the new header; otherwise the
    // header would become part of the comment.
    writeBytes(path, "; header comment\r\n\r\n[A]\r\nX=1\r\n\r\n; trailing");
    IniFile ini(path);
    ini.WriteString("New", "K", "v");
    EXPECT_EQ(readBytes(path), "; header comment\r\n\r\n[A]\r\nX=1\r\n\r\n; trailing\r\n[New]\r\nK=v\r\n");
}

TEST_F(IniFileTest, UntouchedBytesSurviveAWriteAndTheLineWrittenKeepsItsEnd)
{
    // Mixed line ends, a NUL byte, high bytes and no final line end.
    const std::string before =
        std::string("[A]\nX=1\r\nname=Pl\xe4yer\rbin=a") + '\0' + "b\r\n[B]\r\nY=old\nlast=1";
    // Y ends with a lone LF and last has no end at all, so rewriting them shows that a line keeps
    // its own end even where CR LF is more common elsewhere.
    writeBytes(path, before);
    IniFile ini(path);
    ini.WriteString("B", "Y", "new");
    EXPECT_EQ(readBytes(path),
              std::string("[A]\nX=1\r\nname=Pl\xe4yer\rbin=a") + '\0' + "b\r\n[B]\r\nY=new\nlast=1");
    ini.WriteString("B", "last", "2");
    EXPECT_EQ(readBytes(path),
              std::string("[A]\nX=1\r\nname=Pl\xe4yer\rbin=a") + '\0' + "b\r\n[B]\r\nY=new\nlast=2");
    // The lone CR ends this line, so bin is not part of the value, and the high byte comes back
    // unconverted.
    EXPECT_EQ(ini.ReadString("A", "name", ""), "Pl\xe4yer");

    // Three lines of six end with CR LF, more than with any other end.
    ini.WriteString("B", "Z", "z");
    // The line last=2 had no end and is given CR LF before Z is added; Z gets the same end.
    EXPECT_EQ(readBytes(path), std::string("[A]\nX=1\r\nname=Pl\xe4yer\rbin=a") + '\0' +
                                   "b\r\n[B]\r\nY=new\nlast=2\r\nZ=z\r\n");
}

TEST_F(IniFileTest, DeleteKeyRemovesExactlyTheFirstMatchingLine)
{
    // The same name stands in another section and again in a later line of this one. Only the
    // first match inside Engine.Input may go, together with its own LF, and the second LeftMouse
    // then becomes the one that reads find.
    writeBytes(path,
               "[Other]\nLeftMouse=keep\n[Engine.Input]\r\nF1=a\r\nLeftMouse=Fire\nLEFTMOUSE=Second\r\n");
    IniFile ini(path);
    ini.DeleteKey("Engine.Input", "LEFTMOUSE");
    EXPECT_EQ(readBytes(path), "[Other]\nLeftMouse=keep\n[Engine.Input]\r\nF1=a\r\nLEFTMOUSE=Second\r\n");
    // A name that is not there leaves the bytes as they are, without an error.
    ini.DeleteKey("Engine.Input", "NoSuchKey");
    EXPECT_EQ(readBytes(path), "[Other]\nLeftMouse=keep\n[Engine.Input]\r\nF1=a\r\nLEFTMOUSE=Second\r\n");
}

TEST_F(IniFileTest, DeleteKeyLeavesEveryOtherLineReadingBackAsItWas)
{
    // In the first case, cutting out k=1 and its LF alone would leave "[S]" CR LF "z=2", two lines
    // where three should remain. The header's CR is therefore made CR LF, which keeps the blank
    // line's LF separate. In the third case the CR is followed by another CR, so nothing can merge
    // and the header keeps its lone CR.
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {
        // The lone CR before the key would meet the empty line's LF.
        {"[S]\rk=1\n\nz=2\r\n", "[S]\r\n\nz=2\r\n"},
        {"[S]\rk=1\r\n\n", "[S]\r\n\n"},
        {"[S]\rk=1\n\r\n", "[S]\r\r\n"},
        {"[S]\rk=1\nz=2", "[S]\rz=2"},
        {"[S]\rk=1", "[S]\r"},
        {"[S]\nk=1\r\rz=2\n", "[S]\n\rz=2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        writeBytes(path, c.before);
        StringList expected;
        expected.LoadFromFile(path);
        expected.removeAt(1);

        IniFile(path).DeleteKey("S", "k");
        EXPECT_EQ(readBytes(path), c.after);
        StringList lines;
        lines.LoadFromFile(path);
        EXPECT_EQ(lines.lines(), expected.lines());
    }
}

// ReadSectionValues is, name by name as ReadSection lists them, Values[name]
// := ReadString(name): a repeated key keeps its first value and its entry
// the place the first occurrence gave it, but takes the last spelling.
TEST_F(IniFileTest, ReadSectionValuesGivesWhatValuesOfEachNameInTurnGives)
{
    using Lines = std::vector<std::string>;
    // For the third case the names in turn are a, B, A, b and c. A reads the first value, 1, and
    // renames the entry to A=1; b reads 2 in the same way, despite its own line being empty. In
    // the last case k and K both read as empty, so the first removes k=1, the second removes K=2,
    // and j=3 is left.
    const struct
    {
        const char* name;
        const char* section;
        Lines before, after;
    } cases[] = {
        {"empty values left out, duplicates once",
         "F1=\r\nF2=speech 0 1 0\r\nF2=Jump\r\n",
         {"Existing=1"},
         {"Existing=1", "F2=speech 0 1 0"}},
        {"the last spelling names the entry", "Name=Bob\r\nNAME=Ann\r\n", {}, {"NAME=Bob"}},
        {"in the place of the first, with blanks trimmed",
         "a=1\r\nB=2\r\n A =3\r\nb=\r\nc=4\r\n",
         {"header line"},
         {"header line", "A=1", "b=2", "c=4"}},
        {"a list's own entry takes the last spelling",
         "Name=Bob\r\nNAME=Ann\r\n",
         {"name=Old", "Other=1"},
         {"NAME=Bob", "Other=1"}},
        // An empty first value deletes one of the list's entries per spelling.
        {"an empty first value met twice", "k=\r\nK=x\r\n", {"k=1", "K=2", "j=3"}, {"j=3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The [T] section repeats Name so that a read running past the end of [S] would show up in
        // the result.
        writeBytes(path, std::string("[S]\r\n") + c.section + "[T]\r\nName=other section\r\n");
        const IniFile ini(path);
        StringList list;
        for (const std::string& line : c.before)
            list.append(line);
        // The list is not cleared first: entries it already holds are kept, changed or removed
        // according to the names in the section.
        ini.ReadSectionValues("S", list);
        EXPECT_EQ(list.lines(), c.after);

        // Builds the same result by the slow route, one assignment for each listed name, so the
        // expected lists above are checked against the rule as well. Assigning an empty text
        // removes an entry.
        StringList byName;
        for (const std::string& line : c.before)
            byName.append(line);
        std::vector<std::string> names;
        ini.ReadSection("S", names);
        for (const std::string& name : names)
            byName.Values(name) = ini.ReadString("S", name, "");
        EXPECT_EQ(list.lines(), byName.lines());
    }
}

// Control file readers look keys up through a section gathered once; it must
// answer exactly as a keyed read does.
TEST_F(IniFileTest, SectionLookupsAnswerAsKeyedReads)
{
    // phrase1 occurs only in a comment and under a second [taunts] header, so the two ways of
    // reading must agree on how a repeated section is treated. bad=12a checks that both fall back
    // to the default for a malformed number.
    writeBytes(path, "phrase0=outside\r\n[Taunts]\r\n PHRASE0 = first \r\nphrase0=second\r\ncount=0x1A\r\n"
                     "bad=12a\r\n;phrase1=comment\r\n[taunts]\r\nphrase1=later section\r\n");
    const IniSnapshot snapshot(path);
    const IniSection section = snapshot.Section("taunts");
    for (const char* key : {"phrase0", "Phrase0 ", "phrase1", "count", "bad", "missing"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(section.ReadString(key, "dflt"), snapshot.ReadString("taunts", key, "dflt"));
        EXPECT_EQ(section.ReadInteger(key, -1), snapshot.ReadInteger("taunts", key, -1));
    }
    // Fixed values as well, because the comparisons above would also pass if both ways were wrong
    // in the same manner.
    EXPECT_EQ(section.ReadString("phrase0", ""), "first");
    EXPECT_EQ(section.ReadInteger("count", 0), 26);
}

TEST_F(IniFileTest, ViewsAndStringListsOnOneFileAlwaysSeeTheDisk)
{
    // Both views are made before the file exists, so anything they remembered from that moment
    // would be out of date in the reads below.
    IniFile first(path);
    IniFile second(path);
    first.WriteString("S", "K", "one");
    first.UpdateFile();

    StringList list;
    list.LoadFromFile(path);
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"[S]", "K=one"}));
    EXPECT_EQ(second.ReadString("S", "K", ""), "one");

    list[1] = "K=two";
    list.SaveToFile(path);
    EXPECT_EQ(first.ReadString("S", "K", ""), "two");

    // L is added behind the back of the first view. If that view wrote from an earlier copy of the
    // file, its own write of K would drop L=x again.
    second.WriteString("S", "L", "x");
    first.WriteString("S", "K", "three");
    EXPECT_EQ(readBytes(path), "[S]\r\nK=three\r\nL=x\r\n");
}

TEST_F(IniFileTest, WriteToAReadOnlyFileIsRefusedAndLeavesItUnchanged)
{
    writeBytes(path, "[S]\r\nK=v\r\n");
    // The file stays readable, so the refusal must come from the write itself; this gives another
    // message than a file that cannot be opened for reading.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    IniFile ini(path);
    try {
        ini.WriteString("S", "K", "changed");
        FAIL() << "write succeeded";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), ("Unable to write to " + path).c_str());
    }
    EXPECT_THROW(ini.DeleteKey("S", "K"), Error);
    EXPECT_EQ(readBytes(path), "[S]\r\nK=v\r\n");
    EXPECT_EQ(ini.ReadString("S", "K", ""), "v");
}

// A write rewrites the whole file from what it read, so a file that exists but
// cannot be read must stop the write, not pass for empty. Two real unreadable
// files: one without read permission, the everyday case, which root reads all
// the same; and a link to /proc/self/mem, which opens for anyone but fails with
// an I/O error when read from its start, an address no process has mapped.
TEST_F(IniFileTest, WritesRefuseAFileThatExistsButCannotBeReadAndReadsGiveTheDefault)
{
#ifdef _WIN32
    GTEST_SKIP() << "unreadable files are made with POSIX permissions and a link to /proc/self/mem";
#else
    const std::string unreadable = dir.file("unreadable.ini");
    writeBytes(unreadable, "; keep me\r\n[S]\r\nK=v\r\n");
    fs::permissions(unreadable, fs::perms::owner_write, fs::perm_options::replace);
    const std::string link = dir.file("mem.ini");
    fs::create_symlink("/proc/self/mem", link);

    for (const std::string& file : {unreadable, link}) {
        SCOPED_TRACE(file);
        // Root can read the file whatever its permissions, so only this one is passed over; the
        // link is still tested.
        if (file == unreadable && ::geteuid() == 0)
            continue;
        IniFile ini(file);
        // Covers a key in a named section, a section to be added, a run of several values and a
        // deletion, since each of them has to read the old contents before it writes.
        const std::function<void()> writes[] = {
            [&] { ini.WriteString("S", "K", "new"); },
            [&] { ini.WriteString("Other", "K", "new"); },
            [&] { ini.WriteBool("S", "B", true); },
            [&] { ini.WriteStrings("S", {{"K", "new"}, {"L", "new"}}); },
            [&] { ini.DeleteKey("S", "K"); },
        };
        for (const auto& write : writes) {
            try {
                write();
                // ADD_FAILURE does not leave the test, so the remaining writes and the other file
                // are still tried.
                ADD_FAILURE() << "write succeeded";
            } catch (const Error& e) {
                EXPECT_EQ(std::string(e.what()), "Cannot open file " + file);
            }
        }
        // A read does not throw for the same file; it quietly gives the default.
        EXPECT_EQ(ini.ReadString("S", "K", "dflt"), "dflt");
    }
    // Read permission is given back only so that the test itself can check the contents.
    fs::permissions(unreadable, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(readBytes(unreadable), "; keep me\r\n[S]\r\nK=v\r\n");
    // The link must still be a link and not have been replaced by an ordinary file.
    EXPECT_EQ(fs::read_symlink(link), "/proc/self/mem");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path()))
        ++entries;
    // Just unreadable.ini and mem.ini: a temporary file left by a failed write would raise the
    // count.
    EXPECT_EQ(entries, 2u);
#endif
}

// Written as it stands, the first value would start a section of its own and set Name there. A
// lone CR is refused too, because it also ends a line, and section and key names are held to the
// same rule as values.
TEST_F(IniFileTest, LineBreaksInNamesOrValuesAreRefusedAndNothingIsWritten)
{
    const struct
    {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Engine.Input", "F1", "Say hi\r\n[DefaultPlayer]\r\nName=Evil"},
        {"Engine.Input", "F1", "Say hi\nF2=Jump"},
        {"Engine.Input", "F1", "Say hi\r"},
        {"Engine.Input", "F1\nF2", "Jump"},
        {"Engine.Input]\r\n[Other", "F1", "Jump"},
    };
    const std::string before = "[Engine.Input]\r\nF1=Fire\r\n";
    const std::string missing = dir.file("missing.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        writeBytes(path, before);
        // The refusal must not depend on the file's being there, and for a missing one it must
        // come before anything is created.
        for (const std::string& file : {path, missing}) {
            try {
                IniFile(file).WriteString(c.section, c.key, c.value);
                ADD_FAILURE() << "written";
            } catch (const Error& e) {
                EXPECT_EQ(std::string(e.what()), "Unable to write to " + file);
            }
        }
        EXPECT_EQ(readBytes(path), before);
        EXPECT_FALSE(exists(missing));
    }
}

TEST_F(IniFileTest, WriteFailuresNameTheFileAndLeaveNoTemporaryFiles)
{
    const std::string missingFolder = dir.file("missing/test.ini");
    EXPECT_THROW(IniFile(missingFolder).WriteString("S", "K", "v"), Error);

    fs::create_directory(dir.file("folder.ini"));
    try {
        // The target exists but is a folder, which no write may replace.
        IniFile(dir.file("folder.ini")).WriteString("S", "K", "v");
        FAIL() << "write succeeded";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), ("Unable to write to " + dir.file("folder.ini")).c_str());
    }
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path()))
        ++entries;
    // Only folder.ini is left, so no temporary file remains and the absent folder of the first
    // write was not created.
    EXPECT_EQ(entries, 1u);
}

TEST_F(IniFileTest, ReplacedFileKeepsItsPermissionsAndLinks)
{
#ifdef _WIN32
    GTEST_SKIP() << "POSIX permissions and symbolic links; Windows keeps the file's attributes (FileIoTest)";
#endif
    writeBytes(path, "[S]\r\nK=v\r\n");
    // Reading for others but not for the group is a mixture that a newly created file would hardly
    // get by default, so finding it afterwards shows that it was carried over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read,
                    fs::perm_options::replace);
    const std::string link = dir.file("link.ini");
    fs::create_symlink(path, link);

    // The write goes through the link: the link has to survive and the file it points to has to
    // receive the new bytes.
    IniFile(link).WriteString("S", "K", "w");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(path), "[S]\r\nK=w\r\n");
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

TEST_F(IniFileTest, WritingTheValueALineAlreadyHoldsLeavesTheFileAlone)
{
    writeBytes(path, "[S]\r\nK=v\r\nL=w\n");
    struct stat before
    {
    };
    ::stat(path.c_str(), &before);
    IniFile ini(path);
    ini.WriteString("S", "K", "v");
    struct stat after
    {
    };
    ::stat(path.c_str(), &after);
    // A new file put in the place of the old one would have another inode number, so an equal
    // number shows that the file was not replaced.
    EXPECT_EQ(before.st_ino, after.st_ino);

    ini.WriteString("S", "L", "w"); // another line end is no other value
    ::stat(path.c_str(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino);
    // The inode number alone would not reveal a change made in place, such as the LF after L
    // turned into CR LF.
    EXPECT_EQ(readBytes(path), "[S]\r\nK=v\r\nL=w\n");
}

// A run of writes made in one go must leave exactly the bytes of the same
// writes made one by one, whatever the run and the file hold.
TEST_F(IniFileTest, WriteStringsLeavesTheBytesOfTheSameWritesMadeOneByOne)
{
    using Values = std::vector<std::pair<std::string, std::string>>;
    // Section and key names are repeated here, and one value has blanks around it, so a run has to
    // pick the same lines as single writes do and compare values in the same way.
    const std::string input = "; free text\r\n[Other]\r\nF1=other\r\n"
                              "[Engine.Input]\r\nF1=Fire\r\n  LeftMouse = Jump \r\nleftmouse=Second\r\n"
                              "F3=speech 0 1 0   ;Roger\r\n; note after the keys\r\n\r\n"
                              "[Engine.Input]\r\nF9=later section\r\n";
    // In "a key written twice", F5 is added with a and then found again as f5, so a single F5 line
    // ends up holding c, and F1 ends as d. A key holding "=" is harder: a=b with value 1 is
    // written as a=b=1, which reads back as a with the value b=1, so the following write of a
    // changes that very line. A run must notice such effects of its own earlier writes.
    const struct
    {
        const char* name;
        std::optional<std::string> before; // nothing: no file
        std::string section;
        Values values;
    } cases[] = {
        {"new keys", input, "Engine.Input", {{"F5", "a"}, {"F6", "b"}, {"F7", "c"}}},
        {"existing keys", input, "engine.input", {{"LEFTMOUSE", "Duck"}, {"f1", "Jump"}, {"F3", "x"}}},
        {"new and existing, mixed",
         input,
         "Engine.Input",
         {{"F5", "a"}, {"F1", "b"}, {"F6", "c"}, {"F3", "d"}}},
        {"a key written twice", input, "Engine.Input", {{"F5", "a"}, {"F1", "b"}, {"f5", "c"}, {"F1", "d"}}},
        {"back to the value it had", input, "Engine.Input", {{"F1", "x"}, {"F1", "Fire"}}},
        {"values already there", input, "Engine.Input", {{"F1", "Fire"}, {"F3", "speech 0 1 0   ;Roger"}}},
        {"a value differing only by blanks", input, "Engine.Input", {{"LeftMouse", "Jump"}}},
        {"keys differing in letter case",
         input,
         "Engine.Input",
         {{"NewKey", "a"}, {"NEWKEY", "b"}, {"newkey", "c"}}},
        {"blanks around a key", input, "Engine.Input", {{" F5 ", "a"}, {"F5", "b"}, {" F1", "c"}}},
        {"a missing section", input, "DefaultPlayer", {{"Name", "Player"}, {"team", "1"}, {"name", "Other"}}},
        {"a missing file", std::nullopt, "S", {{"A", "1"}, {"B", "2"}, {"a", "3"}}},
        {"an empty file", "", "S", {{"A", "1"}}},
        {"no line end at the end", "[S]\r\nA=1", "S", {{"B", "2"}, {"C", "3"}}},
        {"last key rewritten, no line end", "[S]\r\nA=1", "S", {{"B", "2"}, {"A", "3"}}},
        {"last key rewritten first", "[S]\rA=1", "S", {{"A", "3"}, {"B", "2"}}},
        {"a header alone at the end", "[A]\r\nX=1\r\n[S]", "S", {{"B", "2"}, {"C", "3"}}},
        {"a header alone before another", "[S]\r\n\r\n[T]\r\nB=1\r\n", "S", {{"B", "2"}}},
        {"missing section, no line end", "[A]\nX=1", "S", {{"B", "2"}}},
        {"missing section after a lone CR", "[A]\rX=1\r", "S", {{"B", "2"}}},
        {"mixed line ends", "[S]\nA=1\rB=2\r\n\n[T]\rC=3", "S", {{"B", "x"}, {"D", "y"}, {"A", "z"}}},
        {"LF line ends", "[S]\nA=1\nB=2\n\n[T]\nC=3\n", "S", {{"B", "x"}, {"D", "y"}, {"A", "z"}}},
        {"LF, a new section", "[S]\nA=1", "T", {{"B", "x"}, {"C", "y"}}},
        {"an empty run", input, "Engine.Input", {}},
        // Names whose written line reads back as something else.
        {"an empty key", input, "Engine.Input", {{"", "a"}, {"", "b"}, {"F1", "c"}}},
        {"a key holding =", input, "Engine.Input", {{"a=b", "1"}, {"a", "2"}, {"a=b", "3"}}},
        {"a key like a comment", input, "Engine.Input", {{";F1", "1"}, {"F5", "2"}, {";F1", "3"}}},
        {"a key like a header", input, "Engine.Input", {{"[F1]", "1"}, {"F5", "2"}, {"F6", "3"}}},
        {"a section holding ]", input, "A]B", {{"K", "1"}, {"L", "2"}}},
    };
    const std::string oneByOne = dir.file("one-by-one.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed first, so a case without starting contents really begins with no
        // file and not with the result of the case before.
        std::filesystem::remove(path);
        std::filesystem::remove(oneByOne);
        if (c.before) {
            writeBytes(path, *c.before);
            writeBytes(oneByOne, *c.before);
        }
        IniFile(path).WriteStrings(c.section, c.values);
        IniFile single(oneByOne);
        for (const auto& [key, value] : c.values)
            single.WriteString(c.section, key, value);
        // Whether a file exists is compared first, because bytes can only be compared when both
        // are there; an assertion stops the test if they differ.
        ASSERT_EQ(exists(path), exists(oneByOne));
        if (exists(oneByOne)) {
            EXPECT_EQ(readBytes(path), readBytes(oneByOne));
        }
    }
}

TEST_F(IniFileTest, WriteStringsLeavesAFileWhoseValuesAreThereAlone)
{
    writeBytes(path, "[S]\r\nK=v\r\nL=w\r\n");
    struct stat before
    {
    };
    ::stat(path.c_str(), &before);
    // K goes to x and back to v within the run. Only the final values count, so there is nothing
    // to write, whereas single writes would have changed the file twice.
    IniFile(path).WriteStrings("S", {{"K", "x"}, {"L", "w"}, {"K", "v"}});
    struct stat after
    {
    };
    ::stat(path.c_str(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(IniFileTest, WriteStringsRefusesWhatWriteStringRefusesAndWritesNothing)
{
    const std::string before = "[S]\r\nK=v\r\n";
    writeBytes(path, before);
    // In the first two cases a good pair comes before the bad one. A must not appear in the file,
    // so the whole run has to be checked before any of it is written.
    const struct
    {
        const char* section;
        std::vector<std::pair<std::string, std::string>> values;
    } cases[] = {
        {"S", {{"A", "fine"}, {"B", "two\r\nlines"}}},
        {"S", {{"A", "fine"}, {"B\n", "x"}}},
        {"S\r", {{"A", "fine"}}},
    };
    for (const auto& c : cases) {
        try {
            IniFile(path).WriteStrings(c.section, c.values);
            ADD_FAILURE() << "written";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
        }
        EXPECT_EQ(readBytes(path), before);
    }

    // Here the names and values are fine and only the file's permissions stand in the way; the
    // message is the same.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    try {
        IniFile(path).WriteStrings("S", {{"K", "changed"}});
        FAIL() << "written";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
    EXPECT_EQ(readBytes(path), before);
}

// In a file whose lines mostly end with a lone CR, a key added before a line
// that an LF ends must not join that LF into its own line end: the blank line
// would be lost. There the new lines end with CR LF, one write at a time or
// several at once.
TEST_F(IniFileTest, ANewLineBeforeAnLfKeepsTheLineThatLfEnds)
{
    // Four of the six lines end with a lone CR, so that would be the usual end for a new line.
    // After X=1 it would give K=4 CR directly before the blank line's LF, and the two would read
    // as one line end.
    const std::string contents = "[a]\rX=1\n\n[b]\rY=2\rZ=3\r";
    const std::string expected = "[a]\rX=1\nK=4\r\nJ=5\r\n\n[b]\rY=2\rZ=3\r";

    writeBytes(path, contents);
    // The second write meets the same blank line, now after K=4, and so needs CR LF again.
    IniFile(path).WriteString("a", "K", "4");
    IniFile(path).WriteString("a", "J", "5");
    EXPECT_EQ(readBytes(path), expected);

    writeBytes(path, contents);
    IniFile(path).WriteStrings("a", {{"K", "4"}, {"J", "5"}});
    EXPECT_EQ(readBytes(path), expected);
    // The lines after the insertion still end with a lone CR and must be split as before.
    EXPECT_EQ(IniFile(path).ReadString("b", "Y", ""), "2");
}
