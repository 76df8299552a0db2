/*
 * Converts between speech binding lines and their parts: the three indicators, the victory dance
 * and the caption. The scan decodes each speech line into a SpeechBinding for its callback, and
 * the value builders put such parts back into text. The builders share one helper for the dance
 * but differ in their blanks, which end up in the written files.
 */
#include "config/SpeechBindings.h"

#include "config/Error.h"
#include "config/IniParser.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/unitGlobals.h"

namespace {

constexpr int kTauntsGroup = 3;
constexpr int kPackSpecificPhrase = 17;

// A negative dance means none and leaves the value untouched.
std::string withDance(std::string value, int dance)
{
    if (dance >= 0)
        value += "  |  " + VictoryDanceCommand(dance);
    return value;
}

} // namespace

void CheckRecipient(int recipient)
{
    // Recipients count from 0, so 31 stands for team member 32 and passes, while 32 raises the
    // error.
    if (recipient > 31)
        throw Error("Invalid Team Member Selection Value: " + text::toString(recipient));
}

SpeechIndicators DecodeSpeechIndicators(std::string_view lineOrValue)
{
    const std::string token = SpeechTokenOfLine(lineOrValue);
    SpeechIndicators indicators;
    indicators.group = DecodeGroupIndicator(token);
    indicators.phrase = DecodePhraseIndicator(token);
    indicators.member = DecodeTeamMemberIndicator(token);
    return indicators;
}

void ForEachSpeechBinding(const StringList& lines, const std::function<void(const SpeechBinding&)>& visit)
{
    iniparser::BindingLineTracker tracker;
    for (const std::string& line : lines) {
        // The tracker is asked first, so that it sees every line whatever the line's kind.
        if (!tracker.isBinding(line) || !IsBindingOfKind(line, MappingKind::Speech))
            continue;
        SpeechBinding binding;
        binding.key = line.substr(0, line.find('='));
        const SpeechIndicators indicators = DecodeSpeechIndicators(line);
        binding.group = indicators.group;
        binding.phrase = indicators.phrase;
        binding.member = indicators.member;
        const size_t semicolon = line.find(';');
        // "F1=Speech 1 2 3   ;Go" gives the caption "Go". Later semicolons stay in the caption.
        binding.caption = semicolon == std::string::npos ? line : line.substr(semicolon + 1);
        binding.dance = VictoryDanceOfLine(line);
        visit(binding);
    }
}

std::string PhraseBindingValue(const std::string& command, int dance, const std::string& phraseText)
{
    return withDance(command, dance) + "   ;" + phraseText;
}

std::string OrdersBindingValue(int group, int phrase, int recipient, int dance, const std::string& phraseText)
{
    return withDance("Speech " + text::toString(group) + " " + text::toString(phrase) + " " +
                         text::toString(recipient),
                     dance) +
           "    ;" + phraseText;
}

std::string VoiceMapBindingValue(const SpeechBinding& binding)
{
    // The blank after the member joins the three before the semicolon, so without a dance the text
    // matches OrdersBindingValue: "Speech 1 2 5    ;Go". With a dance the extra blank stands
    // before the "|" instead.
    return withDance("Speech " + text::toString(binding.group) + " " + text::toString(binding.phrase) + " " +
                         text::toString(binding.member) + " ",
                     binding.dance) +
           "   ;" + binding.caption;
}

bool IsCTFBinding(int group, int phrase)
{
    // Either value alone rules a binding out: phrase 17 in any group, and every phrase of group 3.
    return group != kTauntsGroup && phrase != kPackSpecificPhrase;
}
