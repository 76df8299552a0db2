#include "ui/ProgramIcon.h"

namespace {

// One picture per size, each rendered for it, so small sizes stay crisp
// instead of being shrunk from the largest.
QIcon iconOfSizes(std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/icons/tessavox-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

QIcon programIcon()
{
    return iconOfSizes({16, 32, 48, 64, 128, 256});
}

QIcon programWindowIcon()
{
    return iconOfSizes({16, 32, 48, 64});
}
