#pragma once

#include "voice/SummonCategory.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ControlFileDialogs;
class StringList;

// Every function here takes the program directory with its trailing path
// separator; the files it writes and reads live there.

// Generation written into the standard voice control files; a copy in the
// program directory below it is rewritten at start-up.
inline constexpr int kStandardVoiceFileVersion = 10;
// Generation written into the summon control file; any other one prompts the
// overwrite question.
inline constexpr int kSummonFileVersion = 12;
inline constexpr std::string_view kSummonFileName = "Easter.egg";

// The eight standard voice control files, in the order they are examined.
const std::vector<std::string>& StandardVoiceFileNames();

// Writes each standard voice control file that is missing everywhere below
// programDirectory, or whose copy in programDirectory itself is older than
// kStandardVoiceFileVersion. Files of that generation or newer are kept as
// the user left them. File names match in any letter case, as on the game's
// platform; an older copy is replaced under its own spelling. Each failure is
// reported and the next file goes on.
void EnsureStandardVoiceFiles(const std::string& programDirectory, ControlFileDialogs& dialogs);

// Writes the standard voice control file of that name (one of
// StandardVoiceFileNames()) into programDirectory, replacing any file there.
// False on any error, and for a name that is not a standard file.
bool WriteStandardVoiceFile(const std::string& programDirectory, const std::string& fileName);

// The free-text lines before the first section of a standard voice file.
void AddVoiceFileHeader(StringList& lines);
// "[versioning]", "version=10" and an empty line.
void AddVoiceFileVersion(StringList& lines);

// Writes the summon control file when it is missing everywhere below
// programDirectory; when the copy in programDirectory (in any letter case) is
// of another generation than kSummonFileVersion, asks before replacing it
// under its own spelling, since the user is invited to edit it.
void EnsureSummonFile(const std::string& programDirectory, ControlFileDialogs& dialogs);

// Writes the summon control file into programDirectory, replacing any file
// of that name. False on any error.
bool WriteSummonFile(const std::string& programDirectory);

void AddSummonFileHeader(StringList& lines);
// "[versioning]", "version=12" and an empty line.
void AddSummonFileVersion(StringList& lines);

// The five summon categories of the summon control file in programDirectory
// itself (in any letter case), in the order of the Summon page's sub-tabs. Entries missing below a
// section's count read as description "blank" and command "missing". A count
// above kMaxEntriesPerCategory is cut to it, and the sections cut are named in
// one error box. When the file does not exist the user is told and nothing is
// returned.
std::optional<std::vector<SummonCategory>> ReadSummonControlFile(const std::string& programDirectory,
                                                                 ControlFileDialogs& dialogs);
