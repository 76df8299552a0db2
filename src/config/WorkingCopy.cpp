#include "config/WorkingCopy.h"

#include "config/IniSyntax.h"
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
    ReloadLines();
    const MappingKind kind = MappingKindOfKindText(kindText);

    // Bindings live in [Engine.Input] only; a line of that form in another
    // section is someone else's setting and stays.
    std::vector<bool> inInput(m_lines.count());
    InputSectionTracker tracker;
    for (size_t i = 0; i < m_lines.count(); ++i)
        inInput[i] = tracker.inside(m_lines[i]);
    for (size_t i = m_lines.count(); i-- > 0;) {
        const std::string& line = m_lines[i];
        if (inInput[i] && !line.empty() && line.front() != ';' && IsBindingOfKind(line, kind))
            m_lines.removeAt(i);
    }
    SaveLines();
}
