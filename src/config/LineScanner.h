#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#define TESSAVOX_LINE_SCANNER_SSE2 1
#endif

// Walks the lines of a byte buffer without copying them. A line ends at
// CR LF, at a lone LF or at a lone CR; a final line end yields no empty last
// line. Each line reports where its text ends and where the next line begins,
// so callers can splice the buffer while keeping other lines' bytes intact.
struct LineSpan
{
    size_t begin = 0; // first byte of the line
    size_t end = 0;   // one past the last byte of its text
    size_t next = 0;  // first byte of the following line
    bool hasLineEnd() const { return next != end; }
    bool operator==(const LineSpan&) const = default;
};

class LineScanner
{
public:
    // Starts at from, which must be where a line begins.
    explicit LineScanner(std::string_view buffer, size_t from = 0) : m_buffer(buffer), m_pos(from) {}

    bool next(LineSpan& line)
    {
        const size_t size = m_buffer.size();
        if (m_pos >= size)
            return false;
        const size_t end = findBreak(m_pos);
        line.begin = m_pos;
        line.end = end;
        if (end == size)
            line.next = size;
        else if (m_buffer[end] == '\r' && end + 1 < size && m_buffer[end + 1] == '\n')
            line.next = end + 2;
        else
            line.next = end + 1;
        m_pos = line.next;
        return true;
    }

    std::string_view text(const LineSpan& line) const
    {
        return m_buffer.substr(line.begin, line.end - line.begin);
    }

private:
    // The first CR or LF at or after from, or the buffer's size. Whole files
    // of short lines are walked on every keyed access, so the breaks are
    // found 64 bytes at a time and kept as a bit mask for the lines after.
    size_t findBreak(size_t from)
    {
        for (;;) {
            if (from >= m_blockEnd) {
                if (from >= m_buffer.size())
                    return m_buffer.size();
                loadBlock(from);
            }
            const uint64_t ahead = m_mask & (~uint64_t(0) << (from - m_blockBase));
            if (ahead)
                return m_blockBase + static_cast<size_t>(std::countr_zero(ahead));
            from = m_blockEnd;
        }
    }

    void loadBlock(size_t from)
    {
        const char* p = m_buffer.data() + from;
        const size_t available = m_buffer.size() - from;
        m_blockBase = from;
        m_mask = 0;
#ifdef TESSAVOX_LINE_SCANNER_SSE2
        if (available >= 64) {
            const __m128i cr = _mm_set1_epi8('\r');
            const __m128i lf = _mm_set1_epi8('\n');
            for (int k = 0; k < 4; ++k) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
                const int bits =
                    _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
                m_mask |= uint64_t(static_cast<uint32_t>(bits)) << (16 * k);
            }
            m_blockEnd = from + 64;
            return;
        }
#endif
        const size_t length = available < 64 ? available : 64;
        for (size_t k = 0; k < length; ++k) {
            if (p[k] == '\r' || p[k] == '\n')
                m_mask |= uint64_t(1) << k;
        }
        m_blockEnd = from + length;
    }

    std::string_view m_buffer;
    size_t m_pos = 0;
    size_t m_blockBase = 0; // the bytes from m_blockBase to m_blockEnd are in m_mask
    size_t m_blockEnd = 0;
    uint64_t m_mask = 0;
};
