// The file work of a voice pack switch after start-up, against one raw read
// and write of the file it changes.

#include "BenchSupport.h"
#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/SpeechBindings.h"
#include "config/StringList.h"
#include "config/VoiceMapFiles.h"
#include "config/WorkingCopy.h"
#include "config/unitGlobals.h"

namespace {

const std::string kInputSection = "Engine.Input";
const std::string kDefaultPlayer = "DefaultPlayer";

// What the switch does on disk, step by step as the main window runs it:
// open the pack's voice map file and show its player name, select the voice,
// replace the working copy's speech bindings by the map's, and write name and
// team. The pages and panels are left out.
void switchFiles(WorkingCopy& workingCopy, const std::string& programDirectory, const std::string& voice)
{
    const std::string mapName = voice + ".MAP";
    CheckVoiceMapFileName(mapName);
    const std::string mapPath =
        programDirectory + fileio::findFileIgnoringCase(programDirectory, mapName).value();
    IniFile voiceMap(mapPath);
    const std::string name = voiceMap.ReadString(kDefaultPlayer, "Name", "");

    IniFile& ini = *workingCopy.iniFile();
    benchmark::DoNotOptimize(ini.SectionExists(kDefaultPlayer));
    ini.WriteString(kDefaultPlayer, "voice", voice);

    StringList lines;
    lines.LoadFromFile(mapPath);
    std::vector<std::pair<std::string, std::string>> values;
    ForEachSpeechBinding(lines, [&](const SpeechBinding& binding) {
        values.emplace_back(binding.key, VoiceMapBindingValue(binding));
    });
    workingCopy.ReplaceBindingsOfKind(kSpeechKindText, values);

    ini.WriteStrings(kDefaultPlayer, {{"Name", name}, {"team", "255"}});
    voiceMap.WriteString(kDefaultPlayer, "Name", name);
    workingCopy.ReloadLines();
}

// A 5,000-line working copy; the two packs' voice map files hold the given
// number of speech bindings each, and the switch goes back and forth.
void SwitchVoicePack(benchmark::State& state)
{
    BenchFolder folder;
    const size_t bindings = static_cast<size_t>(state.range(0));
    const std::string map = voiceMapFrom(userIniWithBindings(bindings));
    const std::string voices[] = {"BotPack.VoiceMaleOne", "BotPack.VoiceFemaleOne"};
    for (const std::string& voice : voices)
        writeBytes(folder.file(voice + ".MAP"), map);
    WorkingCopy workingCopy(folder.path());
    writeBytes(workingCopy.FileName(), userIniWithLines(5000));
    workingCopy.open();
    workingCopy.setLoading(false);
    workingCopy.ReloadLines();

    std::string buffer;
    int n = 0;
    runAgainstBaseline(
        state, [&] { rawReadWrite(workingCopy.FileName(), buffer); },
        [&] { switchFiles(workingCopy, folder.path(), voices[n++ & 1]); });
}

} // namespace

BENCHMARK(SwitchVoicePack)->Arg(10)->Arg(50)->Arg(200)->UseManualTime();
