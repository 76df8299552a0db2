/*
 * Puts a shipped text into the program folder once, then reads whatever stands there. ReadHelpFile
 * calls CopyShippedText first and searches afterwards, so a copy just made is found by that
 * search. Folder and file names are joined by plain concatenation, so both folders must arrive
 * with a trailing separator.
 */
#include "config/HelpFiles.h"

#include "config/FileIo.h"
#include "config/IniExtract.h"
#include "config/StringList.h"
#include "config/unitGlobals.h"

#include <optional>

namespace helpfiles {

namespace {

// The program's own text files end their lines with CR LF, whatever the
// text they were made from used.
StringList withCrLf(const StringList& source)
{
    StringList lines;
    for (const std::string& line : source)
        lines.append(line);
    return lines;
}

} // namespace

void CopyShippedText(const std::string& shippedFolder, const std::string& programDirectory,
                     const std::string& fileName)
{
    // A file already there stops the copy, so text the player has changed is not overwritten.
    if (shippedFolder == programDirectory || fileio::findFileIgnoringCase(programDirectory, fileName))
        return;
    const std::optional<std::string> shipped = fileio::findFileIgnoringCase(shippedFolder, fileName);
    if (!shipped)
        return;
    StringList shippedLines;
    shippedLines.LoadFromFile(shippedFolder + *shipped);
    // The copy is named as fileName spells it, while the load above needs the spelling found on
    // disk.
    withCrLf(shippedLines).SaveToFile(programDirectory + fileName);
}

std::optional<std::string> ReadHelpFile(const std::string& shippedFolder, const std::string& programDirectory,
                                        const std::string& fileName, const std::string& builtInText)
{
    CopyShippedText(shippedFolder, programDirectory, fileName);
    std::vector<std::string> found;
    FindFilesRecursive(found, programDirectory, fileName);
    // The program's own files are found in any letter case (README.TXT too).
    const std::optional<std::string> present = fileio::findFileIgnoringCase(programDirectory, fileName);
    const std::string path = programDirectory + present.value_or(fileName);
    if (found.empty()) {
        StringList builtIn;
        builtIn.setText(builtInText);
        const StringList lines = withCrLf(builtIn);
        lines.SaveToFile(path);
        return iniextract::JoinLines(lines.lines());
    }
    // The recursive search found a file but the folder itself holds none, so path names nothing to
    // load.
    if (!present)
        return std::nullopt;
    StringList lines;
    lines.LoadFromFile(path);
    return iniextract::JoinLines(lines.lines());
}

} // namespace helpfiles
