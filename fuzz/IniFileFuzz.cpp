// The INI reader and writer: arbitrary file bytes, then one write of a run of
// keys or one deletion through IniFile, checked against a plain line-by-line
// reading of the bytes before and after, line ends included.
//
// Input: the file's bytes, then after the last NUL the operation as lines:
// the first is "d" (delete) or anything else (write) followed by the section
// name, then key and value lines in turn. CR may appear inside the names.

#include "FuzzSupport.h"
#include "config/Error.h"
#include "config/IniFile.h"
#include "config/IniParser.h"
#include "config/IniSection.h"
#include "config/IniSnapshot.h"
#include "config/Text.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The values of every key line of the first section of each name, in file
// order, by upper-case names: read without the parser under test.
using Model = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

Model readModel(std::string_view contents)
{
    Model model;
    std::map<std::string, std::vector<std::string>>* current = nullptr;
    for (const std::string& line : fuzz::splitLines(contents)) {
        const std::string_view lead = text::trimmed(line);
        if (lead.empty() || lead.front() == ';')
            continue;
        if (lead.front() == '[') {
            const size_t close = lead.find(']');
            const std::string name = text::upperCase(
                text::trimmed(lead.substr(1, close == std::string_view::npos ? close : close - 1)));
            current = model.count(name) ? nullptr : &model[name];
            continue;
        }
        const size_t eq = lead.find('=');
        if (eq == std::string_view::npos || !current)
            continue;
        const std::string_view name = text::trimmed(lead.substr(0, eq));
        if (!name.empty())
            (*current)[text::upperCase(name)].emplace_back(text::trimmed(lead.substr(eq + 1)));
    }
    return model;
}

bool hasBreak(const std::string& s)
{
    return s.find_first_of("\r\n") != std::string::npos;
}

// The bytes that writing the values one by one gives.
std::string writtenOneByOne(std::string contents, const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& values)
{
    for (const auto& [key, value] : values) {
        if (auto splice = iniparser::valueSplice(contents, section, key, value))
            contents.replace(splice->begin, splice->end - splice->begin, splice->text);
    }
    return contents;
}

std::string joined(const std::vector<std::string_view>& pieces)
{
    std::string s;
    for (std::string_view piece : pieces)
        s += piece;
    return s;
}

// The writes one by one, worked out on the lines with their ends: a key's
// first line in the first section of that name gets the value after its
// first "=", keeping its own end; a key the section lacks goes after the
// section's last key line (after its header when it has none), a section
// the file lacks at the end with its header. A line added takes the end
// most of the file's lines have (fuzz::lineEndForNewLines), or CR LF where
// that end is a lone CR and the line goes right before an LF; a last line
// that had no end gets that end when a line comes after it.
std::string writtenLineByLine(std::string_view contents, const std::string& section,
                              const std::vector<std::pair<std::string, std::string>>& values)
{
    using fuzz::IniLine;
    std::vector<fuzz::Line> lines = fuzz::splitLinesWithEnds(contents);
    for (const auto& [key, value] : values) {
        const auto kindOf = [&](size_t i) { return fuzz::classifyIniLine(lines[i].text); };
        size_t i = 0;
        while (i < lines.size() && !(kindOf(i).kind == IniLine::Kind::Header &&
                                     text::equalsIgnoreCase(kindOf(i).name, text::trimmed(section))))
            ++i;
        const std::string forNewLines = fuzz::lineEndForNewLines(lines);
        const auto add = [&](size_t at, std::vector<std::string> texts) {
            if (at > 0 && lines[at - 1].end.empty())
                lines[at - 1].end = forNewLines;
            const bool beforeLf = at < lines.size() && lines[at].text.empty() && lines[at].end == "\n";
            const std::string end = forNewLines == "\r" && beforeLf ? "\r\n" : forNewLines;
            for (std::string& text : texts)
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at++),
                             fuzz::Line{std::move(text), end});
        };
        if (i == lines.size()) {
            add(lines.size(), {"[" + section + "]", key + "=" + value});
            continue;
        }
        size_t at = ++i;
        std::optional<size_t> found;
        for (; i < lines.size() && kindOf(i).kind != IniLine::Kind::Header && !found; ++i) {
            const IniLine line = kindOf(i);
            if (line.kind == IniLine::Kind::Key && text::equalsIgnoreCase(line.name, text::trimmed(key)))
                found = i;
            else if (line.kind == IniLine::Kind::Key)
                at = i + 1;
        }
        if (found)
            lines[*found].text = lines[*found].text.substr(0, lines[*found].text.find('=') + 1) + value;
        else
            add(at, {key + "=" + value});
    }
    return fuzz::joinLines(lines);
}

// A deletion takes out the line with its own end; the other lines keep their
// bytes, but for a lone CR that would now meet the LF of an empty line and
// becomes CR LF.
void checkLineEndsOfDeletion(std::string_view contents, std::string_view written, size_t deleted)
{
    const std::vector<fuzz::Line> before = fuzz::splitLinesWithEnds(contents);
    const std::vector<fuzz::Line> after = fuzz::splitLinesWithEnds(written);
    FUZZ_CHECK(after.size() + 1 == before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        const fuzz::Line& was = before[i < deleted ? i : i + 1];
        FUZZ_CHECK(after[i].text == was.text);
        const bool joins = i + 1 == deleted && was.end == "\r" && deleted + 1 < before.size() &&
                           before[deleted + 1].text.empty() && before[deleted + 1].end == "\n";
        FUZZ_CHECK(after[i].end == (joins ? "\r\n" : was.end));
    }
}

// The first line of a key in the first section of that name.
std::optional<size_t> keyLine(const std::vector<fuzz::Line>& lines, const std::string& section,
                              const std::string& key)
{
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const fuzz::IniLine line = fuzz::classifyIniLine(lines[i].text);
        if (line.kind == fuzz::IniLine::Kind::Header) {
            if (inSection)
                return std::nullopt;
            inSection = text::equalsIgnoreCase(line.name, text::trimmed(section));
        } else if (inSection && line.kind == fuzz::IniLine::Kind::Key &&
                   text::equalsIgnoreCase(line.name, text::trimmed(key))) {
            return i;
        }
    }
    return std::nullopt;
}

// Every read path gives the value of the first occurrence.
void checkReads(const std::string& path, std::string_view contents, const Model& model)
{
    const IniSnapshot snapshot(path);
    int checked = 0;
    for (const auto& [section, keys] : model) {
        if (++checked > 4)
            break;
        const IniSection indexed(contents, section);
        int perSection = 0;
        for (const auto& [key, values] : keys) {
            if (++perSection > 4)
                break;
            FUZZ_CHECK(snapshot.ReadString(section, key, "\x01") == values.front());
            FUZZ_CHECK(indexed.ReadString(key, "\x01") == values.front());
        }
        FUZZ_CHECK(snapshot.ReadString(section, "\x02", "\x01") == "\x01");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Parts parts =
        fuzz::splitAtNuls(std::string_view(reinterpret_cast<const char*>(data), size), 1);
    const std::string& contents = parts.contents;
    std::vector<std::string> operation;
    if (!parts.fields.empty()) {
        std::string_view rest = parts.fields[0];
        for (size_t nl; (nl = rest.find('\n')) != std::string_view::npos && operation.size() < 17;
             rest.remove_prefix(nl + 1))
            operation.emplace_back(rest.substr(0, nl));
        operation.emplace_back(rest);
    }
    const bool deletion = !operation.empty() && !operation[0].empty() && operation[0][0] == 'd';
    const std::string section =
        operation.empty() ? std::string("Engine.Input") : operation[0].substr(operation[0].empty() ? 0 : 1);
    std::vector<std::pair<std::string, std::string>> values;
    for (size_t i = 1; i < operation.size(); i += 2)
        values.emplace_back(operation[i], i + 1 < operation.size() ? operation[i + 1] : std::string());
    if (values.empty())
        values.emplace_back("F1", "Fuzzed");

    const std::string path = fuzz::scratchFolder() + "User.ini";
    fuzz::writeFile(path, contents);
    const Model before = readModel(contents);
    checkReads(path, contents, before);

    IniFile ini(path);
    const std::string sectionName = text::upperCase(text::trimmed(section));
    if (deletion) {
        const std::string& key = values.front().first;
        ini.DeleteKey(section, key);
        const std::string written = fuzz::readFile(path);
        const Model after = readModel(written);
        if (const std::optional<size_t> deleted = keyLine(fuzz::splitLinesWithEnds(contents), section, key))
            checkLineEndsOfDeletion(contents, written, *deleted);
        const std::string keyName = text::upperCase(text::trimmed(key));
        const auto sectionIt = before.find(sectionName);
        const bool present = sectionIt != before.end() && sectionIt->second.count(keyName);
        if (!present) {
            FUZZ_CHECK(written == contents);
            return 0;
        }
        // Exactly one line less, every other line's text as it was.
        std::vector<std::string> linesBefore = fuzz::splitLines(contents);
        const std::vector<std::string> linesAfter = fuzz::splitLines(written);
        FUZZ_CHECK(linesAfter.size() + 1 == linesBefore.size());
        Model expected = before;
        auto& occurrences = expected[sectionName][keyName];
        occurrences.erase(occurrences.begin());
        if (occurrences.empty())
            expected[sectionName].erase(keyName);
        FUZZ_CHECK(after == expected);
        return 0;
    }

    bool refused = hasBreak(section);
    for (const auto& [key, value] : values)
        refused = refused || hasBreak(key) || hasBreak(value);

    // A run of writes gives the same bytes as the writes one by one (for
    // names and values IniFile lets through).
    const std::string expectedBytes = writtenOneByOne(contents, section, values);
    if (!refused) {
        const std::vector<iniparser::Splice> splices = iniparser::valueSplices(contents, section, values);
        FUZZ_CHECK(joined(iniparser::splicedPieces(contents, splices)) == expectedBytes);
        FUZZ_CHECK(splices.empty() == (expectedBytes == contents));
    }

    try {
        if (values.size() == 1)
            ini.WriteString(section, values[0].first, values[0].second);
        else
            ini.WriteStrings(section, values);
        FUZZ_CHECK(!refused);
    } catch (const Error&) {
        FUZZ_CHECK(refused);
        FUZZ_CHECK(fuzz::readFile(path) == contents);
        return 0;
    }
    const std::string written = fuzz::readFile(path);
    FUZZ_CHECK(written == expectedBytes);
    FUZZ_CHECK(written == writtenLineByLine(contents, section, values));
    // A file whose lines end with LF alone gets no CR from a write.
    if (contents.find('\r') == std::string::npos && contents.find('\n') != std::string::npos)
        FUZZ_CHECK(written.find('\r') == std::string::npos);

    // Keys not written keep their values; written keys that can be read back
    // as written hold the last value given. A key name that begins with "["
    // is written as a line that reads as a section header, which hides any
    // later section of that name: IniFile leaves such names to its callers.
    for (const auto& [key, value] : values) {
        if (text::trimmed(key).starts_with('['))
            return 0;
    }
    const Model after = readModel(written);
    std::map<std::string, std::string> writtenKeys;
    for (const auto& [key, value] : values)
        writtenKeys[text::upperCase(text::trimmed(key))] = std::string(text::trimmed(value));
    for (const auto& [name, keys] : before) {
        const auto afterSection = after.find(name);
        FUZZ_CHECK(afterSection != after.end());
        for (const auto& [key, occurrences] : keys) {
            if (name == sectionName && writtenKeys.count(key))
                continue;
            const auto afterKey = afterSection->second.find(key);
            FUZZ_CHECK(afterKey != afterSection->second.end());
            FUZZ_CHECK(afterKey->second.front() == occurrences.front());
        }
    }
    if (section.find(']') == std::string::npos) {
        for (const auto& [key, value] : values) {
            const std::string_view name = text::trimmed(key);
            if (name.empty() || name.front() == ';' || name.front() == '[' ||
                name.find('=') != std::string::npos)
                continue;
            const auto afterSection = after.find(sectionName);
            FUZZ_CHECK(afterSection != after.end());
            const auto afterKey = afterSection->second.find(text::upperCase(name));
            FUZZ_CHECK(afterKey != afterSection->second.end());
            FUZZ_CHECK(afterKey->second.front() == writtenKeys[text::upperCase(name)]);
        }
    }
    return 0;
}
