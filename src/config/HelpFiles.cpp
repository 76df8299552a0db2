#include "config/HelpFiles.h"

#include "config/FileIo.h"
#include "config/IniExtract.h"
#include "config/StringList.h"
#include "config/unitGlobals.h"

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

std::optional<std::string> ReadHelpFile(const std::string& shippedFolder, const std::string& programDirectory,
                                        const std::string& fileName,
                                        const std::vector<std::string>& pageLines)
{
    CopyShippedText(shippedFolder, programDirectory, fileName);
    std::vector<std::string> found;
    FindFilesRecursive(found, programDirectory, fileName);
    // The program's own files are found in any letter case (README.TXT too).
    const std::optional<std::string> present = fileio::findFileIgnoringCase(programDirectory, fileName);
    const std::string path = programDirectory + present.value_or(fileName);
    if (found.empty()) {
        StringList lines;
        for (const std::string& line : pageLines)
            lines.append(line);
        lines.SaveToFile(path);
        return std::nullopt;
    }
    if (!present)
        return std::nullopt;
    StringList lines;
    lines.LoadFromFile(path);
    return iniextract::JoinLines(lines.lines());
}

} // namespace helpfiles
