#include "config/HiddenPasswords.h"

#include "config/Text.h"

namespace {

constexpr std::string_view kCommandWord = "ADMINLOGIN";

bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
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
            (after < line.size() && isWordCharacter(line[after]))) {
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
