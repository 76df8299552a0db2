#pragma once

#include <string>
#include <vector>

class ControlFileDialogs;

// One voice pack as its voice control file describes it: the game's voice
// class, the text for the Voice Pack drop-down and, per speech category, the
// phrases with their console commands. Per category the lists run in step:
// position i of each belongs to one entry. Entries the file lacks are left
// out, so a position is not always the entry number of the file; consumers
// index by position only.
class TVoiceBaseClass
{
public:
    // Reads the file at once. Never fails: every problem is reported through
    // dialogs and leaves a default in the record. A bad voice costs one box,
    // and all missing entries together one more; at most
    // kMaxEntriesPerCategory entries of each category are read.
    TVoiceBaseClass(const std::string& path, ControlFileDialogs& dialogs);
    virtual ~TVoiceBaseClass() = default;

    // Positions past the end (or below zero) read as "".
    int GetAcknowledgeCount() const;
    std::string GetAcknowledgePhrase(int i) const;
    std::string GetAcknowledgeMapping(int i) const;
    int GetFriendlyFireCount() const;
    std::string GetFriendlyFirePhrase(int i) const;
    std::string GetFriendlyFireMapping(int i) const;
    int GetTauntCount() const;
    std::string GetTauntPhrase(int i) const;
    std::string GetTauntMapping(int i) const;
    int GetOrdersCount() const;
    std::string GetOrdersPhrase(int i) const;
    std::string GetOrdersMapping(int i) const;
    std::string GetOrdersBotDirect(int i) const;
    int GetMiscCount() const;
    std::string GetMiscPhrase(int i) const;
    std::string GetMiscMapping(int i) const;
    std::string GetMiscBotDirect(int i) const;

    // Read directly by the window; never changed after the constructor.
    std::string Voice;
    std::vector<std::string> AcknowledgePhrases;
    std::vector<std::string> AcknowledgeMappings;
    std::vector<std::string> FriendlyFirePhrases;
    std::vector<std::string> FriendlyFireMappings;
    std::vector<std::string> TauntPhrases;
    std::vector<std::string> TauntMappings;
    std::vector<std::string> OrdersPhrases;
    std::vector<std::string> OrdersMappings;
    std::vector<std::string> OrdersBotDirect; // decimal text, "1" offers a recipient
    std::vector<std::string> MiscPhrases;
    std::vector<std::string> MiscMappings;
    std::vector<std::string> MiscBotDirect;
    std::string DisplayName;
    // Per category, the entry number in the file (n of "map" + n) of each
    // position, so that a message can name the entry as the file does.
    std::vector<int> AcknowledgeEntries;
    std::vector<int> FriendlyFireEntries;
    std::vector<int> TauntEntries;
    std::vector<int> OrdersEntries;
    std::vector<int> MiscEntries;

protected:
    // Replaces everything the record holds by what the file says.
    void ReadControlFile(const std::string& path, ControlFileDialogs& dialogs);
};
