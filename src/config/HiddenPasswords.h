#pragma once

#include <string>
#include <string_view>

// The line as it may be shown, printed or put in a caption: every argument of
// an "adminlogin" command (the game server's password) is left out, wherever
// the command stands in the line (alone, joined to others with "|", or inside
// an alias). The command word itself and everything else stay as they are.
std::string HideAdminLoginPasswords(std::string_view line);
