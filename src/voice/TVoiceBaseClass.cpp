/*
 * Turns one voice control file into a record of phrases, console commands and entry numbers, and
 * reports what the file lacks through dialogs. The constructor does the whole read: one loop walks
 * the category table, fills the lists each row points to and notes the gaps, and those notes
 * become a single message at the end. The getters then serve positions in the filled lists. A bad
 * voice falls back to the default, and an incomplete entry is left out of all lists of its
 * category.
 */
#include "voice/TVoiceBaseClass.h"

#include "config/IniSnapshot.h"
#include "config/Text.h"
#include "config/VoiceMapFiles.h"
#include "voice/ControlFileDialogs.h"
#include "voice/ControlFileLimits.h"
#include "voice/unitVoiceClasses.h"

namespace {

// Stands for a missing key and is refused when it stands in the file too.
const std::string kMissing = "ERROR";
const std::string kLocationBreak = "\n\r\n\r";
const std::string kLineBreak = "\n\r";

// Bounds check shared by the getters. The sign is tested first, so the cast sees only values from
// 0 up. With two entries in the list, i = 2 and i = -1 both give an empty string.
std::string entryAt(const std::vector<std::string>& list, int i)
{
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : std::string();
}

// Ties a section of the file to the members it fills. The member pointers let one loop serve all
// the categories, so a new category needs a row in the table as well as its lists in the class.
struct Category
{
    const char* section;
    const char* name; // as the messages call it
    std::vector<std::string> TVoiceBaseClass::*phrases;
    std::vector<std::string> TVoiceBaseClass::*mappings;
    // Null means that no botDirect keys are read for the category.
    std::vector<std::string> TVoiceBaseClass::*botDirect; // only orders and misc
    // Used when the key is absent: an orders entry then reads as 1, a misc entry as 0.
    int botDirectDefault;
    std::vector<int> TVoiceBaseClass::*entries;
};

// In reading order; the order changes nothing but the order of the messages.
const Category kCategories[] = {
    {"acknowledge", "Acknowledge", &TVoiceBaseClass::AcknowledgePhrases,
     &TVoiceBaseClass::AcknowledgeMappings, nullptr, 0, &TVoiceBaseClass::AcknowledgeEntries},
    {"friendly fire", "Friendly Fire", &TVoiceBaseClass::FriendlyFirePhrases,
     &TVoiceBaseClass::FriendlyFireMappings, nullptr, 0, &TVoiceBaseClass::FriendlyFireEntries},
    {"taunts", "Taunt", &TVoiceBaseClass::TauntPhrases, &TVoiceBaseClass::TauntMappings, nullptr, 0,
     &TVoiceBaseClass::TauntEntries},
    {"orders", "Orders", &TVoiceBaseClass::OrdersPhrases, &TVoiceBaseClass::OrdersMappings,
     &TVoiceBaseClass::OrdersBotDirect, 1, &TVoiceBaseClass::OrdersEntries},
    {"misc", "Misc", &TVoiceBaseClass::MiscPhrases, &TVoiceBaseClass::MiscMappings,
     &TVoiceBaseClass::MiscBotDirect, 0, &TVoiceBaseClass::MiscEntries},
};

// What one category of the file lacks.
struct CategoryProblems
{
    // Points into the static table, so it stays valid while the message is put together.
    const Category* category;
    std::vector<int> missing; // ascending
    int count;                // as the file gives it
    bool capped;
};

// "#1 to #169, #171": runs of consecutive numbers as ranges.
std::string locationList(const std::vector<int>& numbers)
{
    // Relies on ascending input to find the runs. {1, 2, 3, 7} gives "#1 to #3, #7", while a run
    // of just two is written out: {4, 5} gives "#4, #5". An empty list gives an empty string.
    std::string list;
    for (size_t i = 0; i < numbers.size();) {
        size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        // Appended piece by piece: GCC 12 reports a false -Wrestrict on a
        // literal + std::string at -O3.
        if (!list.empty())
            list += ", ";
        list += '#';
        list += text::toString(numbers[i]);
        if (last > i) {
            list += last == i + 1 ? ", #" : " to #";
            list += text::toString(numbers[last]);
        }
        // Continues behind the whole run, so no number is listed twice.
        i = last + 1;
    }
    return list;
}

// One message for the whole file, however much it lacks: a count typed far
// too high must not cost one box per number. A file lacking a single entry
// gets the message it always had.
std::string problemsMessage(const std::vector<CategoryProblems>& problems, const std::string& path)
{
    // The totals over all categories decide the wording, so they are needed before any text is
    // built.
    size_t missing = 0;
    bool capped = false;
    for (const CategoryProblems& p : problems) {
        missing += p.missing.size();
        capped = capped || p.capped;
    }
    // Empty text tells the caller to show no box at all.
    if (missing == 0 && !capped)
        return {};
    const std::string tail = kLocationBreak + "Check control file: " + path;
    // With a total of one, exactly one category holds a number, so the loop below always returns.
    if (missing == 1 && !capped) {
        for (const CategoryProblems& p : problems) {
            if (!p.missing.empty())
                return std::string("Error reading ") + p.category->name +
                       " Phrase/Mapping value at location #" + text::toString(p.missing.front()) + tail;
        }
    }
    std::string message;
    for (const CategoryProblems& p : problems) {
        if (!p.missing.empty()) {
            message += message.empty() ? "" : kLineBreak;
            message += std::string("Error reading ") + p.category->name + " Phrase/Mapping " +
                       (p.missing.size() == 1 ? "value at location " : "values at locations ") +
                       locationList(p.missing);
        }
        // Independent of the test above: a category that is both over the limit and short of
        // entries adds two lines.
        if (p.capped) {
            message += message.empty() ? "" : kLineBreak;
            message += std::string("Only entries #0 to #") + text::toString(kMaxEntriesPerCategory - 1) +
                       " of [" + p.category->section + "] were read: its count of " +
                       text::toString(p.count) + " is above the limit of " +
                       text::toString(kMaxEntriesPerCategory) + " entries";
        }
    }
    return message + tail;
}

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
        // Replaced at once, so the record has a usable voice and the categories are still read.
        Voice = std::string(kDefaultVoice);
        dialogs.showError("Invalid or Missing VoicePack value!" + kLocationBreak +
                          "Check control file: " + path);
    }

    std::vector<CategoryProblems> problems;
    for (const Category& category : kCategories) {
        std::vector<std::string>& phrases = this->*category.phrases;
        std::vector<std::string>& mappings = this->*category.mappings;
        std::vector<std::string>* botDirect = category.botDirect ? &(this->*category.botDirect) : nullptr;
        std::vector<int>& entries = this->*category.entries;
        // Emptied first, so that a repeated read replaces the old entries instead of adding to
        // them.
        phrases.clear();
        mappings.clear();
        entries.clear();
        if (botDirect)
            botDirect->clear();

        const IniSection section = ini.Section(category.section);
        // The reference holds only until the next emplace_back, which may move the elements; each
        // round takes a fresh one.
        CategoryProblems& found = problems.emplace_back();
        found.category = &category;
        found.count = section.ReadInteger("count", 0);
        found.capped = found.count > kMaxEntriesPerCategory;
        // A negative count passes through and gives the loop no rounds, so it acts like an empty
        // section and causes no message.
        const int count = found.capped ? kMaxEntriesPerCategory : found.count;
        for (int n = 0; n < count; ++n) {
            const std::string number = text::toString(n);
            std::string phrase = section.ReadString("phrase" + number, kMissing);
            std::string mapping = section.ReadString("map" + number, kMissing);
            // One missing half drops the entry before anything is pushed, which keeps the lists in
            // step. With count=3 and no map1, entries becomes {0, 2}, so position 1 is entry 2 of
            // the file.
            if (phrase == kMissing || mapping == kMissing) {
                found.missing.push_back(n);
                continue;
            }
            phrases.push_back(std::move(phrase));
            mappings.push_back(std::move(mapping));
            entries.push_back(n);
            if (botDirect) {
                // Passing through an int gives consumers plain decimal text to compare.
                const int value = section.ReadInteger("botDirect" + number, category.botDirectDefault);
                botDirect->push_back(text::toString(value));
            }
        }
    }
    const std::string message = problemsMessage(problems, path);
    if (!message.empty())
        dialogs.showError(message);
}

int TVoiceBaseClass::GetAcknowledgeCount() const
{
    // Counts the entries kept, which can be fewer than the file's count asks for.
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
