/*
 * Compares, trims, searches and parses byte strings with ASCII-only case rules. Every case-blind
 * test ends in equalsIgnoreCase, which has the final say even after the vector code has picked
 * candidates. containsIgnoreCase covers the haystack in stages, AVX2 rounds, then SSE2 rounds,
 * then single bytes, each stage taking up the position where the one before stopped. The functions
 * that return a string_view point into the caller's bytes, so those bytes must outlive the result.
 */
#include "config/Text.h"

#include <bit>
#include <cstdint>
#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#endif
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__) && !defined(_WIN32)
#include <immintrin.h>
#endif

#include <charconv>

namespace text {

std::string upperCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = upperChar(c);
    return out;
}

// For "  SAY hi" the first loop stops at 2 and the second at 5, giving "SAY". A text of blanks
// alone gives an empty view.
std::string_view firstWord(std::string_view s)
{
    size_t begin = 0;
    while (begin < s.size() && isBlankOrControl(s[begin]))
        ++begin;
    size_t end = begin;
    while (end < s.size() && !isBlankOrControl(s[end]))
        ++end;
    return s.substr(begin, end - begin);
}

std::string_view trimmed(std::string_view s)
{
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && isBlankOrControl(s[begin]))
        ++begin;
    // The bound is begin rather than 0, so a text of blanks alone ends with both indexes equal and
    // the length below cannot wrap.
    while (end > begin && isBlankOrControl(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

std::string trim(std::string_view s)
{
    return std::string(trimmed(s));
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (upperChar(a[i]) != upperChar(b[i]))
            return false;
    }
    return true;
}

bool startsWithIgnoreCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && equalsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

namespace {

// Letters of either case, and a few other bytes besides, give the same byte
// with bit 5 set: candidates found that way are checked in full.
constexpr unsigned char folded(char c)
{
    // For example '@' (0x40) and '`' (0x60) both become 0x60, though upperChar keeps them apart.
    // Two bytes that are equal under upperChar always fold alike, so no match is lost.
    return static_cast<unsigned char>(c) | 0x20;
}

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__) && !defined(_WIN32)
#define TESSAVOX_AVX2_SCAN 1
// The scan of containsIgnoreCase 64 positions a round, where the processor
// has AVX2: the whole of a large file then costs about what reading it does.
// Returns the first position not scanned; sets found on a match.
__attribute__((target("avx2"))) size_t scanAvx2(std::string_view haystack, std::string_view needle,
                                                size_t positions, bool& found)
{
    const size_t last = needle.size() - 1;
    const __m256i bit5 = _mm256_set1_epi8(0x20);
    const __m256i firstBytes = _mm256_set1_epi8(static_cast<char>(folded(needle.front())));
    const __m256i finalBytes = _mm256_set1_epi8(static_cast<char>(folded(needle.back())));
    const auto candidatesAt = [&](size_t at) __attribute__((target("avx2")))
    {
        const __m256i starts =
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(haystack.data() + at)), bit5);
        const __m256i ends = _mm256_or_si256(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(haystack.data() + at + last)), bit5);
        // The mask comes back as a signed int. Without the cast to unsigned, a set top bit would
        // be sign-extended in the 64-bit OR below and mark 32 false candidates.
        return static_cast<uint32_t>(_mm256_movemask_epi8(
            _mm256_and_si256(_mm256_cmpeq_epi8(starts, firstBytes), _mm256_cmpeq_epi8(ends, finalBytes))));
    };
    size_t i = 0;
    // The furthest byte loaded is i + 63 + last. With i + 64 <= positions that is at most the
    // haystack's last byte, so no load runs past the end.
    for (; i + 64 <= positions; i += 64) {
        // Bit k stands for a needle starting at i + k, so the lowest set bit is the earliest
        // candidate.
        uint64_t candidates = candidatesAt(i) | (static_cast<uint64_t>(candidatesAt(i + 32)) << 32);
        while (candidates != 0) {
            if (equalsIgnoreCase(
                    haystack.substr(i + static_cast<size_t>(std::countr_zero(candidates)), needle.size()),
                    needle)) {
                found = true;
                // On a match this is the start of the round, not the place of the match; the
                // caller then looks at found alone.
                return i;
            }
            // Clears the lowest set bit, so 1100 becomes 1000 and the loop runs once per
            // candidate.
            candidates &= candidates - 1;
        }
    }
    return i;
}

bool hasAvx2()
{
    // The processor is asked once, on the first call; later calls read the stored answer.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

bool containsIgnoreCase(std::string_view haystack, std::string_view needle)
{
    if (needle.empty())
        return true;
    // Also keeps the subtraction for positions below from wrapping around.
    if (needle.size() > haystack.size())
        return false;
    // A candidate has the needle's first and last bytes in place; most
    // positions of a file fail one of the two.
    const size_t last = needle.size() - 1;
    const unsigned char first = folded(needle.front());
    const unsigned char final = folded(needle.back());
    // A haystack of 10 bytes and a needle of 3 give 8 positions, 0 to 7.
    const size_t positions = haystack.size() - last; // where the needle may start
    const auto matchesAt = [&](size_t i) {
        return equalsIgnoreCase(haystack.substr(i, needle.size()), needle);
    };
    size_t i = 0;
#ifdef TESSAVOX_AVX2_SCAN
    if (hasAvx2()) {
        bool found = false;
        // Fewer than 64 positions are left after this, and the loops below finish them.
        i = scanAvx2(haystack, needle, positions, found);
        if (found)
            return true;
    }
#endif
#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
    const __m128i bit5 = _mm_set1_epi8(0x20);
    const __m128i firstBytes = _mm_set1_epi8(static_cast<char>(first));
    const __m128i finalBytes = _mm_set1_epi8(static_cast<char>(final));
    const auto candidatesAt = [&](size_t at) {
        const __m128i starts =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(haystack.data() + at)), bit5);
        const __m128i ends = _mm_or_si128(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(haystack.data() + at + last)), bit5);
        return static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(starts, firstBytes), _mm_cmpeq_epi8(ends, finalBytes))));
    };
    // 32 positions a round: candidates are rare, so the round's test is one branch.
    for (; i + 32 <= positions; i += 32) {
        // Each half yields 16 bits, so the second one shifted by 16 fills the upper half of the
        // mask.
        uint32_t candidates = candidatesAt(i) | (candidatesAt(i + 16) << 16);
        while (candidates != 0) {
            if (matchesAt(i + static_cast<size_t>(std::countr_zero(candidates))))
                return true;
            candidates &= candidates - 1;
        }
    }
#endif
    // Takes the positions too few for a full round, or all of them where no vector code was built.
    // Short haystacks come straight here.
    for (; i < positions; ++i) {
        if (folded(haystack[i]) == first && folded(haystack[i + last]) == final && matchesAt(i))
            return true;
    }
    return false;
}

bool parseDecimal(std::string_view s, long long& out)
{
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars accepts a minus but no plus, so the plus is skipped by hand. The sign test after
    // it keeps "+-5" from being read as -5.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '-' || *first == '+'))
            return false;
    }
    if (first == last)
        return false;
    auto [ptr, ec] = std::from_chars(first, last, out, 10);
    // "12a" parses up to the "a", so ptr falls short of last and the result is false, yet out
    // already holds 12. Callers may use out only after true.
    return ec == std::errc() && ptr == last;
}

std::string toString(long long n)
{
    return std::to_string(n);
}

} // namespace text
