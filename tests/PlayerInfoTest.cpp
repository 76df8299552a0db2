/*
 * Checks how the player's name, team, voice and two game options are read from ini files and
 * written to them. Each test puts a small file into a temporary folder, opens it as an IniFile or
 * through a WorkingCopy, and runs the playerinfo functions on it. What was written is then read
 * back by section and key, and in the last test also from the raw bytes.
 */
#include "config/PlayerInfo.h"

#include "TempDir.h"
#include "config/IniFile.h"
#include "config/WorkingCopy.h"

#include <gtest/gtest.h>

TEST(PlayerInfoTest, NameTeamAndVoiceAsTheFileHasThem)
{
    TempDir dir;
    // The two readers part on values that are no team. For 255 the index stays 255 while the
    // selection is -1; text, an empty value and a number too large for an int give index 0 but
    // selection -1, so the selection does not mistake them for team 0.
    const struct
    {
        const char* team;
        int index;     // ReadTeamIndex
        int selection; // ReadTeamSelection
    } cases[] = {
        {"2", 2, 2}, {"255", 255, -1}, {"-1", -1, -1}, {"blue", 0, -1}, {"99999999999", 0, -1}, {"", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.team);
        writeBytes(dir.file("User.ini"), std::string("[DefaultPlayer]\r\nName=Ann\r\nteam=") + c.team +
                                             "\r\nvoice=BotPack.VoiceFemaleOne\r\n");
        const IniFile ini(dir.file("User.ini"));
        EXPECT_EQ(playerinfo::ReadTeamIndex(ini), c.index);
        EXPECT_EQ(playerinfo::ReadTeamSelection(ini), c.selection);
        EXPECT_EQ(playerinfo::ReadPlayerName(ini), "Ann");
        // The result is the position in the list counted from 0, here 1 for the second name, and
        // -1 when no entry matches.
        EXPECT_EQ(playerinfo::FindVoicePackIndex(ini, {"BotPack.VoiceMaleOne", "BotPack.VoiceFemaleOne"}), 1);
        EXPECT_EQ(playerinfo::FindVoicePackIndex(ini, {"botpack.voicefemaleone"}), -1)
            << "letter case counts";
    }
}

TEST(PlayerInfoTest, WritesGoWhereTheGameReadsThem)
{
    TempDir dir;
    writeBytes(dir.file("User.ini"), "[DefaultPlayer]\r\nName=Ann\r\nteam=1\r\n");
    writeBytes(dir.file("voice.MAP"), "[DefaultPlayer]\r\nName=Ann\r\n");
    IniFile ini(dir.file("User.ini"));
    IniFile map(dir.file("voice.MAP"));

    // The selection -1 is stored as 255, which ReadTeamSelection turns back into -1.
    playerinfo::WritePlayerInfo(ini, &map, "Bob", -1);
    EXPECT_EQ(ini.ReadString("DefaultPlayer", "Name", ""), "Bob");
    EXPECT_EQ(ini.ReadString("DefaultPlayer", "team", ""), "255") << "no team";
    EXPECT_EQ(map.ReadString("DefaultPlayer", "Name", ""), "Bob");
    // The map may be null, and then the ini file alone is written.
    playerinfo::WritePlayerInfo(ini, nullptr, "Cy", 3);
    EXPECT_EQ(ini.ReadString("DefaultPlayer", "team", ""), "3");

    // The file has neither option yet, so these two checks pin the defaults.
    EXPECT_FALSE(playerinfo::ReadGameOptions(ini).bossSkin);
    EXPECT_TRUE(playerinfo::ReadGameOptions(ini).autoWeaponSwitching);
    playerinfo::WriteBossSkin(ini, true);
    // The stored key has the opposite sense: switching turned off is written as
    // bNeverAutoSwitch=True, and the reader turns it round again.
    playerinfo::WriteAutoWeaponSwitching(ini, false);
    EXPECT_EQ(ini.ReadString("Botpack.Ladder", "HasBeatenGame", ""), "True");
    EXPECT_EQ(ini.ReadString("Engine.PlayerPawn", "bNeverAutoSwitch", ""), "True");
    EXPECT_TRUE(playerinfo::ReadGameOptions(ini).bossSkin);
    EXPECT_FALSE(playerinfo::ReadGameOptions(ini).autoWeaponSwitching);
}

// A working copy without [DefaultPlayer] gets the section at its top, with
// the name, before the voice is written.
TEST(PlayerInfoTest, TheVoiceSelectionMakesTheSectionWhenItIsMissing)
{
    TempDir dir;
    WorkingCopy copy(dir.path());
    writeBytes(copy.FileName(), "[Engine.Input]\r\nF1=Jump\r\n");
    // The line list is given the file's text before open(), so that both start out the same.
    copy.lines().setText(readBytes(copy.FileName()));
    copy.open();
    playerinfo::WriteVoiceSelection(copy, "BotPack.VoiceBoss", "Ann");
    const IniFile& ini = *copy.iniFile();
    EXPECT_EQ(ini.ReadString("DefaultPlayer", "voice", ""), "BotPack.VoiceBoss");
    EXPECT_EQ(ini.ReadString("DefaultPlayer", "Name", ""), "Ann");
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means the file starts with this section.
    EXPECT_EQ(readBytes(copy.FileName()).rfind("[DefaultPlayer]\r\n", 0), 0U);
    EXPECT_EQ(ini.ReadString("Engine.Input", "F1", ""), "Jump");
}
