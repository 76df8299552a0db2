#pragma once

#include <string>
#include <vector>

namespace platform {

// The names the game's executables go by on the systems it runs on: the
// native Linux builds and the Windows program (also under Wine).
const std::vector<std::string>& gameExecutableNames();

// Whether a process runs whose executable has one of names (compared
// without regard to the case of A to Z), other than this process. On Linux
// every process in /proc is looked at by its executable's file name, its
// command name (which the kernel cuts to 15 characters) and the file name of
// its first argument (a Windows program run by Wine shows there); on Windows
// through a snapshot of the process list. False when the list cannot be read.
bool isProgramRunning(const std::vector<std::string>& names);

// isProgramRunning(gameExecutableNames()).
bool isGameRunning();

} // namespace platform
