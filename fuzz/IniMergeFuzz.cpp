// The merge of the working copy with the file the game rewrote: a base file
// and two edit scripts made from one input, merged, and checked against a
// reading of the three files and the result that does not go through the
// parser under test.
//
// Input: ours' script, NUL, theirs' script, NUL, then the base file's bytes
// (all of the input when it holds fewer than two NULs). The scripts come
// first so that a long file cut to -max_len keeps its edits. A script is a
// list of lines, each an edit of the file (N and M are numbers, taken modulo
// the count of what they pick; L is a whole line, V a value):
//   cN V   key line N gets the value V        C K=V  so does the first key K
//   dN     key line N is deleted              D K    so is the first key K
//   uN V   key line N is repeated with V      aN L   L goes after key line N
//   iN L   L goes before line N               rN L   line N becomes L
//   s L    L goes at the end                  mN M   line N moves to M
//   eN E   line N ends with end E (0 none, 1 CR LF, 2 LF, 3 CR)
//   EN     every line ends with end N (1 to 3)        xN     key N's name swaps case
//
// What the merge must give, per key (a section's keys are one entry however
// often the section occurs, a key's lines are its value, names match
// ignoring the case of A to Z): a key whose lines in ours differ from base
// has ours' lines, any other key theirs'; the keys both changed, and those
// alone, are listed by name; the lines of theirs that hold no key ours
// changed keep their bytes and order; ours' lines take the line ends of the
// lines they stand in for, lines added the file's end for new lines; keys
// added go at the end of the first occurrence of their section, or into a
// section added at the end; the result reads back as its lines, through
// IniFile's reader too, and merging it again changes nothing. So a key
// Tessavox deleted and the game changed stays deleted and is named; a key
// the game deleted and Tessavox changed comes back and is named; a key
// before any header belongs to the part before the first header.

#include "FuzzSupport.h"
#include "config/IniMerge.h"
#include "config/IniSnapshot.h"
#include "config/StringList.h"
#include "config/Text.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using fuzz::IniLine;
using fuzz::Line;

// ---- The edit scripts ----

size_t numberAt(std::string_view& rest)
{
    size_t n = 0;
    int digits = 0;
    while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9' && digits++ < 6) {
        n = n * 10 + static_cast<size_t>(rest.front() - '0');
        rest.remove_prefix(1);
    }
    return n;
}

std::string argumentOf(std::string_view rest)
{
    if (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return std::string(rest);
}

std::vector<size_t> keyLines(const std::vector<Line>& lines)
{
    std::vector<size_t> keys;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (fuzz::classifyIniLine(lines[i].text).kind == IniLine::Kind::Key)
            keys.push_back(i);
    }
    return keys;
}

std::optional<size_t> keyNamed(const std::vector<Line>& lines, std::string_view name)
{
    for (const size_t i : keyLines(lines)) {
        if (text::equalsIgnoreCase(fuzz::classifyIniLine(lines[i].text).name, text::trimmed(name)))
            return i;
    }
    return std::nullopt;
}

std::string withValue(const std::string& keyLine, const std::string& value)
{
    return keyLine.substr(0, keyLine.find('=') + 1) + value;
}

// A line put in at i ends as the line before it (CR LF when that has none,
// which then ends as the new line does).
void insertLine(std::vector<Line>& lines, size_t i, std::string text)
{
    std::string end = i > 0 ? lines[i - 1].end : lines.empty() ? std::string() : lines[0].end;
    if (end.empty())
        end = "\r\n";
    if (i > 0 && lines[i - 1].end.empty())
        lines[i - 1].end = end;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), Line{std::move(text), end});
}

void applyScript(std::vector<Line>& lines, std::string_view script)
{
    static const char* const ends[] = {"", "\r\n", "\n", "\r"};
    int edits = 0;
    for (const std::string& edit : fuzz::splitLines(script)) {
        if (edit.empty() || ++edits > 64)
            continue;
        std::string_view rest = std::string_view(edit).substr(1);
        const size_t n = numberAt(rest);
        const std::vector<size_t> keys = keyLines(lines);
        const std::optional<size_t> key =
            keys.empty() ? std::nullopt : std::optional<size_t>(keys[n % keys.size()]);
        switch (edit[0]) {
        case 'c':
            if (key)
                lines[*key].text = withValue(lines[*key].text, argumentOf(rest));
            break;
        case 'C': {
            const std::string arg = argumentOf(rest);
            const size_t eq = arg.find('=');
            if (const auto named = keyNamed(lines, arg.substr(0, eq)); named && eq != std::string::npos)
                lines[*named].text = withValue(lines[*named].text, arg.substr(eq + 1));
            break;
        }
        case 'd':
            if (key)
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*key));
            break;
        case 'D':
            if (const auto named = keyNamed(lines, argumentOf(rest)))
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*named));
            break;
        case 'u':
            if (key)
                insertLine(lines, *key + 1, withValue(lines[*key].text, argumentOf(rest)));
            break;
        case 'a':
            insertLine(lines, key ? *key + 1 : lines.size(), argumentOf(rest));
            break;
        case 'i':
            insertLine(lines, n % (lines.size() + 1), argumentOf(rest));
            break;
        case 'r':
            if (!lines.empty())
                lines[n % lines.size()].text = argumentOf(rest);
            break;
        case 's':
            insertLine(lines, lines.size(), argumentOf(rest));
            break;
        case 'm':
            if (!lines.empty()) {
                if (!rest.empty() && rest.front() == ' ')
                    rest.remove_prefix(1);
                const Line moved = lines[n % lines.size()];
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(n % lines.size()));
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(numberAt(rest) % (lines.size() + 1)),
                             moved);
            }
            break;
        case 'e':
            if (!lines.empty()) {
                if (!rest.empty() && rest.front() == ' ')
                    rest.remove_prefix(1);
                lines[n % lines.size()].end = ends[numberAt(rest) % 4];
            }
            break;
        case 'E':
            for (Line& line : lines)
                line.end = ends[1 + n % 3];
            break;
        case 'x':
            if (key) {
                std::string& line = lines[*key].text;
                for (size_t i = 0; i < line.size() && line[i] != '='; ++i) {
                    const char c = line[i];
                    line[i] = c >= 'a' && c <= 'z'   ? static_cast<char>(c - 32)
                              : c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32)
                                                     : c;
                }
            }
            break;
        default:
            break;
        }
    }
}

// ---- An independent reading of a file ----

// A key, by its section's name and its own with A to Z in upper case, as a
// number shared by the readings of all the files.
class KeyIds
{
public:
    int idOf(std::string_view section, std::string_view key)
    {
        const auto [it, added] = m_ids.try_emplace({text::upperCase(section), text::upperCase(key)},
                                                   static_cast<int>(m_ids.size()));
        if (added)
            m_sections.push_back(&it->first.first);
        return it->second;
    }
    const std::string& sectionOf(int id) const { return *m_sections[static_cast<size_t>(id)]; }
    int count() const { return static_cast<int>(m_ids.size()); }

private:
    std::map<std::pair<std::string, std::string>, int> m_ids;
    std::vector<const std::string*> m_sections;
};

constexpr int kNoKey = -1;

struct Reading
{
    std::vector<Line> lines;
    std::vector<int> keyOf;                   // per line: its key, or kNoKey
    std::vector<bool> inFirstOccurrence;      // per line: in its section's first occurrence
    std::vector<std::vector<size_t>> linesOf; // by key
    // Every key once, in the order it first occurs, as "[Section] Key" spelt there.
    std::vector<std::pair<int, std::string>> order;
    std::set<std::string> sections; // upper case; "" is what comes before any header

    Reading(std::string_view bytes, KeyIds& ids) : lines(fuzz::splitLinesWithEnds(bytes))
    {
        std::string_view section;
        bool first = true;
        sections.insert("");
        keyOf.reserve(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const IniLine line = fuzz::classifyIniLine(lines[i].text);
            if (line.kind == IniLine::Kind::Header) {
                section = line.name;
                first = sections.insert(text::upperCase(section)).second;
            }
            inFirstOccurrence.push_back(first);
            if (line.kind != IniLine::Kind::Key) {
                keyOf.push_back(kNoKey);
                continue;
            }
            const int id = ids.idOf(section, line.name);
            if (linesOf.size() <= static_cast<size_t>(id))
                linesOf.resize(static_cast<size_t>(id) + 1);
            std::vector<size_t>& at = linesOf[static_cast<size_t>(id)];
            if (at.empty())
                order.emplace_back(id, "[" + std::string(section) + "] " + std::string(line.name));
            at.push_back(i);
            keyOf.push_back(id);
        }
    }

    const std::vector<size_t>& indicesOf(int id) const
    {
        static const std::vector<size_t> none;
        return static_cast<size_t>(id) < linesOf.size() ? linesOf[static_cast<size_t>(id)] : none;
    }
};

// Whether a key has the same lines in two files.
bool sameLines(const Reading& a, const Reading& b, int id)
{
    const std::vector<size_t>& inA = a.indicesOf(id);
    const std::vector<size_t>& inB = b.indicesOf(id);
    return std::equal(inA.begin(), inA.end(), inB.begin(), inB.end(),
                      [&](size_t i, size_t j) { return a.lines[i].text == b.lines[j].text; });
}

bool isBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// Whether line i of the result ends as wanted: with the end wanted, where a
// line that had none and is last no more takes the end for new lines, and
// a lone CR before an empty line that ends with LF turns into CR LF, which
// keeps the empty line.
bool endsAs(const Reading& result, size_t i, std::string wanted, const std::string& newEnd)
{
    const std::vector<Line>& lines = result.lines;
    if (wanted.empty() && (i + 1 < lines.size() || lines[i].text.empty()))
        wanted = newEnd;
    const std::string& end = lines[i].end;
    if (end == wanted)
        return true;
    return wanted == "\r" && end == "\r\n" && i + 1 < lines.size() && lines[i + 1].text.empty() &&
           lines[i + 1].end == "\n";
}

StringList listOf(const std::string& bytes)
{
    StringList list;
    list.setText(bytes);
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view oursScript, theirsScript, baseBytes = input;
    if (const size_t first = input.find('\0'); first != std::string_view::npos) {
        if (const size_t second = input.find('\0', first + 1); second != std::string_view::npos) {
            oursScript = input.substr(0, first);
            theirsScript = input.substr(first + 1, second - first - 1);
            baseBytes = input.substr(second + 1);
        }
    }
    std::vector<Line> oursLines = fuzz::splitLinesWithEnds(baseBytes);
    std::vector<Line> theirsLines = oursLines;
    applyScript(oursLines, oursScript);
    applyScript(theirsLines, theirsScript);
    const std::string oursBytes = fuzz::joinLines(oursLines);
    const std::string theirsBytes = fuzz::joinLines(theirsLines);

    const StringList base = listOf(std::string(baseBytes)), ours = listOf(oursBytes),
                     theirs = listOf(theirsBytes);
    const inimerge::Outcome outcome = inimerge::merge(base, ours, theirs);
    const std::string resultBytes = outcome.lines.text();

    // The result reads back as its lines, and new lines take theirs' end.
    FUZZ_CHECK(fuzz::splitLines(resultBytes) == outcome.lines.lines());
    KeyIds ids;
    const Reading B(baseBytes, ids), O(oursBytes, ids), T(theirsBytes, ids), R(resultBytes, ids);
    const std::string newEnd = fuzz::lineEndForNewLines(T.lines);
    FUZZ_CHECK(lineEndText(theirs.newLineEnd()) == newEnd);
    FUZZ_CHECK(outcome.lines.newLineEnd() == theirs.newLineEnd());

    // Ours' changes: the keys whose lines differ from base's. Every key holds
    // ours' lines where ours changed it, theirs' elsewhere.
    std::vector<bool> changed(static_cast<size_t>(ids.count()));
    bool anyChanged = false;
    for (int id = 0; id < ids.count(); ++id) {
        changed[static_cast<size_t>(id)] = !sameLines(B, O, id);
        anyChanged = anyChanged || changed[static_cast<size_t>(id)];
        FUZZ_CHECK(sameLines(R, changed[static_cast<size_t>(id)] ? O : T, id));
    }
    const auto isChanged = [&](int id) { return id != kNoKey && changed[static_cast<size_t>(id)]; };
    if (!anyChanged)
        FUZZ_CHECK(resultBytes == theirsBytes);

    // The keys both changed, by name only, in the order of ours, then those
    // ours deleted in the order of base.
    std::vector<std::string> bothChanged;
    std::vector<bool> listed(changed.size());
    for (const Reading* side : {&O, &B})
        for (const auto& [id, name] : side->order) {
            if (isChanged(id) && !listed[static_cast<size_t>(id)] && !sameLines(T, B, id) &&
                !sameLines(T, O, id))
                bothChanged.push_back(name);
            listed[static_cast<size_t>(id)] = true;
        }
    FUZZ_CHECK(outcome.changedOnBothSides == bothChanged);

    // Theirs' lines that hold no key ours changed keep their bytes and their
    // order; after them come only the sections added for ours' new keys.
    std::vector<size_t> keptTheirs, keptResult;
    for (size_t i = 0; i < T.lines.size(); ++i)
        if (!isChanged(T.keyOf[i]))
            keptTheirs.push_back(i);
    for (size_t i = 0; i < R.lines.size(); ++i)
        if (!isChanged(R.keyOf[i]))
            keptResult.push_back(i);
    FUZZ_CHECK(keptResult.size() >= keptTheirs.size());
    for (size_t k = 0; k < keptTheirs.size(); ++k) {
        FUZZ_CHECK(R.lines[keptResult[k]].text == T.lines[keptTheirs[k]].text);
        FUZZ_CHECK(endsAs(R, keptResult[k], T.lines[keptTheirs[k]].end, newEnd));
    }
    std::set<std::string> added;
    for (size_t k = keptTheirs.size(); k < keptResult.size(); ++k) {
        const std::string& line = R.lines[keptResult[k]].text;
        if (line.empty())
            continue;
        const IniLine header = fuzz::classifyIniLine(line);
        FUZZ_CHECK(header.kind == IniLine::Kind::Header);
        FUZZ_CHECK(line == "[" + std::string(header.name) + "]");
        const std::string upper = text::upperCase(header.name);
        FUZZ_CHECK(!T.sections.count(upper) && added.insert(upper).second);
    }

    // Ours' lines of a changed key end as the lines of theirs they stand in
    // for, in turn; those beyond theirs' count end as new lines, right after
    // the last. A key theirs lacks goes at the end of the first occurrence
    // of its section.
    for (int id = 0; id < ids.count(); ++id) {
        if (!isChanged(id))
            continue;
        const std::vector<size_t>& inResult = R.indicesOf(id);
        const std::vector<size_t>& inTheirs = T.indicesOf(id);
        for (size_t n = 0; n < inResult.size(); ++n) {
            FUZZ_CHECK(
                endsAs(R, inResult[n], n < inTheirs.size() ? T.lines[inTheirs[n]].end : newEnd, newEnd));
            if (!inTheirs.empty() && n >= inTheirs.size())
                FUZZ_CHECK(inResult[n] == inResult[n - 1] + 1);
            if (!inTheirs.empty())
                continue;
            FUZZ_CHECK(R.inFirstOccurrence[inResult[n]]);
            for (size_t i = inResult[n] + 1; i < R.lines.size(); ++i) {
                const IniLine line = fuzz::classifyIniLine(R.lines[i].text);
                if (line.kind == IniLine::Kind::Header)
                    break;
                FUZZ_CHECK(isBlank(R.lines[i].text) ||
                           (isChanged(R.keyOf[i]) && T.indicesOf(R.keyOf[i]).empty()));
            }
        }
    }

    // Merging the result again, as the update would write it and read it
    // back, changes nothing and finds no key both changed.
    const inimerge::Outcome again = inimerge::merge(base, ours, listOf(resultBytes));
    FUZZ_CHECK(again.lines.text() == resultBytes);
    FUZZ_CHECK(again.changedOnBothSides.empty());

    // Saved as the update saves it, the file reads through IniFile's reader:
    // each key of a section's first occurrence as its first line there has it.
    const std::string path = fuzz::scratchFolder() + "User.ini";
    outcome.lines.SaveToFile(path);
    const IniSnapshot ini(path);
    FUZZ_CHECK(ini.contents() == resultBytes);
    int reads = 0;
    std::string section;
    std::set<int> read;
    for (size_t i = 0; i < R.lines.size() && reads < 8; ++i) {
        const IniLine line = fuzz::classifyIniLine(R.lines[i].text);
        if (line.kind == IniLine::Kind::Header)
            section = std::string(line.name);
        if (line.kind != IniLine::Kind::Key || !R.inFirstOccurrence[i] || ids.sectionOf(R.keyOf[i]).empty() ||
            !read.insert(R.keyOf[i]).second)
            continue;
        const std::string& lineText = R.lines[i].text;
        const std::string value(text::trimmed(std::string_view(lineText).substr(lineText.find('=') + 1)));
        FUZZ_CHECK(ini.ReadString(section, std::string(line.name), "\x01") == value);
        ++reads;
    }
    return 0;
}
