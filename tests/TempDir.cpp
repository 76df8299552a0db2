/*
 * Gives tests a private folder on the real file system and small helpers to write, read and list
 * files in it. The constructor makes the folder, file() builds paths below it, and the destructor
 * deletes it with its contents. Paths are narrow strings, converted through platform::toPath and
 * fromPath where std::filesystem is used. Failures in setting up or in reading and writing throw,
 * while failures in cleaning up are ignored.
 */
#include "TempDir.h"

#include "platform/PathConversion.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#ifdef _WIN32
#include <random>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

TempDir::TempDir()
{
#ifdef _WIN32
    // No mkdtemp: a random name, made only when no folder has it yet.
    std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
        const fs::path folder =
            fs::temp_directory_path() / ("tessavox-test-" + std::to_string(random() % 1000000000));
        // create_directory returns false when the folder already exists, so the test for a free
        // name and the making are one step, and a taken name leads to another attempt.
        if (fs::create_directory(folder))
            m_path = platform::fromPath(folder) + "\\";
    }
    if (m_path.empty())
        throw std::runtime_error("no temporary folder could be made");
#else
    std::string pattern = platform::fromPath(fs::temp_directory_path() / "tessavox-test-XXXXXX");
    // mkdtemp writes the chosen name over the six X's in place, so pattern has to be a modifiable
    // string.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern + "/";
#endif
}

TempDir::~TempDir()
{
    // The error code overloads keep a failed cleanup from throwing out of a destructor, which
    // would end the whole test run.
    std::error_code ec;
    // Tests make files read-only on purpose; give the owner write access back first.
    const fs::path folder = platform::toPath(m_path);
    // A folder gets its permissions in the loop body, before increment tries to enter it.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The walk does not visit the folder it starts from.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder, ec);
}

std::string TempDir::file(const std::string& name) const
{
    std::string path = m_path + name;
#ifdef _WIN32
    // Only the part after the folder is converted; m_path already ends with the right separator.
    for (size_t i = m_path.size(); i < path.size(); ++i)
        if (path[i] == '/')
            path[i] = '\\';
#endif
    return path;
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps line ends exactly as given, which the byte comparisons in the tests depend
    // on.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // One check covers a failed open too, since writing to an unopened stream fails.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    // For an empty file this inserts nothing and marks s as failed, but str() still returns the
    // correct empty string.
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string& path)
{
    return fs::exists(platform::toPath(path));
}

void makeFolders(const std::string& path)
{
    fs::create_directories(platform::toPath(path));
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(platform::toPath(folder)))
        names.push_back(platform::fromPath(entry.path().filename()));
    // Directory order is unspecified, so sort to compare. Capitals come first: User.ini before
    // backup-User.ini.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<AccentedNames> accentedNames()
{
#ifdef _WIN32
    // The bytes below spell the accented letters only in code page 1252; the empty list makes a
    // test skip.
    if (GetACP() != 1252)
        return {};
    return {{"Windows-1252", "Jos\xe9", "Spa\xdf"}};
#else
    return {{"UTF-8", "Jos\xc3\xa9", "Spa\xc3\x9f"}, {"Latin-1", "Jos\xe9", "Spa\xdf"}};
#endif
}

std::string whyNoAccentedNames()
{
#ifdef _WIN32
    return "the ANSI code page is " + std::to_string(GetACP()) +
           ", not Windows-1252 in which the tests spell their accented folders";
#else
    return {};
#endif
}

std::string sampleUserIniPath()
{
    return std::string(TESSAVOX_TESTDATA_DIR) + "/User-469-default.ini";
}
