/*
 * Scans a line list for summon bindings and hands each one's key and command to the caller's
 * visitor as it is found.
 */
#include "config/SummonBindings.h"

#include "config/IniParser.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/unitGlobals.h"

void ForEachSummonBinding(const StringList& lines, const std::function<void(const SummonBinding&)>& visit)
{
    iniparser::BindingLineTracker tracker;
    for (const std::string& line : lines) {
        if (!tracker.isBinding(line) || !IsBindingOfKind(line, MappingKind::Summon))
            continue;
        // IsBindingOfKind accepts only a line with an equals sign, so equals is never npos here.
        const size_t equals = line.find('=');
        std::string_view command = std::string_view(line).substr(equals + 1);
        command = command.substr(0, command.find(';'));
        visit({text::trim(std::string_view(line).substr(0, equals)), text::trim(command)});
    }
}
