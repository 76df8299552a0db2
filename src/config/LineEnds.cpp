/*
 * Tells which end a line has and which end new lines should take. For a whole buffer the raw CR,
 * LF and CR LF counts are sorted into kinds and handed to LineEndTally, so the rule for choosing
 * exists only once.
 */
#include "config/LineEnds.h"

LineEnd lineEndOf(std::string_view buffer, const LineSpan& span)
{
    // The gap between text and next line is the length of the line end; at length one the byte
    // itself decides.
    switch (span.next - span.end) {
    case 0:
        return LineEnd::None;
    case 2:
        return LineEnd::CrLf;
    default:
        return buffer[span.end] == '\n' ? LineEnd::Lf : LineEnd::Cr;
    }
}

LineEnd LineEndTally::forNewLines() const
{
    LineEnd chosen = LineEnd::CrLf;
    for (const LineEnd end : {LineEnd::Lf, LineEnd::Cr}) {
        // Only a strictly greater count replaces the choice, so the starting value and the loop's
        // order settle ties.
        if (m_counts[static_cast<size_t>(end)] > m_counts[static_cast<size_t>(chosen)])
            chosen = end;
    }
    return chosen;
}

#ifdef TESSAVOX_LINE_SCANNER_SSE2
namespace {

// The sum of the byte counters in counts.
size_t sumOfBytes(__m128i counts)
{
    // Yields two sums, one for each half of the 16 bytes, which are then added.
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    return static_cast<size_t>(_mm_cvtsi128_si32(sums)) +
           static_cast<size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
}

} // namespace
#endif

LineEnd lineEndForNewLines(std::string_view buffer)
{
    // Every write that adds a line asks, and the file is mostly the game's
    // long User.ini: its CRs, LFs and CR LFs are counted 16 bytes at a time,
    // in byte counters that are summed up before they can overflow.
    const char* const p = buffer.data();
    const size_t size = buffer.size();
    size_t crs = 0;
    size_t lfs = 0;
    size_t crLfs = 0;
    size_t i = 0;
#ifdef TESSAVOX_LINE_SCANNER_SSE2
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    // The second load reads one byte further on, so a round needs 17 bytes.
    while (i + 17 <= size) {
        __m128i crCounts = _mm_setzero_si128();
        __m128i lfCounts = _mm_setzero_si128();
        __m128i crLfCounts = _mm_setzero_si128();
        // A byte counter gains at most one per round, so 255 rounds just fit.
        for (int round = 0; round < 255 && i + 17 <= size; ++round, i += 16) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
            const __m128i isCr = _mm_cmpeq_epi8(here, cr);
            // A match is a byte of all ones, that is -1, so subtracting it adds one.
            crCounts = _mm_sub_epi8(crCounts, isCr);
            lfCounts = _mm_sub_epi8(lfCounts, _mm_cmpeq_epi8(here, lf));
            crLfCounts = _mm_sub_epi8(crLfCounts, _mm_and_si128(isCr, _mm_cmpeq_epi8(next, lf)));
        }
        crs += sumOfBytes(crCounts);
        lfs += sumOfBytes(lfCounts);
        crLfs += sumOfBytes(crLfCounts);
    }
#endif
    for (; i < size; ++i) {
        if (p[i] == '\r') {
            ++crs;
            crLfs += i + 1 < size && p[i + 1] == '\n' ? 1 : 0;
        } else if (p[i] == '\n') {
            ++lfs;
        }
    }
    LineEndTally tally;
    tally.add(LineEnd::CrLf, crLfs);
    // Each CR LF was also counted as a CR and as an LF: 2 CRs, 2 LFs and 1 CR LF mean one line end
    // of each kind.
    tally.add(LineEnd::Lf, lfs - crLfs);
    tally.add(LineEnd::Cr, crs - crLfs);
    return tally.forNewLines();
}
