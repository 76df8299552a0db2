#pragma once

#include <string>
#include <vector>

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, with a trailing separator.
    const std::string& path() const { return m_path; }
    // A path below the folder, name written with "/", joined with the
    // system's separator.
    std::string file(const std::string& name) const;

private:
    std::string m_path;
};

void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);
bool exists(const std::string& path);
// The names in folder as the file system lists them, in byte order: on a
// system that ignores letter case, the only way to see a name's spelling.
std::vector<std::string> namesIn(const std::string& folder);

// Makes the folder at path and any missing above it.
void makeFolders(const std::string& path);

// Two folder names outside ASCII, "José" (a player's own folder) and "Spaß",
// in each way this system's narrow paths may spell them: on Linux in UTF-8
// and in Latin-1, bytes the system keeps as they are; on Windows in the ANSI
// code page when that is Windows-1252 (wine's own). None in any other code
// page; whyNoAccentedNames() tells the test's skip why.
struct AccentedNames
{
    const char* spelling;
    std::string jose;
    std::string spass;
};
std::vector<AccentedNames> accentedNames();
std::string whyNoAccentedNames();

// The sample User.ini shipped with the project's shared test data.
std::string sampleUserIniPath();
