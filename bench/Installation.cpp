/*
 * Lays out a temporary program folder and game folder, with a settings file in the first that
 * points to the User.ini and backup in the second. The constructor does all the work and the
 * destructor deletes the tree, so the object must outlive the windows and processes started on it.
 */
#include "Installation.h"

#include "BenchSupport.h"
#include "config/IniFile.h"
#include "voice/unitControlFileGenerator.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

Installation::Installation(const std::string& voice, bool summonUnlocked,
                           const std::optional<std::string>& userIni)
{
    std::string pattern = (fs::temp_directory_path() / "tessavox-ui-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_root = pattern;
    fs::create_directories(m_root / "prog");
    fs::create_directories(m_root / "game");
    const std::string userIniPath = (m_root / "game" / "User.ini").string();
    writeBytes(userIniPath, userIni ? *userIni : userIniWithBindings(40));
    if (!voice.empty())
        IniFile(userIniPath).WriteString("DefaultPlayer", "voice", voice);
    // Copied after the voice is written, so the backup starts out identical to User.ini.
    fs::copy_file(userIniPath, m_root / "game" / "backup-User.ini");
    const std::string game = (m_root / "game").string();
    // The temporary stream closes at the end of this statement, so the settings are in the file
    // before the constructor goes on.
    std::ofstream(m_root / "prog" / "tessavox.INI", std::ios::binary)
        << "[Tessavox]\r\nUTSystemDir=" << game << "\r\nUserIniFilePath=" << game
        << "\r\nUserIniFileName=User.ini\r\nBackupFileName=backup-User.ini\r\n"
        << (summonUnlocked ? "EasterEggFound=1\r\n" : "");
    if (summonUnlocked && !WriteSummonFile((m_root / "prog").string() + "/"))
        throw std::runtime_error("cannot write the summon control file");
}

Installation::~Installation()
{
    std::error_code ec;
    fs::remove_all(m_root, ec);
}
