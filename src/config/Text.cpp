/*
 * Implements the text helpers, where trimmed and firstWord return views into the caller's text,
 * which must outlive them, while upperCase, trim and toString return strings of their own.
 */
#include "config/Text.h"

#include <charconv>

namespace text {

std::string upperCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = upperChar(c);
    return out;
}

std::string_view firstWord(std::string_view s)
{
    size_t begin = 0;
    while (begin < s.size() && isBlankOrControl(s[begin]))
        ++begin;
    size_t end = begin;
    while (end < s.size() && !isBlankOrControl(s[end]))
        ++end;
    return s.substr(begin, end - begin);
}

std::string_view trimmed(std::string_view s)
{
    size_t begin = 0;
    size_t end = s.size();
    // For text of blanks only, begin reaches end here, the second loop does not run and the result
    // is empty.
    while (begin < end && isBlankOrControl(s[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

std::string trim(std::string_view s)
{
    return std::string(trimmed(s));
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (upperChar(a[i]) != upperChar(b[i]))
            return false;
    }
    return true;
}

bool startsWithIgnoreCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && equalsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

bool parseDecimal(std::string_view s, long long& out)
{
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars takes a minus sign but no plus, so the plus is skipped here. A second sign is
    // refused, or "+-5" would read as -5.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '-' || *first == '+'))
            return false;
    }
    if (first == last)
        return false;
    // Overflow sets ec, and for "12x" ptr stops at the x, so both give false, though out already
    // holds 12 in the second case.
    auto [ptr, ec] = std::from_chars(first, last, out, 10);
    return ec == std::errc() && ptr == last;
}

std::string toString(long long n)
{
    return std::to_string(n);
}

} // namespace text
