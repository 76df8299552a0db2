#pragma once

#include <string>

namespace platform {

// Full path of the running executable.
std::string executablePath();

// Where the game usually keeps the player's User.ini on this system; the
// first-run file dialog starts there.
std::string defaultGameSystemDirectory();

// The per-user folder for this program's private files (not its settings,
// which live beside the executable).
std::string userPrivateFolder();

} // namespace platform
