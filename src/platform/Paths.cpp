#include "platform/Paths.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string withSeparator(fs::path folder)
{
    std::string text = folder.make_preferred().string();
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

} // namespace

std::string chooseProgramFolder(const std::string& executableFolder, const std::string& dataFolder)
{
    if (canWriteIn(executableFolder))
        return withSeparator(executableFolder);
    // A folder that cannot be made is reported by the first file written there.
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    return withSeparator(dataFolder);
}

} // namespace platform
