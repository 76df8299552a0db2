#pragma once

#include "config/FileIo.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A whole text file as an ordered list of lines, without line ends.
class StringList
{
public:
    // Name=value access to the lines; see Values().
    class ValueRef
    {
    public:
        ValueRef(StringList& list, std::string name) : m_list(list), m_name(std::move(name)) {}
        // An empty value deletes the entry; otherwise the entry is replaced in
        // place or added at the end.
        ValueRef& operator=(const std::string& value);
        operator std::string() const;

    private:
        StringList& m_list;
        std::string m_name;
    };

    StringList() = default;

    // Reads the file and splits it as setText does.
    // Throws "Cannot open file %s".
    void LoadFromFile(const std::string& path);
    // Splits contents at CR LF, lone LF and lone CR; replaces the list's
    // contents. A final line end gives no empty last line.
    void setText(std::string_view contents);
    // Replaces the list's contents.
    void setLines(std::vector<std::string> lines) { m_lines = std::move(lines); }
    // Writes every line followed by CR LF, replacing the file.
    // Throws "Cannot create file %s". durability: see fileio::Durability.
    void SaveToFile(const std::string& path, fileio::Access access = fileio::Access::Default,
                    fileio::Durability durability = fileio::Durability::Fast) const;

    // The entry whose text before its first "=" equals name, ignoring case.
    ValueRef Values(std::string name) { return ValueRef(*this, std::move(name)); }

    size_t count() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.empty(); }
    const std::string& operator[](size_t i) const { return m_lines[i]; }
    std::string& operator[](size_t i) { return m_lines[i]; }
    void append(std::string line) { m_lines.push_back(std::move(line)); }
    void insert(size_t i, std::string line);
    void removeAt(size_t i);
    void clear() { m_lines.clear(); }

    const std::vector<std::string>& lines() const { return m_lines; }
    std::vector<std::string>::const_iterator begin() const { return m_lines.begin(); }
    std::vector<std::string>::const_iterator end() const { return m_lines.end(); }

    // The lines joined with CR LF after each, as SaveToFile writes them.
    std::string text() const;

private:
    int indexOfName(const std::string& name) const;

    std::vector<std::string> m_lines;
};
