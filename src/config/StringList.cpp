/*
 * Keeps a text file as two parallel vectors, one of line texts and one of line ends, which each
 * change must keep equal in length. Loading splits the contents and picks the end for new lines
 * from a tally; saving joins the lines again and adjusts an end only where the text would
 * otherwise read back as different lines. Name=value access is a linear search over the same
 * lines.
 */
#include "config/StringList.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/LineScanner.h"
#include "config/Text.h"

void StringList::LoadFromFile(const std::string& path)
{
    std::string contents;
    if (!fileio::readFile(path, contents))
        throw Error("Cannot open file " + path);
    setText(contents);
}

void StringList::setText(std::string_view contents)
{
    // The working copy is read again after nearly every edit and changes
    // little between two reads: each line refills the string that held it
    // before rather than taking fresh memory.
    LineScanner scanner(contents);
    LineSpan span;
    LineEndTally tally;
    size_t count = 0;
    while (scanner.next(span)) {
        const std::string_view line = scanner.text(span);
        const LineEnd end = lineEndOf(contents, span);
        tally.add(end);
        if (count == m_lines.size()) {
            m_lines.emplace_back(line);
            m_ends.push_back(end);
        } else {
            if (m_lines[count] != line)
                m_lines[count].assign(line);
            m_ends[count] = end;
        }
        ++count;
    }
    // Cuts off what is left of a longer previous text; the lines before it were overwritten in
    // place.
    m_lines.resize(count);
    m_ends.resize(count);
    m_newLineEnd = tally.forNewLines();
}

LineEnd StringList::endWritten(size_t i) const
{
    const bool last = i + 1 == m_lines.size();
    const auto own = [&](size_t k) {
        // A missing end is kept only on a last line that has text. Before another line it would
        // run the two together.
        return m_ends[k] == LineEnd::None && (k + 1 < m_lines.size() || m_lines[k].empty()) ? m_newLineEnd
                                                                                            : m_ends[k];
    };
    const LineEnd end = own(i);
    // Take "a" ending in CR, then an empty line ending in LF. Written as they are, they would read
    // back as the single line "a" with CR LF; with CR LF after "a", the LF still stands for the
    // empty line.
    if (end == LineEnd::Cr && !last && m_lines[i + 1].empty() && own(i + 1) == LineEnd::Lf)
        return LineEnd::CrLf;
    return end;
}

std::string StringList::text() const
{
    size_t size = 0;
    // Two is the longest line end, CR LF, so the reserved size is enough for the whole text.
    for (const std::string& line : m_lines)
        size += line.size() + 2;
    std::string contents;
    contents.reserve(size);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        contents += m_lines[i];
        contents += lineEndText(endWritten(i));
    }
    return contents;
}

void StringList::SaveToFile(const std::string& path, fileio::Access access,
                            fileio::Durability durability) const
{
    fileio::replaceFile(path, text(), "Cannot create file " + path, access, durability);
}

void StringList::append(std::string line, LineEnd end)
{
    m_lines.push_back(std::move(line));
    m_ends.push_back(end);
}

void StringList::insert(size_t i, std::string line)
{
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(i), std::move(line));
    m_ends.insert(m_ends.begin() + static_cast<std::ptrdiff_t>(i), m_newLineEnd);
}

void StringList::removeAt(size_t i)
{
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
    m_ends.erase(m_ends.begin() + static_cast<std::ptrdiff_t>(i));
}

void StringList::removeIf(const std::function<bool(const std::string&)>& remove)
{
    size_t kept = 0;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (remove(m_lines[i]))
            continue;
        // Kept lines move forward by swapping, which avoids copying their text. With the second of
        // three lines removed, the third takes its place and the removed text goes to the tail,
        // where resize drops it.
        if (kept != i) {
            std::swap(m_lines[kept], m_lines[i]);
            m_ends[kept] = m_ends[i];
        }
        ++kept;
    }
    m_lines.resize(kept);
    m_ends.resize(kept);
}

void StringList::clear()
{
    m_lines.clear();
    m_ends.clear();
    m_newLineEnd = LineEnd::CrLf;
}

void StringList::setNewLineEnd(LineEnd end)
{
    if (end != LineEnd::None)
        m_newLineEnd = end;
}

// Returns the first match, so later entries of the same name are not seen. Blanks before the "="
// count as part of the name.
int StringList::indexOfName(const std::string& name) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const std::string& line = m_lines[i];
        size_t eq = line.find('=');
        if (eq != std::string::npos && text::equalsIgnoreCase(std::string_view(line).substr(0, eq), name))
            return static_cast<int>(i);
    }
    return -1;
}

// Replacing an entry rewrites the whole line with the name as the caller spelled it, but keeps its
// position and line end. Deleting takes out the first match only.
StringList::ValueRef& StringList::ValueRef::operator=(const std::string& value)
{
    int i = m_list.indexOfName(m_name);
    if (value.empty()) {
        if (i >= 0)
            m_list.removeAt(static_cast<size_t>(i));
    } else if (i >= 0) {
        m_list[static_cast<size_t>(i)] = m_name + "=" + value;
    } else {
        m_list.append(m_name + "=" + value);
    }
    return *this;
}

// A missing entry and one with nothing after its "=" both give an empty string. The value is not
// trimmed, and "a=b=c" gives "b=c".
StringList::ValueRef::operator std::string() const
{
    int i = m_list.indexOfName(m_name);
    if (i < 0)
        return {};
    const std::string& line = m_list[static_cast<size_t>(i)];
    return line.substr(line.find('=') + 1);
}
