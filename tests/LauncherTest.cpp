#include "ScopedEnv.h"
#include "TempDir.h"
#include "platform/PathConversion.h"
#include "platform/ProgramLauncher.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Result = platform::ProgramLauncher::Result;

namespace {

// Relative to HOME, which the fixture points at its temporary folder. The closing slash lets the
// tests append "System/..." directly.
const std::string kCommunity = ".local/share/OldUnreal/UnrealTournament/";

} // namespace

// Gives each test its own game folder, HOME and PATH, so what the launcher finds is what the test
// has installed.
class LauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
#ifdef _WIN32
        // Skipping in SetUp returns from it and keeps the test's body from running; the members
        // below have been built by then.
        GTEST_SKIP()
            << "the search for a native game, and wine, are the Linux launcher's; Windows asks the shell";
#endif
        fs::create_directories(dir.file("game/System"));
        fs::create_directories(dir.file("bin"));
    }

    std::string systemFolder() const
    {
        return dir.file("game/System");
    }

    // A stand-in program that records the file run, its working folder and
    // its arguments, one per line. It names /bin/mv in full because PATH
    // holds the test's own folder alone.
    void install(const std::string& relative, fs::perms perms = fs::perms::owner_all) const
    {
        // The script finishes its record under the .tmp name and then renames it, because
        // waitForRun reads ran.txt as soon as it exists. Brackets around each argument show where
        // it begins and ends, so an address with a blank in it can be told from two arguments.
        // fs::permissions replaces the whole mode, so passing read and write alone makes a file
        // that can't be executed.
        const std::string path = dir.file(relative);
        fs::create_directories(fs::path(path).parent_path());
        const std::string log = dir.file("ran.txt");
        writeBytes(path, "#!/bin/sh\n{ echo \"$0\"; pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > \"" +
                             log + ".tmp\"\n/bin/mv \"" + log + ".tmp\" \"" + log + "\"\n");
        fs::permissions(path, perms);
    }

    std::string waitForRun() const
    {
        // The program runs on its own after StartProgram returns, so its record has to be waited
        // for: at most 200 times 25 ms, five seconds. When the time is up an empty string comes
        // back and the caller's comparison fails.
        for (int i = 0; i < 200 && !exists(dir.file("ran.txt")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return exists(dir.file("ran.txt")) ? readBytes(dir.file("ran.txt")) : std::string();
    }

    // Members are built in the order they are declared: the folder first, then the variables that
    // point into it, then the launcher. Moving dir below the variables would make them use it
    // before it exists.
    TempDir dir;
    // The community install lies below HOME and wine is found on PATH: keep
    // the real ones out of every test.
    ScopedEnv m_home{"HOME", dir.path()};
    ScopedEnv m_path{"PATH", dir.file("bin")};
    std::unique_ptr<platform::ProgramLauncher> launcher = platform::createSystemLauncher();
};

// The game that owns the edited file starts before any other, a native build
// before the Windows one; the community install only when there is neither.
TEST_F(LauncherTest, StartsTheGameThatOwnsTheEditedFile)
{
    // The paths in installed, ran and folder are relative to the temporary folder, while arguments
    // holds the exact text expected on the command line.
    struct Case
    {
        const char* what;
        std::vector<std::string> installed;
        std::string address;
        std::string ran, folder;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"native build beside the file",
         {"game/System/ut-bin-x86", kCommunity + "System64/ut-bin-amd64"},
         "10.0.0.5:7777 -evil",
         "game/System/ut-bin-x86",
         "game/System",
         {"//10.0.0.5:7777 -evil/"}},
        {"native build in the game folder above, no address",
         {"game/System64/ut-bin-amd64", kCommunity + "System64/ut-bin-amd64"},
         "",
         "game/System64/ut-bin-amd64",
         "game/System64",
         {}},
        {"native build before the Windows game",
         {"game/System/UnrealTournament.exe", "game/System/ut-bin", "bin/wine"},
         "",
         "game/System/ut-bin",
         "game/System",
         {}},
        {"Windows game through wine before the community install",
         {"game/System/UnrealTournament.exe", "bin/wine", kCommunity + "System/ut-bin"},
         "10.0.0.5:7777",
         "bin/wine",
         "game/System",
         {dir.file("game/System/UnrealTournament.exe"), "//10.0.0.5:7777/"}},
        {"community install when the game folder has none",
         {kCommunity + "System/ut-bin", "bin/wine"},
         "10.0.0.5:7777",
         kCommunity + "System/ut-bin",
         kCommunity + "System",
         {"//10.0.0.5:7777/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before installed, which could otherwise be found first. An old
        // ran.txt would end the wait at once and be taken for this case's record.
        fs::remove_all(dir.file("game"));
        fs::remove_all(dir.file(".local"));
        fs::remove_all(dir.file("bin"));
        fs::create_directories(dir.file("game/System"));
        fs::create_directories(dir.file("bin"));
        fs::remove(dir.file("ran.txt"));
        for (const std::string& file : c.installed)
            install(file);

        EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", c.address, systemFolder(), true).result,
                  Result::Started);
        // Builds the text the script writes: the file run, its working folder, then one bracketed
        // line per argument.
        std::string expected = dir.file(c.ran) + "\n" + dir.file(c.folder) + "\n";
        for (const std::string& argument : c.arguments)
            expected += "[" + argument + "]\n";
        EXPECT_EQ(waitForRun(), expected);
    }
}

TEST_F(LauncherTest, AWindowsGameWithoutWineIsThereButCannotStart)
{
    // The community build could run, but a game in the edited file's own folder rules it out:
    // without wine the answer is Failed, not a start of the other install.
    install("game/System/UnrealTournament.exe");
    install(kCommunity + "System64/ut-bin-amd64");
    EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "", systemFolder(), true).result,
              Result::Failed);

    // A native build that may not be executed is treated the same way. It is found, so the search
    // doesn't move on to the community install.
    install("game/System/ut-bin-amd64", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "", systemFolder(), true).result,
              Result::Failed);
    EXPECT_FALSE(exists(dir.file("ran.txt")));
}

TEST_F(LauncherTest, AMissingGameListsEveryPlaceLookedAt)
{
    const std::vector<std::string> community = {dir.file(kCommunity + "System64/ut-bin-amd64"),
                                                dir.file(kCommunity + "System/ut-bin-x86"),
                                                dir.file(kCommunity + "System/ut-bin")};
    // The order is part of the check: the three native names beside the file, the 64-bit one in
    // System64, the Windows exe, then the community install. wine itself isn't listed.
    std::vector<std::string> expected = {dir.file("game/System/ut-bin-amd64"),
                                         dir.file("game/System/ut-bin-x86"), dir.file("game/System/ut-bin"),
                                         dir.file("game/System64/ut-bin-amd64"),
                                         dir.file("game/System/UnrealTournament.exe")};
    expected.insert(expected.end(), community.begin(), community.end());

    // A closing slash on the folder must change neither the result nor the spelling of the places
    // listed.
    for (const std::string& folder : {systemFolder(), systemFolder() + "/"}) {
        const platform::ProgramLauncher::Outcome outcome =
            launcher->StartProgram("UnrealTournament.exe", "", folder, true);
        EXPECT_EQ(outcome.result, Result::FileNotFound) << folder;
        EXPECT_EQ(outcome.searched, expected) << folder;
    }

    // No folder stored: only the community install, never the current folder.
    install("UnrealTournament.exe");
    install("bin/wine");
    // With an empty folder the five places of the game folder drop out and the three community
    // ones remain. wine is installed here, so its absence can't be the reason that the exe isn't
    // started.
    const platform::ProgramLauncher::Outcome outcome =
        launcher->StartProgram("UnrealTournament.exe", "", "", true);
    EXPECT_EQ(outcome.result, Result::FileNotFound);
    EXPECT_EQ(outcome.searched, community);
}

// A game folder outside ASCII ("José") is the game's working folder, and the
// places looked at are listed in the bytes it was given in.
TEST_F(LauncherTest, StartsTheGameInAnAccentedFolder)
{
    for (const AccentedNames& names : accentedNames()) {
        SCOPED_TRACE(names.spelling);
        const std::string game = names.jose + "/" + names.spass;
        // The record has the same path for each spelling, so the last one must go before the next
        // start.
        fs::remove(dir.file("ran.txt"));
        install(game + "/System/ut-bin");
        const std::string system = dir.file(game + "/System");
        EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "", system, true).result, Result::Started);
        EXPECT_EQ(waitForRun(), system + "/ut-bin\n" + system + "\n");

        // This folder is never created, so the search fails and the list shows how the accented
        // name is spelled in it.
        const platform::ProgramLauncher::Outcome missing =
            launcher->StartProgram("UnrealTournament.exe", "", dir.file(names.jose + "/Empty/System"), true);
        EXPECT_EQ(missing.result, Result::FileNotFound);
        ASSERT_FALSE(missing.searched.empty());
        EXPECT_EQ(missing.searched.front(), dir.file(names.jose + "/Empty/System/ut-bin-amd64"));
    }
}

// The Windows launcher on a small program that records how it was started.
class ShellLauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
#ifndef _WIN32
        GTEST_SKIP() << "the shell starts the game on Windows";
#else
        // The probe's path is set on Windows alone; elsewhere it stays empty and the tests are
        // skipped before they copy it.
        fs::create_directories(system);
        probe = TESSAVOX_LAUNCH_PROBE;
#endif
    }

    std::string waitForRun(const std::string& folder) const
    {
        // The probe writes into its working folder, so finding ran.txt here already shows that the
        // game was started in the right place. The wait ends after 400 times 25 ms, ten seconds,
        // with an empty string.
        const std::string ran = folder + "\\ran.txt";
        for (int i = 0; i < 400 && !exists(ran); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return exists(ran) ? readBytes(ran) : std::string();
    }

    TempDir dir;
    // Made from dir, which therefore has to be declared before it.
    const std::string system = dir.file("game\\System");
    std::string probe;
    std::unique_ptr<platform::ProgramLauncher> launcher = platform::createSystemLauncher();
};

TEST_F(ShellLauncherTest, StartsTheGameInItsFolderWithTheAddressAsOneArgument)
{
    fs::copy_file(probe, system + "\\UnrealTournament.exe");
    const platform::ProgramLauncher::Outcome outcome =
        launcher->StartProgram("UnrealTournament.exe", "10.0.0.5:7777 \"-evil", system, false);
    EXPECT_EQ(outcome.result, Result::Started);
    EXPECT_TRUE(outcome.searched.empty());
    EXPECT_EQ(waitForRun(system), system + "\n[//10.0.0.5:7777 -evil/]\n");
}

// The shell takes the game's folder outside ASCII ("José") in the ANSI code
// page the program's paths are in, and the game starts in it.
TEST_F(ShellLauncherTest, StartsTheGameInAnAccentedFolder)
{
    const std::vector<AccentedNames> spellings = accentedNames();
    // With no spelling to try, the loop would pass without starting anything, so the test is
    // reported as skipped, with the reason.
    if (spellings.empty())
        GTEST_SKIP() << whyNoAccentedNames();
    for (const AccentedNames& names : spellings) {
        SCOPED_TRACE(names.spelling);
        const std::string game = dir.file(names.jose + "/" + names.spass + "/System");
        makeFolders(game);
        // The folder's name is a string in the program's own path encoding, and toPath converts it
        // before std::filesystem uses it.
        fs::copy_file(probe, platform::toPath(game + "\\UnrealTournament.exe"));
        EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "10.0.0.5:7777", game, false).result,
                  Result::Started);
        EXPECT_EQ(waitForRun(game), game + "\n[//10.0.0.5:7777/]\n");
    }
}

TEST_F(ShellLauncherTest, TellsAMissingGameFromOneThatCannotStart)
{
    // First the folder is there without the exe, then the folder itself is missing; both count as
    // a game not found.
    EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "", system, false).result, Result::FileNotFound);
    EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "", dir.file("missing\\System"), false).result,
              Result::FileNotFound);

    // Now a file of the right name exists but its contents aren't a program, so the result changes
    // from FileNotFound to Failed.
    writeBytes(system + "\\UnrealTournament.exe", "not a program");
    EXPECT_EQ(launcher->StartProgram("UnrealTournament.exe", "", system, false).result, Result::Failed);
}
