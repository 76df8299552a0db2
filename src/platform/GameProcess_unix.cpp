/*
 * Walks /proc and compares up to three names of each process with the wanted ones, stopping at the
 * first match. A detail that cannot be read becomes empty text, which isOneOf ignores, so a
 * process that ends during the walk or hides its executable is judged by what remains.
 */
#include "platform/GameProcess.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The last part of a path, whichever separator it uses.
std::string_view fileNameOf(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string firstLineOf(const fs::path& file, char end)
{
    std::ifstream in(file, std::ios::binary);
    std::string text;
    std::getline(in, text, end);
    return text;
}

bool isOneOf(const std::vector<std::string>& names, std::string_view exe, std::string_view comm,
             std::string_view argv0)
{
    // The wanted name is cut to the same length as the kernel's: "UnrealTournament.exe" is
    // compared with comm as "UnrealTournamen".
    constexpr size_t kCommLength = 15;
    for (const std::string& name : names) {
        if ((!exe.empty() && sameName(exe, name)) || (!argv0.empty() && sameName(argv0, name)) ||
            (!comm.empty() && sameName(comm, std::string_view(name).substr(0, kCommLength))))
            return true;
    }
    return false;
}

} // namespace

bool isProgramRunning(const std::vector<std::string>& names)
{
    const std::string self = std::to_string(::getpid());
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string pid = it->path().filename().string();
        // Only all-digit entries of /proc are processes; others, such as "meminfo", are passed
        // over.
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos || pid == self)
            continue;
        std::error_code linkError;
        const std::string exe = fs::read_symlink(it->path() / "exe", linkError).string();
        const std::string comm = firstLineOf(it->path() / "comm", '\n');
        // Arguments in cmdline end with a NUL, so this reads just the first. From
        // "C:\Game\System\UnrealTournament.exe", fileNameOf then leaves "UnrealTournament.exe".
        const std::string argv0 = firstLineOf(it->path() / "cmdline", '\0');
        if (isOneOf(names, fileNameOf(exe), comm, fileNameOf(argv0)))
            return true;
    }
    return false;
}

} // namespace platform
