#include "config/PlayerInfo.h"

#include "config/IniFile.h"
#include "config/Text.h"
#include "config/WorkingCopy.h"

#include <climits>

namespace playerinfo {

namespace {

const std::string kDefaultPlayer = "DefaultPlayer";

} // namespace

std::string ReadPlayerName(const IniFile& file)
{
    return file.ReadString(kDefaultPlayer, "Name", "");
}

int ReadTeamIndex(const IniFile& workingCopy)
{
    long long team = 0;
    const std::string value = workingCopy.ReadString(kDefaultPlayer, "team", "");
    if (!text::parseDecimal(value, team) || team < INT_MIN || team > INT_MAX)
        return 0;
    return static_cast<int>(team);
}

int ReadTeamSelection(const IniFile& workingCopy)
{
    const int team = workingCopy.ReadInteger(kDefaultPlayer, "team", -1);
    return team >= 0 && team <= 4 ? team : -1;
}

int FindVoicePackIndex(const IniFile& workingCopy, const std::vector<std::string>& voices)
{
    const std::string voice = workingCopy.ReadString(kDefaultPlayer, "voice", "");
    for (size_t i = 0; i < voices.size(); ++i) {
        if (voices[i] == voice)
            return static_cast<int>(i);
    }
    return -1;
}

void WritePlayerInfo(IniFile& workingCopy, IniFile* voiceMap, const std::string& name, int team)
{
    workingCopy.WriteStrings(kDefaultPlayer,
                             {{"Name", name}, {"team", std::to_string(team >= 0 ? team : 255)}});
    if (voiceMap)
        voiceMap->WriteString(kDefaultPlayer, "Name", name);
}

void WriteVoiceSelection(WorkingCopy& workingCopy, const std::string& voice, const std::string& name)
{
    IniFile& ini = *workingCopy.iniFile();
    if (!ini.SectionExists(kDefaultPlayer)) {
        workingCopy.lines().insert(0, "[DefaultPlayer]");
        workingCopy.lines().insert(1, " ");
        workingCopy.SaveLines();
        ini.UpdateFile();
        ini.WriteString(kDefaultPlayer, "Name", name);
    }
    ini.WriteString(kDefaultPlayer, "voice", voice);
}

GameOptions ReadGameOptions(const IniFile& workingCopy)
{
    GameOptions options;
    options.bossSkin =
        text::equalsIgnoreCase(workingCopy.ReadString("Botpack.Ladder", "HasBeatenGame", "FALSE"), "TRUE");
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
