/*
 * Checks how a key binding is carried into voice map files: the bytes a rewrite leaves, when a
 * file is left alone, where a failure ends the run, and which files are targets at all.
 * PropagateBinding does the writing, and ExistingVoiceMapFiles finds paths of the kind it takes.
 * Each test works in a temporary folder of its own and judges the outcome by file bytes, inode
 * numbers, error texts or returned paths.
 */
#include "config/Propagation.h"

#include "TempDir.h"
#include "config/Error.h"
#include "config/IniFile.h"
#include "config/unitGlobals.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

// There is no [Engine.Input] here, so a test adds that section itself or uses the header alone as
// a map file that lacks it.
const std::string kMapHeader = ";*********************************************\r\n"
                               ";*     DO NOT CHANGE OR DELETE THIS FILE     *\r\n"
                               ";*********************************************\r\n"
                               "\r\n"
                               "[DefaultPlayer]\r\nName=Player\r\n\r\n\r\n";

// A new file put in the place of an old one has another inode number, so an equal number before
// and after tells that no such replacement took place, which comparing the bytes could not show.
ino_t inodeOf(const std::string& path)
{
    struct stat st
    {
    };
    ::stat(path.c_str(), &st);
    return st.st_ino;
}

} // namespace

class PropagationTest : public ::testing::Test
{
protected:
    TempDir dir;
};

// Binding in a voice map file is unbinding the other keys that carry the
// mapping, then writing the key; done in one rewrite, it must leave the
// bytes of the two steps.
TEST_F(PropagationTest, BindingLeavesTheBytesOfUnbindingOthersThenWriting)
{
    const std::string input = kMapHeader + "[Engine.Input]\r\n"
                                           "F1=speech 0 1 0   ;Acknowledged\r\n"
                                           "F6=Speech 2 0 1   |  Taunt WAVE    ;Defend the base\r\n"
                                           "F7=TeamSay cover ME\r\n"
                                           "F8=TeamSay Cover me\r\n"
                                           "F9=Jump\r\n";
    // The rows vary where the mapping and the key stand beforehand: on the key itself, on another
    // key, in a file without the section, or in no file at all. No expected text is written out,
    // because the file made in two steps is the yardstick for each row.
    const struct
    {
        const char* name;
        std::optional<std::string> before; // nothing: the file went away
        std::string key;
        std::string mapping;
    } cases[] = {
        {"the order from another key", input, "F5", "Speech 2 0 -1    ;Defend the base"},
        {"the key's own line with a blank", kMapHeader + "[Engine.Input]\r\nF5 =speech 0 1 0\r\nF2=x\r\n",
         "F5", "speech 0 1 0   ;Acknowledged"},
        {"bound there already", input, "F1", "speech 0 1 0   ;Acknowledged"},
        {"a key bound to something else", input, "F9", "speech 0 1 0   ;Acknowledged"},
        {"a team message in other letter case", input, "F3", "TeamSay Cover me"},
        {"a message too short to compare", input, "F3", "TeamSay"},
        {"lone CRs around the removed line", "[Engine.Input]\rF1=speech 0 1 0\n\nF2=x\r\n", "F5",
         "speech 0 1 0   ;Acknowledged"},
        {"no [Engine.Input] yet", kMapHeader, "F5", "speech 0 1 0   ;Acknowledged"},
        {"a file that went away", std::nullopt, "F5", "speech 0 1 0   ;Acknowledged"},
    };
    const std::string inOneGo = dir.file("one.MAP");
    const std::string inTwoSteps = dir.file("two.MAP");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share both file names, so the files of the row before have to go first;
        // otherwise the row without a file would find old ones.
        fs::remove(inOneGo);
        fs::remove(inTwoSteps);
        if (c.before) {
            writeBytes(inOneGo, *c.before);
            writeBytes(inTwoSteps, *c.before);
        }
        PropagateBinding({inOneGo}, c.key, c.mapping);
        IniFile view(inTwoSteps);
        // Unbinding comes before writing, the order that the single rewrite has to reproduce. The
        // key is passed along so that its own line is not counted among the others.
        RemoveOtherKeysBoundWithSameMapping(view, c.key, c.mapping);
        view.WriteString("Engine.Input", c.key, c.mapping);
        // Both ways must agree on whether a missing file is created. A mismatch ends the test
        // here, since the comparison below reads both files and looks only for the second.
        ASSERT_EQ(exists(inOneGo), exists(inTwoSteps));
        if (exists(inTwoSteps)) {
            EXPECT_EQ(readBytes(inOneGo), readBytes(inTwoSteps));
        }
    }
}

TEST_F(PropagationTest, AFileThatAlreadyHoldsTheBindingIsNotRewritten)
{
    const std::string map = dir.file("BotPack.VoiceMaleOne.MAP");
    writeBytes(map, kMapHeader + "[Engine.Input]\r\nF1=speech 0 1 0   ;Acknowledged\r\n");
    const ino_t before = inodeOf(map);
    // F1 already holds exactly this text and no other key carries it, so there is neither a line
    // to remove nor one to write.
    PropagateBinding({map}, "F1", "speech 0 1 0   ;Acknowledged");
    EXPECT_EQ(inodeOf(map), before);
}

// The files before the one that fails keep the binding; the failing one and
// those after it are left as they were.
TEST_F(PropagationTest, StopsAtTheFirstFileThatCannotBeWrittenOrRead)
{
    // F6 carries the order that is about to be bound to F5, so a completed rewrite shows twice: F6
    // is gone and F5 is there.
    const std::string original = kMapHeader + "[Engine.Input]\r\nF6=speech 0 1 0   ;Acknowledged\r\n";
    const std::string first = dir.file("A.MAP");
    const std::string failing = dir.file("B.MAP");
    const std::string last = dir.file("C.MAP");
    const std::string unreadable = dir.file("D.MAP");
#ifdef _WIN32
    // A file another program holds open and shares with nobody.
    const std::unique_ptr<void, decltype(&CloseHandle)> held(CreateFileA(unreadable.c_str(), GENERIC_READ, 0,
                                                                         nullptr, CREATE_ALWAYS,
                                                                         FILE_ATTRIBUTE_NORMAL, nullptr),
                                                             &CloseHandle);
    // CreateFileA reports failure with INVALID_HANDLE_VALUE and not with null, so that is the
    // value to rule out.
    ASSERT_NE(held.get(), INVALID_HANDLE_VALUE);
#else
    // Opens for anyone, root included, and fails when read from its start.
    fs::create_symlink("/proc/self/mem", unreadable);
#endif
    const struct
    {
        std::string path;
        std::string message;
        // Brings about the failure once the starting bytes are in place. It is empty for D.MAP,
        // which was set up before the loop and is never given those bytes.
        std::function<void()> spoil;
    } failures[] = {
        {failing, "Unable to write to " + failing,
         [&] { fs::permissions(failing, fs::perms::owner_read, fs::perm_options::replace); }},
        {unreadable, "Cannot open file " + unreadable, [] {}},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.message);
        for (const std::string& path : {first, failing, last}) {
            // The first row leaves B.MAP read-only, so the owner's rights are added back before
            // the second row writes it again. In the first row the files do not exist yet, and
            // fs::permissions would throw on a missing path.
            if (exists(path))
                fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
            writeBytes(path, original);
        }
        failure.spoil();
        try {
            PropagateBinding({first, failure.path, last}, "F5", "speech 0 1 0   ;Acknowledged");
            // Reached only when the call returns normally; without it a run that raised no error
            // would pass this block unnoticed.
            ADD_FAILURE() << "nothing raised";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), failure.message);
        }
        EXPECT_EQ(readBytes(first), kMapHeader + "[Engine.Input]\r\nF5=speech 0 1 0   ;Acknowledged\r\n");
        EXPECT_EQ(readBytes(last), original);
        // Only B.MAP can be compared, as D.MAP cannot be read back.
        if (failure.path == failing) {
            EXPECT_EQ(readBytes(failing), original);
        }
    }
}

TEST_F(PropagationTest, EachExistingMapFileIsATargetOnceInCatalogueOrder)
{
    // Two packs share a voice, one map is kept in another letter case, one
    // pack has no map file yet.
    writeBytes(dir.file("BotPack.VoiceMaleOne.MAP"), kMapHeader);
    writeBytes(dir.file("botpack.voicefemaleone.map"), kMapHeader);
    const std::vector<std::string> files =
        ExistingVoiceMapFiles(dir.path(), {"BotPack.VoiceFemaleOne", "BotPack.VoiceMaleOne",
                                           "BotPack.VoiceFemaleOne", "Custom.Voice"});
    // The female voice comes first because its name is passed first, although its file was written
    // second, and its path has the letter case found on disk, not that of the name.
    EXPECT_EQ(files, (std::vector<std::string>{dir.file("botpack.voicefemaleone.map"),
                                               dir.file("BotPack.VoiceMaleOne.MAP")}));
    // Looking for targets must not create the map file that is missing.
    EXPECT_FALSE(exists(dir.file("Custom.Voice.MAP")));
}
