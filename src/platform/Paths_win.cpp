#include "platform/Paths.h"

#include <cstdlib>
#include <windows.h>

namespace platform {

std::string executablePath()
{
    char buffer[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    return std::string(buffer, n);
}

std::string defaultGameSystemDirectory()
{
    return "C:\\games\\UnrealTournament\\system";
}

std::string userPrivateFolder()
{
    const char* appData = std::getenv("APPDATA");
    return std::string(appData ? appData : ".") + "\\Tessavox";
}

} // namespace platform
