#include "config/HiddenPasswords.h"

#include "config/Text.h"

namespace {

constexpr std::string_view kCommandWord = "ADMINLOGIN";

bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Where the blanks before position end, going back.
size_t skipBlanksBack(std::string_view line, size_t position)
{
    while (position > 0 && isBlank(line[position - 1]))
        --position;
    return position;
}

// Whether the word that ends at position is word, in any letter case.
bool wordEndsAt(std::string_view line, size_t position, std::string_view word)
{
    if (position < word.size())
        return false;
    const size_t start = position - word.size();
    if (start > 0 && isWordCharacter(line[start - 1]))
        return false;
    return text::upperCase(line.substr(start, word.size())) == word;
}

// Whether a word at position is where the game reads a command: at the start
// of the value (of a whole line: after its first "="), after a "|", or at
// the start of an alias's command (Command="..."). Anywhere else, as inside
// a Say message, it is only a word.
bool isCommandPosition(std::string_view line, size_t position)
{
    size_t before = skipBlanksBack(line, position);
    if (before == 0 || line[before - 1] == '|')
        return true;
    const bool quoted = line[before - 1] == '"';
    if (quoted)
        before = skipBlanksBack(line, before - 1);
    if (before == 0 || line[before - 1] != '=')
        return false;
    const size_t equals = before - 1;
    if (!quoted && equals == line.find('='))
        return true;
    return wordEndsAt(line, skipBlanksBack(line, equals), "COMMAND");
}

} // namespace

std::string HideAdminLoginPasswords(std::string_view line)
{
    const std::string upper = text::upperCase(line);
    std::string shown;
    size_t copied = 0;
    size_t at = 0;
    while ((at = upper.find(kCommandWord, at)) != std::string::npos) {
        const size_t after = at + kCommandWord.size();
        if ((at > 0 && isWordCharacter(line[at - 1])) ||
            (after < line.size() && isWordCharacter(line[after])) || !isCommandPosition(line, at)) {
            at = after;
            continue;
        }
        // The argument runs to the next command separator, or to the quote
        // that closes an alias's command.
        size_t end = line.find_first_of("|\"", after);
        if (end == std::string_view::npos)
            end = line.size();
        size_t blanksFrom = end;
        while (blanksFrom > after && text::isBlankOrControl(line[blanksFrom - 1]))
            --blanksFrom;
        shown.append(line, copied, after - copied);
        if (end < line.size())
            shown.append(line, blanksFrom, end - blanksFrom);
        copied = end;
        at = end;
    }
    shown.append(line, copied);
    return shown;
}
