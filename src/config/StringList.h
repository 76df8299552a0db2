#pragma once

#include "config/FileIo.h"
#include "config/LineEnds.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A whole text file as an ordered list of lines, without line ends. Each
// line remembers the end it was read with, so that a file read and written
// back keeps every byte of the lines nobody changed; a line added takes the
// list's line end for new lines (see LineEndTally), CR LF unless the list
// was read from a file that mostly uses another.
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
    // contents. A final line end gives no empty last line. text() gives
    // contents back byte for byte.
    void setText(std::string_view contents);
    // Writes text(), replacing the file.
    // Throws "Cannot create file %s". durability: see fileio::Durability.
    void SaveToFile(const std::string& path, fileio::Access access = fileio::Access::Default,
                    fileio::Durability durability = fileio::Durability::Fast) const;

    // The entry whose text before its first "=" equals name, ignoring case.
    ValueRef Values(std::string name) { return ValueRef(*this, std::move(name)); }

    size_t count() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.empty(); }
    const std::string& operator[](size_t i) const { return m_lines[i]; }
    // A line's text; its line end stays.
    std::string& operator[](size_t i) { return m_lines[i]; }
    void append(std::string line) { append(std::move(line), m_newLineEnd); }
    void append(std::string line, LineEnd end);
    void insert(size_t i, std::string line);
    void removeAt(size_t i);
    // Takes out every line for which remove(line) holds, asked line by line
    // in order; the others keep their order and their line ends.
    void removeIf(const std::function<bool(const std::string&)>& remove);
    // Empties the list; lines added later end with CR LF.
    void clear();

    LineEnd lineEnd(size_t i) const { return m_ends[i]; }
    LineEnd newLineEnd() const { return m_newLineEnd; }
    // The line end of lines added from now on (never None).
    void setNewLineEnd(LineEnd end);

    const std::vector<std::string>& lines() const { return m_lines; }
    std::vector<std::string>::const_iterator begin() const { return m_lines.begin(); }
    std::vector<std::string>::const_iterator end() const { return m_lines.end(); }

    // Every line followed by its line end, as SaveToFile writes them. A line
    // without one gets the line end for new lines once another line follows
    // it (or when it is empty, which would otherwise vanish); a lone CR that
    // would meet the LF of an empty line after it becomes CR LF, so that the
    // text reads back as the same lines.
    std::string text() const;

private:
    int indexOfName(const std::string& name) const;
    LineEnd endWritten(size_t i) const;

    std::vector<std::string> m_lines;
    std::vector<LineEnd> m_ends; // one per line
    LineEnd m_newLineEnd = LineEnd::CrLf;
};
