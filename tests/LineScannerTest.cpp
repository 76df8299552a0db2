#include "config/LineScanner.h"

#include "config/Text.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The rule written out plainly, byte by byte: a line ends at CR LF, at a lone
// LF or at a lone CR; a final line end makes no empty last line.
std::vector<LineSpan> referenceLines(std::string_view buffer, size_t from)
{
    std::vector<LineSpan> lines;
    size_t begin = from;
    while (begin < buffer.size()) {
        size_t end = begin;
        while (end < buffer.size() && buffer[end] != '\r' && buffer[end] != '\n')
            ++end;
        size_t next = end;
        if (end < buffer.size())
            next = (buffer[end] == '\r' && end + 1 < buffer.size() && buffer[end + 1] == '\n') ? end + 2
                                                                                               : end + 1;
        lines.push_back({begin, end, next});
        begin = next;
    }
    return lines;
}

std::vector<LineSpan> scannedLines(std::string_view buffer, size_t from)
{
    std::vector<LineSpan> lines;
    LineScanner scanner(buffer, from);
    LineSpan span;
    while (scanner.next(span))
        lines.push_back(span);
    return lines;
}

} // namespace

// The scanner looks for line ends many bytes at a time, so the lines that
// matter are those whose end falls on or across the edge of such a stretch:
// every line length up to well past 64 bytes, with each kind of line end,
// from the start of the buffer and from a later line.
TEST(LineScannerTest, SplitsAsTheRuleSaysWhereverTheLineEndsFall)
{
    const char* const ends[] = {"\r\n", "\n", "\r", "\n\r", "\r\r\n", ""};
    for (size_t length = 0; length <= 140; ++length) {
        for (const char* end : ends) {
            for (const char* secondEnd : ends) {
                std::string buffer(length, 'x');
                buffer += end;
                buffer += std::string(length % 7 + 60, 'y');
                buffer += secondEnd;
                buffer += "z";
                for (const size_t from : {size_t(0), referenceLines(buffer, 0).front().next}) {
                    SCOPED_TRACE("length " + std::to_string(length) + " from " + std::to_string(from));
                    EXPECT_EQ(scannedLines(buffer, from), referenceLines(buffer, from));
                }
            }
        }
    }
}

TEST(LineScannerTest, EmptyAndEndOnlyBuffers)
{
    for (const std::string& buffer :
         std::vector<std::string>{"", "\r\n", "\r", "\n", "\r\n\r\n", "\n\r", std::string(200, '\n')}) {
        SCOPED_TRACE(buffer.size());
        EXPECT_EQ(scannedLines(buffer, 0), referenceLines(buffer, 0));
    }
}

// The case-blind search looks at many positions at a time, so the needle is
// put at every place across such a stretch and the buffer's end, in mixed
// case, next to bytes that only look alike with the case bit set.
TEST(LineScannerTest, ContainsIgnoreCaseFindsTheNeedleWhereverItFalls)
{
    const auto naive = [](std::string_view haystack, std::string_view needle) {
        return text::upperCase(haystack).find(text::upperCase(needle)) != std::string::npos;
    };
    for (const std::string needle : {"SPEECH 0 1", "s", "adminlogin", "Say Hi @ [x]"}) {
        // Past two rounds of the widest scan (64 positions) and into its tail.
        for (size_t length = needle.size(); length <= 160; ++length) {
            for (size_t at = 0; at + needle.size() <= length; ++at) {
                // Filler that folds onto the needle's first and last bytes
                // with bit 5 set but is no letter of them.
                std::string haystack(length, static_cast<char>(needle.front() ^ 0x20 ^ 0x40));
                std::string placed = needle;
                for (size_t i = 0; i < placed.size(); i += 2)
                    placed[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(placed[i])));
                haystack.replace(at, placed.size(), placed);
                ASSERT_TRUE(text::containsIgnoreCase(haystack, needle))
                    << needle << " at " << at << " of " << length;
                haystack[at + placed.size() - 1] ^= 0x40; // the last byte spoiled
                ASSERT_EQ(text::containsIgnoreCase(haystack, needle), naive(haystack, needle))
                    << needle << " at " << at << " of " << length;
            }
        }
    }
    EXPECT_TRUE(text::containsIgnoreCase("abc", ""));
    EXPECT_FALSE(text::containsIgnoreCase("ab", "abc"));
    EXPECT_FALSE(text::containsIgnoreCase(std::string(100, '@'), "`"));
    EXPECT_FALSE(text::containsIgnoreCase("\xc9t\xc9", "\xe9T\xe9")) << "a to z only";
}
