/*
 * Reads and changes one INI file by section and key, keeping no content between calls. Each read
 * builds a fresh IniSnapshot from the path, so it sees what the last write left. Each write takes
 * the whole file in as bytes, has iniparser work out the splices or line removals, and replaces
 * the file with the resulting pieces, or leaves it alone when nothing differs. The pieces are
 * views, so the buffer and the splices they point into must live until writeContents returns.
 */
#include "config/IniFile.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/IniParser.h"
#include "config/IniSnapshot.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "platform/PathConversion.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// A lone CR counts as well as LF, because the line scanning takes either as a line's end.
bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

using namespace iniparser;

// Nothing is opened here; a bad path shows only at the first read or write.
IniFile::IniFile(std::string path, fileio::Access access) : m_path(std::move(path)), m_access(access) {}

std::string IniFile::readContents() const
{
    std::string contents;
    if (fileio::readFile(m_path, contents))
        return contents;
    // Every write rewrites the whole file from what was read: taking a file
    // that exists but cannot be read for an empty one would replace it by
    // the one line written. A folder in the way is left to the write to refuse.
    std::error_code ec;
    // The error_code form doesn't throw, so a missing file falls through to empty contents and the
    // first write creates it.
    const std::filesystem::file_status status = std::filesystem::status(platform::toPath(m_path), ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        throw Error("Cannot open file " + m_path);
    return {};
}

void IniFile::writeContents(const std::vector<std::string_view>& pieces)
{
    fileio::replaceFile(m_path, pieces, "Unable to write to " + m_path, m_access);
}

void IniFile::refuseLineBreaks(std::string_view section, std::string_view key, std::string_view value) const
{
    // A line break would end the line early and turn the rest into lines of
    // their own: keys or sections that nobody meant to write.
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        throw Error("Unable to write to " + m_path);
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const
{
    return IniSnapshot(m_path).ReadString(section, key, defaultValue);
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    refuseLineBreaks(section, key, value);
    // The comparison is with the raw bytes after "=": writing "5" over "Key= 5" does rewrite the
    // line, to "Key=5", though both read as 5.
    const std::string contents = readContents();
    // Writing the value the line already holds changes nothing: spare the disk.
    if (const std::optional<Splice> splice = valueSplice(contents, section, key, value))
        writeContents(splicedPieces(contents, {*splice}));
}

void IniFile::WriteStrings(const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& values)
{
    // All pairs are checked before the file is touched, so a bad last pair can't leave the earlier
    // ones written.
    for (const auto& [key, value] : values)
        refuseLineBreaks(section, key, value);
    if (values.empty())
        return;
    const std::string contents = readContents();
    // One set of splices covers the run: for A=1, B=2, A=3 the line of A gets 3 and is written
    // once.
    const std::vector<Splice> splices = valueSplices(contents, section, values);
    if (!splices.empty())
        writeContents(splicedPieces(contents, splices));
}

void IniFile::DeleteLinesAndWriteStrings(const LinePicker& linesToDelete, const std::string& section,
                                         const std::vector<std::pair<std::string, std::string>>& values)
{
    for (const auto& [key, value] : values)
        refuseLineBreaks(section, key, value);
    std::string contents;
    std::error_code ec;
    if (!fileio::readFile(m_path, contents) && std::filesystem::exists(platform::toPath(m_path), ec))
        throw Error("Cannot open file " + m_path);
    // The picker sees the same bytes the removal works on, so its spans fit; withoutLines walks
    // them front to back and needs them in ascending order.
    const std::vector<LineSpan> doomed = linesToDelete(contents);
    const std::string rest = doomed.empty() ? std::string() : withoutLines(contents, doomed);
    const std::string_view remaining = doomed.empty() ? std::string_view(contents) : std::string_view(rest);
    // Offsets must be counted in what remains after the deletion, not in contents. Without splices
    // the deletion alone may still need writing, as when values is empty.
    const std::vector<Splice> splices = valueSplices(remaining, section, values);
    if (!splices.empty())
        writeContents(splicedPieces(remaining, splices));
    else if (!doomed.empty())
        writeContents({remaining});
}

void IniFile::DeleteLinesAndWriteString(const LinePicker& linesToDelete, const std::string& section,
                                        const std::string& key, const std::string& value)
{
    DeleteLinesAndWriteStrings(linesToDelete, section, {{key, value}});
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const
{
    return IniSnapshot(m_path).ReadInteger(section, key, defaultValue);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, text::toString(value));
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const
{
    // Any integer but 0 is true, so 2 and -1 are too; the default goes through as 1 or 0.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

std::string FormatDateTime(std::time_t value)
{
    std::tm local{};
#ifdef _WIN32
    // The two platform calls take their arguments in opposite order: the result comes first here,
    // the time first in localtime_r.
    localtime_s(&local, &value);
#else
    localtime_r(&value, &local);
#endif
    char buffer[64];
    // Midnight is judged in local time to the second: 00:00:00 gives "2026-12-18", one second
    // later "2026-12-18 00:00:01".
    const bool midnight = local.tm_hour == 0 && local.tm_min == 0 && local.tm_sec == 0;
    std::strftime(buffer, sizeof buffer, midnight ? "%Y-%m-%d" : "%Y-%m-%d %H:%M:%S", &local);
    return buffer;
}

void IniFile::WriteDateTime(const std::string& section, const std::string& key, std::time_t value)
{
    WriteString(section, key, FormatDateTime(value));
}

void IniFile::ReadSection(const std::string& section, std::vector<std::string>& keys) const
{
    IniSnapshot(m_path).ReadSection(section, keys);
}

void IniFile::ReadSection(const std::string& section, StringList& keys) const
{
    std::vector<std::string> names;
    ReadSection(section, names);
    // Unlike ReadSectionValues, this replaces what the list held.
    keys.clear();
    for (std::string& name : names)
        keys.append(std::move(name));
}

void IniFile::ReadSectionValues(const std::string& section, StringList& list) const
{
    IniSnapshot(m_path).ReadSectionValues(section, list);
}

bool IniFile::SectionExists(const std::string& section) const
{
    return IniSnapshot(m_path).SectionExists(section);
}

void IniFile::DeleteKey(const std::string& section, const std::string& key)
{
    std::string contents = readContents();
    // Only the first occurrence goes: with Key=1 and a later Key=2 in the section, the key reads
    // as 2 afterwards. A key that isn't there causes no write.
    const Location loc = locate(contents, section, key);
    if (!loc.key)
        return;
    writeContents({withoutLines(contents, {*loc.key})});
}
