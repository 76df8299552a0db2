#include "config/IniSnapshot.h"

#include "config/FileIo.h"
#include "config/IniParser.h"
#include "config/StringList.h"
#include "config/Text.h"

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
    // Each name gets the value of its first occurrence, exactly what a
    // ReadString per name would return.
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    forEachKey(m_contents, section, [&](std::string_view name, std::string_view value) {
        for (const auto& entry : entries) {
            if (text::equalsIgnoreCase(entry.first, name)) {
                value = entry.second;
                break;
            }
        }
        entries.emplace_back(name, value);
    });
    for (const auto& [name, value] : entries)
        list.Values(std::string(name)) = std::string(value);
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
