#include "config/WorkingCopy.h"

#include "config/Error.h"
#include "config/IniParser.h"
#include "config/unitGlobals.h"

WorkingCopy::WorkingCopy(std::string programDirectory) : m_programDirectory(std::move(programDirectory)) {}

void WorkingCopy::open()
{
    m_iniFile = std::make_unique<IniFile>(FileName());
}

void WorkingCopy::close()
{
    m_iniFile.reset();
    m_lines.clear();
}

void WorkingCopy::pumpEvents()
{
    if (m_eventPump)
        m_eventPump();
}

void WorkingCopy::ReloadLines()
{
    pumpEvents();
    if (m_loading || !m_iniFile)
        return;
    m_iniFile->UpdateFile();
    pumpEvents();
    m_lines.clear();
    m_lines.LoadFromFile(FileName());
}

void WorkingCopy::SaveLines()
{
    m_lines.SaveToFile(FileName());
}

void WorkingCopy::RemoveBindingsOfKind(std::string_view kindText)
{
    // A text that names no kind would take every line for a generic binding.
    const std::optional<MappingKind> kind = MappingKindOfKindText(kindText);
    if (!kind)
        throw Error("Error: Invalid kind text found in method RemoveBindingsOfKind.\n\rkind text: " +
                    std::string(kindText));
    ReloadLines();

    // Bindings live in [Engine.Input] only; a line of that form in another
    // section is someone else's setting and stays.
    iniparser::BindingLineTracker bindings;
    StringList kept;
    for (const std::string& line : m_lines) {
        if (!bindings.isBinding(line) || !IsBindingOfKind(line, *kind))
            kept.append(line);
    }
    m_lines = std::move(kept);
    SaveLines();
}
