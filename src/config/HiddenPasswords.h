#pragma once

#include <string>
#include <string_view>

// The line (or a binding's value) as it may be shown, printed or put in a
// caption: the argument of every "adminlogin" command (the game server's
// password) is left out, wherever the command stands (at the start of the
// value, joined to others with "|", or at the start of an alias's command).
// The word elsewhere, as in a Say message, is text and stays, as does the
// command word itself and everything else.
std::string HideAdminLoginPasswords(std::string_view line);
