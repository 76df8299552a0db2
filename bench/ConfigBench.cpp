/*
 * Times IniFile reads and edits on a copy of the sample User.ini, with a raw read and a raw read
 * and write as yardsticks. The benchmarks share the one file behind sample(), made on first use
 * and deleted at exit. Those that change its content put the original bytes back when their loop
 * ends, so the next one starts from the same file.
 */
#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/StringList.h"
#include "config/unitGlobals.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A private copy of the sample User.ini (610 lines) in a fresh folder.
class SampleFile
{
public:
    SampleFile()
    {
        // The process id keeps two runs at the same time out of each other's folder.
        m_dir = fs::temp_directory_path() / ("tessavox-bench-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_path = (m_dir / "User.ini").string();
        std::ifstream in(std::string(TESSAVOX_TESTDATA_DIR) + "/User-469-default.ini", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        m_original = s.str();
        reset();
    }
    ~SampleFile() { fs::remove_all(m_dir); }
    // Changes the file but not the object, so it can be const and be called through the const
    // reference sample() returns.
    void reset() const { std::ofstream(m_path, std::ios::binary | std::ios::trunc) << m_original; }
    const std::string& path() const { return m_path; }

private:
    fs::path m_dir;
    std::string m_path;
    std::string m_original;
};

const SampleFile& sample()
{
    static SampleFile file;
    return file;
}

void RawRead(benchmark::State& state)
{
    std::string contents;
    for (auto _ : state) {
        fileio::readFile(sample().path(), contents);
        benchmark::DoNotOptimize(contents.data());
    }
}

void RawReadWrite(benchmark::State& state)
{
    // Declared outside the loop so that later reads can reuse its memory.
    std::string contents;
    for (auto _ : state) {
        fileio::readFile(sample().path(), contents);
        std::FILE* f = std::fopen(sample().path().c_str(), "wb");
        std::fwrite(contents.data(), 1, contents.size(), f);
        std::fclose(f);
    }
}

void ReadStringLastSection(benchmark::State& state)
{
    IniFile ini(sample().path());
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.ReadString("Botpack.FontInfo", "HugeFontSize", ""));
}

void ReadStringInput(benchmark::State& state)
{
    IniFile ini(sample().path());
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.ReadString("Engine.Input", "F10", ""));
}

// The View INI page's extract: every binding of the largest section, into a
// list that holds no entry yet.
void ReadSectionValuesInput(benchmark::State& state)
{
    IniFile ini(sample().path());
    for (auto _ : state) {
        StringList entries;
        ini.ReadSectionValues("Engine.Input", entries);
        benchmark::DoNotOptimize(entries.count());
    }
}

void WriteStringInput(benchmark::State& state)
{
    IniFile ini(sample().path());
    int n = 0;
    // The value alternates, Jump first and then the speech command, so from the second write on
    // each call really changes the line.
    for (auto _ : state)
        ini.WriteString("Engine.Input", "F10", (n++ & 1) ? "speech 0 1 0   ;Acknowledged" : "Jump");
    sample().reset();
}

void RemoveOtherKeys(benchmark::State& state)
{
    IniFile ini(sample().path());
    ini.WriteString("Engine.Input", "F10", "speech 0 1 0   ;Acknowledged");
    for (auto _ : state) {
        // The previous call unbound F11, so it is bound again here, off the clock; F10 is the key
        // whose binding stays.
        state.PauseTiming();
        ini.WriteString("Engine.Input", "F11", "speech 0 1 0   ;Acknowledged");
        state.ResumeTiming();
        RemoveOtherKeysBoundWithSameMapping(ini, "F10", "speech 0 1 0");
    }
    sample().reset();
}

// The scan alone, when no other key carries the mapping.
void RemoveOtherKeysNoMatch(benchmark::State& state)
{
    IniFile ini(sample().path());
    // With nothing to remove, no binding has to be restored between calls.
    for (auto _ : state)
        RemoveOtherKeysBoundWithSameMapping(ini, "F10", "speech 0 1 0");
}

} // namespace

// Run in this order by default, the raw yardsticks first.
BENCHMARK(RawRead);
BENCHMARK(RawReadWrite);
BENCHMARK(ReadStringLastSection);
BENCHMARK(ReadStringInput);
BENCHMARK(ReadSectionValuesInput);
BENCHMARK(WriteStringInput);
BENCHMARK(RemoveOtherKeys);
BENCHMARK(RemoveOtherKeysNoMatch);

BENCHMARK_MAIN();
