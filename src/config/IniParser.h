#pragma once

#include "config/IniSyntax.h"
#include "config/LineScanner.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The reading side of INI files, on a buffer holding a whole file. Shared by
// IniFile, which reads the disk on every call, and IniSnapshot, which reads
// it once.
namespace iniparser {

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

ParsedLine parseLine(std::string_view buffer, const LineSpan& span);

// Follows a file's lines in order and tells which of them hold bindings: the
// key lines of [Engine.Input] as parseLine reads them. Comments, however far
// indented, section headers and lines without a key name never do.
class BindingLineTracker
{
public:
    // To be called for every line of the file, in order.
    bool isBinding(std::string_view buffer, const LineSpan& span);
    bool isBinding(std::string_view line) { return isBinding(line, LineSpan{0, line.size(), line.size()}); }

private:
    bool m_inside = false;
};

// Cheap test for a section header that looks no further than the first
// character that is not a blank; used to skip lines outside the wanted section.
bool headerOfLine(std::string_view buffer, const LineSpan& span, std::string_view& name);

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
Location locate(std::string_view buffer, std::string_view section, std::string_view key, bool wantLastKey);

// The buffer without the given lines, each taken out with its own line end;
// lines must come in file order. Every other line reads back as it was: where
// a line ending in a lone CR would come to stand before an empty line ending
// in LF, the two ends would read as one CR LF and the empty line would vanish,
// so that line gets a CR LF end instead (the end the layer writes anyway).
std::string withoutLines(std::string_view buffer, const std::vector<LineSpan>& lines);

// A value as an integer: decimal with an optional sign, or hexadecimal after
// "0x"; nothing when it is no such number.
std::optional<long long> parseInteger(std::string_view s);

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

} // namespace iniparser
