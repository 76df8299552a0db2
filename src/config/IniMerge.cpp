#include "config/IniMerge.h"

#include "config/IniParser.h"
#include "config/LineEnds.h"
#include "config/Text.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace inimerge {

namespace {

struct KeyLine
{
    std::string section; // as written in the file's header
    std::string key;     // as written in the line
    std::string id;      // both in upper case, which is how keys match
};

iniparser::ParsedLine parseLine(std::string_view line)
{
    return iniparser::parseLine(line, LineSpan{0, line.size(), line.size()});
}

// Both names in upper case, the section's length first: names may hold any
// byte, NUL too, and no two other names may give the same id.
std::string idOf(std::string_view section, std::string_view key)
{
    std::string id = std::to_string(section.size());
    id += ':';
    id += text::upperCase(section);
    id += text::upperCase(key);
    return id;
}

// Every key line of a file, in order, with the lines of each key.
struct Parsed
{
    std::vector<std::optional<KeyLine>> perLine; // a key line's key, per line
    std::map<std::string, std::vector<std::string>> values;
    std::vector<KeyLine> order; // each key once, in the order it first occurs

    explicit Parsed(const std::vector<std::string>& lines)
    {
        std::string section;
        perLine.reserve(lines.size());
        for (const std::string& line : lines) {
            const iniparser::ParsedLine parsed = parseLine(line);
            if (parsed.type == iniparser::LineType::Section)
                section = parsed.name;
            if (parsed.type != iniparser::LineType::Key) {
                perLine.emplace_back();
                continue;
            }
            KeyLine entry{section, std::string(parsed.name), idOf(section, parsed.name)};
            std::vector<std::string>& list = values[entry.id];
            if (list.empty())
                order.push_back(entry);
            list.push_back(line);
            perLine.emplace_back(std::move(entry));
        }
    }

    const std::vector<std::string>& linesOf(const std::string& id) const
    {
        static const std::vector<std::string> none;
        const auto it = values.find(id);
        return it == values.end() ? none : it->second;
    }
};

} // namespace

Outcome merge(const StringList& baseList, const StringList& oursList, const StringList& theirsList)
{
    const std::vector<std::string>& theirs = theirsList.lines();
    const Parsed parsedBase(baseList.lines()), parsedOurs(oursList.lines()), parsedTheirs(theirs);
    Outcome outcome;

    // Tessavox's changes: keys whose lines in ours differ from base, with the
    // lines ours wants (none for a deleted key). Ours' keys first, in order,
    // then the keys ours deleted.
    std::map<std::string, const std::vector<std::string>*> wanted;
    std::vector<KeyLine> changed;
    auto consider = [&](const KeyLine& key) {
        if (wanted.count(key.id))
            return;
        const std::vector<std::string>& was = parsedBase.linesOf(key.id);
        const std::vector<std::string>& now = parsedOurs.linesOf(key.id);
        if (was == now)
            return;
        wanted[key.id] = &now;
        changed.push_back(key);
        const std::vector<std::string>& onDisk = parsedTheirs.linesOf(key.id);
        if (onDisk != was && onDisk != now)
            outcome.changedOnBothSides.push_back("[" + key.section + "] " + key.key);
    };
    for (const KeyLine& key : parsedOurs.order)
        consider(key);
    for (const KeyLine& key : parsedBase.order)
        consider(key);

    // Theirs, line by line, with Tessavox's lines in place of a changed key's.
    // Every line keeps the line end of the line of theirs it stands for; the
    // lines added take theirs' line end for new lines.
    const LineEnd newEnd = theirsList.newLineEnd();
    std::vector<std::string> out;
    std::vector<LineEnd> ends;
    std::map<std::string, size_t> seen;       // occurrences of a changed key so far
    std::map<std::string, size_t> sectionEnd; // after a section's last non-blank line
    std::string section;
    bool firstOccurrence = true;
    sectionEnd[""] = 0;
    for (size_t i = 0; i < theirs.size(); ++i) {
        const std::string& line = theirs[i];
        if (const iniparser::ParsedLine parsed = parseLine(line);
            parsed.type == iniparser::LineType::Section) {
            section = text::upperCase(parsed.name);
            firstOccurrence = !sectionEnd.count(section);
            out.push_back(line);
            ends.push_back(theirsList.lineEnd(i));
            if (firstOccurrence)
                sectionEnd[section] = out.size();
            continue;
        }
        const std::optional<KeyLine>& key = parsedTheirs.perLine[i];
        const auto change = key ? wanted.find(key->id) : wanted.end();
        if (change == wanted.end()) {
            out.push_back(line);
            ends.push_back(theirsList.lineEnd(i));
        } else {
            const std::vector<std::string>& lines = *change->second;
            const size_t n = seen[key->id]++;
            if (n < lines.size()) {
                out.push_back(lines[n]);
                ends.push_back(theirsList.lineEnd(i));
            }
            // After the key's last line on disk come the lines ours has more.
            if (n + 1 == parsedTheirs.linesOf(key->id).size())
                for (size_t extra = n + 1; extra < lines.size(); ++extra) {
                    out.push_back(lines[extra]);
                    ends.push_back(newEnd);
                }
        }
        if (firstOccurrence && !text::trimmed(out.empty() ? std::string_view() : out.back()).empty())
            sectionEnd[section] = out.size();
    }

    // Keys Tessavox added that theirs lacks go after the last line of their
    // section, or into the section added at the end.
    struct NewSection
    {
        std::string upper; // the name in upper case, which is how it matches
        std::string name;  // as ours writes it
        std::vector<std::string> body;
    };
    std::map<size_t, std::vector<std::string>> insertions; // position in out
    std::vector<NewSection> appended;                      // in ours' order
    for (const KeyLine& key : changed) {
        if (!parsedTheirs.linesOf(key.id).empty())
            continue;
        const std::vector<std::string>& lines = *wanted[key.id];
        if (lines.empty())
            continue;
        const std::string upper = text::upperCase(key.section);
        if (const auto end = sectionEnd.find(upper); end != sectionEnd.end()) {
            std::vector<std::string>& at = insertions[end->second];
            at.insert(at.end(), lines.begin(), lines.end());
        } else {
            auto added = std::find_if(appended.begin(), appended.end(),
                                      [&](const NewSection& s) { return s.upper == upper; });
            if (added == appended.end())
                added = appended.insert(appended.end(), NewSection{upper, key.section, {}});
            added->body.insert(added->body.end(), lines.begin(), lines.end());
        }
    }
    for (auto it = insertions.rbegin(); it != insertions.rend(); ++it) {
        const auto at = static_cast<std::ptrdiff_t>(it->first);
        out.insert(out.begin() + at, it->second.begin(), it->second.end());
        ends.insert(ends.begin() + at, it->second.size(), newEnd);
    }
    for (const NewSection& added : appended) {
        if (!out.empty() && !text::trimmed(out.back()).empty())
            out.emplace_back();
        out.push_back("[" + added.name + "]");
        out.insert(out.end(), added.body.begin(), added.body.end());
        ends.resize(out.size(), newEnd);
    }

    outcome.lines.setNewLineEnd(newEnd);
    for (size_t i = 0; i < out.size(); ++i)
        outcome.lines.append(std::move(out[i]), ends[i]);
    return outcome;
}

} // namespace inimerge
