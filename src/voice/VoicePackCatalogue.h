#pragma once

#include "voice/TVoicePackClass.h"

#include <memory>
#include <string>
#include <vector>

// Every voice control file found at start-up. Position i of the three lists
// describes one file: its path, its record and its item in the Voice Pack
// drop-down. Duplicates are kept, so two files may name the same voice.
class VoicePackCatalogue
{
public:
    std::vector<std::string> ControlFileList;
    std::vector<std::unique_ptr<TVoicePackClass>> VoicePackList;
    std::vector<std::string> voicePackItems;

    // Position of the first record whose Voice equals voice exactly (letter
    // case counts), or -1.
    int indexOfVoice(const std::string& voice) const;
};
