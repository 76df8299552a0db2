#include "config/IniParser.h"

#include "config/LineEnds.h"
#include "config/Text.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace iniparser {

namespace {

// What parseLine tells apart, without the value: the cheap part that every
// line of a scanned section goes through.
LineType classifyLine(std::string_view buffer, const LineSpan& span, std::string_view& name,
                      size_t& equalsPos)
{
    size_t i = span.begin;
    while (i < span.end && text::isBlankOrControl(buffer[i]))
        ++i;
    if (i == span.end || buffer[i] == ';')
        return LineType::Other;
    if (buffer[i] == '[') {
        SectionHeaderName(buffer.substr(i, span.end - i), name);
        return LineType::Section;
    }
    const void* eq = std::memchr(buffer.data() + i, '=', span.end - i);
    if (!eq)
        return LineType::Other;
    equalsPos = static_cast<size_t>(static_cast<const char*>(eq) - buffer.data());
    size_t nameEnd = equalsPos;
    while (nameEnd > i && text::isBlankOrControl(buffer[nameEnd - 1]))
        --nameEnd;
    if (nameEnd == i)
        return LineType::Other;
    name = buffer.substr(i, nameEnd - i);
    return LineType::Key;
}

std::string_view valueAfter(std::string_view buffer, const LineSpan& span, size_t equalsPos)
{
    return text::trimmed(buffer.substr(equalsPos + 1, span.end - equalsPos - 1));
}

} // namespace

ParsedLine parseLine(std::string_view buffer, const LineSpan& span)
{
    ParsedLine parsed;
    parsed.type = classifyLine(buffer, span, parsed.name, parsed.equalsPos);
    if (parsed.type == LineType::Key)
        parsed.value = valueAfter(buffer, span, parsed.equalsPos);
    return parsed;
}

bool BindingLineTracker::isBinding(std::string_view buffer, const LineSpan& span)
{
    std::string_view name;
    size_t equalsPos = 0;
    const LineType type = classifyLine(buffer, span, name, equalsPos);
    if (type == LineType::Section)
        m_inside = text::equalsIgnoreCase(name, kInputSection);
    return m_inside && type == LineType::Key;
}

bool headerOfLine(std::string_view buffer, const LineSpan& span, std::string_view& name)
{
    size_t i = span.begin;
    while (i < span.end && text::isBlankOrControl(buffer[i]))
        ++i;
    return i < span.end && buffer[i] == '[' && SectionHeaderName(buffer.substr(i, span.end - i), name);
}

namespace {

// The first two characters of the key names a scan looks for, letter case
// folded, so that the lines of a long section that cannot hold one of them
// are passed over at a glance. A second character that is a blank, a
// control character or "=" (a name of one character) counts as none.
class KeyStarts
{
public:
    void add(std::string_view name)
    {
        if (!name.empty())
            m_bits.set(index(name.front(), name.size() > 1 ? name[1] : '='));
    }
    bool mayStart(std::string_view buffer, size_t first, size_t end) const
    {
        return m_bits.test(index(buffer[first], first + 1 < end ? buffer[first + 1] : '='));
    }

private:
    static size_t index(char first, char second)
    {
        const auto cls = [](char c) {
            return text::isBlankOrControl(c) || c == '=' ? 0u
                                                         : static_cast<unsigned char>(text::upperChar(c));
        };
        return static_cast<unsigned char>(text::upperChar(first)) * 256u + cls(second);
    }

    std::bitset<256 * 256> m_bits;
};

struct SectionScan
{
    bool stopped = false;            // visit asked to stop
    std::optional<LineSpan> lastKey; // the section's last key line, when the scan went to its end
};

// How many of the latest lines that may be key lines the scan keeps, to find
// the section's last key line once it has seen the section's end.
constexpr size_t kRecentLines = 8;

bool isKeyLine(std::string_view buffer, const LineSpan& span)
{
    std::string_view name;
    size_t equalsPos = 0;
    return classifyLine(buffer, span, name, equalsPos) == LineType::Key;
}

// Walks the lines of the section whose header the scanner has just passed.
// Most lines of a long section are only glanced at: a line gets a closer
// look, and visit(span, name, equalsPos) when it is a key line, only when
// it may start with one of the wanted keys. The walk
// stops where visit returns true; otherwise the section's last key line is
// worked out at its end, from the latest lines or, rarely, by a second walk.
template <typename Visit>
SectionScan scanSection(std::string_view buffer, LineScanner& scanner, const LineSpan& header,
                        const KeyStarts& wanted, Visit visit)
{
    SectionScan result;
    std::array<LineSpan, kRecentLines> recent;
    size_t candidates = 0;
    size_t sectionEnd = buffer.size();
    LineSpan span;
    while (scanner.next(span)) {
        size_t i = span.begin;
        while (i < span.end && text::isBlankOrControl(buffer[i]))
            ++i;
        if (i == span.end || buffer[i] == ';')
            continue;
        if (buffer[i] == '[') {
            sectionEnd = span.begin;
            break;
        }
        recent[candidates++ % kRecentLines] = span;
        if (!wanted.mayStart(buffer, i, span.end))
            continue;
        std::string_view name;
        size_t equalsPos = 0;
        if (classifyLine(buffer, span, name, equalsPos) == LineType::Key && visit(span, name, equalsPos)) {
            result.stopped = true;
            return result;
        }
    }
    for (size_t k = 0; k < std::min(candidates, kRecentLines); ++k) {
        const LineSpan& line = recent[(candidates - 1 - k) % kRecentLines];
        if (isKeyLine(buffer, line)) {
            result.lastKey = line;
            return result;
        }
    }
    if (candidates > kRecentLines) {
        LineScanner again(buffer.substr(0, sectionEnd), header.next);
        while (again.next(span)) {
            if (isKeyLine(buffer, span))
                result.lastKey = span;
        }
    }
    return result;
}

// Moves the scanner past the header of the first section of that name.
bool findSection(std::string_view buffer, LineScanner& scanner, std::string_view section, LineSpan& header)
{
    const std::string_view wanted = text::trimmed(section);
    while (scanner.next(header)) {
        std::string_view name;
        if (headerOfLine(buffer, header, name) && text::equalsIgnoreCase(name, wanted))
            return true;
    }
    return false;
}

} // namespace

Location locate(std::string_view buffer, std::string_view section, std::string_view key)
{
    Location loc;
    LineScanner scanner(buffer);
    if (!findSection(buffer, scanner, section, loc.header))
        return loc;
    loc.sectionFound = true;
    const std::string_view wantedKey = text::trimmed(key);
    KeyStarts wanted;
    wanted.add(wantedKey);
    const SectionScan scan = scanSection(buffer, scanner, loc.header, wanted,
                                         [&](const LineSpan& span, std::string_view name, size_t equalsPos) {
                                             if (!text::equalsIgnoreCase(name, wantedKey))
                                                 return false;
                                             loc.key = span;
                                             loc.keyEqualsPos = equalsPos;
                                             loc.keyValue = valueAfter(buffer, span, equalsPos);
                                             return true;
                                         });
    loc.lastKey = scan.lastKey;
    return loc;
}

namespace {

// The line end of lines put into buffer at at: the file's own for new lines,
// except that a lone CR right before an LF would make one CR LF of the two
// and swallow the line that LF ends; there the new lines end with CR LF.
std::string_view insertedLineEnd(std::string_view buffer, size_t at)
{
    const std::string_view lineEnd = lineEndText(lineEndForNewLines(buffer));
    if (lineEnd == "\r" && at < buffer.size() && buffer[at] == '\n')
        return "\r\n";
    return lineEnd;
}

} // namespace

std::optional<Splice> valueSplice(std::string_view buffer, std::string_view section, std::string_view key,
                                  std::string_view value)
{
    const Location loc = locate(buffer, section, key);
    Splice splice;
    if (loc.key) {
        // Keep the line's own spelling of the key and its own line end, and
        // replace what lies between.
        splice.begin = loc.keyEqualsPos + 1;
        splice.end = loc.key->end;
        if (buffer.substr(splice.begin, splice.end - splice.begin) == value)
            return std::nullopt;
        splice.text = value;
        return splice;
    }
    const size_t insertAt = loc.sectionFound ? (loc.lastKey ? *loc.lastKey : loc.header).next : buffer.size();
    const std::string_view lineEnd = insertedLineEnd(buffer, insertAt);
    if (loc.sectionFound) {
        const LineSpan& after = loc.lastKey ? *loc.lastKey : loc.header;
        splice.begin = splice.end = after.next;
        if (!after.hasLineEnd())
            splice.text += lineEnd;
        splice.text += key;
        splice.text += '=';
    } else {
        splice.begin = splice.end = buffer.size();
        if (!buffer.empty() && buffer.back() != '\n' && buffer.back() != '\r')
            splice.text += lineEnd;
        splice.text += '[';
        splice.text += section;
        splice.text += ']';
        splice.text += lineEnd;
        splice.text += key;
        splice.text += '=';
    }
    splice.text += value;
    splice.text += lineEnd;
    return splice;
}

namespace {

// Names whose written line reads back as a key line of that very name, and a
// section whose header reads back as that section: for those alone can a run
// of writes be worked out from one reading of the buffer.
bool readsBackAsKey(std::string_view key)
{
    const std::string_view name = text::trimmed(key);
    return !name.empty() && name.front() != ';' && name.front() != '[' &&
           name.find('=') == std::string_view::npos;
}

bool readsBackAsSection(std::string_view section)
{
    return section.find(']') == std::string_view::npos;
}

struct CaseBlindHash
{
    size_t operator()(std::string_view s) const
    {
        size_t h = 14695981039346656037ull;
        for (char c : s)
            h = (h ^ static_cast<unsigned char>(text::upperChar(c))) * 1099511628211ull;
        return h;
    }
};

struct CaseBlindEqual
{
    bool operator()(std::string_view a, std::string_view b) const { return text::equalsIgnoreCase(a, b); }
};

// One key of a run of writes: spelled as its first write has it, holding the
// value of its last one, and its first line in the section when it has one.
struct RunKey
{
    std::string_view key;
    std::string_view value;
    std::optional<LineSpan> line;
    size_t equalsPos = 0;
};

std::vector<Splice> splicesOneByOne(std::string_view buffer, std::string_view section,
                                    const std::vector<std::pair<std::string, std::string>>& values)
{
    std::string result(buffer);
    for (const auto& [key, value] : values) {
        if (std::optional<Splice> splice = valueSplice(result, section, key, value))
            result.replace(splice->begin, splice->end - splice->begin, splice->text);
    }
    if (result == buffer)
        return {};
    return {Splice{0, buffer.size(), std::move(result)}};
}

} // namespace

std::vector<Splice> valueSplices(std::string_view buffer, std::string_view section,
                                 const std::vector<std::pair<std::string, std::string>>& values)
{
    if (!readsBackAsSection(section) ||
        !std::all_of(values.begin(), values.end(), [](const auto& v) { return readsBackAsKey(v.first); }))
        return splicesOneByOne(buffer, section, values);

    // A key written twice keeps the line of its first write and the value of
    // its last; keys the section lacks go after its last key line in the
    // order of their first writes, each after the one before.
    std::vector<RunKey> keys;
    std::unordered_map<std::string_view, size_t, CaseBlindHash, CaseBlindEqual> index;
    KeyStarts wanted;
    for (const auto& [key, value] : values) {
        const std::string_view name = text::trimmed(key);
        const auto [it, added] = index.try_emplace(name, keys.size());
        if (added)
            keys.push_back(RunKey{key, value, std::nullopt, 0});
        else
            keys[it->second].value = value;
        wanted.add(name);
    }

    LineScanner scanner(buffer);
    LineSpan header;
    const bool sectionFound = findSection(buffer, scanner, section, header);
    std::optional<LineSpan> lastKey;
    if (sectionFound) {
        size_t unseen = keys.size();
        lastKey = scanSection(buffer, scanner, header, wanted,
                              [&](const LineSpan& span, std::string_view name, size_t equalsPos) {
                                  const auto it = index.find(name);
                                  if (it == index.end() || keys[it->second].line)
                                      return false;
                                  keys[it->second].line = span;
                                  keys[it->second].equalsPos = equalsPos;
                                  // Where new keys go matters only while some key is missing.
                                  return --unseen == 0;
                              })
                      .lastKey;
    }

    std::vector<Splice> splices;
    std::string added;
    std::string_view lineEnd;
    for (const RunKey& key : keys) {
        if (!key.line) {
            if (lineEnd.empty())
                lineEnd = insertedLineEnd(buffer,
                                          sectionFound ? (lastKey ? *lastKey : header).next : buffer.size());
            added += key.key;
            added += '=';
            added += key.value;
            added += lineEnd;
            continue;
        }
        const size_t begin = key.equalsPos + 1;
        if (buffer.substr(begin, key.line->end - begin) != key.value)
            splices.push_back(Splice{begin, key.line->end, std::string(key.value)});
    }
    std::sort(splices.begin(), splices.end(),
              [](const Splice& a, const Splice& b) { return a.begin < b.begin; });
    if (added.empty())
        return splices;

    // After a rewritten last key line too: it keeps its own line end.
    Splice insertion;
    if (sectionFound) {
        const LineSpan& after = lastKey ? *lastKey : header;
        insertion.begin = insertion.end = after.next;
        if (!after.hasLineEnd())
            insertion.text += lineEnd;
    } else {
        insertion.begin = insertion.end = buffer.size();
        if (!buffer.empty() && buffer.back() != '\n' && buffer.back() != '\r')
            insertion.text += lineEnd;
        insertion.text += '[';
        insertion.text += section;
        insertion.text += ']';
        insertion.text += lineEnd;
    }
    insertion.text += added;
    splices.push_back(std::move(insertion));
    return splices;
}

std::vector<std::string_view> splicedPieces(std::string_view buffer, const std::vector<Splice>& splices)
{
    std::vector<std::string_view> pieces;
    pieces.reserve(splices.size() * 2 + 1);
    size_t kept = 0;
    for (const Splice& splice : splices) {
        pieces.push_back(buffer.substr(kept, splice.begin - kept));
        pieces.push_back(splice.text);
        kept = splice.end;
    }
    pieces.push_back(buffer.substr(kept));
    return pieces;
}

namespace {

void appendKept(std::string& result, std::string_view piece)
{
    // A CR at the end of what is kept is a lone one: a removed line always
    // takes its whole CR LF with it.
    if (!piece.empty() && piece.front() == '\n' && !result.empty() && result.back() == '\r')
        result += '\n';
    result += piece;
}

} // namespace

std::string withoutLines(std::string_view buffer, const std::vector<LineSpan>& lines)
{
    std::string result;
    result.reserve(buffer.size() + 1);
    size_t kept = 0;
    for (const LineSpan& line : lines) {
        appendKept(result, buffer.substr(kept, line.begin - kept));
        kept = line.next;
    }
    appendKept(result, buffer.substr(kept));
    return result;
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

} // namespace iniparser
