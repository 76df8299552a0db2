#pragma once

#include "config/StringList.h"

#include <initializer_list>

// A line list holding the given lines, as a file read into one would.
inline StringList linesOf(std::initializer_list<const char*> lines)
{
    StringList list;
    for (const char* line : lines)
        list.append(line);
    return list;
}
