#pragma once

#include <string>
#include <vector>

class StringList;

// Which sections the key binding cheat sheet has; each is on unless the
// player switched it off. The keyboard picture that ends the sheet shows only
// the kinds of binding whose section is on, so it has nothing to show when
// none is.
struct CheatSheetSections
{
    bool speech = true;
    bool messages = true;
    bool summon = true;
    bool generic = true;
    bool keyboardPicture = true;

    bool any() const { return speech || messages || summon || generic; }
};

// The cheat sheet's text lines for the given lines of a user configuration
// file: the sections that are on, in a fixed order (speech, messages, summon,
// generic), each with its headings, then one line per binding that belongs to
// it, in file order. A line belongs to a section when its upper-case form
// holds the section's word anywhere, so one line may be listed in several
// sections. No line of the sheet ever shows an admin login password.
std::vector<std::string> BuildCheatSheet(const StringList& lines, const CheatSheetSections& sections);
