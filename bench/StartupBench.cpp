// Start-up of the main window, in this process and as a program of its own,
// against a bare window.

#include "BenchSupport.h"
#include "Installation.h"
#include "WindowDoubles.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QMainWindow>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The window made and shown in this process, Qt already running: the pages
// are filled for the player's voice, the largest standard pack.
void StartMainWindow(benchmark::State& state)
{
    Installation installation("BotPack.VoiceFemaleTwo");
    SilentDialogs dialogs;
    NoProtection protection;
    NoLauncher launcher;
    for (auto _ : state) {
        TfrmMain window(dialogs, protection, launcher, installation.executable());
        window.show();
        QApplication::processEvents();
    }
}

void StartBareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.resize(631, 660);
        window.show();
        QApplication::processEvents();
    }
}

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts a probe with the arguments given and returns the seconds from the
// start to the first paint it reports.
double secondsToFirstPaint(const char* probe, const std::vector<std::string>& arguments)
{
    int out[2];
    if (::pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv{const_cast<char*>(probe)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const long long started = monotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + std::string(probe));
    std::string reported;
    char buffer[64];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || reported.empty())
        throw std::runtime_error("the probe reported no paint");
    return static_cast<double>(std::stoll(reported) - started) * 1e-9;
}

// The whole program started as a process, offscreen, to its first paint with
// the speech pages filled, against a process that shows a bare window with
// one label. Each iteration starts both.
void StartProcessToFirstPaint(benchmark::State& state)
{
    Installation installation("BotPack.VoiceFemaleTwo");
    const std::vector<std::string> arguments{installation.executable()};
    // The first run writes the control and voice map files.
    secondsToFirstPaint(TESSAVOX_MAIN_WINDOW_PROBE, arguments);
    double baseSeconds = 0;
    double mainSeconds = 0;
    for (auto _ : state) {
        baseSeconds += secondsToFirstPaint(TESSAVOX_BARE_WINDOW_PROBE, {});
        const double seconds = secondsToFirstPaint(TESSAVOX_MAIN_WINDOW_PROBE, arguments);
        mainSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["base_ms"] = baseSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = mainSeconds / baseSeconds;
}

// The whole program started as a process, as above, on a User.ini of about
// 5,000 lines holding 1,400 message bindings (which the voice map takes on
// the first run), against the same start on the sample as shipped (610
// lines): a start-up must not grow with the bindings of a page that is not
// shown. Each iteration starts both; the counters give the sample's time
// (base_ms) and the large file's over it (ratio).
void StartProcessWithManyMessageBindings(benchmark::State& state)
{
    constexpr size_t kLines = 5000;
    constexpr size_t kMessageBindings = 1400;
    const Installation sample({}, false, sampleUserIni());
    const Installation large({}, false, userIniWithMessages(kLines, kMessageBindings));
    const std::vector<std::string> sampleArguments{sample.executable()};
    const std::vector<std::string> largeArguments{large.executable()};
    // The first runs write the control and voice map files.
    secondsToFirstPaint(TESSAVOX_MAIN_WINDOW_PROBE, sampleArguments);
    secondsToFirstPaint(TESSAVOX_MAIN_WINDOW_PROBE, largeArguments);
    double baseSeconds = 0;
    double largeSeconds = 0;
    for (auto _ : state) {
        baseSeconds += secondsToFirstPaint(TESSAVOX_MAIN_WINDOW_PROBE, sampleArguments);
        const double seconds = secondsToFirstPaint(TESSAVOX_MAIN_WINDOW_PROBE, largeArguments);
        largeSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["base_ms"] = baseSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = largeSeconds / baseSeconds;
}

} // namespace

BENCHMARK(StartBareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(StartMainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(StartProcessToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartProcessWithManyMessageBindings)->UseManualTime()->Unit(benchmark::kMillisecond);
