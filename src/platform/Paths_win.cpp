#include "platform/GamePlaces.h"
#include "platform/PathConversion.h"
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

} // namespace

std::string executablePath()
{
    // A path that fills the buffer may have been cut: ask again with more room.
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string homeFolder()
{
    const std::string profile = knownFolder(CSIDL_PROFILE);
    return profile.empty() ? std::string("C:\\") : profile;
}

GamePlaces gamePlaces(const std::string& home)
{
    return {
        // The community release keeps User.ini in the player's documents
        // when the game folder cannot be written.
        toPath(home) / "Documents" / "Unreal Tournament" / "System",
        std::nullopt,
        {
            "C:\\UnrealTournament\\System",
            "C:\\games\\UnrealTournament\\system",
            "C:\\Program Files (x86)\\GOG Galaxy\\Games\\Unreal Tournament GOTY\\System",
            "C:\\GOG Games\\Unreal Tournament GOTY\\System",
            "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Unreal Tournament\\System",
            "C:\\Program Files (x86)\\Unreal Tournament\\System",
        },
    };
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
    return fromPath(toPath(executablePath).parent_path()) + "\\";
}

} // namespace platform
