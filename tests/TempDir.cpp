#include "TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#ifdef _WIN32
#include <random>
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
        if (fs::create_directory(folder))
            m_path = folder.string() + "\\";
    }
    if (m_path.empty())
        throw std::runtime_error("no temporary folder could be made");
#else
    std::string pattern = (fs::temp_directory_path() / "tessavox-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern + "/";
#endif
}

TempDir::~TempDir()
{
    std::error_code ec;
    // Tests make files read-only on purpose; give the owner write access back first.
    for (auto it = fs::recursive_directory_iterator(m_path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

std::string TempDir::file(const std::string& name) const
{
    std::string path = m_path + name;
#ifdef _WIN32
    for (size_t i = m_path.size(); i < path.size(); ++i)
        if (path[i] == '/')
            path[i] = '\\';
#endif
    return path;
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string& path)
{
    return fs::exists(path);
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string sampleUserIniPath()
{
    return std::string(TESSAVOX_TESTDATA_DIR) + "/User-469-default.ini";
}
