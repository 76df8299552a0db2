#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The program keeps paths as byte strings in the encoding the system's narrow
// file calls take: on Windows the ANSI code page, as fopen and the "A" calls
// read them; elsewhere the bytes the system stores. These two are the only
// way between such a string and a std::filesystem::path: MinGW's path reads a
// narrow string byte by byte but gives it back as UTF-8, so a name outside
// ASCII would not come back as the file it named.
std::filesystem::path toPath(const std::string& path);

// A character the ANSI code page lacks comes back as '?', which no Windows
// file name holds: such a file is missed rather than another one taken.
std::string fromPath(const std::filesystem::path& path);

} // namespace platform
