/*
 * Copies the key lines of one section into a hash map under their upper-case names. The readers
 * answer from that map through find, so the buffer need not outlive the constructor.
 */
#include "config/IniSection.h"

#include "config/IniParser.h"
#include "config/Text.h"

IniSection::IniSection(std::string_view contents, std::string_view section)
{
    iniparser::forEachKey(contents, section, [&](std::string_view name, std::string_view value) {
        m_values.try_emplace(text::upperCase(name), value);
    });
}

const std::string* IniSection::find(std::string_view key) const
{
    const auto it = m_values.find(text::upperCase(text::trimmed(key)));
    return it == m_values.end() ? nullptr : &it->second;
}

std::string IniSection::ReadString(std::string_view key, const std::string& defaultValue) const
{
    const std::string* value = find(key);
    return value ? *value : defaultValue;
}

int IniSection::ReadInteger(std::string_view key, int defaultValue) const
{
    const std::string* value = find(key);
    if (!value)
        return defaultValue;
    // Text that is no number gives the default, just as a missing key does.
    const std::optional<long long> n = iniparser::parseInteger(*value);
    return n ? static_cast<int>(*n) : defaultValue;
}
