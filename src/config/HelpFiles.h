#pragma once

#include <optional>
#include <string>

// The Read Me and FAQs texts. An installed program ships them apart from the
// program folder; the first start copies them in, and the player's copy is
// kept after.
namespace helpfiles {

// Copies fileName from shippedFolder into programDirectory when the program
// folder has no file of that name in any letter case and the shipped folder
// has one (in any letter case). The copy's lines end with CR LF, as the
// program's own text files do, whatever the shipped one uses. Nothing
// happens when both folders are the same.
void CopyShippedText(const std::string& shippedFolder, const std::string& programDirectory,
                     const std::string& fileName);

// The text a help page shows, after copying the shipped file in as
// CopyShippedText does. When no file of the name lies anywhere in the program
// folder or below it (the program alone was copied somewhere), one is
// written from builtInText, the text the program carries itself, with CR LF
// line ends, and that text is shown. A file in the program folder itself, in
// any letter case, gives its lines joined with CR LF. A file found only in a
// subfolder leaves the page as it is: nothing is returned.
std::optional<std::string> ReadHelpFile(const std::string& shippedFolder, const std::string& programDirectory,
                                        const std::string& fileName, const std::string& builtInText);

} // namespace helpfiles
