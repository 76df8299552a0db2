#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

// What the file benchmarks share: a private folder, realistic files made from
// the sample User.ini, and the raw file work each measurement is set against.

// A fresh folder on the same disk the program's files live on (the system's
// temporary folder), removed with everything in it afterwards.
class BenchFolder
{
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    // The folder with a trailing separator.
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);

// The sample User.ini as shipped (610 lines).
const std::string& sampleUserIni();

// The sample grown to about `lines` lines by generic bindings added at the end
// of [Engine.Input], the section every edit goes to: the longest scans.
std::string userIniWithLines(size_t lines);

// The sample grown to about `lines` lines with `messageBindings` message
// bindings, Say and TeamSay in turn, on keys of made-up names (which the scans
// take as any other key), and generic bindings for the rest, all at the end of
// [Engine.Input].
std::string userIniWithMessages(size_t lines, size_t messageBindings);

// The sample as a player has it: `speechBindings` speech bindings of the
// acknowledge, friendly fire, orders and misc groups (all CTF bindings) and a
// few message bindings in [Engine.Input].
std::string userIniWithBindings(size_t speechBindings);

// A voice map file made by the program itself from a working copy holding
// `userIni`, as on the first switch to a pack without one.
std::string voiceMapFrom(const std::string& userIni);

// The eight standard voices, in catalogue order.
const std::vector<std::string>& standardVoices();

// The reference every measurement is set against: the file read whole and
// written back in place, without temporary file or rename. The buffer is the
// caller's, so its memory is reused from one call to the next.
void rawReadWrite(const std::string& path, std::string& buffer);

// Runs baseline and measured in turn in every iteration, so that both see the
// same disk and the same noise. The iteration time is the measured part's;
// the counters give the baseline's time per iteration (base_us, microseconds)
// and measured / baseline (ratio). prepare, when given, runs untimed before
// each iteration.
void runAgainstBaseline(benchmark::State& state, const std::function<void()>& baseline,
                        const std::function<void()>& measured, const std::function<void()>& prepare = {});
