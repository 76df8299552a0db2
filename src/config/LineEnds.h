#pragma once

#include "config/LineScanner.h"

#include <array>
#include <cstddef>
#include <string_view>

// The line ends of the player's files. The game writes User.ini with the
// line ends of its platform (LF on Linux), and a tool that compares the file
// shows every line whose end changed as changed: so a line Tessavox leaves
// alone keeps its own end, and a line it adds takes the end the file uses.
enum class LineEnd : unsigned char
{
    None, // a last line without one
    CrLf,
    Lf,
    Cr
};

inline std::string_view lineEndText(LineEnd end)
{
    constexpr std::array<std::string_view, 4> texts = {"", "\r\n", "\n", "\r"};
    return texts[static_cast<size_t>(end)];
}

// The end of the line at span in buffer.
LineEnd lineEndOf(std::string_view buffer, const LineSpan& span);

// Counts the ends of a file's lines to pick the one its new lines take: the
// end most of its lines have; on a tie, CR LF before LF before CR; CR LF for
// a file with no line end at all (an empty file, or one line without end),
// as the files Tessavox makes have.
class LineEndTally
{
public:
    void add(LineEnd end, size_t count = 1) { m_counts[static_cast<size_t>(end)] += count; }
    LineEnd forNewLines() const;

private:
    std::array<size_t, 4> m_counts{};
};

// LineEndTally's choice for the lines of a whole buffer.
LineEnd lineEndForNewLines(std::string_view buffer);
