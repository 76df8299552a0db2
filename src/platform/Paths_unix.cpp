#include "platform/GamePlaces.h"
#include "platform/PathConversion.h"
#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

// A base folder of the desktop conventions: the variable when it holds an
// absolute path, else the fallback below home.
fs::path xdgFolder(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    return (value && *value == '/') ? toPath(value) : toPath(homeFolder()) / fallback;
}

} // namespace

std::string executablePath()
{
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : fromPath(p);
}

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/";
}

GamePlaces gamePlaces(const std::string& home)
{
    const fs::path h = toPath(home);
    return {
        // The native game keeps each player's files apart from the game itself.
        h / ".utpg" / "System",
        h / ".local/share/OldUnreal/UnrealTournament/System",
        {
            h / "UnrealTournament/System",
            h / ".local/share/Steam/steamapps/common/Unreal Tournament/System",
            h / "GOG Games/Unreal Tournament GOTY/System",
            "/usr/local/games/UnrealTournament/System",
            "/usr/local/games/ut/System",
            "/opt/UnrealTournament/System",
            "/opt/ut/System",
        },
    };
}

std::string userPrivateFolder()
{
    return fromPath(xdgFolder("XDG_CONFIG_HOME", ".config") / "tessavox");
}

std::string userDataFolder()
{
    return fromPath(xdgFolder("XDG_DATA_HOME", ".local/share") / "tessavox");
}

std::string shippedTextFolder(const std::string& executablePath)
{
    // bin/tessavox beside share/tessavox/, under whatever prefix it went to.
    return fromPath(toPath(executablePath).parent_path().parent_path() / "share" / "tessavox") + "/";
}

} // namespace platform
