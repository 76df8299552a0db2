/*
 * Builds the list of voice packs found on disk and looks packs up by voice. File paths are
 * gathered first, then one record is loaded per path, and its drop-down text is stored at the same
 * index as the record. That shared index lets a position from the lookup serve both lists.
 */
#include "voice/unitVoiceClasses.h"

#include "config/unitGlobals.h"
#include "voice/ControlFileDialogs.h"

namespace {

// The drop-down text of a pack without a display name: the file name without
// its folder and its three-character extension (".VC").
std::string itemFromFileName(const std::string& path)
{
    std::string name = ExtractFileName(path);
    // "Ann.VC" becomes "Ann"; a name under three characters becomes empty, as the subtraction
    // would otherwise wrap round.
    name.resize(name.size() >= 3 ? name.size() - 3 : 0);
    return name;
}

} // namespace

int VoicePackCatalogue::indexOfVoice(const std::string& voice) const
{
    for (size_t i = 0; i < VoicePackList.size(); ++i) {
        if (VoicePackList[i]->Voice == voice)
            return static_cast<int>(i);
    }
    // Also the result for an empty catalogue; among duplicates the first match wins.
    return -1;
}

VoicePackCatalogue LoadVoicePackCatalogue(const std::string& programDirectory, ControlFileDialogs& dialogs,
                                          const std::string& otherFolder)
{
    VoicePackCatalogue catalogue;
    FindFilesRecursive(catalogue.ControlFileList, programDirectory, "*.vc");
    if (!otherFolder.empty() && otherFolder != programDirectory)
        FindFilesRecursive(catalogue.ControlFileList, otherFolder, "*.vc");
    if (catalogue.ControlFileList.empty()) {
        dialogs.showError("No Voice Control files found!");
        return catalogue;
    }
    for (const std::string& path : catalogue.ControlFileList) {
        auto record = std::make_unique<TVoicePackClass>(path, dialogs);
        // Reads the record before the move below empties the pointer.
        catalogue.voicePackItems.push_back(record->DisplayName.empty() ? itemFromFileName(path)
                                                                       : record->DisplayName);
        catalogue.VoicePackList.push_back(std::move(record));
    }
    return catalogue;
}
