// The speech token decoders: any binding line, then the bindings the program
// writes from what was decoded, read back.

#include "FuzzSupport.h"
#include "config/Error.h"
#include "config/SpeechBindings.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/unitGlobals.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

// The decoded value, or nothing when the decoder refused the text with its
// own message.
template <typename Decode>
std::optional<int> decoded(Decode decode, std::string_view token, const std::string& indicator,
                           const std::string& what)
{
    try {
        const int n = decode(token);
        long long parsed = 0;
        FUZZ_CHECK(text::parseDecimal(text::trimmed(indicator), parsed) && parsed == n);
        return n;
    } catch (const Error& e) {
        // what() ends at a NUL the indicator may hold.
        const std::string expected = "Error: Invalid " + what + " Indicator Value: \"" + indicator + "\"";
        FUZZ_CHECK(std::string_view(e.what()) == std::string_view(expected.c_str()));
        return std::nullopt;
    }
}

bool namesADance(const std::string& s)
{
    const std::string upper = text::upperCase(s);
    for (const char* word : {"TAUNT", "VICTORY1", "THRUST", "WAVE"}) {
        if (upper.find(word) != std::string::npos)
            return true;
    }
    return false;
}

std::vector<SpeechBinding> bindingsOf(const std::string& line)
{
    StringList lines;
    lines.append("[Engine.Input]");
    lines.append(line);
    std::vector<SpeechBinding> found;
    ForEachSpeechBinding(lines, [&](const SpeechBinding& b) { found.push_back(b); });
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);

    const std::string token = SpeechTokenOfLine(line);
    FUZZ_CHECK(token.size() <= 14 && token == text::trimmed(token));
    FUZZ_CHECK(token.empty() || text::startsWithIgnoreCase(token, "SPEECH"));
    const int dance = VictoryDanceOfLine(line);
    FUZZ_CHECK(dance >= -1 && dance <= 3);

    const std::optional<int> group = decoded(DecodeGroupIndicator, token, GroupIndicatorText(token), "Group");
    const std::optional<int> phrase =
        decoded(DecodePhraseIndicator, token, PhraseIndicatorText(token), "Phrase");
    const std::optional<int> member =
        decoded(DecodeTeamMemberIndicator, token, TeamMemberIndicatorText(token), "Team Member");
    // The decoders are as good on the raw line's own words.
    decoded(DecodeGroupIndicator, line, GroupIndicatorText(line), "Group");
    decoded(DecodePhraseIndicator, line, PhraseIndicatorText(line), "Phrase");
    decoded(DecodeTeamMemberIndicator, line, TeamMemberIndicatorText(line), "Team Member");

    // The line as a binding: every speech binding decodes or raises.
    std::string caption;
    try {
        const StringList lines = [&] {
            StringList l;
            l.append("[Engine.Input]");
            for (const std::string& piece : fuzz::splitLines(line))
                l.append(piece);
            return l;
        }();
        ForEachSpeechBinding(lines, [&](const SpeechBinding& b) {
            FUZZ_CHECK(b.dance >= -1 && b.dance <= 3);
            caption = b.caption;
        });
    } catch (const Error& e) {
        FUZZ_CHECK(std::string_view(e.what()).starts_with("Error: Invalid "));
    }

    // What the program writes from decoded values reads back as those values,
    // for numbers the speech command has room for.
    if (!group || !phrase || !member || *group < 0 || *group > 9 || *phrase < 0 || *phrase > 99 ||
        *member < 0 || *member > 9 || caption.find_first_of("\r\n") != std::string::npos)
        return 0;
    const std::string phraseText = caption.substr(0, 40);
    const std::string value = OrdersBindingValue(*group, *phrase, *member, dance, phraseText);
    const std::vector<SpeechBinding> orders = bindingsOf("F1=" + value);
    FUZZ_CHECK(orders.size() == 1);
    FUZZ_CHECK(orders[0].key == "F1" && orders[0].group == *group && orders[0].phrase == *phrase &&
               orders[0].member == *member && orders[0].caption == phraseText);
    if (!namesADance(phraseText))
        FUZZ_CHECK(orders[0].dance == dance);

    const std::vector<SpeechBinding> mapped = bindingsOf("F2=" + VoiceMapBindingValue(orders[0]));
    FUZZ_CHECK(mapped.size() == 1);
    FUZZ_CHECK(mapped[0].group == *group && mapped[0].phrase == *phrase && mapped[0].member == *member &&
               mapped[0].caption == phraseText && mapped[0].dance == orders[0].dance);
    return 0;
}
