#include "config/IniFile.h"

#include "TempDir.h"
#include "config/Error.h"
#include "config/IniSnapshot.h"
#include "config/StringList.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test
{
protected:
    TempDir dir;
    std::string path = dir.file("test.ini");
};

TEST_F(IniFileTest, ReadingAMissingFileGivesTheDefaultAndCreatesNothing)
{
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "K", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadInteger("S", "K", 7), 7);
    EXPECT_TRUE(ini.ReadBool("S", "K", true));
    EXPECT_FALSE(ini.SectionExists("S"));
    ini.DeleteKey("S", "K");
    EXPECT_FALSE(exists(path));

    ini.WriteString("S", "K", "v");
    EXPECT_EQ(readBytes(path), "[S]\r\nK=v\r\n");
}

TEST_F(IniFileTest, ReadsMatchNamesIgnoringCaseAndTrimValues)
{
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

    std::vector<std::string> keys;
    ini.ReadSection("Engine.Input", keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"LeftMouse", "F2", "f2"}));
}

TEST_F(IniFileTest, ReadIntegerAcceptsDecimalAndHexOnly)
{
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
    ini.WriteDateTime("S", "D", 0);
    EXPECT_EQ(ini.ReadString("S", "I", ""), "-12");
    EXPECT_EQ(ini.ReadString("S", "T", ""), "1");
    EXPECT_EQ(ini.ReadString("S", "F", ""), "0");
    EXPECT_FALSE(ini.ReadString("S", "D", "").empty());
}

TEST_F(IniFileTest, WriteReplacesTheFirstOccurrenceInPlace)
{
    writeBytes(path, "[A]\r\nX=1\r\n[Engine.Input]\r\nF1=a\r\nLeftMouse=Fire\r\nleftmouse=Other\r\nF9=z\r\n");
    IniFile ini(path);
    ini.WriteString("engine.input", "LEFTMOUSE", "Jump");
    EXPECT_EQ(readBytes(path),
              "[A]\r\nX=1\r\n[Engine.Input]\r\nF1=a\r\nLeftMouse=Jump\r\nleftmouse=Other\r\nF9=z\r\n");
}

TEST_F(IniFileTest, NewKeyGoesAfterTheLastKeyLineOfItsSection)
{
    writeBytes(path, "[A]\r\nX=1\r\n\r\n; note\r\n[B]\r\nY=2\r\n");
    IniFile ini(path);
    ini.WriteString("A", "Z", "3");
    EXPECT_EQ(readBytes(path), "[A]\r\nX=1\r\nZ=3\r\n\r\n; note\r\n[B]\r\nY=2\r\n");
}

TEST_F(IniFileTest, AHeaderWithoutKeysIsAMissingSectionThatStillReceivesWrites)
{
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
    writeBytes(path, "; header comment\r\n\r\n[A]\r\nX=1\r\n\r\n; trailing");
    IniFile ini(path);
    ini.WriteString("New", "K", "v");
    EXPECT_EQ(readBytes(path), "; header comment\r\n\r\n[A]\r\nX=1\r\n\r\n; trailing\r\n[New]\r\nK=v\r\n");
}

TEST_F(IniFileTest, UntouchedBytesSurviveAWriteExceptTheLineWritten)
{
    // Mixed line ends, a NUL byte, high bytes and no final line end.
    const std::string before =
        std::string("[A]\nX=1\r\nname=Pl\xe4yer\rbin=a") + '\0' + "b\r\n[B]\r\nY=old\nlast=1";
    writeBytes(path, before);
    IniFile ini(path);
    ini.WriteString("B", "Y", "new");
    EXPECT_EQ(readBytes(path),
              std::string("[A]\nX=1\r\nname=Pl\xe4yer\rbin=a") + '\0' + "b\r\n[B]\r\nY=new\r\nlast=1");
    EXPECT_EQ(ini.ReadString("A", "name", ""), "Pl\xe4yer");

    ini.WriteString("B", "Z", "z");
    EXPECT_EQ(readBytes(path), std::string("[A]\nX=1\r\nname=Pl\xe4yer\rbin=a") + '\0' +
                                   "b\r\n[B]\r\nY=new\r\nlast=1\r\nZ=z\r\n");
}

TEST_F(IniFileTest, DeleteKeyRemovesExactlyTheFirstMatchingLine)
{
    writeBytes(path,
               "[Other]\nLeftMouse=keep\n[Engine.Input]\r\nF1=a\r\nLeftMouse=Fire\nLEFTMOUSE=Second\r\n");
    IniFile ini(path);
    ini.DeleteKey("Engine.Input", "LEFTMOUSE");
    EXPECT_EQ(readBytes(path), "[Other]\nLeftMouse=keep\n[Engine.Input]\r\nF1=a\r\nLEFTMOUSE=Second\r\n");
    ini.DeleteKey("Engine.Input", "NoSuchKey");
    EXPECT_EQ(readBytes(path), "[Other]\nLeftMouse=keep\n[Engine.Input]\r\nF1=a\r\nLEFTMOUSE=Second\r\n");
}

TEST_F(IniFileTest, DeleteKeyLeavesEveryOtherLineReadingBackAsItWas)
{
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

TEST_F(IniFileTest, ReadSectionValuesSkipsEmptyValuesAndKeepsTheFirstOfDuplicates)
{
    writeBytes(path, "[Engine.Input]\r\nF1=\r\nF2=speech 0 1 0\r\nF2=Jump\r\n");
    StringList list;
    list.append("Existing=1");
    IniFile(path).ReadSectionValues("Engine.Input", list);
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"Existing=1", "F2=speech 0 1 0"}));
}

// Control file readers look keys up through a section gathered once; it must
// answer exactly as a keyed read does.
TEST_F(IniFileTest, SectionLookupsAnswerAsKeyedReads)
{
    writeBytes(path, "phrase0=outside\r\n[Taunts]\r\n PHRASE0 = first \r\nphrase0=second\r\ncount=0x1A\r\n"
                     "bad=12a\r\n;phrase1=comment\r\n[taunts]\r\nphrase1=later section\r\n");
    const IniSnapshot snapshot(path);
    const IniSection section = snapshot.Section("taunts");
    for (const char* key : {"phrase0", "Phrase0 ", "phrase1", "count", "bad", "missing"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(section.ReadString(key, "dflt"), snapshot.ReadString("taunts", key, "dflt"));
        EXPECT_EQ(section.ReadInteger(key, -1), snapshot.ReadInteger("taunts", key, -1));
    }
    EXPECT_EQ(section.ReadString("phrase0", ""), "first");
    EXPECT_EQ(section.ReadInteger("count", 0), 26);
}

TEST_F(IniFileTest, ViewsAndStringListsOnOneFileAlwaysSeeTheDisk)
{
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

    second.WriteString("S", "L", "x");
    first.WriteString("S", "K", "three");
    EXPECT_EQ(readBytes(path), "[S]\r\nK=three\r\nL=x\r\n");
}

TEST_F(IniFileTest, WriteToAReadOnlyFileIsRefusedAndLeavesItUnchanged)
{
    writeBytes(path, "[S]\r\nK=v\r\n");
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
    const std::string unreadable = dir.file("unreadable.ini");
    writeBytes(unreadable, "; keep me\r\n[S]\r\nK=v\r\n");
    fs::permissions(unreadable, fs::perms::owner_write, fs::perm_options::replace);
    const std::string link = dir.file("mem.ini");
    fs::create_symlink("/proc/self/mem", link);

    for (const std::string& file : {unreadable, link}) {
        SCOPED_TRACE(file);
        if (file == unreadable && ::geteuid() == 0)
            continue;
        IniFile ini(file);
        const std::function<void()> writes[] = {
            [&] { ini.WriteString("S", "K", "new"); },
            [&] { ini.WriteString("Other", "K", "new"); },
            [&] { ini.WriteBool("S", "B", true); },
            [&] { ini.DeleteKey("S", "K"); },
        };
        for (const auto& write : writes) {
            try {
                write();
                ADD_FAILURE() << "write succeeded";
            } catch (const Error& e) {
                EXPECT_EQ(std::string(e.what()), "Cannot open file " + file);
            }
        }
        EXPECT_EQ(ini.ReadString("S", "K", "dflt"), "dflt");
    }
    fs::permissions(unreadable, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(readBytes(unreadable), "; keep me\r\n[S]\r\nK=v\r\n");
    EXPECT_EQ(fs::read_symlink(link), "/proc/self/mem");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 2u);
}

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
        IniFile(dir.file("folder.ini")).WriteString("S", "K", "v");
        FAIL() << "write succeeded";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), ("Unable to write to " + dir.file("folder.ini")).c_str());
    }
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST_F(IniFileTest, ReplacedFileKeepsItsPermissionsAndLinks)
{
    writeBytes(path, "[S]\r\nK=v\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read,
                    fs::perm_options::replace);
    const std::string link = dir.file("link.ini");
    fs::create_symlink(path, link);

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
    EXPECT_EQ(before.st_ino, after.st_ino);

    ini.WriteString("S", "L", "w"); // the line end differs: written anew
    EXPECT_EQ(readBytes(path), "[S]\r\nK=v\r\nL=w\r\n");
}
