#pragma once

#include "config/IniSection.h"

#include <string>
#include <utility>
#include <vector>

class StringList;

// Keyed reads of an INI file as it stood when the snapshot was taken, with
// the same rules as IniFile. For reading many keys of a file that nobody
// changes meanwhile (control files), and as the read side of IniFile itself.
class IniSnapshot
{
public:
    // A missing or unreadable file reads as empty.
    explicit IniSnapshot(const std::string& path);
    // The bytes of a file read already.
    struct Contents
    {
        std::string bytes;
    };
    explicit IniSnapshot(Contents contents) : m_contents(std::move(contents.bytes)) {}

    const std::string& contents() const { return m_contents; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
    void ReadSection(const std::string& section, std::vector<std::string>& keys) const;
    void ReadSectionValues(const std::string& section, StringList& list) const;
    bool SectionExists(const std::string& section) const;
    // For reading many keys of one section.
    IniSection Section(const std::string& section) const;

private:
    std::string m_contents;
};
