// RemoveOtherKeysBoundWithSameMapping on arbitrary file bytes: it takes out
// exactly the binding lines of [Engine.Input] that carry the mapping, leaves
// every other line's text, and a second run finds nothing more.
//
// Input: the file's bytes, NUL, the key, NUL, the mapping. Without the two
// NULs the whole input is the file and the mapping is that of its first
// binding line.

#include "FuzzSupport.h"
#include "config/Error.h"
#include "config/IniFile.h"
#include "config/IniParser.h"
#include "config/LineScanner.h"
#include "config/Text.h"
#include "config/unitGlobals.h"

#include <cstdint>
#include <string>

namespace {

std::string firstBindingMapping(std::string_view contents)
{
    iniparser::BindingLineTracker bindings;
    LineScanner scanner(contents);
    LineSpan span;
    while (scanner.next(span)) {
        std::string_view mapping;
        if (bindings.isBinding(contents, span) && MappingOfLine(scanner.text(span), mapping) &&
            MappingKindOf(mapping) != MappingKind::Generic)
            return std::string(mapping);
    }
    return "Speech 0 0 0";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Parts parts =
        fuzz::splitAtNuls(std::string_view(reinterpret_cast<const char*>(data), size), 2);
    const std::string& contents = parts.contents;
    const std::string key = parts.fields.empty() ? std::string() : parts.fields[0];
    const std::string mapping = parts.fields.empty() ? firstBindingMapping(contents) : parts.fields[1];

    const std::string path = fuzz::scratchFolder() + "User.ini";
    fuzz::writeFile(path, contents);
    IniFile view(path);
    std::vector<LineSpan> doomed;
    try {
        doomed = LinesBoundWithSameMapping(contents, key, mapping);
    } catch (const Error&) {
        FUZZ_CHECK(MappingKindOf(mapping) == MappingKind::Generic);
        try {
            RemoveOtherKeysBoundWithSameMapping(view, key, mapping);
            FUZZ_CHECK(false);
        } catch (const Error&) {
        }
        FUZZ_CHECK(fuzz::readFile(path) == contents);
        return 0;
    }
    RemoveOtherKeysBoundWithSameMapping(view, key, mapping);
    const std::string written = fuzz::readFile(path);

    // Line by line: the doomed lines are binding lines of that kind under
    // another key name, and every other line keeps its text.
    const MappingKind kind = MappingKindOf(mapping);
    std::vector<std::string> expected;
    iniparser::BindingLineTracker bindings;
    LineScanner scanner(contents);
    LineSpan span;
    size_t next = 0;
    while (scanner.next(span)) {
        const std::string_view line = scanner.text(span);
        const bool binding = bindings.isBinding(contents, span);
        if (next < doomed.size() && doomed[next] == span) {
            ++next;
            std::string_view lineMapping;
            FUZZ_CHECK(binding && MappingOfLine(line, lineMapping) && MappingKindOf(lineMapping) == kind);
            FUZZ_CHECK(!text::equalsIgnoreCase(line.substr(0, line.find('=')), key));
            continue;
        }
        expected.emplace_back(line);
    }
    FUZZ_CHECK(next == doomed.size());
    FUZZ_CHECK(fuzz::splitLines(written) == expected);
    if (doomed.empty())
        FUZZ_CHECK(written == contents);
    FUZZ_CHECK(LinesBoundWithSameMapping(written, key, mapping).empty());
    return 0;
}
