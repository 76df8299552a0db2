#pragma once

#include <string>
#include <string_view>
#include <vector>

class StringList;
class WorkingCopy;

// Voice map files keep each voice pack's own bindings: "<voice class>.MAP" in
// the program directory.

// Whether a voice can name its voice map file, voice + ".MAP" in the program
// folder, on every system the files may travel to. Voice control files come
// from anyone, so refused everywhere: an empty or blank name; a path separator,
// a drive colon or ".." that could send the file elsewhere; control characters
// and the characters * ? | " < > that Windows cannot store; a leading blank, a
// trailing blank or dot, which Windows drops; and the Windows device names
// (CON, PRN, AUX, NUL, COM1-9, LPT1-9, CONIN$, CONOUT$) as the whole name or
// before its first dot, in any letter case, which open a device, not a file.
bool IsValidVoiceName(std::string_view voice);

// Raises "Invalid custom MAP file name.\n\rFile Name: <name>" unless the name
// ends in ".MAP" after a valid voice name.
void CheckVoiceMapFileName(const std::string& name);

// The content of a new voice map file, taken from the working copy as it
// stands: its [DefaultPlayer] entries and its speech, message and summon
// bindings.
StringList NewVoiceMapLines(WorkingCopy& workingCopy);

// Writes a voice map file for every voice that has none yet in any letter
// case, all from one snapshot of the working copy.
void CreateMissingVoiceMapFiles(WorkingCopy& workingCopy, const std::string& programDirectory,
                                const std::vector<std::string>& voices);
