// Start-up of the main window, in this process and as a program of its own,
// against a bare window.

#include "BenchSupport.h"
#include "Installation.h"
#include "WindowDoubles.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QMainWindow>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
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

// What one started probe took: the seconds from its start to the first
// paint it reports, and its peak resident memory.
struct ProbeRun
{
    double seconds = 0;
    double peakMiB = 0;
};

// Starts a probe with the arguments given, in the environment of this process
// with the variables of `extra` ("NAME=value") put first.
ProbeRun runProbe(const char* probe, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& extra = {})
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
    std::vector<char*> env;
    for (const std::string& variable : extra)
        env.push_back(const_cast<char*>(variable.c_str()));
    for (char** variable = environ; *variable; ++variable)
        env.push_back(*variable);
    env.push_back(nullptr);
    const long long started = monotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe, &actions, nullptr, argv.data(), env.data());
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
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || reported.empty())
        throw std::runtime_error("the probe reported no paint");
    return {static_cast<double>(std::stoll(reported) - started) * 1e-9,
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// A probe and what it is started with.
struct ProbeStart
{
    const char* probe;
    std::vector<std::string> arguments;
};

// Starts the anchor and the measured probe in turn in every iteration, with
// the environment given, and reports the measured one's time and peak
// memory against the anchor's: base_ms and base_MiB are the anchor's, ratio
// and memory_ratio the measured one's over them.
void startAgainst(benchmark::State& state, const ProbeStart& anchor, const ProbeStart& measured,
                  const std::vector<std::string>& environment = {})
{
    ProbeRun base;
    ProbeRun main;
    for (auto _ : state) {
        const ProbeRun baseRun = runProbe(anchor.probe, anchor.arguments, environment);
        const ProbeRun mainRun = runProbe(measured.probe, measured.arguments, environment);
        base.seconds += baseRun.seconds;
        base.peakMiB = std::max(base.peakMiB, baseRun.peakMiB);
        main.seconds += mainRun.seconds;
        main.peakMiB = std::max(main.peakMiB, mainRun.peakMiB);
        state.SetIterationTime(mainRun.seconds);
    }
    state.counters["base_ms"] = base.seconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = main.seconds / base.seconds;
    state.counters["peak_MiB"] = main.peakMiB;
    state.counters["base_MiB"] = base.peakMiB;
    state.counters["memory_ratio"] = main.peakMiB / base.peakMiB;
}

// The program against the one-label window.
void startAgainstOneLabelWindow(benchmark::State& state, const std::vector<std::string>& environment)
{
    Installation installation("BotPack.VoiceFemaleTwo");
    const ProbeStart program{TESSAVOX_MAIN_WINDOW_PROBE, {installation.executable()}};
    // The first run writes the control and voice map files.
    runProbe(program.probe, program.arguments, environment);
    startAgainst(state, {TESSAVOX_BARE_WINDOW_PROBE, {}}, program, environment);
}

// An X server of this bench's own, for the probes to show their windows on a
// real display: Xvfb picks a free display and says which.
class XvfbDisplay
{
public:
    XvfbDisplay()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x1024x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned =
            posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (spawned != 0) {
            m_pid = 0;
            ::close(fds[0]);
            return;
        }
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~XvfbDisplay()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Empty when no Xvfb could start.
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = 0;
    std::string m_display;
};

// The whole program started as a process, offscreen, to its first paint with
// the speech pages filled, against a process that shows a bare window with
// one label. Each iteration starts both.
void StartProcessToFirstPaint(benchmark::State& state)
{
    startAgainstOneLabelWindow(state, {});
}

// The same on an X display (Xvfb): what a player's start-up costs beyond
// drawing into memory, the connection to the server and its fonts included.
void StartProcessToFirstPaintOnX11(benchmark::State& state)
{
    const XvfbDisplay xvfb;
    if (xvfb.display().empty()) {
        state.SkipWithError("Xvfb could not start");
        return;
    }
    startAgainstOneLabelWindow(state, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + xvfb.display()});
}

// The whole program started as a process, as above, on a User.ini of about
// 5,000 lines holding 1,400 message bindings (which the voice map takes on
// the first run), against the same start on the sample as shipped (610
// lines): a start-up must not grow with the bindings of a page that is not
// shown. Each iteration starts both; the counters give the sample's time
// (base_ms) and the large file's over it (ratio), and the same for memory.
void StartProcessWithManyMessageBindings(benchmark::State& state)
{
    constexpr size_t kLines = 5000;
    constexpr size_t kMessageBindings = 1400;
    const Installation sample({}, false, sampleUserIni());
    const Installation large({}, false, userIniWithMessages(kLines, kMessageBindings));
    const ProbeStart onSample{TESSAVOX_MAIN_WINDOW_PROBE, {sample.executable()}};
    const ProbeStart onLarge{TESSAVOX_MAIN_WINDOW_PROBE, {large.executable()}};
    // The first runs write the control and voice map files.
    runProbe(onSample.probe, onSample.arguments);
    runProbe(onLarge.probe, onLarge.arguments);
    startAgainst(state, onSample, onLarge);
}

} // namespace

BENCHMARK(StartBareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(StartMainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(StartProcessToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartProcessToFirstPaintOnX11)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartProcessWithManyMessageBindings)->UseManualTime()->Unit(benchmark::kMillisecond);
