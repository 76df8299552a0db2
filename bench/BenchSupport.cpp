/*
 * Builds the throwaway files the benchmarks work on and times an operation against a baseline. The
 * User.ini variants start from one sample and grow either by splicing lines into its text or by
 * writing bindings through IniFile to a file in a BenchFolder. They are handed back as bytes, so
 * the folder behind them is already gone when the caller gets them. A failed whole-file read or
 * write throws std::runtime_error, which stops a benchmark from timing missing data.
 */
#include "BenchSupport.h"

#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/SpeechBindings.h"
#include "config/StringList.h"
#include "config/VoiceMapFiles.h"
#include "config/WorkingCopy.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

BenchFolder::BenchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "tessavox-bench-XXXXXX").string();
    // mkdtemp puts the unique name into the pattern's own characters, so the string must be
    // writable and holds the real path afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern + "/";
}

BenchFolder::~BenchFolder()
{
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_path, ec);
}

std::string readBytes(const std::string& path)
{
    std::string bytes;
    if (!fileio::readFile(path, bytes))
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // The result of fclose counts too, because buffered bytes may reach the file only then.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
        throw std::runtime_error("cannot write " + path);
}

const std::string& sampleUserIni()
{
    // Read on the first call only; if that read throws, the next call tries again.
    static const std::string bytes = readBytes(std::string(TESSAVOX_TESTDATA_DIR) + "/User-469-default.ini");
    return bytes;
}

namespace {

size_t lineCount(const std::string& bytes)
{
    size_t count = 0;
    for (char c : bytes)
        count += c == '\n';
    return count;
}

// The sample with `extra` (whole lines) at the end of [Engine.Input].
std::string sampleWithInputLines(const std::string& extra)
{
    const std::string& sample = sampleUserIni();
    // The + 2 steps over the line break onto the bracket of the next header, so the new lines come
    // last in [Engine.Input] and that header still starts a line. This needs CRLF line ends and a
    // section after [Engine.Input].
    const size_t nextSection = sample.find("\r\n[", sample.find("[Engine.Input]")) + 2;
    return sample.substr(0, nextSection) + extra + sample.substr(nextSection);
}

// Generic bindings from number `first` on until the file has `lines` lines.
std::string genericLines(size_t first, size_t lines)
{
    std::string extra;
    // Adds lines - first lines, or none when first has already reached lines: 610 and 5000 give
    // 4390, Extra00000 to Extra04389.
    for (size_t i = first; i < lines; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "Extra%05zu=Button bFire | Fire\r\n", i - first);
        extra += line;
    }
    return extra;
}

} // namespace

std::string userIniWithLines(size_t lines)
{
    return sampleWithInputLines(genericLines(lineCount(sampleUserIni()), lines));
}

std::string userIniWithMessages(size_t lines, size_t messageBindings)
{
    std::string extra;
    for (size_t i = 0; i < messageBindings; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "Unknown%04zu=%s Message number %zu\r\n", i,
                      i % 2 ? "TeamSay" : "Say", i);
        extra += line;
    }
    // The messages count as lines already there, so they replace generic ones instead of adding to
    // the total.
    return sampleWithInputLines(extra + genericLines(lineCount(sampleUserIni()) + messageBindings, lines));
}

std::string userIniWithBindings(size_t speechBindings)
{
    static const char* const keys[] = {
        "F1",       "F2",      "F3",      "F4",      "F5",      "F6",      "F7",      "F8",      "F9",
        "F10",      "F11",     "F12",     "NumPad0", "NumPad1", "NumPad2", "NumPad3", "NumPad4", "NumPad5",
        "NumPad6",  "NumPad7", "NumPad8", "NumPad9", "Insert",  "Home",    "PageUp",  "Delete",  "End",
        "PageDown", "Z",       "X",       "C",       "V",       "B",       "N",       "M",       "G",
        "H",        "J",       "K",       "L",       "U",       "I",       "O",       "P",       "Y",
        "T",        "R",       "Joy1",    "Joy2",    "Joy3",    "Joy4",    "Joy5",    "Joy6",    "Joy7",
    };
    constexpr size_t keyCount = sizeof keys / sizeof *keys;
    const int groups[] = {0, 1, 2, 4};
    BenchFolder folder;
    const std::string path = folder.file("User.ini");
    writeBytes(path, sampleUserIni());
    IniFile ini(path);
    // The index alone picks everything, so equal counts give equal files. For i = 7 the key is F8,
    // the group 4, the phrase 1 and the dance 1, written as "speech 4 1 0". Past the table the
    // keys become Unknown54 and so on, which keeps them distinct.
    for (size_t i = 0; i < speechBindings; ++i) {
        const std::string key = i < keyCount ? std::string(keys[i]) : "Unknown" + std::to_string(i);
        const int group = groups[i % 4];
        const int phrase = static_cast<int>(i / 4) % 17;
        const int dance = static_cast<int>(i % 5) - 1;
        const std::string value =
            group == 2
                ? OrdersBindingValue(group, phrase, -1, dance, "Defend the base")
                : PhraseBindingValue("speech " + std::to_string(group) + " " + std::to_string(phrase) + " 0",
                                     dance, "Phrase " + std::to_string(i));
        ini.WriteString("Engine.Input", key, value);
    }
    // Q and E are not in the key table, so these two messages overwrite none of the speech
    // bindings.
    ini.WriteString("Engine.Input", "Q", "TeamSay Cover me, I have the flag!");
    ini.WriteString("Engine.Input", "E", "Say Good game, everyone");
    return readBytes(path);
}

std::string voiceMapFrom(const std::string& userIni)
{
    BenchFolder folder;
    WorkingCopy workingCopy(folder.path());
    // The text has to be in the working copy's file before open and ReloadLines, since the map is
    // built from what they load.
    writeBytes(workingCopy.FileName(), userIni);
    workingCopy.open();
    workingCopy.setLoading(false);
    workingCopy.ReloadLines();
    return NewVoiceMapLines(workingCopy).text();
}

const std::vector<std::string>& standardVoices()
{
    static const std::vector<std::string> voices = {
        "BotPack.VoiceMaleOne",  "BotPack.VoiceFemaleOne", "BotPack.VoiceMaleTwo", "BotPack.VoiceFemaleTwo",
        "MultiMesh.SkaarjVoice", "BotPack.VoiceBoss",      "MultiMesh.NaliVoice",  "MultiMesh.CowVoice",
    };
    return voices;
}

void rawReadWrite(const std::string& path, std::string& buffer)
{
    if (!fileio::readFile(path, buffer))
        throw std::runtime_error("cannot read " + path);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(buffer.data(), 1, buffer.size(), f) != buffer.size() || std::fclose(f) != 0)
        throw std::runtime_error("cannot write " + path);
}

void runAgainstBaseline(benchmark::State& state, const std::function<void()>& baseline,
                        const std::function<void()>& measured, const std::function<void()>& prepare)
{
    using Clock = std::chrono::steady_clock;
    double baseSeconds = 0;
    double measuredSeconds = 0;
    for (auto _ : state) {
        if (prepare)
            prepare();
        const Clock::time_point t0 = Clock::now();
        baseline();
        const Clock::time_point t1 = Clock::now();
        measured();
        const Clock::time_point t2 = Clock::now();
        // t1 ends the baseline and starts the measured part, so prepare falls outside both times.
        const double seconds = std::chrono::duration<double>(t2 - t1).count();
        baseSeconds += std::chrono::duration<double>(t1 - t0).count();
        measuredSeconds += seconds;
        // Google Benchmark uses this time only for benchmarks registered with UseManualTime.
        state.SetIterationTime(seconds);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["base_us"] = baseSeconds * 1e6 / iterations;
    // A ratio of the summed times, not a mean of ratios: 2 ms measured over 1 ms of baseline gives
    // 2, and long iterations weigh more.
    state.counters["ratio"] = measuredSeconds / baseSeconds;
}
