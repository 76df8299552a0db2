#include "config/IniFile.h"

#include "config/FileIo.h"
#include "config/IniSyntax.h"
#include "config/LineScanner.h"
#include "config/StringList.h"
#include "config/Text.h"

#include <optional>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

enum class LineType
{
    Other,
    Section,
    Key
};

struct ParsedLine
{
    LineType type = LineType::Other;
    std::string_view name;  // section name or key name, trimmed
    std::string_view value; // key value, trimmed
    size_t equalsPos = 0;   // offset of "=" in the buffer, for key lines
};

ParsedLine parseLine(std::string_view buffer, const LineSpan& span)
{
    ParsedLine parsed;
    size_t i = span.begin;
    while (i < span.end && text::isBlankOrControl(buffer[i]))
        ++i;
    if (i == span.end || buffer[i] == ';')
        return parsed;
    std::string_view line = buffer.substr(i, span.end - i);
    if (SectionHeaderName(line, parsed.name)) {
        parsed.type = LineType::Section;
        return parsed;
    }
    size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return parsed;
    parsed.name = text::trimmed(line.substr(0, eq));
    if (parsed.name.empty())
        return parsed;
    parsed.type = LineType::Key;
    parsed.value = text::trimmed(line.substr(eq + 1));
    parsed.equalsPos = i + eq;
    return parsed;
}

// Cheap test for a section header that looks no further than the first
// character that is not a blank; used to skip lines outside the wanted section.
bool headerOfLine(std::string_view buffer, const LineSpan& span, std::string_view& name)
{
    size_t i = span.begin;
    while (i < span.end && text::isBlankOrControl(buffer[i]))
        ++i;
    return i < span.end && buffer[i] == '[' && SectionHeaderName(buffer.substr(i, span.end - i), name);
}

// Where a section and one of its keys sit in a buffer.
struct Location
{
    bool sectionFound = false;
    LineSpan header;                 // the section's header line
    std::optional<LineSpan> lastKey; // last key line of the section
    std::optional<LineSpan> key;     // first line of the wanted key
    size_t keyEqualsPos = 0;
    std::string_view keyValue;
};

// Finds the first section of that name and, when key is given, the first line
// for the key in it. Stops as soon as the answer is known unless the last key
// line of the section is wanted too.
Location locate(std::string_view buffer, std::string_view section, std::string_view key, bool wantLastKey)
{
    Location loc;
    LineScanner scanner(buffer);
    LineSpan span;
    const std::string_view wantedSection = text::trimmed(section);
    const std::string_view wantedKey = text::trimmed(key);
    while (scanner.next(span)) {
        if (!loc.sectionFound) {
            std::string_view name;
            if (headerOfLine(buffer, span, name) && text::equalsIgnoreCase(name, wantedSection)) {
                loc.sectionFound = true;
                loc.header = span;
            }
            continue;
        }
        ParsedLine parsed = parseLine(buffer, span);
        if (parsed.type == LineType::Section)
            break;
        if (parsed.type != LineType::Key)
            continue;
        loc.lastKey = span;
        if (!loc.key && text::equalsIgnoreCase(parsed.name, wantedKey)) {
            loc.key = span;
            loc.keyEqualsPos = parsed.equalsPos;
            loc.keyValue = parsed.value;
            if (!wantLastKey)
                break;
        }
    }
    return loc;
}

// Calls f(name, value) for every key line of the first section of that name.
template <typename F> void forEachKey(std::string_view buffer, std::string_view section, F f)
{
    LineScanner scanner(buffer);
    LineSpan span;
    bool inSection = false;
    const std::string_view wanted = text::trimmed(section);
    while (scanner.next(span)) {
        if (!inSection) {
            std::string_view name;
            inSection = headerOfLine(buffer, span, name) && text::equalsIgnoreCase(name, wanted);
            continue;
        }
        ParsedLine parsed = parseLine(buffer, span);
        if (parsed.type == LineType::Section)
            return;
        if (parsed.type == LineType::Key)
            f(parsed.name, parsed.value);
    }
}

std::optional<long long> parseInteger(std::string_view s)
{
    s = text::trimmed(s);
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        unsigned long long n = 0;
        for (char c : s.substr(2)) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::nullopt;
            n = n * 16 + static_cast<unsigned>(digit);
            if (n > 0xFFFFFFFFull)
                return std::nullopt;
        }
        // Eight hex digits cover the whole 32-bit pattern, as the game writes them.
        return static_cast<long long>(static_cast<int>(static_cast<unsigned>(n)));
    }
    long long n = 0;
    if (!text::parseDecimal(s, n) || n < INT32_MIN || n > INT32_MAX)
        return std::nullopt;
    return n;
}

} // namespace

IniFile::IniFile(std::string path) : m_path(std::move(path)) {}

std::string IniFile::readContents() const
{
    std::string contents;
    if (!fileio::readFile(m_path, contents))
        contents.clear();
    return contents;
}

void IniFile::writeContents(const std::string& contents)
{
    fileio::replaceFile(m_path, contents, "Unable to write to " + m_path);
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const
{
    const std::string contents = readContents();
    Location loc = locate(contents, section, key, false);
    return loc.key ? std::string(loc.keyValue) : defaultValue;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    std::string contents = readContents();
    Location loc = locate(contents, section, key, true);
    std::string result;
    result.reserve(contents.size() + key.size() + value.size() + section.size() + 8);
    if (loc.key) {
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
    const std::string contents = readContents();
    Location loc = locate(contents, section, key, false);
    if (!loc.key)
        return defaultValue;
    std::optional<long long> n = parseInteger(loc.keyValue);
    return n ? static_cast<int>(*n) : defaultValue;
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
    keys.clear();
    const std::string contents = readContents();
    forEachKey(contents, section, [&](std::string_view name, std::string_view) { keys.emplace_back(name); });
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
    // One read of the file answers every key: each name gets the value of its
    // first occurrence, exactly what a ReadString per name would return.
    const std::string contents = readContents();
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    forEachKey(contents, section, [&](std::string_view name, std::string_view value) {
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

bool IniFile::SectionExists(const std::string& section) const
{
    const std::string contents = readContents();
    bool found = false;
    forEachKey(contents, section, [&](std::string_view, std::string_view) { found = true; });
    return found;
}

void IniFile::DeleteKey(const std::string& section, const std::string& key)
{
    std::string contents = readContents();
    Location loc = locate(contents, section, key, false);
    if (!loc.key)
        return;
    contents.erase(loc.key->begin, loc.key->next - loc.key->begin);
    writeContents(contents);
}
