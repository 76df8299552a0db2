#pragma once

#include "config/LineScanner.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniFile;

// The key-binding vocabulary of the game's [Engine.Input] section, and the
// recursive file search.

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The file name of a path, after its last separator.
std::string ExtractFileName(const std::string& path);
// The folder of a path, without a trailing separator; empty for a bare name.
std::string ExtractFileDir(const std::string& path);

// A binding's kind is the first word of its mapping (the text after the
// first "="); anything that is not one of the program's own commands is a
// generic binding.
enum class MappingKind
{
    Speech,
    TeamMessage,
    Message,
    Summon,
    AdminLogin,
    Generic
};

inline constexpr std::string_view kSpeechKindText = "SPEECH ";
inline constexpr std::string_view kTeamMessageKindText = "TEAMSAY ";
inline constexpr std::string_view kMessageKindText = "SAY ";
inline constexpr std::string_view kSummonKindText = "SUMMON ";
inline constexpr std::string_view kAdminLoginKindText = "ADMINLOGIN ";

MappingKind MappingKindOf(std::string_view mapping);
// The kind whose kind text is given exactly, for example "SAY " gives
// Message; nothing for any other text.
std::optional<MappingKind> MappingKindOfKindText(std::string_view kindText);
// Whether the line holds a binding ("=" present) of that kind; where the
// line stands in its file is up to the caller.
bool IsBindingOfKind(std::string_view line, MappingKind kind);
// The text after the first "=", or nothing when the line has no "=".
bool MappingOfLine(std::string_view line, std::string_view& mapping);

std::string GroupIndicatorText(std::string_view command);
std::string PhraseIndicatorText(std::string_view command);
std::string TeamMemberIndicatorText(std::string_view command);

// Throw Error("Error: Invalid ... Indicator Value: \"<text>\"").
int DecodeGroupIndicator(std::string_view command);
int DecodePhraseIndicator(std::string_view command);
int DecodeTeamMemberIndicator(std::string_view command);

// Victory dance codes: -1 none, 0 Victory, 1 Thrust, 2 Taunt, 3 Wave.
std::string VictoryDanceCommand(int code);
int VictoryDanceOfLine(std::string_view line);

// The speech command of a binding line: 14 characters from where "SPEECH"
// first appears (any case), trimmed; empty when the line has none.
std::string SpeechTokenOfLine(std::string_view line);

// Unbinds, in the view's file, every key other than key that carries the same
// mapping; with an empty key every such binding goes. Only key lines of the
// [Engine.Input] section are bindings (never comments or section headers),
// and each deletion removes exactly the line that matched, so other lines for
// the same key name survive. Raises
// "Cannot open file <path>" when the file cannot be read.
void RemoveOtherKeysBoundWithSameMapping(IniFile& view, const std::string& key, const std::string& mapping);
// The lines of a file's bytes that RemoveOtherKeysBoundWithSameMapping takes
// out, in file order; raises its error for a mapping of no known kind.
std::vector<LineSpan> LinesBoundWithSameMapping(std::string_view contents, const std::string& key,
                                                const std::string& mapping);

// Whether the whole name matches the mask; "*" is any run of characters, "?"
// one character, and letters match regardless of case.
bool MatchesMask(std::string_view name, std::string_view mask);

// Appends the paths of all files matching mask in directory and below it: a
// folder's own files first, then each subfolder's whole tree in turn. Folders
// whose names begin with "." are skipped. Within one folder, entries come in
// case-insensitive name order.
void FindFilesRecursive(std::vector<std::string>& list, std::string directory, const std::string& mask);
