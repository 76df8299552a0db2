#pragma once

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

} // namespace helpfiles
