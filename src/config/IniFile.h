#pragma once

#include "config/FileIo.h"
#include "config/LineScanner.h"

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class StringList;

// Local date and time as the settings keep them ("2026-12-18 15:04:05"); the
// time is left out at exactly midnight.
std::string FormatDateTime(std::time_t value);

// Keyed access to one INI file by section and key. The view holds nothing but
// the path: every read goes to the disk and every change is written back at
// once, so any number of views and string lists on the same file always see
// each other's changes. Inside a step that holds the file (fileio::FileHold)
// "the disk" is the content the step holds, which every view and string
// list shares and which reaches the file when the step ends. Section and key names match regardless of the case of
// A to Z; names and values are trimmed. A key that occurs twice in a section
// is always addressed by its first occurrence. Lines the view does not change
// keep their bytes; a line whose value it rewrites keeps its own line end,
// and a line it adds takes the line end most of the file's lines have (CR LF
// for a new file; see LineEndTally).
//
// Reads never fail: a file that is missing or cannot be read gives the
// default. Writes (WriteString and everything built on it, DeleteKey) raise
// "Cannot open file <path>" for a file that exists but cannot be read, and
// "Unable to write to <path>" when the file cannot be replaced; either way the
// file is left as it was.
class IniFile
{
public:
    // access decides who may read the file the writes make (fileio::Access).
    explicit IniFile(std::string path, fileio::Access access = fileio::Access::Default);

    const std::string& FileName() const { return m_path; }
    fileio::Access access() const { return m_access; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // A section, key or value holding CR or LF is refused with "Unable to
    // write to <path>" and nothing is written: every entry is one line.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // Leaves exactly the bytes that WriteString for each pair in turn would,
    // with one read and at most one write. A line break in any name or value
    // refuses the whole run before anything is read or written.
    void WriteStrings(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& values);
    // Takes out the lines that linesToDelete picks from the file's bytes, as
    // DeleteKey takes out one, then writes the value as WriteString does: the
    // bytes of the two steps, with one read and at most one write. A missing
    // file reads as empty; anything else that cannot be read (a folder too)
    // raises "Cannot open file <path>". An error from linesToDelete changes
    // nothing.
    using LinePicker = std::function<std::vector<LineSpan>(std::string_view contents)>;
    // The same for a run of values: the bytes of the deletion followed by
    // WriteStrings, with one read and at most one write.
    void DeleteLinesAndWriteStrings(const LinePicker& linesToDelete, const std::string& section,
                                    const std::vector<std::pair<std::string, std::string>>& values);
    void DeleteLinesAndWriteString(const LinePicker& linesToDelete, const std::string& section,
                                   const std::string& key, const std::string& value);

    // Decimal with an optional sign, or hexadecimal after "0x".
    int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
    void WriteInteger(const std::string& section, const std::string& key, int value);

    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
    void WriteBool(const std::string& section, const std::string& key, bool value);

    // Local date and time; the time is left out at exactly midnight.
    void WriteDateTime(const std::string& section, const std::string& key, std::time_t value);

    void ReadSection(const std::string& section, std::vector<std::string>& keys) const;
    void ReadSection(const std::string& section, StringList& keys) const;
    // Adds the section's keys to list as name=value entries (StringList::
    // Values): a key met more than once gives one entry, with its first
    // value, where its first occurrence puts it and spelt as its last; an
    // empty value puts in nothing. The list is not cleared first.
    void ReadSectionValues(const std::string& section, StringList& list) const;
    bool SectionExists(const std::string& section) const;

    // Takes out the line of the first matching key with its own line end;
    // every other line reads back as before. Where that would join a lone CR
    // with the LF of an empty line after it, the line before gets CR LF.
    void DeleteKey(const std::string& section, const std::string& key);

    // Every change is on disk as soon as the call that made it returns (or
    // in the content a step holds, which every reader shares), so there is
    // nothing left to commit; kept so callers can state where they rely on
    // the disk state.
    void UpdateFile() {}

private:
    std::string readContents() const;
    void writeContents(const std::vector<std::string_view>& pieces);
    void refuseLineBreaks(std::string_view section, std::string_view key, std::string_view value) const;

    std::string m_path;
    fileio::Access m_access = fileio::Access::Default;
};
