#pragma once

#include <string>
#include <string_view>
#include <vector>

class IniFile;
class WorkingCopy;

// The player information and game options kept in the user configuration
// file: [DefaultPlayer] Name, team and voice, [Botpack.Ladder]
// HasBeatenGame and [Engine.PlayerPawn] bNeverAutoSwitch.
namespace playerinfo {

// The voice a file that names none, or a voice control file with a voice no
// file can be named after, gets.
inline constexpr std::string_view kDefaultVoice = "BotPack.VoiceMaleOne";

// The [DefaultPlayer] Name of a working copy or a voice map file.
std::string ReadPlayerName(const IniFile& file);
// The team number as written; 0 for a value that is no decimal number or
// does not fit an int.
int ReadTeamIndex(const IniFile& workingCopy);
// The team drop-down's entry: 0 to 4, or -1 for any other value.
int ReadTeamSelection(const IniFile& workingCopy);
// The position in voices of the working copy's [DefaultPlayer] voice
// (letter case counts), or -1.
int FindVoicePackIndex(const IniFile& workingCopy, const std::vector<std::string>& voices);

// Name and team (255 for none, a team index below 0) into the working copy
// in one rewrite, and the name into the voice map file when there is one.
void WritePlayerInfo(IniFile& workingCopy, IniFile* voiceMap, const std::string& name, int team);
// The voice pack's voice into the working copy's [DefaultPlayer]; a working
// copy without that section first gets one at its top, with the name.
void WriteVoiceSelection(WorkingCopy& workingCopy, const std::string& voice, const std::string& name);

struct GameOptions
{
    bool bossSkin = false;           // [Botpack.Ladder] HasBeatenGame
    bool autoWeaponSwitching = true; // not [Engine.PlayerPawn] bNeverAutoSwitch
};
GameOptions ReadGameOptions(const IniFile& workingCopy);
void WriteBossSkin(IniFile& workingCopy, bool allowed);
void WriteAutoWeaponSwitching(IniFile& workingCopy, bool on);

} // namespace playerinfo
