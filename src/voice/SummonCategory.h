#pragma once

#include <string>
#include <vector>

// One section of the summon control file as the Summon page shows it: one
// panel per entry, the sub-tab shown only when there is at least one.
struct SummonCategory
{
    struct Entry
    {
        std::string description;
        std::string command; // the whole console command, bound as it stands
    };

    std::string section; // e.g. "Hostile Creatures"
    std::vector<Entry> entries;
};
