#pragma once

#include <functional>
#include <string>

class StringList;

// One summon binding found by a scan: the key, trimmed, and the command
// before any ";" comment, trimmed.
struct SummonBinding
{
    std::string key;
    std::string command;
};

// Calls visit for every summon binding among the key lines of the
// [Engine.Input] section, in file order.
void ForEachSummonBinding(const StringList& lines, const std::function<void(const SummonBinding&)>& visit);
