#include "ui/ProgramIcon.h"

QIcon programIcon()
{
    // One picture per size, each rendered for it, so small sizes stay crisp
    // instead of being shrunk from the largest.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tessavox-%1.png").arg(size), QSize(size, size));
    return icon;
}
