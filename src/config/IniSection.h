#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// The keys of one section of a file that was read whole, gathered in one
// pass, for readers that look up many numbered keys (control files): each
// lookup then costs nothing like a pass over the file. Same rules as
// IniSnapshot: the first section of that name, names matched regardless of
// the case of A to Z, the first occurrence of a key wins, values trimmed.
class IniSection
{
public:
    IniSection(std::string_view contents, std::string_view section);

    std::string ReadString(std::string_view key, const std::string& defaultValue) const;
    int ReadInteger(std::string_view key, int defaultValue) const;

private:
    const std::string* find(std::string_view key) const;

    std::unordered_map<std::string, std::string> m_values; // by upper-case name
};
