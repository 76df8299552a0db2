/*
 * Turns the working copy's lines into text for display. The four binding extracts share one
 * filter, InputEntriesHolding, and differ only in the heading and the word they pass to it. That
 * filter and WholeFileText both send the entries they output through HideAdminLoginPasswords.
 */
#include "config/IniExtract.h"

#include "config/HiddenPasswords.h"
#include "config/IniFile.h"
#include "config/IniSyntax.h"
#include "config/StringList.h"
#include "config/Text.h"

namespace iniextract {

namespace {

constexpr const char* kCrLf = "\r\n";

} // namespace

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + kCrLf;
    return text;
}

std::string WholeFileText(const StringList& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += HideAdminLoginPasswords(line);
        text += kCrLf;
    }
    return text;
}

std::string PlayerSectionText(const IniFile& workingCopy)
{
    StringList entries;
    workingCopy.ReadSectionValues(kDefaultPlayerSection, entries);
    std::vector<std::string> lines{"[DefaultPlayer]"};
    lines.insert(lines.end(), entries.begin(), entries.end());
    lines.emplace_back();
    lines.emplace_back();
    return JoinLines(lines);
}

std::vector<std::string> InputEntriesHolding(const IniFile& workingCopy, const std::string& firstLine,
                                             std::string_view word)
{
    // Hiding turns "F5=adminlogin abc" into "F5=adminlogin", which no longer holds the word with
    // its trailing blank. The raw entry is therefore searched for this one word, or such a line
    // would not be listed.
    const bool adminLogin = word == "ADMINLOGIN ";
    std::vector<std::string> lines{firstLine};
    StringList entries;
    workingCopy.ReadSectionValues(kInputSectionName, entries);
    for (const std::string& entry : entries) {
        // The empty test must come first, as front() on an empty string is undefined.
        if (entry.empty() || entry.front() == ';')
            continue;
        std::string shown = HideAdminLoginPasswords(entry);
        if (text::upperCase(adminLogin ? entry : shown).find(word) != std::string::npos)
            lines.push_back(std::move(shown));
    }
    return lines;
}

std::string SpeechBindingsText(const IniFile& workingCopy)
{
    return JoinLines(InputEntriesHolding(workingCopy, "[Engine.Input]", "SPEECH"));
}

std::string MessageBindingsText(const IniFile& workingCopy)
{
    // "TEAMSAY " holds this word too, so team messages are listed as well, while a bare "Say" at
    // the end of an entry is not.
    return JoinLines(InputEntriesHolding(workingCopy, " ", "SAY "));
}

std::string SummonBindingsText(const IniFile& workingCopy)
{
    return JoinLines(InputEntriesHolding(workingCopy, " ", "SUMMON"));
}

std::vector<std::string> AdminLoginLines(const IniFile& workingCopy)
{
    return InputEntriesHolding(workingCopy, " ", "ADMINLOGIN ");
}

} // namespace iniextract
