#pragma once

#include "voice/VoicePackCatalogue.h"

#include <string>
#include <string_view>

class ControlFileDialogs;

// The voice given to a pack whose control file names none it can use.
inline constexpr std::string_view kDefaultVoice = "BotPack.VoiceMaleOne";

// Reads every voice control file ("*.vc", any letter case) in programDirectory
// and below it, in search order. Each file's problems, and a search that
// finds none, are reported through dialogs.
VoicePackCatalogue LoadVoicePackCatalogue(const std::string& programDirectory, ControlFileDialogs& dialogs);
