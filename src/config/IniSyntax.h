#pragma once

#include "config/Text.h"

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

// Follows section headers line by line and tells whether the current line
// lies inside [Engine.Input].
class InputSectionTracker
{
public:
    bool inside(std::string_view line)
    {
        std::string_view name;
        if (SectionHeaderName(line, name))
            m_inside = text::equalsIgnoreCase(name, kInputSection);
        return m_inside;
    }

private:
    bool m_inside = false;
};
