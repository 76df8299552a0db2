#pragma once

#include "config/PlayerInfo.h"
#include "voice/VoicePackCatalogue.h"

#include <string>
#include <string_view>

class ControlFileDialogs;

// The voice given to a pack whose control file names none it can use.
using playerinfo::kDefaultVoice;

// Reads every voice control file ("*.vc", any letter case) in programDirectory
// and below it, in search order, then those in otherFolder and below it
// when that is another folder. Each file's problems, and a search that
// finds none, are reported through dialogs.
VoicePackCatalogue LoadVoicePackCatalogue(const std::string& programDirectory, ControlFileDialogs& dialogs,
                                          const std::string& otherFolder = {});
