#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IniFile;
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

// A voice pack's map file, opened for editing.
struct OpenedVoiceMap
{
    std::string fileName; // as it stands in the program directory
    std::unique_ptr<IniFile> ini;
};

// Opens the voice map file name ("<voice>.MAP") in the program directory: the
// name checked as CheckVoiceMapFileName does, every missing map file made
// first when this one is missing, and a file kept in another letter case
// taken as the pack's. Writes through it are for its owner only, as the file
// holds the admin login's password in clear.
OpenedVoiceMap OpenVoiceMapFile(WorkingCopy& workingCopy, const std::string& programDirectory,
                                const std::string& name, const std::vector<std::string>& voices);

// Key and value of each binding to write, in order.
using BindingValues = std::vector<std::pair<std::string, std::string>>;

// How a voice pack switch (and a refresh) takes one kind of binding from the
// voice map file into the working copy: collect picks the kind's bindings
// from the map's lines, and they replace the working copy's bindings of
// kindText (as WorkingCopy::ReplaceBindingsOfKind takes it) in one rewrite.
// The map is read before anything is removed, so a map that cannot be read
// costs the working copy nothing ("Cannot open file %s"); with
// missingReadsEmpty a map that does not exist reads as empty. When collect
// raises, what it collected before is written all the same and the error
// goes on.
void TakeBindingsFromVoiceMap(
    WorkingCopy& workingCopy, const std::string& voiceMapPath, std::string_view kindText,
    const std::function<void(const StringList& lines, BindingValues& values)>& collect,
    bool missingReadsEmpty = false);
