#include "config/IniSnapshot.h"

#include "config/FileIo.h"
#include "config/IniParser.h"
#include "config/StringList.h"
#include "config/Text.h"

#include <algorithm>
#include <unordered_set>

using namespace iniparser;

IniSnapshot::IniSnapshot(const std::string& path)
{
    if (!fileio::readFile(path, m_contents))
        m_contents.clear();
}

std::string IniSnapshot::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const
{
    const Location loc = locate(m_contents, section, key);
    return loc.key ? std::string(loc.keyValue) : defaultValue;
}

int IniSnapshot::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const
{
    const Location loc = locate(m_contents, section, key);
    if (!loc.key)
        return defaultValue;
    const std::optional<long long> n = parseInteger(loc.keyValue);
    return n ? static_cast<int>(*n) : defaultValue;
}

bool IniSnapshot::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniSnapshot::ReadSection(const std::string& section, std::vector<std::string>& keys) const
{
    keys.clear();
    forEachKey(m_contents, section,
               [&](std::string_view name, std::string_view) { keys.emplace_back(name); });
}

void IniSnapshot::ReadSectionValues(const std::string& section, StringList& list) const
{
    // Each name counts once, with the value of its first occurrence, exactly
    // what a ReadString per name would return.
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    std::unordered_set<std::string> seen;
    forEachKey(m_contents, section, [&](std::string_view name, std::string_view value) {
        if (seen.insert(text::upperCase(name)).second)
            entries.emplace_back(name, value);
    });
    // Into lines that hold no name yet each entry simply goes at the end; the
    // name-by-name search is kept for lists that may already hold some.
    const bool fresh = std::none_of(list.begin(), list.end(), [](const std::string& line) {
        return line.find('=') != std::string::npos;
    });
    for (const auto& [name, value] : entries) {
        if (!fresh)
            list.Values(std::string(name)) = std::string(value);
        else if (!value.empty())
            list.append(std::string(name) + "=" + std::string(value));
    }
}

bool IniSnapshot::SectionExists(const std::string& section) const
{
    bool found = false;
    forEachKey(m_contents, section, [&](std::string_view, std::string_view) { found = true; });
    return found;
}

IniSection IniSnapshot::Section(const std::string& section) const
{
    return IniSection(m_contents, section);
}
