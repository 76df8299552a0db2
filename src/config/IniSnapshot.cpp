#include "config/IniSnapshot.h"

#include "config/FileIo.h"
#include "config/IniParser.h"
#include "config/StringList.h"
#include "config/Text.h"

#include <algorithm>
#include <unordered_map>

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
    // Name by name, each name's entry takes the value of its first
    // occurrence (what ReadString gives) and is then written again under
    // every later spelling of it: so it stands where the first occurrence
    // put it and is spelt as the last one. The names are gathered in one
    // pass. A list that already holds entries takes every spelling in turn,
    // since its own entries may be met by any of them.
    const bool fresh = std::none_of(list.begin(), list.end(), [](const std::string& line) {
        return line.find('=') != std::string::npos;
    });
    struct Entry
    {
        std::string_view name; // the latest spelling
        std::string_view value;
    };
    std::vector<Entry> entries;
    std::vector<std::pair<std::string_view, size_t>> spellings; // each key line's name and entry
    std::unordered_map<std::string, size_t> index;              // by upper-case name
    forEachKey(m_contents, section, [&](std::string_view name, std::string_view value) {
        const auto [it, added] = index.try_emplace(text::upperCase(name), entries.size());
        if (added)
            entries.push_back(Entry{name, value});
        else
            entries[it->second].name = name;
        if (!fresh)
            spellings.emplace_back(name, it->second);
    });
    if (!fresh) {
        for (const auto& [name, entry] : spellings)
            list.Values(std::string(name)) = std::string(entries[entry].value);
        return;
    }
    // Into lines that hold no entry yet each name simply goes at the end.
    for (const Entry& entry : entries) {
        if (!entry.value.empty())
            list.append(std::string(entry.name) + "=" + std::string(entry.value));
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
