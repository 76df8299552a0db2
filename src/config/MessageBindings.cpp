/*
 * Scans configuration lines for chat message bindings and hands each one to a callback. One
 * tracker sees the lines in file order and decides which are bindings; the kind of the mapping
 * then separates team messages from public ones and drops the rest.
 */
#include "config/MessageBindings.h"

#include "config/IniParser.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/unitGlobals.h"

void ForEachMessageBinding(const StringList& lines, const std::function<void(const MessageBinding&)>& visit)
{
    iniparser::BindingLineTracker bindings;
    for (const std::string& line : lines) {
        if (!bindings.isBinding(line))
            continue;
        std::string_view mapping;
        MappingOfLine(line, mapping);
        const MappingKind kind = MappingKindOf(mapping);
        if (kind != MappingKind::TeamMessage && kind != MappingKind::Message)
            continue;
        const std::string_view command = text::trimmed(mapping);
        const size_t blank = command.find_first_of(" \t");
        // A command word with nothing after it still gives a binding, with an empty message; "Say
        // hi there " gives "hi there".
        const std::string_view message =
            blank == std::string_view::npos ? std::string_view() : text::trimmed(command.substr(blank));
        MessageBinding binding{
            line.substr(0, line.find('=')), std::string(message), kind == MappingKind::TeamMessage, {}};
        if (message.find('|') != std::string_view::npos)
            binding.compound = std::string(command);
        visit(binding);
    }
}
