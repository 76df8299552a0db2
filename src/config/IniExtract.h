#pragma once

#include <string>
#include <string_view>
#include <vector>

class IniFile;
class StringList;

// What the View INI File page shows of the working copy, as text whose lines
// end with CR LF. No admin login password is ever part of it.
namespace iniextract {

// The lines joined, each followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Every line of the file, each admin login password left out.
std::string WholeFileText(const StringList& lines);

// "[DefaultPlayer]", the section's entries, and two empty lines.
std::string PlayerSectionText(const IniFile& workingCopy);

// firstLine, then the [Engine.Input] entries holding word (upper case),
// each without any admin login password. Unless word is the admin login's
// own ("ADMINLOGIN "), an entry is tested without its password too: a
// password must neither be seen nor decide where its line is listed.
std::vector<std::string> InputEntriesHolding(const IniFile& workingCopy, const std::string& firstLine,
                                             std::string_view word);

// The extract's parts after the player section: the speech bindings under
// "[Engine.Input]", then the message, summon and admin login bindings, each
// part after a line holding one blank.
std::string SpeechBindingsText(const IniFile& workingCopy);
std::string MessageBindingsText(const IniFile& workingCopy);
std::string SummonBindingsText(const IniFile& workingCopy);
std::vector<std::string> AdminLoginLines(const IniFile& workingCopy);

} // namespace iniextract
