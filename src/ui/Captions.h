#pragma once

#include <QString>

// A caption marks its access key with "&" and shows "&&" as one "&": a text
// that comes from a file, a key name or the player goes in with each "&"
// doubled, so it neither steals the access key nor loses a character.
inline QString literalInCaption(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
