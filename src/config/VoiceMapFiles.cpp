#include "config/VoiceMapFiles.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/IniParser.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/WorkingCopy.h"
#include "config/unitGlobals.h"

#include <optional>

void CheckVoiceMapFileName(const std::string& name)
{
    const size_t dot = name.rfind('.');
    const bool valid = !text::trimmed(name).empty() && dot != std::string::npos &&
                       name.substr(dot) == ".MAP" && name.find_first_of("/\\") == std::string::npos;
    if (!valid)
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
        const std::string path = programDirectory + voice + ".MAP";
        if (fileio::fileExists(path))
            continue;
        if (!snapshot)
            snapshot = NewVoiceMapLines(workingCopy);
        snapshot->SaveToFile(path);
    }
}
