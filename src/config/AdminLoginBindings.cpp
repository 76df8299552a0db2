/*
 * Scans lines for admin login bindings, builds the command for one, and tests whether a password
 * can be kept in it. The scan cuts a command at its first ";", so the test refuses that character.
 */
#include "config/AdminLoginBindings.h"

#include "config/StringList.h"
#include "config/Text.h"
#include "config/unitGlobals.h"

void ForEachAdminLoginBinding(const StringList& lines,
                              const std::function<void(const AdminLoginBinding&)>& visit)
{
    for (const std::string& line : lines) {
        if (line.empty() || line.front() == ';' || !IsBindingOfKind(line, MappingKind::AdminLogin))
            continue;
        std::string_view mapping;
        MappingOfLine(line, mapping);
        std::string_view command = text::trimmed(mapping);
        // Without a ";" find gives npos and the whole command stays; "adminlogin abc ;x" becomes
        // "adminlogin abc".
        command = text::trimmed(command.substr(0, command.find(';')));
        visit({line.substr(0, line.find('=')), std::string(command)});
    }
}

std::string AdminLoginCommand(const std::string& password)
{
    return "adminlogin " + password;
}

bool PasswordSurvivesTheFiles(std::string_view password)
{
    for (const char c : password) {
        // Where char is signed, 0xE9 would be -23 and fail as a control character; unsigned it is
        // 233 and passes.
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || (code >= 0x7F && code <= 0x9F) || c == ';' || c == '|' || c == '"')
            return false;
    }
    return true;
}
