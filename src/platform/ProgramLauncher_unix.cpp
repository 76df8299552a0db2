#include "platform/ProgramLauncher.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace platform {

namespace {

// Native builds of the game, as each release lays them out below its folder.
const char* const kNativeBinaries[] = {"System64/ut-bin-amd64", "System/ut-bin-x86", "System/ut-bin"};

bool isFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string communityInstallFolder()
{
    const char* home = std::getenv("HOME");
    return home ? std::string(home) + "/.local/share/OldUnreal/UnrealTournament" : std::string();
}

// The native binary for a game whose system folder is directory: looked for
// below the folder itself, its parent and the community installer's folder.
std::optional<fs::path> findNativeBinary(const std::string& directory)
{
    std::vector<fs::path> roots;
    if (!directory.empty()) {
        const fs::path system(directory);
        for (const char* name : {"ut-bin-amd64", "ut-bin-x86", "ut-bin"}) {
            if (isFile(system / name))
                return system / name;
        }
        roots.push_back(system);
        roots.push_back(system.parent_path());
    }
    if (const std::string community = communityInstallFolder(); !community.empty())
        roots.emplace_back(community);
    for (const fs::path& root : roots) {
        for (const char* binary : kNativeBinaries) {
            if (isFile(root / binary))
                return root / binary;
        }
    }
    return std::nullopt;
}

bool wineInstalled()
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path candidate = fs::path(folders.substr(start, end - start)) / "wine";
        if (end > start && isFile(candidate) && ::access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

ProgramLauncher::Result spawn(const std::string& program, std::vector<std::string> arguments,
                              const std::string& workingFolder, bool searchPath)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    // A session of its own: the game lives on after this program ends.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int rc = searchPath
                       ? posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ)
                       : posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (rc == 0)
        return ProgramLauncher::Result::Started;
    return rc == ENOENT ? ProgramLauncher::Result::FileNotFound : ProgramLauncher::Result::Failed;
}

class PosixLauncher final : public ProgramLauncher
{
public:
    Result StartProgram(const std::string& programFile, const std::string& serverAddress,
                        const std::string& directory, bool) override
    {
        std::vector<std::string> gameArguments;
        if (!serverAddress.empty())
            gameArguments.push_back("//" + serverAddress + "/");

        if (std::optional<fs::path> binary = findNativeBinary(directory)) {
            std::vector<std::string> arguments{binary->string()};
            arguments.insert(arguments.end(), gameArguments.begin(), gameArguments.end());
            return spawn(binary->string(), arguments, binary->parent_path().string(), false);
        }
        const fs::path windowsGame = fs::path(directory) / programFile;
        if (!directory.empty() && isFile(windowsGame) && wineInstalled()) {
            std::vector<std::string> arguments{"wine", windowsGame.string()};
            arguments.insert(arguments.end(), gameArguments.begin(), gameArguments.end());
            return spawn("wine", arguments, directory, true);
        }
        return Result::FileNotFound;
    }
};

} // namespace

std::unique_ptr<ProgramLauncher> createSystemLauncher()
{
    return std::make_unique<PosixLauncher>();
}

} // namespace platform
