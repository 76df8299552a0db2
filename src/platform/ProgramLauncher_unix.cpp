#include "platform/PathConversion.h"
#include "platform/ProgramLauncher.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace platform {

namespace {

// Native builds of the game, as each release names them, best first.
const char* const kNativeNames[] = {"ut-bin-amd64", "ut-bin-x86", "ut-bin"};
// The same below a game folder, as each release lays them out.
const char* const kNativeBinaries[] = {"System64/ut-bin-amd64", "System/ut-bin-x86", "System/ut-bin"};

struct Candidate
{
    fs::path file;
    bool throughWine;
};

bool isFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<fs::path> communityInstallFolder()
{
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return std::nullopt;
    return toPath(home) / ".local/share/OldUnreal/UnrealTournament";
}

// Where to look for the game, in order. The edited User.ini only counts when
// the game that owns it starts, so its own installation comes first: the
// folder that holds the file and the game folder above it, a native build
// before the Windows one through wine. The community installer's folder is
// the last resort, for a User.ini kept apart from the game (~/.utpg).
std::vector<Candidate> candidates(const std::string& programFile, const std::string& directory)
{
    std::vector<Candidate> list;
    auto add = [&list](const fs::path& file, bool throughWine) {
        if (std::none_of(list.begin(), list.end(), [&](const Candidate& c) { return c.file == file; }))
            list.push_back({file, throughWine});
    };
    // An empty folder would mean the current one, which is not the game's.
    if (!directory.empty()) {
        fs::path system = toPath(directory).lexically_normal();
        if (!system.has_filename())
            system = system.parent_path();
        for (const char* name : kNativeNames)
            add(system / name, false);
        for (const char* binary : kNativeBinaries)
            add(system.parent_path() / binary, false);
        add(system / toPath(programFile), true);
    }
    if (const std::optional<fs::path> community = communityInstallFolder()) {
        for (const char* binary : kNativeBinaries)
            add(*community / binary, false);
    }
    return list;
}

std::optional<fs::path> findWine()
{
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path candidate = toPath(folders.substr(start, end - start)) / "wine";
        if (end > start && isFile(candidate) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// The program exists by now, so any failure here (not executable, a missing
// loader, no such working folder) is something other than a missing file.
ProgramLauncher::Result spawn(const fs::path& program, std::vector<std::string> arguments,
                              const fs::path& workingFolder)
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
    const int rc = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? ProgramLauncher::Result::Started : ProgramLauncher::Result::Failed;
}

class PosixLauncher final : public ProgramLauncher
{
public:
    Outcome StartProgram(const std::string& programFile, const std::string& serverAddress,
                         const std::string& directory, bool) override
    {
        std::vector<std::string> gameArguments;
        if (!serverAddress.empty())
            gameArguments.push_back("//" + serverAddress + "/");

        Outcome outcome{Result::FileNotFound, {}};
        for (const Candidate& candidate : candidates(programFile, directory)) {
            outcome.searched.push_back(fromPath(candidate.file));
            if (!isFile(candidate.file))
                continue;
            std::vector<std::string> arguments{fromPath(candidate.file)};
            fs::path program = candidate.file;
            if (candidate.throughWine) {
                const std::optional<fs::path> wine = findWine();
                if (!wine) {
                    outcome.result = Result::Failed;
                    return outcome;
                }
                program = *wine;
                arguments.insert(arguments.begin(), "wine");
            }
            arguments.insert(arguments.end(), gameArguments.begin(), gameArguments.end());
            outcome.result = spawn(program, arguments, candidate.file.parent_path());
            return outcome;
        }
        return outcome;
    }
};

} // namespace

std::unique_ptr<ProgramLauncher> createSystemLauncher()
{
    return std::make_unique<PosixLauncher>();
}

} // namespace platform
