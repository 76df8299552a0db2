/*
 * Reports a message on stderr instead of opening a box.
 */
#include "WindowDoubles.h"

#include <cstdio>

void SilentDialogs::showMessage(MessageKind, const QString& text)
{
    std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
}
