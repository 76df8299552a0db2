#include "config/Propagation.h"

#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/IniSyntax.h"
#include "config/Text.h"
#include "config/unitGlobals.h"

#include <algorithm>

std::vector<std::string> ExistingVoiceMapFiles(const std::string& programDirectory,
                                               const std::vector<std::string>& voices)
{
    std::vector<std::string> files;
    for (const std::string& voice : voices) {
        const std::optional<std::string> present =
            fileio::findFileIgnoringCase(programDirectory, voice + ".MAP");
        if (!present)
            continue;
        std::string path = programDirectory + *present;
        if (std::find(files.begin(), files.end(), path) == files.end())
            files.push_back(std::move(path));
    }
    return files;
}

void PropagateBinding(const std::vector<std::string>& files, const std::string& key,
                      const std::string& mapping)
{
    // Unbinding the other keys and binding this one is one rewrite of each
    // file: with many voice packs, a read and a write per file is the cost.
    const auto boundToMapping = [&](std::string_view contents) {
        return LinesBoundWithSameMapping(contents, key, mapping);
    };
    // Voice map files hold the admin login's password in clear.
    for (const std::string& file : files)
        IniFile(file, fileio::Access::OwnerOnly)
            .DeleteLinesAndWriteString(boundToMapping, kInputSectionName, key, mapping);
}

void PropagateRemoval(const std::vector<std::string>& files, const std::string& key,
                      const std::string& mapping)
{
    const std::string wanted = text::upperCase(mapping);
    for (const std::string& file : files) {
        IniFile view(file, fileio::Access::OwnerOnly);
        if (text::upperCase(view.ReadString(kInputSectionName, key, "")) == wanted) {
            view.DeleteKey(kInputSectionName, key);
            view.UpdateFile();
        }
    }
}
