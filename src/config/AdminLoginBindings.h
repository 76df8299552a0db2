#pragma once

#include <functional>
#include <string>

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
