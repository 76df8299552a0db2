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
    return (value && *value == '/') ? fs::path(value) : fs::path(homeFolder()) / fallback;
}

bool isFolder(const fs::path& p)
{
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// The User.ini in folder, in whatever letter case the game wrote it.
std::string userIniIn(const fs::path& folder)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        for (char& c : name)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (name == "user.ini" && it->is_regular_file(ec))
            return it->path().string();
    }
    return {};
}

} // namespace

std::string executablePath()
{
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/";
}

FirstRunFolder findFirstRunFolder(const std::string& home)
{
    const fs::path h(home);
    // The native game keeps each player's files apart from the game itself.
    const fs::path own = h / ".utpg" / "System";
    if (std::string ini = userIniIn(own); !ini.empty())
        return {own.string(), ini};
    const fs::path community = h / ".local/share/OldUnreal/UnrealTournament/System";
    if (isFolder(community))
        return {community.string(), userIniIn(community)};
    const fs::path usual[] = {
        h / "UnrealTournament/System",
        h / ".local/share/Steam/steamapps/common/Unreal Tournament/System",
        h / "GOG Games/Unreal Tournament GOTY/System",
        "/usr/local/games/UnrealTournament/System",
        "/usr/local/games/ut/System",
        "/opt/UnrealTournament/System",
        "/opt/ut/System",
    };
    for (const fs::path& system : usual) {
        if (isFolder(system))
            return {system.string(), userIniIn(system)};
    }
    return {home, {}};
}

std::string defaultGameSystemDirectory()
{
    return findFirstRunFolder(homeFolder()).folder;
}

std::string userPrivateFolder()
{
    return (xdgFolder("XDG_CONFIG_HOME", ".config") / "tessavox").string();
}

std::string userDataFolder()
{
    return (xdgFolder("XDG_DATA_HOME", ".local/share") / "tessavox").string();
}

std::string shippedTextFolder(const std::string& executablePath)
{
    // bin/tessavox beside share/tessavox/, under whatever prefix it went to.
    return (fs::path(executablePath).parent_path().parent_path() / "share" / "tessavox").string() + "/";
}

} // namespace platform
