/*
 * Reads and writes the player's name, team, voice and two game options as INI entries, with a
 * fixed fallback for each value read. Writes go through IniFile, but choosing a voice may first
 * add the player section through the working copy's line list, which must be saved and read again
 * before the INI view can use it.
 */
#include "config/PlayerInfo.h"

#include "config/IniFile.h"
#include "config/IniSyntax.h"
#include "config/Text.h"
#include "config/WorkingCopy.h"

#include <climits>

namespace playerinfo {

std::string ReadPlayerName(const IniFile& file)
{
    return file.ReadString(kDefaultPlayerSection, "Name", "");
}

int ReadTeamIndex(const IniFile& workingCopy)
{
    long long team = 0;
    const std::string value = workingCopy.ReadString(kDefaultPlayerSection, "team", "");
    // The range is checked on the wider type, before the cast could change the number.
    if (!text::parseDecimal(value, team) || team < INT_MIN || team > INT_MAX)
        return 0;
    return static_cast<int>(team);
}

int ReadTeamSelection(const IniFile& workingCopy)
{
    const int team = workingCopy.ReadInteger(kDefaultPlayerSection, "team", -1);
    // The 255 that WritePlayerInfo stores for no team comes back as -1 here, but as 255 from
    // ReadTeamIndex.
    return team >= 0 && team <= 4 ? team : -1;
}

int FindVoicePackIndex(const IniFile& workingCopy, const std::vector<std::string>& voices)
{
    const std::string voice = workingCopy.ReadString(kDefaultPlayerSection, "voice", "");
    for (size_t i = 0; i < voices.size(); ++i) {
        if (voices[i] == voice)
            return static_cast<int>(i);
    }
    return -1;
}

void WritePlayerInfo(IniFile& workingCopy, IniFile* voiceMap, const std::string& name, int team)
{
    workingCopy.WriteStrings(kDefaultPlayerSection,
                             {{"Name", name}, {"team", std::to_string(team >= 0 ? team : 255)}});
    if (voiceMap)
        voiceMap->WriteString(kDefaultPlayerSection, "Name", name);
}

void WriteVoiceSelection(WorkingCopy& workingCopy, const std::string& voice, const std::string& name)
{
    IniFile& ini = *workingCopy.iniFile();
    if (!ini.SectionExists(kDefaultPlayerSection)) {
        // Both lines must reach the disk before UpdateFile, or the INI view would not find the new
        // section. A section that already exists keeps its name entry.
        workingCopy.lines().insert(0, "[DefaultPlayer]");
        workingCopy.lines().insert(1, " ");
        workingCopy.SaveLines();
        ini.UpdateFile();
        ini.WriteString(kDefaultPlayerSection, "Name", name);
    }
    ini.WriteString(kDefaultPlayerSection, "voice", voice);
}

GameOptions ReadGameOptions(const IniFile& workingCopy)
{
    GameOptions options;
    options.bossSkin =
        text::equalsIgnoreCase(workingCopy.ReadString("Botpack.Ladder", "HasBeatenGame", "FALSE"), "TRUE");
    // The key states the opposite of the option, so it is inverted here and in
    // WriteAutoWeaponSwitching; a missing key leaves switching on.
    options.autoWeaponSwitching = !text::equalsIgnoreCase(
        workingCopy.ReadString("Engine.PlayerPawn", "bNeverAutoSwitch", "FALSE"), "TRUE");
    return options;
}

void WriteBossSkin(IniFile& workingCopy, bool allowed)
{
    workingCopy.WriteString("Botpack.Ladder", "HasBeatenGame", allowed ? "True" : "False");
}

void WriteAutoWeaponSwitching(IniFile& workingCopy, bool on)
{
    workingCopy.WriteString("Engine.PlayerPawn", "bNeverAutoSwitch", on ? "False" : "True");
}

} // namespace playerinfo
