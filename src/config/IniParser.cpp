#include "config/IniParser.h"

#include "config/Text.h"

#include <cstdint>

namespace iniparser {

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

bool BindingLineTracker::isBinding(std::string_view buffer, const LineSpan& span)
{
    const ParsedLine parsed = parseLine(buffer, span);
    if (parsed.type == LineType::Section)
        m_inside = text::equalsIgnoreCase(parsed.name, kInputSection);
    return m_inside && parsed.type == LineType::Key;
}

bool headerOfLine(std::string_view buffer, const LineSpan& span, std::string_view& name)
{
    size_t i = span.begin;
    while (i < span.end && text::isBlankOrControl(buffer[i]))
        ++i;
    return i < span.end && buffer[i] == '[' && SectionHeaderName(buffer.substr(i, span.end - i), name);
}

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
