#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/";
}

} // namespace

std::string executablePath()
{
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::string defaultGameSystemDirectory()
{
    const std::string home = homeFolder();
    const fs::path system = fs::path(home) / ".utpg" / "System";
    std::error_code ec;
    return fs::is_directory(system, ec) ? system.string() : home;
}

std::string userPrivateFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path base = (config && *config == '/') ? fs::path(config) : fs::path(homeFolder()) / ".config";
    return (base / "tessavox").string();
}

} // namespace platform
