#include "config/IniFile.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/IniParser.h"
#include "config/IniSnapshot.h"
#include "config/StringList.h"
#include "config/Text.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

using namespace iniparser;

IniFile::IniFile(std::string path) : m_path(std::move(path)) {}

std::string IniFile::readContents() const
{
    std::string contents;
    if (fileio::readFile(m_path, contents))
        return contents;
    // Every write rewrites the whole file from what was read: taking a file
    // that exists but cannot be read for an empty one would replace it by
    // the one line written. A folder in the way is left to the write to refuse.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(m_path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        throw Error("Cannot open file " + m_path);
    return {};
}

void IniFile::writeContents(const std::string& contents)
{
    fileio::replaceFile(m_path, contents, "Unable to write to " + m_path);
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const
{
    return IniSnapshot(m_path).ReadString(section, key, defaultValue);
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    // A line break would end the line early and turn the rest into lines of
    // their own: keys or sections that nobody meant to write.
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        throw Error("Unable to write to " + m_path);
    std::string contents = readContents();
    Location loc = locate(contents, section, key, true);
    std::string result;
    result.reserve(contents.size() + key.size() + value.size() + section.size() + 8);
    if (loc.key) {
        // Writing the value the line already holds changes nothing: spare the disk.
        const std::string_view after(contents.data() + loc.keyEqualsPos + 1,
                                     loc.key->next - loc.keyEqualsPos - 1);
        if (after.size() == value.size() + kLineEnd.size() && after.substr(0, value.size()) == value &&
            after.substr(value.size()) == kLineEnd)
            return;
        // Keep the line's own spelling of the key and replace what follows "=".
        result.append(contents, 0, loc.keyEqualsPos + 1);
        result += value;
        result += kLineEnd;
        result.append(contents, loc.key->next);
    } else if (loc.sectionFound) {
        const LineSpan& after = loc.lastKey ? *loc.lastKey : loc.header;
        result.append(contents, 0, after.next);
        if (!after.hasLineEnd())
            result += kLineEnd;
        result += key;
        result += '=';
        result += value;
        result += kLineEnd;
        result.append(contents, after.next);
    } else {
        result = contents;
        if (!result.empty() && result.back() != '\n' && result.back() != '\r')
            result += kLineEnd;
        result += '[';
        result += section;
        result += ']';
        result += kLineEnd;
        result += key;
        result += '=';
        result += value;
        result += kLineEnd;
    }
    writeContents(result);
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
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::WriteDateTime(const std::string& section, const std::string& key, std::time_t value)
{
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &value);
#else
    localtime_r(&value, &local);
#endif
    char buffer[64];
    const bool midnight = local.tm_hour == 0 && local.tm_min == 0 && local.tm_sec == 0;
    std::strftime(buffer, sizeof buffer, midnight ? "%Y-%m-%d" : "%Y-%m-%d %H:%M:%S", &local);
    WriteString(section, key, buffer);
}

void IniFile::ReadSection(const std::string& section, std::vector<std::string>& keys) const
{
    IniSnapshot(m_path).ReadSection(section, keys);
}

void IniFile::ReadSection(const std::string& section, StringList& keys) const
{
    std::vector<std::string> names;
    ReadSection(section, names);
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
    Location loc = locate(contents, section, key, false);
    if (!loc.key)
        return;
    writeContents(withoutLines(contents, {*loc.key}));
}
