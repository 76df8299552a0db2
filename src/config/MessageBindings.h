#pragma once

#include <functional>
#include <string>

class StringList;

// Custom message bindings as the program reads them from a working copy or a
// voice map file: the Say and TeamSay bindings of the [Engine.Input] section.

// One Say or TeamSay binding found by a scan.
struct MessageBinding
{
    std::string key;     // the text before the first "=", exactly as written
    std::string message; // the mapping after its command word, trimmed
    bool teamOnly = false;
    // The whole mapping, trimmed, for a binding that is more than a message:
    // one that goes on with "|" and further commands, written by hand. No
    // panel shows it (it may hold an admin login password); it is kept as it is.
    std::string compound;
};

// Calls visit for every message binding among the key lines of the
// [Engine.Input] section, in file order.
void ForEachMessageBinding(const StringList& lines, const std::function<void(const MessageBinding&)>& visit);
