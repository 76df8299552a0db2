#pragma once

#include <functional>
#include <string>
#include <string_view>

class StringList;

// One admin login binding found by a scan: the key as written, and the
// command with its password, trimmed, without a ";" comment (which is no part
// of the password).
struct AdminLoginBinding
{
    std::string key;
    std::string command;
};

// Calls visit for every admin login binding among the lines, in file order.
// Every line counts that is not empty and does not begin with ";", whatever
// its section, as in the removals of a kind's bindings.
void ForEachAdminLoginBinding(const StringList& lines,
                              const std::function<void(const AdminLoginBinding&)>& visit);

// The command an admin login binding holds: "adminlogin " and the password.
std::string AdminLoginCommand(const std::string& password);

// Whether a password (single-byte text) comes back unchanged from the
// working copy, the voice map files and User.ini, and stays hidden wherever
// its line is shown: ";" starts the comment that the caption refresh cuts
// off; "|" separates the game's commands; a double quote ends the part of a
// line that is hidden as the password (an alias's command); a control
// character would break or change the line.
bool PasswordSurvivesTheFiles(std::string_view password);
