/*
 * Checks the files named after a voice plus ".MAP", from the names that are accepted, through
 * creating and finding a map, to taking its bindings back into the working copy. Where a working
 * copy is needed, its file is filled first and the functions under test then read from that copy.
 * New maps are made from the copy's current contents, while a map that already exists is found in
 * any letter case and left as it is. The last two cases start from userconfig::MakeWorkingCopy,
 * one of them in folders with accented names.
 */
#include "config/VoiceMapFiles.h"

#include "TempDir.h"
#include "config/Error.h"
#include "config/IniFile.h"
#include "config/Propagation.h"
#include "config/StringList.h"
#include "config/UserConfiguration.h"
#include "config/WorkingCopy.h"
#include "config/unitGlobals.h"

#include <algorithm>
#include <gtest/gtest.h>

// A voice names a file on every system the files travel to, so what any of
// them cannot hold as a plain file in the program folder is refused everywhere.
TEST(VoiceMapFilesTest, VoiceNamesThatCannotBeAPlainFileEverywhereAreRefused)
{
    // The valid names include near misses: CONSOLE only begins like a device name, Bot.CON has the
    // device name after the dot, and COM10 and LPT0 lie outside the numbers 1 to 9. A rule that
    // matched prefixes or any part of the name would refuse them.
    const struct
    {
        // A std::string and not a char pointer, because one of the names contains a zero byte and
        // would otherwise end at "Bot".
        std::string voice;
        bool valid;
    } cases[] = {
        {"BotPack.VoiceMaleOne", true},
        {"MultiMesh.SkaarjVoice", true},
        {"My Voice-Pack_2.0", true},
        {"x", true},
        {"Pl\xe4yer.Voice", true},
        {"CONSOLE.Voice", true},
        {"Bot.CON", true},
        {"COM10", true},
        {"LPT0.Voice", true},
        // empty or blank
        {"", false},
        {"   ", false},
        // folders, drives and ".."
        {"sub/Voice", false},
        {"Bot\\Pack", false},
        {"C:Voice", false},
        {"..", false},
        {"../evil", false},
        {"BotPack..VoiceMaleOne", false},
        // control characters and what Windows cannot store
        {"Bot\tPack", false},
        {"Bot\x01Pack", false},
        {std::string("Bot") + '\0' + "Pack", false},
        {"Voice.\x7F", false},
        {"Bot*", false},
        {"Bot?", false},
        {"Bot|Pack", false},
        {"Bot\"Pack", false},
        {"Bot<Pack", false},
        {"Bot>Pack", false},
        // blanks and dots that Windows drops
        {"Voice.", false},
        {"Voice ", false},
        {" Voice", false},
        // device names, whole or before the first dot, any case
        {"CON", false},
        {"nul", false},
        {"Prn.Voice", false},
        {"aux.x.y", false},
        {"NUL .Voice", false},
        {"COM1", false},
        {"com9.Voice", false},
        {"LPT1", false},
        {"lpt9", false},
        {"COM\xB9", false},
        {"CONIN$", false},
        {"conout$.Voice", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voice);
        EXPECT_EQ(IsValidVoiceName(c.voice), c.valid);
        // Both functions run over the same table, so they cannot drift apart and let a voice
        // through whose map name is then refused.
        const std::string mapName = c.voice + ".MAP";
        if (c.valid) {
            EXPECT_NO_THROW(CheckVoiceMapFileName(mapName));
            continue;
        }
        try {
            CheckVoiceMapFileName(mapName);
            // Reached only when nothing was thrown. ADD_FAILURE records the failure and carries
            // on, so the remaining names are still checked.
            ADD_FAILURE() << "map name accepted";
        } catch (const Error& e) {
            // The comparison ends at the first zero byte, so for the name containing one only the
            // text up to "Bot" is compared.
            EXPECT_STREQ(e.what(), ("Invalid custom MAP file name.\n\rFile Name: " + mapName).c_str());
        }
    }
}

// The ending is matched with its letter case, must be the very last part and needs a name in front
// of it. A bare ".MAP" would belong to an empty voice.
TEST(VoiceMapFilesTest, MapNamesMustEndInUpperCaseMap)
{
    EXPECT_NO_THROW(CheckVoiceMapFileName("BotPack.VoiceMaleOne.MAP"));
    for (const char* name : {"BotPack.VoiceMaleOne.map", "BotPack.VoiceMaleOne", "MAP", ".MAP", "x.MAP.bak"})
        EXPECT_THROW(CheckVoiceMapFileName(name), Error) << name;
}

TEST(VoiceMapFilesTest, NoVoiceMapFileIsCreatedForAnInvalidVoice)
{
    TempDir dir;
    WorkingCopy copy(dir.path());
    writeBytes(copy.FileName(), "[DefaultPlayer]\r\nName=Player\r\n[Engine.Input]\r\nF1=Jump\r\n");
    copy.open();
    // The copy is still in its loading state after open(), and ReloadLines() does nothing in that
    // state, so it is ended before the copy is used.
    copy.setLoading(false);
    // The name has to be refused before a file is made, since on Windows NUL stands for a device
    // and not for a file in the folder.
    EXPECT_THROW(CreateMissingVoiceMapFiles(copy, dir.path(), {"NUL"}), Error);
    EXPECT_FALSE(exists(dir.file("NUL.MAP")));
}

// This matters where the file system tells letter case apart: without the check a second map could
// appear beside the player's own lower-case one.
TEST(VoiceMapFilesTest, MapFileInAnotherLetterCaseCountsAsPresent)
{
    TempDir dir;
    WorkingCopy copy(dir.path());
    writeBytes(copy.FileName(), "[DefaultPlayer]\r\nName=Player\r\n[Engine.Input]\r\nF1=speech 0 1 0\r\n");
    copy.open();
    copy.setLoading(false);
    // The contents are not even an ini file, so any attempt to rebuild or rewrite this map would
    // show in the comparison below.
    writeBytes(dir.file("botpack.voicemaleone.map"), "mine");
    CreateMissingVoiceMapFiles(copy, dir.path(), {"BotPack.VoiceMaleOne", "BotPack.VoiceBoss"});
    EXPECT_EQ(readBytes(dir.file("botpack.voicemaleone.map")), "mine");
    const std::vector<std::string> names = namesIn(dir.path());
    // Searches the real directory listing for the exact spelling. Asking whether the path exists
    // would also find the lower-case file on a file system that ignores case.
    EXPECT_EQ(std::count(names.begin(), names.end(), "BotPack.VoiceMaleOne.MAP"), 0);
    EXPECT_TRUE(exists(dir.file("BotPack.VoiceBoss.MAP")));
}

// F1, F3 and F6 are taken with their lines unchanged, including the trailing comment and the
// leading blanks. The commented F2, the admin login in F4 and the game command in F5 are left out,
// and so is the F9 text behind the section header.
TEST(VoiceMapFilesTest, NewVoiceMapTakesOnlyRealBindingsOfEngineInput)
{
    TempDir dir;
    WorkingCopy copy(dir.path());
    writeBytes(copy.FileName(), "[DefaultPlayer]\r\nName=Player\r\n"
                                "[Other]\r\nF1=say elsewhere\r\n"
                                "[Engine.Input] ;F9=Say hello world\r\n"
                                "F1=speech 0 1 0   ;Roger\r\n"
                                "  ;F2=speech 0 1 0   ;old note\r\n"
                                "F3=TeamSay Cover me\r\n"
                                "F4=adminlogin secret\r\n"
                                "F5=Jump\r\n"
                                "  F6=summon unreali.titan\r\n");
    copy.open();
    copy.setLoading(false);
    // The line list is still empty at this point; it has to be filled from the file before new map
    // lines are made from the copy.
    copy.ReloadLines();
    const std::vector<std::string> lines = NewVoiceMapLines(copy).lines();
    // An exact match, so the header must come out bare, without the comment that follows it in the
    // working copy.
    const auto input = std::find(lines.begin(), lines.end(), "[Engine.Input]");
    // Without the header, input + 1 below would step past the end of the vector.
    ASSERT_NE(input, lines.end());
    // Compares everything up to the end of the list, so no blank line or other section may follow
    // the bindings.
    EXPECT_EQ(std::vector<std::string>(input + 1, lines.end()),
              (std::vector<std::string>{"F1=speech 0 1 0   ;Roger", "F3=TeamSay Cover me",
                                        "  F6=summon unreali.titan"}));
}

// A kind's bindings come from the voice map in place of the working copy's;
// a map that cannot be read costs the working copy nothing, and what was
// collected before an error is written all the same.
TEST(VoiceMapFilesTest, AKindsBindingsAreTakenFromTheVoiceMap)
{
    TempDir dir;
    WorkingCopy copy(dir.path());
    writeBytes(copy.FileName(), "[Engine.Input]\r\nF1=summon old.Thing\r\nF2=Jump\r\n");
    copy.open();
    copy.setLoading(false);
    const std::string map = dir.file("Voice.MAP");
    writeBytes(map, "[Engine.Input]\r\nF3=summon new.Thing\r\n");
    // A simple collector that fits only the keys used here: "F3=summon new.Thing" splits into "F3"
    // and the text from position 3. Header lines start with a bracket and are skipped.
    const auto takeSummons = [](const StringList& lines, BindingValues& values) {
        for (const std::string& line : lines) {
            if (line.rfind("F", 0) == 0)
                values.emplace_back(line.substr(0, 2), line.substr(3));
        }
    };

    TakeBindingsFromVoiceMap(copy, map, kSummonKindText, takeSummons);
    // The old summon on F1 is gone, F2 stays because it is no summon, and the map's F3 is added at
    // the end.
    EXPECT_EQ(readBytes(copy.FileName()), "[Engine.Input]\r\nF2=Jump\r\nF3=summon new.Thing\r\n");

    EXPECT_THROW(TakeBindingsFromVoiceMap(copy, dir.file("Missing.MAP"), kSummonKindText, takeSummons),
                 Error);
    // The map is read before anything is removed, so the failure leaves F3 in place.
    EXPECT_EQ(readBytes(copy.FileName()), "[Engine.Input]\r\nF2=Jump\r\nF3=summon new.Thing\r\n");

    EXPECT_THROW(TakeBindingsFromVoiceMap(copy, map, kSummonKindText,
                                          [](const StringList&, BindingValues& values) {
                                              values.emplace_back("F4", "summon first.Thing");
                                              throw Error("Error: stopped");
                                          }),
                 Error);
    // The collector delivered F4 and then threw. The old F3 was still replaced by F4, and the
    // error reached the caller afterwards.
    EXPECT_EQ(readBytes(copy.FileName()), "[Engine.Input]\r\nF2=Jump\r\nF4=summon first.Thing\r\n");

    // With true as the last argument a missing map counts as empty instead of raising. No values
    // are collected, so the summon on F4 is removed and nothing replaces it.
    TakeBindingsFromVoiceMap(copy, dir.file("Missing.MAP"), kSummonKindText, takeSummons, true);
    EXPECT_EQ(readBytes(copy.FileName()), "[Engine.Input]\r\nF2=Jump\r\n") << "a missing map reads as empty";
}

TEST(VoiceMapFilesTest, OpeningAPacksMapFindsItInAnyLetterCaseOrMakesEveryMissingOne)
{
    TempDir dir;
    WorkingCopy copy(dir.path());
    writeBytes(copy.FileName(), "[DefaultPlayer]\r\nName=Player\r\n[Engine.Input]\r\nF1=speech 0 1 0\r\n");
    copy.open();
    copy.setLoading(false);
    const std::vector<std::string> voices = {"BotPack.VoiceMaleOne", "BotPack.VoiceBoss"};

    // The name Mine tells this map apart from one made out of the working copy, which would say
    // Player.
    writeBytes(dir.file("botpack.voicemaleone.map"), "[DefaultPlayer]\r\nName=Mine\r\n");
    OpenedVoiceMap kept = OpenVoiceMapFile(copy, dir.path(), "BotPack.VoiceMaleOne.MAP", voices);
    // The returned name is the spelling found on disk, not the one asked for.
    EXPECT_EQ(kept.fileName, "botpack.voicemaleone.map");
    EXPECT_EQ(kept.ini->ReadString("DefaultPlayer", "Name", ""), "Mine");
    EXPECT_FALSE(exists(dir.file("BotPack.VoiceBoss.MAP"))) << "nothing is made while the map exists";

    OpenedVoiceMap made = OpenVoiceMapFile(copy, dir.path(), "BotPack.VoiceBoss.MAP", voices);
    EXPECT_EQ(made.fileName, "BotPack.VoiceBoss.MAP");
    EXPECT_EQ(made.ini->ReadString("Engine.Input", "F1", ""), "speech 0 1 0");
    // Making the missing map must not touch the one that already exists.
    EXPECT_EQ(readBytes(dir.file("botpack.voicemaleone.map")), "[DefaultPlayer]\r\nName=Mine\r\n");

    EXPECT_THROW(OpenVoiceMapFile(copy, dir.path(), "../Elsewhere.MAP", voices), Error);
    // Refused although BotPack.VoiceBoss.MAP exists by now. The requested name has to end in upper
    // case; only the search on disk ignores letter case.
    EXPECT_THROW(OpenVoiceMapFile(copy, dir.path(), "BotPack.VoiceBoss.map", voices), Error);
}

// The voice map files the load makes hold the player section and the
// program's own bindings of User.ini as loaded: speech, messages and summons,
// but no game command, comment, admin login or line of another section.
TEST(VoiceMapFilesTest, VoiceMapFilesCopyOnlyTheProgramsOwnBindings)
{
    TempDir game;
    TempDir program;
    writeBytes(game.file("User.ini"),
               "[DefaultPlayer]\r\nName=Ann\r\nvoice=BotPack.VoiceFemaleOne\r\n"
               "[Engine.Input]\r\nF1=speech 0 1 0\r\nF2=Jump\r\n;F3=say commented\r\nF4=TeamSay go\r\n"
               "F5=Say hi\r\nF6=summon unreali.titan\r\nF7=adminlogin pw\r\n"
               "[Other]\r\nX=say not a binding\r\n");
    WorkingCopy copy(program.path());
    // The loading state is not ended here as in the tests above, so the maps have to come out
    // right while it lasts.
    userconfig::MakeWorkingCopy(copy, userconfig::ReadUserConfiguration(game.file("User.ini")));
    CreateMissingVoiceMapFiles(copy, program.path(), {"BotPack.VoiceFemaleOne", "BotPack.VoiceMaleTwo"});
    for (const char* name : {"BotPack.VoiceFemaleOne.MAP", "BotPack.VoiceMaleTwo.MAP"}) {
        const std::string map = readBytes(program.file(name));
        // The player section is copied unchanged, so the map for VoiceMaleTwo still names
        // VoiceFemaleOne. Two blank lines separate it from the bindings, although User.ini has
        // none there.
        EXPECT_NE(map.find("[DefaultPlayer]\r\nName=Ann\r\nvoice=BotPack.VoiceFemaleOne\r\n\r\n\r\n[Engine."
                           "Input]\r\n"
                           "F1=speech 0 1 0\r\nF4=TeamSay go\r\nF5=Say hi\r\nF6=summon unreali.titan\r\n"),
                  std::string::npos)
            << name << "\n"
            << map;
        // The search above ignores what follows the match; this check makes sure that neither the
        // admin login nor the [Other] section comes after the last binding.
        EXPECT_TRUE(map.ends_with("\r\nF6=summon unreali.titan\r\n")) << name << "\n" << map;
    }
}

// A program folder outside ASCII ("José"), as an unpacked copy in the
// player's own folder has: the working copy and the voice map files are made,
// found in any letter case and edited there.
TEST(VoiceMapFilesTest, AnAccentedProgramFolderHoldsTheWorkingCopyAndTheVoiceMaps)
{
    const std::vector<AccentedNames> spellings = accentedNames();
    // With an empty list the loop would not run at all and the test would pass without checking
    // anything.
    if (spellings.empty())
        GTEST_SKIP() << whyNoAccentedNames();
    const std::vector<std::string> voices = {"BotPack.VoiceMaleOne", "BotPack.VoiceBoss"};
    // Ends right after the section header, so that a binding line can be appended to it directly.
    const std::string player = "[DefaultPlayer]\r\nName=Ann\r\nvoice=BotPack.VoiceBoss\r\n[Engine.Input]\r\n";
    for (const AccentedNames& names : spellings) {
        SCOPED_TRACE(names.spelling);
        TempDir dir;
        // The trailing slash is needed, because file names are added straight to this string
        // below.
        const std::string program = dir.file(names.jose + "/" + names.spass + "/");
        makeFolders(program);
        WorkingCopy copy(program);
        userconfig::MakeWorkingCopy(copy, player + "F1=speech 0 1 0\r\n");
        copy.setLoading(false);
        EXPECT_EQ(readBytes(program + "tempUser.ini"), player + "F1=speech 0 1 0\r\n");
        copy.ReplaceBindingsOfKind(kSpeechKindText, {{"F2", "speech 0 2 0"}});
        EXPECT_EQ(readBytes(program + "tempUser.ini"), player + "F2=speech 0 2 0\r\n");

        writeBytes(program + "botpack.voicemaleone.map", "[DefaultPlayer]\r\nName=Mine\r\n");
        CreateMissingVoiceMapFiles(copy, program, voices);
        // The map is made after the edit, so it carries F2 and shows that the current working copy
        // is its source.
        EXPECT_NE(readBytes(program + "BotPack.VoiceBoss.MAP").find("F2=speech 0 2 0\r\n"),
                  std::string::npos);
        // The result follows the order of voices, and each path has the spelling found on disk.
        EXPECT_EQ(ExistingVoiceMapFiles(program, voices),
                  (std::vector<std::string>{program + "botpack.voicemaleone.map",
                                            program + "BotPack.VoiceBoss.MAP"}));

        OpenedVoiceMap opened = OpenVoiceMapFile(copy, program, "BotPack.VoiceMaleOne.MAP", voices);
        EXPECT_EQ(opened.fileName, "botpack.voicemaleone.map");
        // The change reaches the existing file at once, under its own spelling and without a
        // separate save.
        opened.ini->WriteString("DefaultPlayer", "Name", "Ann");
        EXPECT_EQ(readBytes(program + "botpack.voicemaleone.map"), "[DefaultPlayer]\r\nName=Ann\r\n");
        // The complete listing shows that no second spelling of a map and no temporary file is
        // left behind.
        EXPECT_EQ(namesIn(program), (std::vector<std::string>{"BotPack.VoiceBoss.MAP",
                                                              "botpack.voicemaleone.map", "tempUser.ini"}));
    }
}
