#include "config/HelpFiles.h"

#include "config/FileIo.h"
#include "config/StringList.h"

#include <optional>

namespace helpfiles {

void CopyShippedText(const std::string& shippedFolder, const std::string& programDirectory,
                     const std::string& fileName)
{
    if (shippedFolder == programDirectory || fileio::findFileIgnoringCase(programDirectory, fileName))
        return;
    const std::optional<std::string> shipped = fileio::findFileIgnoringCase(shippedFolder, fileName);
    if (!shipped)
        return;
    StringList shippedLines;
    shippedLines.LoadFromFile(shippedFolder + *shipped);
    StringList lines;
    for (const std::string& line : shippedLines)
        lines.append(line);
    lines.SaveToFile(programDirectory + fileName);
}

} // namespace helpfiles
