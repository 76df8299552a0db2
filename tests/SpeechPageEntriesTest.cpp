/*
 * Checks which phrases of a voice pack become entries on a speech page and how the rest are
 * reported, then which recipients are accepted in a player's bindings. Both tests load the same
 * control file through PackFixture, whose orders and taunts mix good commands with broken ones.
 * ReadSpeechPageEntries splits a group into entries and a leftOut text, which
 * LeftOutEntriesMessage wraps for display, while CheckVoiceMapSpeechBindings throws at a bad
 * recipient.
 */
#include "voice/SpeechPageEntries.h"

#include "Lines.h"
#include "RecordingDialogs.h"
#include "TempDir.h"
#include "config/Error.h"
#include "voice/TVoicePackClass.h"

#include <gtest/gtest.h>

namespace {

// A pack whose orders offer a recipient on their first two entries, and
// whose taunts hold two commands that do not decode.
const char kControlFile[] = "[voicePack]\r\nvoice=Custom.Voice\r\ndisplayName=Custom\r\n"
                            "[acknowledge]\r\ncount=1\r\nphrase0=Yes\r\nmap0=speech 0 0 0\r\n"
                            "[friendly fire]\r\ncount=0\r\n"
                            "[orders]\r\ncount=3\r\nphrase0=Defend\r\nmap0=speech 2 0 3\r\nbotdirect0=1\r\n"
                            "phrase1=Far\r\nmap1=speech 2 1 40\r\nbotdirect1=1\r\n"
                            "phrase2=Hold\r\nmap2=speech 2 2 0\r\nbotdirect2=0\r\n"
                            "[misc]\r\ncount=0\r\n"
                            "[taunts]\r\ncount=4\r\nphrase0=Good\r\nmap0=speech 3 0 0\r\n"
                            "phrase2=Oops\r\nmap2=speech 3 1\r\nphrase3=Bad\r\nmap3=speech x 3 0\r\n";

// The member order matters: path is built from dir, so dir must come first, and pack is declared
// last so that it is destroyed before the dialogs and the folder it was made with.
struct PackFixture
{
    PackFixture() : path(dir.file("Custom.vc"))
    {
        // The file has to exist before the pack is constructed from its path, hence a body and not
        // an initializer for pack.
        writeBytes(path, kControlFile);
        pack = std::make_unique<TVoicePackClass>(path, dialogs);
    }

    TempDir dir;
    std::string path;
    RecordingDialogs dialogs;
    std::unique_ptr<TVoicePackClass> pack;
};

} // namespace

TEST(SpeechPageEntriesTest, EntriesThatDecodeGetPanelsAndTheOthersAreNamedAsTheFileNamesThem)
{
    PackFixture f;

    const SpeechPageEntries orders = ReadSpeechPageEntries(*f.pack, kOrdersGroup);
    // Three orders are declared but map1 asks for recipient 40, so two remain. The entries close
    // up: entries[1] is phrase2, not phrase1.
    ASSERT_EQ(orders.entries.size(), 2u);
    EXPECT_EQ(orders.entries[0].phrase, "Defend");
    EXPECT_EQ(orders.entries[0].command, "speech 2 0 3");
    EXPECT_TRUE(orders.entries[0].withRecipient);
    EXPECT_EQ(orders.entries[0].recipient, 3);
    EXPECT_EQ(orders.entries[1].phrase, "Hold");
    EXPECT_FALSE(orders.entries[1].withRecipient);
    // Each left-out item starts with its own blank-line separator, so the message can append the
    // text directly after its opening sentence.
    EXPECT_EQ(orders.leftOut, "\n\r\n\rmap1 of [orders] (\"Far\"): Invalid Team Member Selection Value: 40");

    // Group 3 is the taunts. Its count is 4 but phrase1 and map1 are absent, and that gap is
    // neither an entry nor reported. map2 stops after two values, so its phrase indicator is
    // empty; map3 has x for its group.
    const SpeechPageEntries taunts = ReadSpeechPageEntries(*f.pack, 3);
    ASSERT_EQ(taunts.entries.size(), 1u);
    EXPECT_EQ(taunts.entries[0].phrase, "Good");
    EXPECT_EQ(LeftOutEntriesMessage(taunts.leftOut, f.path),
              "These entries of the voice pack are not speech commands that can be bound, and were left off "
              "the page:\n\r\n\rmap2 of [taunts] (\"Oops\"): Error: Invalid Phrase Indicator Value: \"\""
              "\n\r\n\rmap3 of [taunts] (\"Bad\"): Error: Invalid Group Indicator Value: \"x\""
              "\n\r\n\rCheck control file: " +
                  f.path);

    EXPECT_TRUE(ReadSpeechPageEntries(*f.pack, 0).leftOut.empty());
    // An index one past the last group gives an empty result instead of an error.
    EXPECT_TRUE(ReadSpeechPageEntries(*f.pack, kSpeechGroupCount).entries.empty());
}

TEST(SpeechPageEntriesTest, AVoiceMapRecipientIsCheckedOnlyWhereAnOrdersPanelShowsIt)
{
    PackFixture f;
    // Phrase 2 of the orders offers no recipient, and a taunt never does.
    EXPECT_NO_THROW(CheckVoiceMapSpeechBindings(
        *f.pack, linesOf({"[Engine.Input]", "F1=speech 2 0 31", "F2=speech 2 2 45", "F3=speech 3 0 45"})));
    try {
        // F1 passes with recipient 3, so the error must come from F4. Its 45 is the value accepted
        // above for order 2 and for a taunt, where no recipient is shown.
        CheckVoiceMapSpeechBindings(*f.pack,
                                    linesOf({"[Engine.Input]", "F1=speech 2 0 3", "F4=speech 2 0 45"}));
        ADD_FAILURE() << "a recipient beyond the list was let through";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Invalid Team Member Selection Value: 45");
    }
}
