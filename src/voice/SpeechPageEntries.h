#pragma once

#include <string>
#include <vector>

class StringList;
class TVoiceBaseClass;

// The speech pages by group: acknowledge, friendly fire, orders, taunts, misc.
inline constexpr int kSpeechGroupCount = 5;
inline constexpr int kOrdersGroup = 2;
inline constexpr int kMiscGroup = 4;

// One panel of a speech page as the voice pack describes it.
struct SpeechPageEntry
{
    std::string phrase;
    std::string command;
    bool withRecipient = false; // an orders panel, with a choice of recipient
    int recipient = -1;         // the team member the command names
};

// A speech page's panels in the pack's order. An entry whose command does not
// decode as the scans of the files read it back, or whose recipient lies
// beyond the list an orders panel offers, gets no panel: binding it would
// write a value that stops every later voice pack switch. leftOut names each
// such entry as the control file does, one "\n\r\n\r"-led line each.
struct SpeechPageEntries
{
    std::vector<SpeechPageEntry> entries;
    std::string leftOut;
};

SpeechPageEntries ReadSpeechPageEntries(const TVoiceBaseClass& pack, int group);

// The message telling the player which entries were left off a page.
std::string LeftOutEntriesMessage(const std::string& leftOut, const std::string& controlFile);

// Raises the error of the first speech binding of a voice map whose recipient
// its orders panel could not show, before anything of the map is applied.
void CheckVoiceMapSpeechBindings(const TVoiceBaseClass& pack, const StringList& voiceMapLines);
