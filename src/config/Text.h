#pragma once

#include <string>
#include <string_view>

// Text helpers for the single-byte files the program handles. Letter case is
// folded for a to z only, and trimming drops every code from 0 to 32, so the
// results never depend on a locale.
namespace text {

inline char upperChar(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

inline bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::string upperCase(std::string_view s);
std::string_view trimmed(std::string_view s);
// The first run of characters that are neither blanks nor controls.
std::string_view firstWord(std::string_view s);
std::string trim(std::string_view s);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view s, std::string_view prefix);
// Whether needle occurs in haystack, letter case aside. Fast on whole files:
// 16 bytes are looked at a time where the processor can.
bool containsIgnoreCase(std::string_view haystack, std::string_view needle);

// Parses a whole text as a decimal integer with an optional sign; no blanks,
// no other characters, no overflow.
bool parseDecimal(std::string_view s, long long& out);

std::string toString(long long n);

} // namespace text
