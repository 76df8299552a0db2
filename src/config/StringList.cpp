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
    m_lines.clear();
    LineScanner scanner(contents);
    LineSpan span;
    while (scanner.next(span))
        m_lines.emplace_back(scanner.text(span));
}

std::string StringList::text() const
{
    size_t size = 0;
    for (const std::string& line : m_lines)
        size += line.size() + 2;
    std::string contents;
    contents.reserve(size);
    for (const std::string& line : m_lines) {
        contents += line;
        contents += "\r\n";
    }
    return contents;
}

void StringList::SaveToFile(const std::string& path, fileio::Access access,
                            fileio::Durability durability) const
{
    fileio::replaceFile(path, text(), "Cannot create file " + path, access, durability);
}

void StringList::insert(size_t i, std::string line)
{
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(i), std::move(line));
}

void StringList::removeAt(size_t i)
{
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
}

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

StringList::ValueRef::operator std::string() const
{
    int i = m_list.indexOfName(m_name);
    if (i < 0)
        return {};
    const std::string& line = m_list[static_cast<size_t>(i)];
    return line.substr(line.find('=') + 1);
}
