// A CTF binding made on a phrase panel and propagated to every voice map
// file, against a raw read and write of the files it changes.

#include "BenchSupport.h"
#include "config/IniFile.h"
#include "config/Propagation.h"
#include "config/unitGlobals.h"

namespace {

const std::string kInputSection = "Engine.Input";
// The first acknowledge phrase as its panel writes it; the maps bind it to F1.
const std::string kCommand = "speech 0 0 0";
const std::string kMapping = "speech 0 0 0   ;Roger";

// A program folder holding one voice map file per voice, each made by the
// program from a working copy with 40 speech bindings.
struct VoiceMaps
{
    explicit VoiceMaps(std::vector<std::string> voiceNames) : voices(std::move(voiceNames))
    {
        workingCopy = userIniWithBindings(40);
        const std::string map = voiceMapFrom(workingCopy);
        for (const std::string& voice : voices) {
            paths.push_back(folder.file(voice + ".MAP"));
            writeBytes(paths.back(), map);
        }
    }

    void rawReadWriteAll()
    {
        for (const std::string& path : paths)
            rawReadWrite(path, buffer);
    }

    BenchFolder folder;
    std::vector<std::string> voices;
    std::vector<std::string> paths;
    std::string workingCopy;
    std::string buffer;
};

std::vector<std::string> customVoices(size_t count)
{
    std::vector<std::string> voices;
    for (size_t i = 0; i < count; ++i)
        voices.push_back("Custom.Voice" + std::to_string(1000 + i));
    return voices;
}

// The key moves between two keys, so that every call unbinds the other one
// in each file and binds the new one.
void propagate(const VoiceMaps& maps, int n)
{
    PropagateBinding(ExistingVoiceMapFiles(maps.folder.path(), maps.voices), n & 1 ? "Joy8" : "Joy9",
                     kMapping);
}

// The propagation alone, to the eight standard voice map files.
void PropagateToStandardPacks(benchmark::State& state)
{
    VoiceMaps maps(standardVoices());
    int n = 0;
    runAgainstBaseline(
        state, [&] { maps.rawReadWriteAll(); }, [&] { propagate(maps, n++); });
}

// Everything the bind does on disk: the working copy and the current voice
// map file unbind the phrase's other keys and take the binding, then the
// propagation. The baseline reads and writes the nine files once.
void BindWithPropagationToStandardPacks(benchmark::State& state)
{
    VoiceMaps maps(standardVoices());
    const std::string workingCopyPath = maps.folder.file("tempUser.ini");
    writeBytes(workingCopyPath, maps.workingCopy);
    IniFile workingCopy(workingCopyPath);
    IniFile voiceMap(maps.paths.front());
    int n = 0;
    runAgainstBaseline(
        state,
        [&] {
            rawReadWrite(workingCopyPath, maps.buffer);
            maps.rawReadWriteAll();
        },
        [&] {
            const std::string key = n & 1 ? "Joy8" : "Joy9";
            RemoveOtherKeysBoundWithSameMapping(workingCopy, key, kCommand);
            RemoveOtherKeysBoundWithSameMapping(voiceMap, key, kCommand);
            workingCopy.WriteString(kInputSection, key, kMapping);
            voiceMap.WriteString(kInputSection, key, kMapping);
            propagate(maps, n++);
        });
}

// Many custom voice packs: the cost should grow with the number of files.
void PropagateToManyPacks(benchmark::State& state)
{
    VoiceMaps maps(customVoices(static_cast<size_t>(state.range(0))));
    int n = 0;
    runAgainstBaseline(
        state, [&] { maps.rawReadWriteAll(); }, [&] { propagate(maps, n++); });
    state.counters["per_file"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(PropagateToStandardPacks)->UseManualTime();
BENCHMARK(BindWithPropagationToStandardPacks)->UseManualTime();
BENCHMARK(PropagateToManyPacks)->Arg(25)->Arg(50)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
