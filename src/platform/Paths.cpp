#include "platform/Paths.h"

#include "platform/GamePlaces.h"
#include "platform/PathConversion.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string withSeparator(fs::path folder)
{
    std::string text = fromPath(folder.make_preferred());
    if (text.empty() || text.back() != fs::path::preferred_separator)
        text += fs::path::preferred_separator;
    return text;
}

// Whether a file can be made in folder. Asking the file system, rather than
// reading permission bits, also sees read-only mounts and access lists.
bool canWriteIn(const fs::path& folder)
{
    const fs::path probe = folder / ".tessavox-write-probe";
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        written = static_cast<bool>(out);
    }
    std::error_code ec;
    fs::remove(probe, ec);
    return written;
}

bool isFolder(const fs::path& p)
{
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// The User.ini in folder, spelled as the game wrote it: the folder is read,
// since a system that ignores letter case would answer for any spelling.
std::string userIniIn(const fs::path& folder)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = fromPath(it->path().filename());
        for (char& c : name)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (name == "user.ini" && it->is_regular_file(ec))
            return fromPath(it->path());
    }
    return {};
}

} // namespace

FirstRunFolder findFirstRunFolder(const std::string& home)
{
    const GamePlaces places = gamePlaces(home);
    if (std::string ini = userIniIn(places.own); !ini.empty())
        return {fromPath(places.own), ini};
    if (places.community && isFolder(*places.community))
        return {fromPath(*places.community), userIniIn(*places.community)};
    for (const fs::path& system : places.usual) {
        if (isFolder(system))
            return {fromPath(system), userIniIn(system)};
    }
    return {home, {}};
}

std::string defaultGameSystemDirectory()
{
    return findFirstRunFolder(homeFolder()).folder;
}

std::string chooseProgramFolder(const std::string& executableFolder, const std::string& dataFolder)
{
    if (canWriteIn(toPath(executableFolder)))
        return withSeparator(toPath(executableFolder));
    // A folder that cannot be made is reported by the first file written there.
    std::error_code ec;
    fs::create_directories(toPath(dataFolder), ec);
    return withSeparator(toPath(dataFolder));
}

} // namespace platform
