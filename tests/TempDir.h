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

// The sample User.ini shipped with the project's shared test data.
std::string sampleUserIniPath();
