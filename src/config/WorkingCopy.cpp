#include "config/WorkingCopy.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/IniParser.h"
#include "config/LineScanner.h"
#include "config/unitGlobals.h"

WorkingCopy::WorkingCopy(std::string programDirectory) : m_programDirectory(std::move(programDirectory)) {}

void WorkingCopy::open()
{
    // The working copy holds the admin login's password in clear, as the
    // game needs it: it is the player's alone to read.
    m_iniFile = std::make_unique<IniFile>(FileName(), fileio::Access::OwnerOnly);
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
    // While the window starts up there is nothing to reload and nobody to
    // repaint for yet: a half-built window is not laid out and painted here.
    if (m_loading || !m_iniFile)
        return;
    pumpEvents();
    m_iniFile->UpdateFile();
    pumpEvents();
    loadLines();
}

void WorkingCopy::loadLines()
{
    std::string contents;
    if (!fileio::readFile(FileName(), contents)) {
        m_lines.clear();
        throw Error("Cannot open file " + FileName());
    }
    m_lines.setText(contents);
}

void WorkingCopy::SaveLines()
{
    m_lines.SaveToFile(FileName(), fileio::Access::OwnerOnly);
}

namespace {

// A text that names no kind would take every line for a generic binding.
MappingKind kindOfKindText(std::string_view kindText)
{
    const std::optional<MappingKind> kind = MappingKindOfKindText(kindText);
    if (!kind)
        throw Error("Error: Invalid kind text found in method RemoveBindingsOfKind.\n\rkind text: " +
                    std::string(kindText));
    return *kind;
}

} // namespace

void WorkingCopy::ReplaceBindingsOfKind(std::string_view kindText,
                                        const std::vector<std::pair<std::string, std::string>>& values)
{
    const MappingKind kind = kindOfKindText(kindText);
    if (m_loading) {
        m_iniFile->WriteStrings(std::string(kInputSection), values);
        return;
    }
    pumpEvents();
    m_iniFile->DeleteLinesAndWriteStrings(
        [kind](std::string_view contents) {
            std::vector<LineSpan> doomed;
            iniparser::BindingLineTracker bindings;
            LineScanner scanner(contents);
            LineSpan span;
            while (scanner.next(span)) {
                if (bindings.isBinding(contents, span) && IsBindingOfKind(scanner.text(span), kind))
                    doomed.push_back(span);
            }
            return doomed;
        },
        std::string(kInputSection), values);
}

void WorkingCopy::RemoveBindingsOfKind(std::string_view kindText)
{
    const std::optional<MappingKind> kind = kindOfKindText(kindText);
    ReloadLines();

    // Bindings live in [Engine.Input] only; a line of that form in another
    // section is someone else's setting and stays.
    iniparser::BindingLineTracker bindings;
    m_lines.removeIf(
        [&](const std::string& line) { return bindings.isBinding(line) && IsBindingOfKind(line, *kind); });
    SaveLines();
}
