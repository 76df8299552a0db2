#include "platform/GameProcess.h"

#include <algorithm>
#include <gtest/gtest.h>

#ifdef __linux__
#include "TempDir.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#endif

TEST(GameProcessTest, TheGamesNamesAreKnownAndAnAbsentProgramIsNotFound)
{
    const std::vector<std::string>& names = platform::gameExecutableNames();
    for (const char* name : {"ut-bin", "ut-bin-amd64", "ut-bin-x86", "UnrealTournament.exe"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_FALSE(platform::isProgramRunning({"tessavox-no-such-program"}));
    EXPECT_FALSE(platform::isProgramRunning({}));
}

#ifdef __linux__
namespace {

// A copy of sleep under the given name, started and stopped with the test.
class RunningCopy
{
public:
    RunningCopy(const TempDir& dir, const std::string& name)
    {
        const std::string program = dir.file(name);
        std::filesystem::copy_file("/bin/sleep", program);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::execl(program.c_str(), program.c_str(), "30", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // exe and comm show the new program once exec is through; a child
        // that ended could not run it (a temporary folder mounted noexec).
        for (int i = 0; i < 200 && !platform::isProgramRunning({name}); ++i) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    bool started() const { return m_pid > 0; }
    ~RunningCopy() { stop(); }
    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

// Names of this run alone: no other test or program shares them.
std::string uniqueName(const std::string& prefix)
{
    std::random_device random;
    return prefix + std::to_string(random() % 100000);
}

} // namespace

TEST(GameProcessTest, AProgramIsFoundByItsExecutablesNameWhileItRuns)
{
    TempDir dir;
    const std::string name = uniqueName("tvx-");
    {
        RunningCopy running(dir, name);
        if (!running.started())
            GTEST_SKIP() << "cannot run a program copied into " << dir.path();
        EXPECT_TRUE(platform::isProgramRunning({"other", name}));
        std::string upper = name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(platform::isProgramRunning({upper})) << "the case of A to Z does not count";
        EXPECT_FALSE(platform::isProgramRunning({name + "x"}));
        EXPECT_FALSE(platform::isProgramRunning({name.substr(0, name.size() - 1)}));
        running.stop();
        EXPECT_FALSE(platform::isProgramRunning({name}));
    }

    // A name longer than the kernel's 15 characters of command name.
    const std::string longName = uniqueName("UnrealTournament-test-");
    RunningCopy running(dir, longName);
    EXPECT_TRUE(platform::isProgramRunning({longName}));
}
#endif
