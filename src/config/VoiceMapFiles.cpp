/*
 * Checks, creates and opens the map files that hold a voice pack's bindings, and copies bindings
 * of one kind from a map into the working copy. OpenVoiceMapFile looks for the file in any letter
 * case and, when there is none, has CreateMissingVoiceMapFiles write the missing ones from the
 * lines NewVoiceMapLines builds. TakeBindingsFromVoiceMap goes the other way: it reads a map, lets
 * the caller pick bindings and passes them to ReplaceBindingsOfKind.
 */
#include "config/VoiceMapFiles.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/IniParser.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/WorkingCopy.h"
#include "config/unitGlobals.h"

#include <optional>

namespace {

constexpr std::string_view kMapExtension = ".MAP";

// Expects the part of a name before its first dot. "com1" matches by prefix and port digit, while
// "COM0" and "COM10" do not.
bool isDeviceName(std::string_view stem)
{
    // Windows ignores blanks after a device name, as in "NUL .MAP".
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    const std::string upper = text::upperCase(stem);
    for (std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (upper == device)
            return true;
    }
    // Windows counts the superscript digits 1, 2 and 3 of its single-byte
    // code page as port numbers too.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           std::string_view("123456789\xB9\xB2\xB3").find(upper[3]) != std::string_view::npos;
}

} // namespace

bool IsValidVoiceName(std::string_view voice)
{
    // The emptiness test comes first because front and back must not be called on an empty view.
    if (text::trimmed(voice).empty() || voice.front() == ' ' || voice.back() == ' ' || voice.back() == '.' ||
        voice.find("..") != std::string_view::npos)
        return false;
    for (const char c : voice) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127 || std::string_view("/\\:*?|\"<>").find(c) != std::string_view::npos)
            return false;
    }
    // For "nul.x.y" the stem is "nul", so the name is refused. Without a dot, find gives npos and
    // substr takes the whole name.
    return !isDeviceName(voice.substr(0, voice.find('.')));
}

void CheckVoiceMapFileName(const std::string& name)
{
    const std::string_view view(name);
    // The extension must be in capitals. Testing it first also keeps the subtraction from wrapping
    // for a name shorter than the extension.
    if (!view.ends_with(kMapExtension) ||
        !IsValidVoiceName(view.substr(0, view.size() - kMapExtension.size())))
        throw Error("Invalid custom MAP file name.\n\rFile Name: " + name);
}

StringList NewVoiceMapLines(WorkingCopy& workingCopy)
{
    StringList lines;
    for (const char* header :
         {";*********************************************", ";*     DO NOT CHANGE OR DELETE THIS FILE     *",
          ";*                                           *", ";*These are your Voice Pack specific bindings*",
          ";*********************************************", "", "[DefaultPlayer]"})
        lines.append(header);
    if (IniFile* ini = workingCopy.iniFile())
        ini->ReadSectionValues("DefaultPlayer", lines);
    lines.append("");
    lines.append("");
    lines.append("[Engine.Input]");

    // The bindings come from the line list, not the INI view, so edits made through the view are
    // seen only after ReloadLines, which CreateMissingVoiceMapFiles calls first.
    iniparser::BindingLineTracker bindings;
    for (const std::string& line : workingCopy.lines()) {
        std::string_view mapping;
        if (!bindings.isBinding(line) || !MappingOfLine(line, mapping))
            continue;
        switch (MappingKindOf(mapping)) {
        case MappingKind::Speech:
        case MappingKind::TeamMessage:
        case MappingKind::Message:
        case MappingKind::Summon:
            lines.append(line);
            break;
        case MappingKind::AdminLogin:
        case MappingKind::Generic:
            break;
        }
    }
    return lines;
}

void CreateMissingVoiceMapFiles(WorkingCopy& workingCopy, const std::string& programDirectory,
                                const std::vector<std::string>& voices)
{
    workingCopy.ReloadLines();
    std::optional<StringList> snapshot;
    for (const std::string& voice : voices) {
        const std::string name = voice + std::string(kMapExtension);
        // An invalid voice name raises here and ends the loop; files written for earlier voices
        // stay.
        CheckVoiceMapFileName(name);
        // A map file in another letter case is this voice's file on the
        // game's platform already.
        if (fileio::findFileIgnoringCase(programDirectory, name))
            continue;
        // The snapshot is built at the first missing file and then reused, so nothing is built
        // when every voice has its file.
        if (!snapshot)
            snapshot = NewVoiceMapLines(workingCopy);
        // A map file holds the admin login's password in clear.
        snapshot->SaveToFile(programDirectory + name, fileio::Access::OwnerOnly);
    }
}

OpenedVoiceMap OpenVoiceMapFile(WorkingCopy& workingCopy, const std::string& programDirectory,
                                const std::string& name, const std::vector<std::string>& voices)
{
    CheckVoiceMapFileName(name);
    const std::optional<std::string> present = fileio::findFileIgnoringCase(programDirectory, name);
    // Only names built from voices are created, so name itself gets a file here only when its
    // voice is in that list.
    if (!present)
        CreateMissingVoiceMapFiles(workingCopy, programDirectory, voices);
    OpenedVoiceMap map;
    // A map file kept in another letter case is the pack's file all the same.
    map.fileName = present.value_or(name);
    map.ini = std::make_unique<IniFile>(programDirectory + map.fileName, fileio::Access::OwnerOnly);
    return map;
}

void TakeBindingsFromVoiceMap(
    WorkingCopy& workingCopy, const std::string& voiceMapPath, std::string_view kindText,
    const std::function<void(const StringList& lines, BindingValues& values)>& collect,
    bool missingReadsEmpty)
{
    StringList lines;
    if (!missingReadsEmpty || fileio::fileExists(voiceMapPath))
        lines.LoadFromFile(voiceMapPath);
    // Declared outside the try so that the handler can still write what collect gathered before it
    // raised. If that write raises too, its error replaces the one from collect.
    BindingValues values;
    try {
        collect(lines, values);
    } catch (...) {
        workingCopy.ReplaceBindingsOfKind(kindText, values);
        throw;
    }
    workingCopy.ReplaceBindingsOfKind(kindText, values);
}
