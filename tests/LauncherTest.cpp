#include "TempDir.h"
#include "platform/ProgramLauncher.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;

class LauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The community installer's folder lies below HOME: keep the real one out.
        const char* home = std::getenv("HOME");
        m_home = home ? home : "";
        ::setenv("HOME", dir.path().c_str(), 1);
        fs::create_directories(dir.file("game/System"));
        fs::create_directories(dir.file("game/System64"));
    }
    void TearDown() override { ::setenv("HOME", m_home.c_str(), 1); }

    std::string systemFolder() const { return dir.file("game/System"); }

    // A stand-in game that records its working folder and arguments.
    void installGame(const std::string& relative, fs::perms perms)
    {
        const std::string path = dir.file(relative);
        writeBytes(path, "#!/bin/sh\npwd > \"" + dir.file("ran.txt.tmp") +
                             "\"\nfor a in \"$@\"; do echo \"[$a]\" >> \"" + dir.file("ran.txt.tmp") +
                             "\"; done\nmv \"" + dir.file("ran.txt.tmp") + "\" \"" + dir.file("ran.txt") +
                             "\"\n");
        fs::permissions(path, perms);
    }

    std::string waitForRun() const
    {
        for (int i = 0; i < 200 && !exists(dir.file("ran.txt")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return exists(dir.file("ran.txt")) ? readBytes(dir.file("ran.txt")) : std::string();
    }

    TempDir dir;
    std::string m_home;
    std::unique_ptr<platform::ProgramLauncher> launcher = platform::createSystemLauncher();
};

TEST_F(LauncherTest, StartsTheNativeGameInItsFolderWithTheServerAsOneArgument)
{
    installGame("game/System64/ut-bin-amd64", fs::perms::owner_all);
    EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "10.0.0.5:7777 -evil", systemFolder(), true),
              platform::ProgramLauncher::Result::Started);
    EXPECT_EQ(waitForRun(), dir.file("game/System64") + "\n[//10.0.0.5:7777 -evil/]\n");
}

TEST_F(LauncherTest, NoAddressMeansNoArgument)
{
    installGame("game/System/ut-bin", fs::perms::owner_all);
    EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "", systemFolder(), true),
              platform::ProgramLauncher::Result::Started);
    EXPECT_EQ(waitForRun(), systemFolder() + "\n");
}

TEST_F(LauncherTest, MissingAndUnrunnableGamesGiveDifferentResults)
{
    EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "", systemFolder(), true),
              platform::ProgramLauncher::Result::FileNotFound);
    EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "", "", true),
              platform::ProgramLauncher::Result::FileNotFound);

    installGame("game/System64/ut-bin-amd64", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "", systemFolder(), true),
              platform::ProgramLauncher::Result::Failed);
}
