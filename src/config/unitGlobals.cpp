/*
 * Classifies and decodes the commands in key=command lines, removes duplicate bindings from an INI
 * file, and searches folders for files by mask. The first word of a mapping gives its kind, and
 * the kind decides how LinesBoundWithSameMapping compares two mappings.
 * RemoveOtherKeysBoundWithSameMapping reads the file's bytes, has that scan pick the line spans to
 * drop, and writes the file back without them. The indicator functions step through a command one
 * blank at a time, and their Decode counterparts turn the text found into an int or throw. Nothing
 * is kept between calls.
 */
#include "config/unitGlobals.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/IniParser.h"
#include "config/LineScanner.h"
#include "config/Text.h"
#include "platform/PathConversion.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Text without a blank comes back whole, not empty. Each call skips exactly one blank, so two
// blanks in a row leave an empty word between them.
std::string_view afterFirstBlank(std::string_view s)
{
    size_t blank = s.find(' ');
    return blank == std::string_view::npos ? s : s.substr(blank + 1);
}

// Needs a blank after the word: "4 0" gives "4", but "4" alone gives an empty string, which stands
// for a word that was not closed.
std::string upToFirstBlankOrEmpty(std::string_view s)
{
    size_t blank = s.find(' ');
    return blank == std::string_view::npos ? std::string() : std::string(s.substr(0, blank));
}

// The message quotes the indicator text as it was taken from the command, so
// a stray tab or blank that made it fail stays visible.
int decode(const std::string& indicator, const char* what)
{
    long long n = 0;
    // The range is tested on the long long, before the cast below could change a value too large
    // for an int.
    if (!text::parseDecimal(text::trimmed(indicator), n) || n < INT32_MIN || n > INT32_MAX)
        throw Error(std::string("Error: Invalid ") + what + " Indicator Value: \"" + indicator + "\"");
    return static_cast<int>(n);
}

bool containsText(std::string_view haystack, std::string_view needle)
{
    return haystack.find(needle) != std::string_view::npos;
}

// Where the file name begins: after the last separator (either kind on Windows).
size_t fileNameStart(const std::string& path)
{
#ifdef _WIN32
    const size_t slash = path.find_last_of("\\/");
#else
    const size_t slash = path.find_last_of(kPathSeparator);
#endif
    return slash == std::string::npos ? 0 : slash + 1;
}

} // namespace

std::string ExtractFileName(const std::string& path)
{
    return path.substr(fileNameStart(path));
}

std::string ExtractFileDir(const std::string& path)
{
    const size_t start = fileNameStart(path);
    return start == 0 ? std::string() : path.substr(0, start - 1);
}

MappingKind MappingKindOf(std::string_view mapping)
{
    // Whole words are compared, so "TeamSay hi" cannot be taken for a SAY although it contains
    // one.
    const std::string_view word = text::firstWord(mapping);
    if (text::equalsIgnoreCase(word, "SPEECH"))
        return MappingKind::Speech;
    if (text::equalsIgnoreCase(word, "TEAMSAY"))
        return MappingKind::TeamMessage;
    if (text::equalsIgnoreCase(word, "SAY"))
        return MappingKind::Message;
    if (text::equalsIgnoreCase(word, "SUMMON"))
        return MappingKind::Summon;
    if (text::equalsIgnoreCase(word, "ADMINLOGIN"))
        return MappingKind::AdminLogin;
    return MappingKind::Generic;
}

// Unlike MappingKindOf, this compares case and the trailing blank too: "SAY " gives Message, while
// "Say " and "SAY" give nothing.
std::optional<MappingKind> MappingKindOfKindText(std::string_view kindText)
{
    if (kindText == kSpeechKindText)
        return MappingKind::Speech;
    if (kindText == kTeamMessageKindText)
        return MappingKind::TeamMessage;
    if (kindText == kMessageKindText)
        return MappingKind::Message;
    if (kindText == kSummonKindText)
        return MappingKind::Summon;
    if (kindText == kAdminLoginKindText)
        return MappingKind::AdminLogin;
    return std::nullopt;
}

// Only the first "=" splits the line, so "F5=Say a=b" gives "Say a=b". The result is a view into
// line and lives no longer than its text; without a "=" mapping is left as it was.
bool MappingOfLine(std::string_view line, std::string_view& mapping)
{
    size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    mapping = line.substr(eq + 1);
    return true;
}

bool IsBindingOfKind(std::string_view line, MappingKind kind)
{
    std::string_view mapping;
    return MappingOfLine(line, mapping) && MappingKindOf(mapping) == kind;
}

std::string GroupIndicatorText(std::string_view command)
{
    return upToFirstBlankOrEmpty(afterFirstBlank(command));
}

// For "Speech 1 4 0" the two inner calls leave "4 0", which gives "4". The phrase is found only
// when a blank follows it.
std::string PhraseIndicatorText(std::string_view command)
{
    return upToFirstBlankOrEmpty(afterFirstBlank(afterFirstBlank(command)));
}

std::string TeamMemberIndicatorText(std::string_view command)
{
    // Three blanks are stepped over, so "Speech 1 4 -1;Say hi" leaves "-1;Say hi", cut at the
    // semicolon to "-1". With no semicolon the first two characters are taken: "7 x" becomes "7 "
    // and is trimmed to "7".
    std::string_view rest = afterFirstBlank(afterFirstBlank(afterFirstBlank(command)));
    if (rest.size() > 2) {
        size_t semicolon = rest.find(';');
        rest = semicolon != std::string_view::npos ? rest.substr(0, semicolon) : rest.substr(0, 2);
    }
    return text::trim(rest);
}

int DecodeGroupIndicator(std::string_view command)
{
    return decode(GroupIndicatorText(command), "Group");
}

int DecodePhraseIndicator(std::string_view command)
{
    return decode(PhraseIndicatorText(command), "Phrase");
}

int DecodeTeamMemberIndicator(std::string_view command)
{
    return decode(TeamMemberIndicatorText(command), "Team Member");
}

std::string VictoryDanceCommand(int code)
{
    switch (code) {
    case 0:
        return "Taunt VICTORY1";
    case 1:
        return "Taunt THRUST";
    case 2:
        return "Taunt TAUNT1";
    case 3:
        return "Taunt WAVE";
    // Any other code, -1 for no dance included, has no command.
    default:
        return {};
    }
}

int VictoryDanceOfLine(std::string_view line)
{
    const std::string upper = text::upperCase(line);
    // The blank is part of the test, so a lone "TAUNT1" does not count as a taunt command. The
    // names are then looked for anywhere in the line, and the first hit in the order below wins.
    if (!containsText(upper, "TAUNT "))
        return -1;
    if (containsText(upper, "VICTORY1"))
        return 0;
    if (containsText(upper, "THRUST"))
        return 1;
    if (containsText(upper, "TAUNT1"))
        return 2;
    if (containsText(upper, "WAVE"))
        return 3;
    return -1;
}

std::string SpeechTokenOfLine(std::string_view line)
{
    const size_t at = text::upperCase(line).find("SPEECH");
    if (at == std::string::npos)
        return {};
    // substr stops at the end of a shorter line. Fourteen characters hold a command as long as
    // "Speech 0 12 -1".
    return text::trim(line.substr(at, 14));
}

// Builds an upper-case search text for the kind of mapping, then walks the lines and collects
// those of the same kind that match it under another key. A mapping of kind Generic throws before
// any line is looked at.
std::vector<LineSpan> LinesBoundWithSameMapping(std::string_view contents, const std::string& key,
                                                const std::string& mapping)
{
    const std::string upperMapping = text::upperCase(mapping);
    const MappingKind kind = MappingKindOf(mapping);
    std::string search;
    switch (kind) {
    case MappingKind::Summon:
        search = text::trim(upperMapping);
        break;
    case MappingKind::Speech:
        // The team member is left out, so "Speech 1 4 0" searches for "SPEECH 1 4 " and also
        // matches "Speech 1 4 2". The closing blank keeps phrase 4 from matching phrase 40.
        search = text::upperCase("Speech " + GroupIndicatorText(mapping) + " " +
                                 PhraseIndicatorText(mapping) + " ");
        break;
    case MappingKind::AdminLogin:
        search = "ADMINLOGIN ";
        break;
    case MappingKind::TeamMessage:
        // Seven is the length of "TEAMSAY": a command with no message after it matches nothing, so
        // other empty ones stay bound.
        if (text::trimmed(mapping).size() <= 7)
            return {};
        search = text::trim(upperMapping);
        break;
    case MappingKind::Message:
        // The same rule for "SAY", three letters long.
        if (text::trimmed(mapping).size() <= 3)
            return {};
        search = text::trim(upperMapping);
        break;
    case MappingKind::Generic:
        throw Error(
            "Error: Invalid mapping value found in method RemoveOtherKeysBoundWithSameMapping.\n\rmapping: " +
            mapping);
    }

    // A binding the scan takes holds the search text (for an admin login,
    // its command word): a file that holds it nowhere, as most do, is
    // passed over at the speed of a read.
    if (!text::containsIgnoreCase(contents, kind == MappingKind::AdminLogin ? std::string_view("ADMINLOGIN")
                                                                            : text::trimmed(search)))
        return {};

    const std::string upperKey = text::upperCase(key);
    std::vector<LineSpan> doomed;
    iniparser::BindingLineTracker bindings;
    LineScanner scanner(contents);
    LineSpan span;
    while (scanner.next(span)) {
        const std::string_view line = scanner.text(span);
        std::string_view lineMapping;
        // isBinding stands first so that the tracker is handed every line in file order; behind
        // another test it would miss the lines that test rejects.
        if (!bindings.isBinding(contents, span) || !MappingOfLine(line, lineMapping) ||
            MappingKindOf(lineMapping) != kind)
            continue;
        const std::string upperLineMapping = text::upperCase(lineMapping);
        bool matches;
        // A speech may stand anywhere in the line's mapping, and any admin login matches whatever
        // follows the word. The other kinds must agree as a whole apart from case and outer
        // blanks: "Say hi" does not match "Say hi all".
        if (kind == MappingKind::Speech)
            matches = containsText(upperLineMapping, search);
        else if (kind == MappingKind::AdminLogin)
            matches = true;
        else
            matches = text::trimmed(upperLineMapping) == search;
        if (!matches)
            continue;
        // The key's own line is spared only when spelled exactly as the key.
        if (text::upperCase(line.substr(0, line.find('='))) != upperKey)
            doomed.push_back(span);
    }
    return doomed;
}

void RemoveOtherKeysBoundWithSameMapping(IniFile& view, const std::string& key, const std::string& mapping)
{
    // The scan below works on the file's bytes, not on the view, so the view's update has to come
    // before the read.
    view.UpdateFile();
    std::string contents;
    if (!fileio::readFile(view.FileName(), contents)) {
        // A file that is not there binds nothing; one that is there but
        // cannot be read must not pass for free of bindings.
        std::error_code ec;
        if (!std::filesystem::exists(platform::toPath(view.FileName()), ec))
            return;
        throw Error("Cannot open file " + view.FileName());
    }
    const std::vector<LineSpan> doomed = LinesBoundWithSameMapping(contents, key, mapping);
    // With nothing to remove, the file is not rewritten.
    if (doomed.empty())
        return;
    fileio::replaceFile(view.FileName(), iniparser::withoutLines(contents, doomed),
                        "Unable to write to " + view.FileName(), view.access());
}

// Walks both texts once and goes back only to the latest "*". For "abab" and "*ab", the mask is
// used up after the first "ab" with text left over, so the star takes in one character more at a
// time until "ab" meets the end of the name.
bool MatchesMask(std::string_view name, std::string_view mask)
{
    size_t n = 0, m = 0;
    size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || text::upperChar(mask[m]) == text::upperChar(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            // The star starts out matching nothing; starName marks where the text after its run
            // begins.
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            // A mismatch after a star lengthens its run by one character and retries the rest of
            // the mask from there.
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left at the end match an empty run, so "a.ini*" accepts "a.ini".
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

void FindFilesRecursive(std::vector<std::string>& list, std::string directory, const std::string& mask)
{
    namespace fs = std::filesystem;
    // Paths are built below by plain joining, so the separator must be there. An empty directory
    // becomes the separator alone, which is the root.
    if (directory.empty() || directory.back() != kPathSeparator)
        directory += kPathSeparator;

    // Names are gathered and sorted before use because a directory iterator gives them in no set
    // order.
    std::vector<std::string> files;
    std::vector<std::string> folders;
    std::error_code ec;
    // A folder that cannot be opened adds nothing, and the search goes on with its neighbours.
    fs::directory_iterator it(platform::toPath(directory), ec);
    if (ec)
        return;
    for (const fs::directory_entry& entry : it) {
        std::string name = platform::fromPath(entry.path().filename());
        std::error_code typeError;
        if (entry.is_symlink(typeError)) {
            // Follow links to files, never links to folders: a loop of links
            // must not send the search round for ever.
            if (entry.is_regular_file(typeError) && MatchesMask(name, mask))
                files.push_back(std::move(name));
        } else if (entry.is_directory(typeError)) {
            // The mask is not applied to folders. The leading dot holds back folders only; a file
            // such as ".a.ini" is still tested against the mask.
            if (name.front() != '.')
                folders.push_back(std::move(name));
        } else if (entry.is_regular_file(typeError) && MatchesMask(name, mask)) {
            files.push_back(std::move(name));
        }
    }
    auto byName = [](const std::string& a, const std::string& b) {
        const std::string ua = text::upperCase(a), ub = text::upperCase(b);
        // Names that differ only in case fall back to an exact comparison, so their order is fixed
        // too: "b", "B", "a" sort as "a", "B", "b".
        return ua != ub ? ua < ub : a < b;
    };
    std::sort(files.begin(), files.end(), byName);
    std::sort(folders.begin(), folders.end(), byName);
    for (const std::string& name : files)
        list.push_back(directory + name);
    for (const std::string& name : folders)
        FindFilesRecursive(list, directory + name, mask);
}
