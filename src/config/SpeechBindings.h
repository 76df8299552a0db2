#pragma once

#include <functional>
#include <string>
#include <string_view>

class StringList;

// Speech bindings as the program writes and reads them: the values a phrase
// panel writes, and the bindings a line scan finds in a working copy or a
// voice map file.

// The three indicators of the speech command in a binding line or value.
struct SpeechIndicators
{
    int group = 0;
    int phrase = 0;
    int member = 0;
};

// Decodes the indicators as every scan of the files reads them back: from
// the command's token (SpeechTokenOfLine), group, phrase and team member in
// that order. Raises the first decoder's error.
SpeechIndicators DecodeSpeechIndicators(std::string_view lineOrValue);

// Raises the error of a recipient beyond those an orders panel offers (team
// member 32 is the last).
void CheckRecipient(int recipient);

// One speech binding found by a scan.
struct SpeechBinding
{
    std::string key; // the text before the first "=", exactly as written
    int group = 0;   // the speech command's three indicators
    int phrase = 0;
    int member = 0;
    int dance = -1;      // the victory dance code, -1 for none
    std::string caption; // the text after the first ";", the whole line when it has none
};

// Calls visit for every speech binding among the key lines of the
// [Engine.Input] section, in file order. A speech command that does not
// decode raises its decoder's error at that line, after the bindings before
// it were visited.
void ForEachSpeechBinding(const StringList& lines, const std::function<void(const SpeechBinding&)>& visit);

// The value a phrase panel writes: its command, the victory dance joined with
// "  |  " when there is one, "   ;" and the phrase.
std::string PhraseBindingValue(const std::string& command, int dance, const std::string& phraseText);

// The value an orders panel writes: the speech command rebuilt with the
// chosen recipient, the victory dance, "    ;" and the phrase.
std::string OrdersBindingValue(int group, int phrase, int recipient, int dance,
                               const std::string& phraseText);

// The value a voice map's speech binding is given in the working copy.
std::string VoiceMapBindingValue(const SpeechBinding& binding);

// Whether a speech binding means the same in every voice pack: not a taunt
// and not the misc phrase only some packs have.
bool IsCTFBinding(int group, int phrase);
