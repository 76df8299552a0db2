#pragma once

#include <QFile>
#include <QString>
#include <string>

// File contents and the program's texts are single-byte Latin-1; file paths
// are in the system's own encoding. These are the only conversions.
inline QString q(const std::string& latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

inline std::string latin1(const QString& text)
{
    return text.toLatin1().toStdString();
}

// Whether latin1() keeps every character of text: the rest would become "?".
inline bool fitsLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

inline QString qPath(const std::string& path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

inline std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
