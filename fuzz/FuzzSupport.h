#pragma once

#include "voice/ControlFileDialogs.h"

#include <string>
#include <string_view>
#include <vector>

// What the fuzz targets share: a scratch folder, whole-file access that does
// not go through the code under test, and an independent line splitter.
namespace fuzz {

// A folder of this process's own (in /dev/shm where there is one), with a
// trailing separator; removed when the process ends normally.
const std::string& scratchFolder();

void writeFile(const std::string& path, std::string_view bytes);
std::string readFile(const std::string& path);

// The texts of the lines of a buffer, split at CR LF, lone LF and lone CR, as
// a byte-by-byte reference for the line scanner.
std::vector<std::string> splitLines(std::string_view buffer);

// A line and the bytes that end it ("\r\n", "\n", "\r", or none for a last
// line without one).
struct Line
{
    std::string text;
    std::string end;
    bool operator==(const Line&) const = default;
};
std::vector<Line> splitLinesWithEnds(std::string_view buffer);
std::string joinLines(const std::vector<Line>& lines);

// The end that the lines added to a file take, by the rule the README gives:
// the end most of its lines have, CR LF on a tie (then LF before CR) and for
// a file with no line end at all.
std::string lineEndForNewLines(const std::vector<Line>& lines);

// How the INI reader takes a line, worked out on its own: a comment or blank
// line, a section header (its name trimmed, up to the first "]"), or a key
// line (the trimmed name before the first "=", which must not be empty).
struct IniLine
{
    enum class Kind
    {
        Other,
        Header,
        Key
    } kind = Kind::Other;
    std::string_view name;
};
IniLine classifyIniLine(std::string_view line);

// Splits the input at its last NUL bytes: the part before the first of them
// and the fields after, so that a plain file in the corpus is all contents.
struct Parts
{
    std::string contents;
    std::vector<std::string> fields;
};
Parts splitAtNuls(std::string_view input, size_t fieldCount);

[[noreturn]] void fail(const char* file, int line, const char* condition);

// Records how many boxes a reader showed.
class CountingDialogs : public ControlFileDialogs
{
public:
    void showError(const std::string& text) override;
    bool confirm(const std::string& text) override;

    std::vector<std::string> errors;
    int questions = 0;
};

} // namespace fuzz

// Unlike assert, stays on in every build type.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::fuzz::fail(__FILE__, __LINE__, #condition);                                                    \
    } while (false)
