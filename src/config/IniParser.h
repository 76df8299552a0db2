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
    std::optional<LineSpan> lastKey; // the section's last key line, known only when the key is missing
    std::optional<LineSpan> key;     // first line of the wanted key
    size_t keyEqualsPos = 0;
    std::string_view keyValue;
};

// Finds the first section of that name and the first line for the key in it.
// Stops at that line; only when the section lacks the key does the scan go
// on to its end, which tells where a new key line belongs.
Location locate(std::string_view buffer, std::string_view section, std::string_view key);

// A change to a buffer: the bytes from begin to end give way to text.
struct Splice
{
    size_t begin = 0;
    size_t end = 0;
    std::string text;
};

// What writing value for key in section changes, by the rules of
// IniFile::WriteString; nothing when the key's line holds that value already.
// A rewritten line keeps its line end; a line added takes the buffer's line
// end for new lines (lineEndForNewLines).
std::optional<Splice> valueSplice(std::string_view buffer, std::string_view section, std::string_view key,
                                  std::string_view value);

// The changes, in buffer order and apart from each other, that give the same
// bytes as writing the values in turn with valueSplice; empty when the bytes
// stay as they are. Found in one pass over the buffer.
std::vector<Splice> valueSplices(std::string_view buffer, std::string_view section,
                                 const std::vector<std::pair<std::string, std::string>>& values);

// The buffer's pieces that remain between the splices, with the splices'
// texts in their place, in order; they stay valid as long as buffer and
// splices do.
std::vector<std::string_view> splicedPieces(std::string_view buffer, const std::vector<Splice>& splices);

// The buffer without the given lines, each taken out with its own line end;
// lines must come in file order. Every other line reads back as it was: where
// a line ending in a lone CR would come to stand before an empty line ending
// in LF, the two ends would read as one CR LF and the empty line would vanish,
// so that line gets a CR LF end instead.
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
