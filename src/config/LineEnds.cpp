#include "config/LineEnds.h"

#include <algorithm>
#include <cstring>

LineEnd lineEndOf(std::string_view buffer, const LineSpan& span)
{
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
        if (m_counts[static_cast<size_t>(end)] > m_counts[static_cast<size_t>(chosen)])
            chosen = end;
    }
    return chosen;
}

LineEnd lineEndForNewLines(std::string_view buffer)
{
    // Counted rather than walked line by line: every write that adds a line
    // asks, and in a file without CR a count of its LFs is all it takes.
    const auto lfs = static_cast<size_t>(std::count(buffer.begin(), buffer.end(), '\n'));
    size_t crs = 0;
    size_t crLfs = 0;
    const char* const last = buffer.data() + buffer.size();
    for (const char* p = buffer.data(); p < last; ++p) {
        p = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(last - p)));
        if (!p)
            break;
        ++crs;
        if (p + 1 < last && p[1] == '\n')
            ++crLfs;
    }
    LineEndTally tally;
    tally.add(LineEnd::CrLf, crLfs);
    tally.add(LineEnd::Lf, lfs - crLfs);
    tally.add(LineEnd::Cr, crs - crLfs);
    return tally.forNewLines();
}
