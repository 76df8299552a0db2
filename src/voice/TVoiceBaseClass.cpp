#include "voice/TVoiceBaseClass.h"

#include "config/IniSnapshot.h"
#include "config/Text.h"
#include "config/VoiceMapFiles.h"
#include "voice/ControlFileDialogs.h"
#include "voice/unitVoiceClasses.h"

namespace {

// Stands for a missing key and is refused when it stands in the file too.
const std::string kMissing = "ERROR";
const std::string kLocationBreak = "\n\r\n\r";

std::string entryAt(const std::vector<std::string>& list, int i)
{
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : std::string();
}

struct Category
{
    const char* section;
    const char* messageText;
    std::vector<std::string> TVoiceBaseClass::*phrases;
    std::vector<std::string> TVoiceBaseClass::*mappings;
    std::vector<std::string> TVoiceBaseClass::*botDirect; // only orders and misc
    int botDirectDefault;
};

// In reading order; the order changes nothing but the order of the messages.
const Category kCategories[] = {
    {"acknowledge", "Error reading Acknowledge Phrase/Mapping value at location #",
     &TVoiceBaseClass::AcknowledgePhrases, &TVoiceBaseClass::AcknowledgeMappings, nullptr, 0},
    {"friendly fire", "Error reading Friendly Fire Phrase/Mapping value at location #",
     &TVoiceBaseClass::FriendlyFirePhrases, &TVoiceBaseClass::FriendlyFireMappings, nullptr, 0},
    {"taunts", "Error reading Taunt Phrase/Mapping value at location #", &TVoiceBaseClass::TauntPhrases,
     &TVoiceBaseClass::TauntMappings, nullptr, 0},
    {"orders", "Error reading Orders Phrase/Mapping value at location #", &TVoiceBaseClass::OrdersPhrases,
     &TVoiceBaseClass::OrdersMappings, &TVoiceBaseClass::OrdersBotDirect, 1},
    {"misc", "Error reading Misc Phrase/Mapping value at location #", &TVoiceBaseClass::MiscPhrases,
     &TVoiceBaseClass::MiscMappings, &TVoiceBaseClass::MiscBotDirect, 0},
};

} // namespace

TVoiceBaseClass::TVoiceBaseClass(const std::string& path, ControlFileDialogs& dialogs)
{
    ReadControlFile(path, dialogs);
}

void TVoiceBaseClass::ReadControlFile(const std::string& path, ControlFileDialogs& dialogs)
{
    const IniSnapshot ini(path);
    Voice = ini.ReadString("voicePack", "voice", kMissing);
    DisplayName = ini.ReadString("voicePack", "displayName", "");
    // The voice names the pack's voice map file, so a name no system can
    // hold as a plain file in the program folder counts as missing.
    if (Voice == kMissing || !IsValidVoiceName(Voice)) {
        Voice = std::string(kDefaultVoice);
        dialogs.showError("Invalid or Missing VoicePack value!" + kLocationBreak +
                          "Check control file: " + path);
    }

    for (const Category& category : kCategories) {
        std::vector<std::string>& phrases = this->*category.phrases;
        std::vector<std::string>& mappings = this->*category.mappings;
        std::vector<std::string>* botDirect = category.botDirect ? &(this->*category.botDirect) : nullptr;
        phrases.clear();
        mappings.clear();
        if (botDirect)
            botDirect->clear();

        const int count = ini.ReadInteger(category.section, "count", 0);
        for (int n = 0; n < count; ++n) {
            const std::string number = text::toString(n);
            std::string phrase = ini.ReadString(category.section, "phrase" + number, kMissing);
            std::string mapping = ini.ReadString(category.section, "map" + number, kMissing);
            if (phrase == kMissing || mapping == kMissing) {
                dialogs.showError(category.messageText + number + kLocationBreak +
                                  "Check control file: " + path);
                continue;
            }
            phrases.push_back(std::move(phrase));
            mappings.push_back(std::move(mapping));
            if (botDirect) {
                const int value =
                    ini.ReadInteger(category.section, "botDirect" + number, category.botDirectDefault);
                botDirect->push_back(text::toString(value));
            }
        }
    }
}

int TVoiceBaseClass::GetAcknowledgeCount() const
{
    return static_cast<int>(AcknowledgePhrases.size());
}
std::string TVoiceBaseClass::GetAcknowledgePhrase(int i) const
{
    return entryAt(AcknowledgePhrases, i);
}
std::string TVoiceBaseClass::GetAcknowledgeMapping(int i) const
{
    return entryAt(AcknowledgeMappings, i);
}
int TVoiceBaseClass::GetFriendlyFireCount() const
{
    return static_cast<int>(FriendlyFirePhrases.size());
}
std::string TVoiceBaseClass::GetFriendlyFirePhrase(int i) const
{
    return entryAt(FriendlyFirePhrases, i);
}
std::string TVoiceBaseClass::GetFriendlyFireMapping(int i) const
{
    return entryAt(FriendlyFireMappings, i);
}
int TVoiceBaseClass::GetTauntCount() const
{
    return static_cast<int>(TauntPhrases.size());
}
std::string TVoiceBaseClass::GetTauntPhrase(int i) const
{
    return entryAt(TauntPhrases, i);
}
std::string TVoiceBaseClass::GetTauntMapping(int i) const
{
    return entryAt(TauntMappings, i);
}
int TVoiceBaseClass::GetOrdersCount() const
{
    return static_cast<int>(OrdersPhrases.size());
}
std::string TVoiceBaseClass::GetOrdersPhrase(int i) const
{
    return entryAt(OrdersPhrases, i);
}
std::string TVoiceBaseClass::GetOrdersMapping(int i) const
{
    return entryAt(OrdersMappings, i);
}
std::string TVoiceBaseClass::GetOrdersBotDirect(int i) const
{
    return entryAt(OrdersBotDirect, i);
}
int TVoiceBaseClass::GetMiscCount() const
{
    return static_cast<int>(MiscPhrases.size());
}
std::string TVoiceBaseClass::GetMiscPhrase(int i) const
{
    return entryAt(MiscPhrases, i);
}
std::string TVoiceBaseClass::GetMiscMapping(int i) const
{
    return entryAt(MiscMappings, i);
}
std::string TVoiceBaseClass::GetMiscBotDirect(int i) const
{
    return entryAt(MiscBotDirect, i);
}
