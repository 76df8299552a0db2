#pragma once

#include <string>
#include <vector>

namespace platform {

// Full path of the running executable.
std::string executablePath();

// The player's home folder.
std::string homeFolder();

// Where the game usually keeps the player's User.ini on this system; the
// first-run file dialog starts there.
std::string defaultGameSystemDirectory();

// The folder the first-run file dialog opens on, and the User.ini found in
// it (empty when there is none).
struct FirstRunFolder
{
    std::string folder;
    std::string userIni;
};

// Tries, in order: the folder where the game keeps the player's own
// User.ini, when it holds one; the community release's game folder; the
// System folder of a game installed in one of the usual places; home.
FirstRunFolder findFirstRunFolder(const std::string& home);

// The per-user folder for this program's private files (not its settings,
// which live in the program folder).
std::string userPrivateFolder();

// The per-user data folder of the desktop conventions, the program folder
// of an install the player cannot write to.
std::string userDataFolder();

// The folder where the program keeps its files: the executable's folder
// when it can be written (a copy the player unpacked), else dataFolder,
// created when missing. Both with a trailing separator.
std::string chooseProgramFolder(const std::string& executableFolder, const std::string& dataFolder);

// Where the texts shipped with an installed program (readme.txt, FAQS.txt)
// are found, with a trailing separator.
std::string shippedTextFolder(const std::string& executablePath);

} // namespace platform
