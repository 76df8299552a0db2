/*
 * Turns one category of a voice pack's speech entries into the content of a page, and checks the
 * bindings of a voice map against the same entries. A table of member pointers links each group
 * number to the pack's accessors, so one loop serves all categories. Both paths judge an entry
 * through checkedRecipient, so one that is left off its page also counts as having no recipient
 * panel. Page reading collects errors as text for LeftOutEntriesMessage, while the binding check
 * does not catch a bad recipient's error itself.
 */
#include "voice/SpeechPageEntries.h"

#include "config/SpeechBindings.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/unitGlobals.h"
#include "voice/TVoiceBaseClass.h"

#include <exception>

namespace {

// Describes how to read one category from a pack. The position passed to the accessors runs from 0
// to count - 1; botDirect is null where a category offers no recipient.
struct SpeechCategory
{
    const char* section; // as the voice control file names it
    int (TVoiceBaseClass::*count)() const;
    std::string (TVoiceBaseClass::*phrase)(int) const;
    std::string (TVoiceBaseClass::*mapping)(int) const;
    std::string (TVoiceBaseClass::*botDirect)(int) const;
    // Gives the number each position has in the control file; used only for messages.
    std::vector<int> TVoiceBaseClass::*entries;
};

// The row is the group number, as in SpeechBinding::group: group 2 is "orders". Reordering rows
// would connect bindings to the wrong category.
const SpeechCategory kSpeechCategories[kSpeechGroupCount] = {
    {"acknowledge", &TVoiceBaseClass::GetAcknowledgeCount, &TVoiceBaseClass::GetAcknowledgePhrase,
     &TVoiceBaseClass::GetAcknowledgeMapping, nullptr, &TVoiceBaseClass::AcknowledgeEntries},
    {"friendly fire", &TVoiceBaseClass::GetFriendlyFireCount, &TVoiceBaseClass::GetFriendlyFirePhrase,
     &TVoiceBaseClass::GetFriendlyFireMapping, nullptr, &TVoiceBaseClass::FriendlyFireEntries},
    {"orders", &TVoiceBaseClass::GetOrdersCount, &TVoiceBaseClass::GetOrdersPhrase,
     &TVoiceBaseClass::GetOrdersMapping, &TVoiceBaseClass::GetOrdersBotDirect,
     &TVoiceBaseClass::OrdersEntries},
    {"taunts", &TVoiceBaseClass::GetTauntCount, &TVoiceBaseClass::GetTauntPhrase,
     &TVoiceBaseClass::GetTauntMapping, nullptr, &TVoiceBaseClass::TauntEntries},
    {"misc", &TVoiceBaseClass::GetMiscCount, &TVoiceBaseClass::GetMiscPhrase,
     &TVoiceBaseClass::GetMiscMapping, &TVoiceBaseClass::GetMiscBotDirect, &TVoiceBaseClass::MiscEntries},
};

bool offersRecipient(const TVoiceBaseClass& pack, const SpeechCategory& category, int position)
{
    // The null test must come first, as calling through a null member pointer is undefined. Only
    // the exact text "1" counts.
    return category.botDirect && (pack.*category.botDirect)(position) == "1";
}

// An entry's command checked as its panel will use it. Gives the recipient;
// raises the decoder's or the recipient's error.
int checkedRecipient(const TVoiceBaseClass& pack, const SpeechCategory& category, int position)
{
    // Decoded for every entry, so a malformed command fails even where no recipient is offered;
    // the member is checked only where one is.
    const int member = DecodeSpeechIndicators((pack.*category.mapping)(position)).member;
    if (offersRecipient(pack, category, position))
        CheckRecipient(member);
    return member;
}

// Whether the page of group has an orders panel for phrase.
bool hasRecipientPanel(const TVoiceBaseClass& pack, int group, int phrase)
{
    // The group comes from a binding in a voice map and may lie outside the table.
    if (group < 0 || group >= kSpeechGroupCount)
        return false;
    const SpeechCategory& category = kSpeechCategories[group];
    const int count = (pack.*category.count)();
    for (int i = 0; i < count; ++i) {
        if (!offersRecipient(pack, category, i))
            continue;
        try {
            // Matched as the panel's PhraseIndicator is set, once it has one.
            checkedRecipient(pack, category, i);
            // Compares the number decoded from the command, not the position i, which may differ.
            if (DecodePhraseIndicator((pack.*category.mapping)(i)) == phrase)
                return true;
        } catch (const std::exception&) {
            // An entry that does not decode has no panel.
        }
    }
    return false;
}

} // namespace

SpeechPageEntries ReadSpeechPageEntries(const TVoiceBaseClass& pack, int group)
{
    SpeechPageEntries page;
    if (group < 0 || group >= kSpeechGroupCount)
        return page;
    const SpeechCategory& category = kSpeechCategories[group];
    const int count = (pack.*category.count)();
    for (int i = 0; i < count; ++i) {
        SpeechPageEntry entry;
        entry.phrase = (pack.*category.phrase)(i);
        entry.command = (pack.*category.mapping)(i);
        try {
            entry.recipient = checkedRecipient(pack, category, i);
        } catch (const std::exception& e) {
            // With entries {0, 2, 5}, position 1 is reported as map2, the number the user finds in
            // the file. A position past the end of the list is reported as it is.
            const std::vector<int>& entries = pack.*category.entries;
            const int number = static_cast<size_t>(i) < entries.size() ? entries[static_cast<size_t>(i)] : i;
            page.leftOut += "\n\r\n\rmap" + text::toString(number) + " of [" + category.section + "] (\"" +
                            entry.phrase + "\"): " + e.what();
            // Skipped entries leave no gap, so an index into page.entries need not be the position
            // in the pack.
            continue;
        }
        entry.withRecipient = offersRecipient(pack, category, i);
        page.entries.push_back(std::move(entry));
    }
    return page;
}

// Each part of leftOut starts with its own blank line, so no separator is added before it.
std::string LeftOutEntriesMessage(const std::string& leftOut, const std::string& controlFile)
{
    return "These entries of the voice pack are not speech commands that can be bound, and were left off "
           "the page:" +
           leftOut + "\n\r\n\rCheck control file: " + controlFile;
}

void CheckVoiceMapSpeechBindings(const TVoiceBaseClass& pack, const StringList& voiceMapLines)
{
    // Bindings without a matching recipient panel are passed over, whatever their member is.
    ForEachSpeechBinding(voiceMapLines, [&pack](const SpeechBinding& binding) {
        if (hasRecipientPanel(pack, binding.group, binding.phrase))
            CheckRecipient(binding.member);
    });
}
