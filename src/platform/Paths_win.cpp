#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <shlobj.h>
#include <system_error>
#include <windows.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string knownFolder(int csidl)
{
    char buffer[MAX_PATH];
    return SUCCEEDED(SHGetFolderPathA(nullptr, csidl, nullptr, 0, buffer)) ? std::string(buffer)
                                                                           : std::string();
}

bool isFolder(const fs::path& p)
{
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// File names on Windows match in any letter case.
std::string userIniIn(const fs::path& folder)
{
    std::error_code ec;
    const fs::path ini = folder / "User.ini";
    return fs::is_regular_file(ini, ec) ? ini.string() : std::string();
}

} // namespace

std::string executablePath()
{
    char buffer[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    return std::string(buffer, n);
}

std::string homeFolder()
{
    const std::string profile = knownFolder(CSIDL_PROFILE);
    return profile.empty() ? std::string("C:\\") : profile;
}

FirstRunFolder findFirstRunFolder(const std::string& home)
{
    // The community release keeps User.ini in the player's documents when
    // the game folder cannot be written.
    const fs::path documents = fs::path(home) / "Documents" / "Unreal Tournament" / "System";
    if (std::string ini = userIniIn(documents); !ini.empty())
        return {documents.string(), ini};
    const fs::path usual[] = {
        "C:\\UnrealTournament\\System",
        "C:\\games\\UnrealTournament\\system",
        "C:\\Program Files (x86)\\GOG Galaxy\\Games\\Unreal Tournament GOTY\\System",
        "C:\\GOG Games\\Unreal Tournament GOTY\\System",
        "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Unreal Tournament\\System",
        "C:\\Program Files (x86)\\Unreal Tournament\\System",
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
    const char* appData = std::getenv("APPDATA");
    return std::string(appData ? appData : ".") + "\\Tessavox";
}

std::string userDataFolder()
{
    return userPrivateFolder();
}

std::string shippedTextFolder(const std::string& executablePath)
{
    // The installer puts the texts beside the program.
    return fs::path(executablePath).parent_path().string() + "\\";
}

} // namespace platform
