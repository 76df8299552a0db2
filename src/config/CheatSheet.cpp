#include "config/CheatSheet.h"

#include "config/HiddenPasswords.h"
#include "config/StringList.h"
#include "config/Text.h"

#include <string_view>

namespace {

constexpr std::string_view kIndent = "      ";
constexpr std::string_view kSeparator = " = ";

std::string_view afterFirst(std::string_view line, char c, std::string_view whenMissing)
{
    const size_t at = line.find(c);
    return at == std::string_view::npos ? whenMissing : line.substr(at + 1);
}

std::string_view keyOf(std::string_view line)
{
    const size_t at = line.find('=');
    return at == std::string_view::npos ? std::string_view() : line.substr(0, at);
}

struct Section
{
    bool blankLineFirst;
    const char* heading;
    const char* columns;
    std::string_view word;
};

// The shown value of a line, without any admin login password.
using ShownValue = std::string_view (*)(std::string_view hidden);

void appendSection(std::vector<std::string>& sheet, const std::vector<std::string>& hiddenLines,
                   const StringList& lines, const Section& section, ShownValue shownValue)
{
    if (section.blankLineFirst)
        sheet.emplace_back();
    sheet.emplace_back(section.heading);
    sheet.emplace_back();
    sheet.emplace_back(section.columns);
    sheet.emplace_back();
    // The admin login's own word is looked for in the line as written, since
    // hiding the password also drops the blank after the command word; every
    // other word is looked for without the password, which must never decide
    // where a line is listed.
    const bool adminLogin = section.word == "ADMINLOGIN ";
    for (size_t i = 0; i < hiddenLines.size(); ++i) {
        const std::string& hidden = hiddenLines[i];
        if (hidden.empty())
            continue;
        if (text::upperCase(adminLogin ? lines[i] : hidden).find(section.word) == std::string::npos)
            continue;
        std::string line(kIndent);
        line += keyOf(hidden);
        line += kSeparator;
        line += shownValue(hidden);
        sheet.push_back(std::move(line));
    }
}

} // namespace

std::vector<std::string> BuildCheatSheet(const StringList& lines, const CheatSheetSections& sections)
{
    // Every line of the file is looked at, whatever section it stands in;
    // empty lines and comments are not bindings.
    std::vector<std::string> hidden;
    hidden.reserve(lines.count());
    for (const std::string& line : lines)
        hidden.push_back(line.empty() || line.front() == ';' ? std::string() : HideAdminLoginPasswords(line));

    static const Section kSpeech{false, "   My SPEECH Bindings", "   \"Key Press\"  =  \"Function\"",
                                 "SPEECH"};
    static const Section kMessages{true, "   My Custom Message Bindings",
                                   "   \"Key Press\"  =  \"SAY/TEAMSAY Message\"", "SAY "};
    static const Section kSummon{true, "   My SUMMON Bindings", "   \"Key Press\"  =  \"SUMMON Command\"",
                                 "SUMMON"};
    static const Section kGeneric{true, "   My Generic Bindings", "   \"Key Press\"  =  \"Command\"",
                                  "ADMINLOGIN "};

    const auto phraseText = [](std::string_view line) { return afterFirst(line, ';', line); };
    const auto value = [](std::string_view line) { return afterFirst(line, '=', {}); };
    const auto commandWord = [](std::string_view line) { return text::firstWord(afterFirst(line, '=', {})); };

    std::vector<std::string> sheet;
    if (sections.speech)
        appendSection(sheet, hidden, lines, kSpeech, phraseText);
    if (sections.messages)
        appendSection(sheet, hidden, lines, kMessages, value);
    if (sections.summon)
        appendSection(sheet, hidden, lines, kSummon, value);
    if (sections.generic)
        appendSection(sheet, hidden, lines, kGeneric, commandWord);
    return sheet;
}
