// One keyed write on a large user configuration file, against a raw read and
// write of the same file; the scan that goes before a bind, against a raw read.

#include "BenchSupport.h"
#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/unitGlobals.h"

namespace {

// A key early in [Engine.Input] whose value changes on every call.
void WriteStringExistingKey(benchmark::State& state)
{
    BenchFolder folder;
    const std::string path = folder.file("User.ini");
    writeBytes(path, userIniWithLines(static_cast<size_t>(state.range(0))));
    IniFile ini(path);
    std::string buffer;
    int n = 0;
    runAgainstBaseline(
        state, [&] { rawReadWrite(path, buffer); },
        [&] { ini.WriteString("Engine.Input", "F10", (n++ & 1) ? "speech 0 1 0   ;Acknowledged" : "Jump"); });
}

// A key the section lacks: it goes after the section's last key line. The
// file is put back every 100 writes so that it keeps its size.
void WriteStringNewKey(benchmark::State& state)
{
    BenchFolder folder;
    const std::string path = folder.file("User.ini");
    const std::string original = userIniWithLines(static_cast<size_t>(state.range(0)));
    IniFile ini(path);
    std::string buffer;
    int n = 0;
    runAgainstBaseline(
        state, [&] { rawReadWrite(path, buffer); },
        [&] { ini.WriteString("Engine.Input", "New" + std::to_string(n++), "speech 0 1 0   ;Acknowledged"); },
        [&] {
            if (n % 100 == 0)
                writeBytes(path, original);
        });
}

// The scan for other keys bound to a speech command when no key is (a bind to
// a phrase that had no key yet), against a raw read of the same file.
void RemoveOtherKeysNoMatch(benchmark::State& state)
{
    BenchFolder folder;
    const std::string path = folder.file("User.ini");
    writeBytes(path,
               state.range(0) == 0 ? sampleUserIni() : userIniWithLines(static_cast<size_t>(state.range(0))));
    IniFile ini(path);
    std::string buffer;
    runAgainstBaseline(
        state,
        [&] {
            fileio::readFile(path, buffer);
            benchmark::DoNotOptimize(buffer.data());
        },
        [&] { RemoveOtherKeysBoundWithSameMapping(ini, "F10", "speech 0 1 0"); });
}

} // namespace

BENCHMARK(RemoveOtherKeysNoMatch)->Arg(0)->Arg(5000)->Arg(10000)->UseManualTime();
BENCHMARK(WriteStringExistingKey)->Arg(5000)->Arg(10000)->UseManualTime();
BENCHMARK(WriteStringNewKey)->Arg(5000)->Arg(10000)->UseManualTime();
