/*
 * Gives the fuzz targets their file access and a reference reading of lines that the results of
 * the code under test are compared with. The two line splitters break a buffer at the same places;
 * the one that keeps line ends loses no byte, so joinLines gives the buffer back. Line
 * classification and the choice of an end for new lines work on such split lines. A file that
 * cannot be opened and a failed check both end in abort, which a fuzzer records as a crash on the
 * current input.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fuzz {

namespace {

class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "tessavox-fuzz-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so the pattern then holds the real folder
        // name.
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        m_path = pattern + "/";
    }
    ~ScratchFolder()
    {
        // The error code overload reports a failed removal without throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }

    std::string m_path;
};

} // namespace

const std::string& scratchFolder()
{
    // Made at the first call and shared by later ones, so inputs reuse the same file names. Its
    // destructor does not run on abort, so the folder stays behind after a failed check.
    static const ScratchFolder folder;
    return folder.m_path;
}

void writeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::abort();
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> splitLines(std::string_view buffer)
{
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t i = 0; i < buffer.size(); ++i) {
        const char c = buffer[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.emplace_back(buffer.substr(begin, i - begin));
        // Steps over the LF of a CR LF pair, which would otherwise count as an extra empty line.
        if (c == '\r' && i + 1 < buffer.size() && buffer[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    // A line end closes its line and opens none: "a\n" gives one line, and an empty buffer gives
    // none.
    if (begin < buffer.size())
        lines.emplace_back(buffer.substr(begin));
    return lines;
}

std::vector<Line> splitLinesWithEnds(std::string_view buffer)
{
    std::vector<Line> lines;
    size_t begin = 0;
    for (size_t i = 0; i < buffer.size(); ++i) {
        const char c = buffer[i];
        if (c != '\r' && c != '\n')
            continue;
        const size_t endLength = c == '\r' && i + 1 < buffer.size() && buffer[i + 1] == '\n' ? 2 : 1;
        lines.push_back(
            Line{std::string(buffer.substr(begin, i - begin)), std::string(buffer.substr(i, endLength))});
        i += endLength - 1;
        begin = i + 1;
    }
    if (begin < buffer.size())
        lines.push_back(Line{std::string(buffer.substr(begin)), std::string()});
    return lines;
}

std::string joinLines(const std::vector<Line>& lines)
{
    std::string bytes;
    for (const Line& line : lines)
        bytes += line.text + line.end;
    return bytes;
}

std::string lineEndForNewLines(const std::vector<Line>& lines)
{
    size_t crLf = 0, lf = 0, cr = 0;
    for (const Line& line : lines) {
        crLf += line.end == "\r\n";
        lf += line.end == "\n";
        cr += line.end == "\r";
    }
    // With 1 CR LF, 2 LF and 2 CR this returns LF; with 2 of each it falls through to CR LF.
    if (lf > crLf && lf >= cr)
        return "\n";
    if (cr > crLf && cr > lf)
        return "\r";
    return "\r\n";
}

namespace {

std::string_view trimmedBlanks(std::string_view s)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be trimmed
    // as blanks. Control characters, NUL included, are trimmed.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

// The returned name is a view into the line, so it must not outlive the caller's text.
IniLine classifyIniLine(std::string_view line)
{
    const std::string_view lead = trimmedBlanks(line);
    if (lead.empty() || lead.front() == ';')
        return {};
    if (lead.front() == '[') {
        const size_t close = lead.find(']');
        // For "[ab]" close is 3, so 2 characters follow the bracket; with no "]" the rest of the
        // line is the name.
        return {IniLine::Kind::Header,
                trimmedBlanks(lead.substr(1, close == std::string_view::npos ? close : close - 1))};
    }
    const size_t eq = lead.find('=');
    if (eq == std::string_view::npos || trimmedBlanks(lead.substr(0, eq)).empty())
        return {};
    return {IniLine::Kind::Key, trimmedBlanks(lead.substr(0, eq))};
}

Parts splitAtNuls(std::string_view input, size_t fieldCount)
{
    Parts parts;
    size_t end = input.size();
    std::vector<std::string> fromBack;
    // The test of end keeps end - 1 from wrapping round when a NUL is the first byte.
    while (fromBack.size() < fieldCount && end > 0) {
        const size_t nul = input.rfind('\0', end - 1);
        if (nul == std::string_view::npos)
            break;
        fromBack.emplace_back(input.substr(nul + 1, end - nul - 1));
        end = nul;
    }
    // With too few NULs the whole input is contents and no field is set, not even those found.
    if (fromBack.size() < fieldCount) {
        parts.contents = std::string(input);
        return parts;
    }
    parts.contents = std::string(input.substr(0, end));
    // Fields were gathered last to first: "ab\0c\0d" with two fields gives contents "ab" and
    // fields "c", "d".
    parts.fields.assign(fromBack.rbegin(), fromBack.rend());
    return parts;
}

void fail(const char* file, int line, const char* condition)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

void CountingDialogs::showError(const std::string& text)
{
    errors.push_back(text);
}

bool CountingDialogs::confirm(const std::string&)
{
    // Counts the question and declines it.
    ++questions;
    return false;
}

} // namespace fuzz
