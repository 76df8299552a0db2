#pragma once

#include <string>
#include <vector>

class StringList;
class WorkingCopy;

// Voice map files keep each voice pack's own bindings: "<voice class>.MAP" in
// the program directory.

// Raises "Invalid custom MAP file name.\n\rFile Name: <name>" unless the name
// is a plain file name (no folder) ending in ".MAP".
void CheckVoiceMapFileName(const std::string& name);

// The content of a new voice map file, taken from the working copy as it
// stands: its [DefaultPlayer] entries and its speech, message and summon
// bindings.
StringList NewVoiceMapLines(WorkingCopy& workingCopy);

// Writes a voice map file for every voice that has none yet, all from one
// snapshot of the working copy.
void CreateMissingVoiceMapFiles(WorkingCopy& workingCopy, const std::string& programDirectory,
                                const std::vector<std::string>& voices);
