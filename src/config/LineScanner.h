#pragma once

#include <cstring>
#include <string_view>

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
};

class LineScanner
{
public:
    explicit LineScanner(std::string_view buffer) : m_buffer(buffer)
    {
        m_cr = find('\r', 0);
        m_lf = find('\n', 0);
    }

    bool next(LineSpan& line)
    {
        const size_t size = m_buffer.size();
        if (m_pos >= size)
            return false;
        if (m_cr < m_pos)
            m_cr = find('\r', m_pos);
        if (m_lf < m_pos)
            m_lf = find('\n', m_pos);
        const size_t end = m_cr < m_lf ? m_cr : m_lf;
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
    size_t find(char c, size_t from) const
    {
        const void* hit = std::memchr(m_buffer.data() + from, c, m_buffer.size() - from);
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - m_buffer.data()) : m_buffer.size();
    }

    std::string_view m_buffer;
    size_t m_pos = 0;
    size_t m_cr = 0;
    size_t m_lf = 0;
};
