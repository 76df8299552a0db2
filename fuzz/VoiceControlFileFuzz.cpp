// The voice control file reader: arbitrary bytes as a downloaded voice
// pack's control file. It must never fail, show at most two boxes and leave
// a record whose lists run in step.

#include "FuzzSupport.h"
#include "config/VoiceMapFiles.h"
#include "voice/ControlFileLimits.h"
#include "voice/TVoicePackClass.h"
#include "voice/unitVoiceClasses.h"

#include <cstdint>
#include <string>

namespace {

// Entry i of each list belongs together, so equal lengths let one index serve them all. A null
// botDirect means the category has no such list to check.
void checkCategory(const std::vector<std::string>& phrases, const std::vector<std::string>& mappings,
                   const std::vector<std::string>* botDirect)
{
    FUZZ_CHECK(phrases.size() == mappings.size());
    FUZZ_CHECK(phrases.size() <= static_cast<size_t>(kMaxEntriesPerCategory));
    if (botDirect) {
        FUZZ_CHECK(botDirect->size() == phrases.size());
        for (const std::string& value : *botDirect)
            FUZZ_CHECK(!value.empty());
    }
    // The size check above keeps mappings[i] in range.
    for (size_t i = 0; i < phrases.size(); ++i)
        FUZZ_CHECK(phrases[i] != "ERROR" && mappings[i] != "ERROR");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::scratchFolder() + "Fuzzed.vc";
    fuzz::writeFile(path, std::string_view(reinterpret_cast<const char*>(data), size));

    fuzz::CountingDialogs dialogs;
    // Nothing here catches an exception, so one thrown while the pack is read ends the run as a
    // failure.
    const TVoicePackClass pack(path, dialogs);
    FUZZ_CHECK(dialogs.errors.size() <= 2 && dialogs.questions == 0);
    // The default voice is accepted without asking IsValidVoiceName; any other name has to pass
    // it.
    FUZZ_CHECK(pack.Voice == kDefaultVoice || IsValidVoiceName(pack.Voice));
    checkCategory(pack.AcknowledgePhrases, pack.AcknowledgeMappings, nullptr);
    checkCategory(pack.FriendlyFirePhrases, pack.FriendlyFireMappings, nullptr);
    checkCategory(pack.TauntPhrases, pack.TauntMappings, nullptr);
    checkCategory(pack.OrdersPhrases, pack.OrdersMappings, &pack.OrdersBotDirect);
    checkCategory(pack.MiscPhrases, pack.MiscMappings, &pack.MiscBotDirect);
    FUZZ_CHECK(pack.GetOrdersCount() == static_cast<int>(pack.OrdersPhrases.size()));
    // Probes one step outside each end: with 3 orders, -1 and 3 must both give empty text. With no
    // orders the count is 0, so index 0 is probed as well.
    FUZZ_CHECK(pack.GetOrdersPhrase(-1).empty() && pack.GetOrdersPhrase(pack.GetOrdersCount()).empty());
    FUZZ_CHECK(pack.GetMiscBotDirect(pack.GetMiscCount()).empty());
    return 0;
}
