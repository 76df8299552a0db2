// What syncing a replaced file to the disk costs (fileio::Durability): the
// player's User.ini and its backup are always synced; this measures whether
// Tessavox's own files, rewritten on every edit, could be too.

#include "BenchSupport.h"
#include "config/FileIo.h"

namespace {

// range(0): 0 the sample User.ini (about 13 KB), 1 the voice map file of a
// player with 40 speech bindings. range(1): 0 Durability::Fast, 1 Durability::Synced.
void ReplaceFile(benchmark::State& state)
{
    BenchFolder folder;
    const std::string& user = sampleUserIni();
    const std::string content = state.range(0) == 0 ? user : voiceMapFrom(userIniWithBindings(40));
    const std::string path = folder.file(state.range(0) == 0 ? "User.ini" : "BotPack.VoiceMaleOne.MAP");
    const fileio::Durability durability =
        state.range(1) == 0 ? fileio::Durability::Fast : fileio::Durability::Synced;
    writeBytes(path, content);
    for (auto _ : state)
        fileio::replaceFile(path, content, "Unable to write to " + path, fileio::Access::Default, durability);
    state.counters["bytes"] = static_cast<double>(content.size());
    state.SetLabel(std::string(state.range(0) == 0 ? "User.ini" : "voice map") +
                   (state.range(1) == 0 ? ", fast" : ", synced"));
}

} // namespace

BENCHMARK(ReplaceFile)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond)->UseRealTime();
