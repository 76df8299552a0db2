#pragma once

#include "config/Text.h"

#include <string>
#include <string_view>

// When the line is a section header ("[name]", blanks allowed around it),
// stores the trimmed name and returns true.
inline bool SectionHeaderName(std::string_view line, std::string_view& name)
{
    const std::string_view lead = text::trimmed(line);
    if (lead.empty() || lead.front() != '[')
        return false;
    const size_t close = lead.find(']');
    name = text::trimmed(lead.substr(1, close == std::string_view::npos ? close : close - 1));
    return true;
}

inline constexpr std::string_view kInputSection = "Engine.Input";
// The same name for the INI views, which take sections as strings.
inline const std::string kInputSectionName{kInputSection};

// The player's section: name, team and voice.
inline const std::string kDefaultPlayerSection = "DefaultPlayer";
