/*
 * Feeds small hand-written control files to TVoicePackClass and checks both what the pack keeps
 * and what it reports. The constructor does all the reading, so a test writes its file first,
 * passes the path and a RecordingDialogs, and then looks at the result. Recorded errors are
 * compared as a whole list, so an extra message fails a test just as a wrong one does. A problem
 * with the voice gets a message of its own, while entry problems of all categories share one later
 * message. The last two cases load a whole folder through LoadVoicePackCatalogue.
 */
#include "RecordingDialogs.h"
#include "TempDir.h"
#include "voice/ControlFileLimits.h"
#include "voice/TVoicePackClass.h"
#include "voice/unitVoiceClasses.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// LF comes before CR here, and the messages are compared byte for byte, so turning this into the
// usual CR LF would break the tests that build their expected text with it. Lines inside one
// message are separated by a single such pair.
const std::string kBreak = "\n\r\n\r";

// The path appears in the message exactly as the constructor was given it, so a test has to use
// the same string for both.
std::string voiceMessage(const std::string& path)
{
    return "Invalid or Missing VoicePack value!\n\r\n\rCheck control file: " + path;
}

// A control file with a usable [voicePack] section followed by body.
std::string withVoice(const std::string& body)
{
    // The valid voice keeps the voice message out of the recorded errors, leaving only what body
    // causes. Since the section is still open at the end of this text, body has to start with a
    // section header of its own, or its keys would land in [voicePack].
    return "[voicePack]\r\nvoice=Test.Voice\r\ndisplayName=Test\r\n" + body;
}

} // namespace

// A count of 3 covers entries 0 to 2. Entry 1 has a phrase but no map1, so it is dropped and
// reported under its number in the file, and entry 2 moves to position 1 of the pack.
TEST(VoiceControlFileTest, EntryLackingItsCommandCostsOneMessageAndLaterEntriesMoveUp)
{
    TempDir dir;
    const std::string path = dir.file("pack.vc");
    writeBytes(path, withVoice("[acknowledge]\r\ncount=3\r\nphrase0=Got it\r\nmap0=speech 0 0 0\r\n"
                               "phrase1=Roger\r\nphrase2=On my way\r\nmap2=speech 0 2 0\r\n"));
    RecordingDialogs dialogs;
    TVoicePackClass pack(path, dialogs);

    EXPECT_EQ(dialogs.errors,
              (std::vector<std::string>{"Error reading Acknowledge Phrase/Mapping value at location #1" +
                                        kBreak + "Check control file: " + path}));
    ASSERT_EQ(pack.GetAcknowledgeCount(), 2);
    EXPECT_EQ(pack.GetAcknowledgePhrase(0), "Got it");
    EXPECT_EQ(pack.GetAcknowledgePhrase(1), "On my way");
    // The mapping has to move together with its phrase: position 1 now holds map2. Closing the gap
    // in only one of the two lists would pair a phrase with another entry's command.
    EXPECT_EQ(pack.GetAcknowledgeMapping(1), "speech 0 2 0");
    // Two entries are left, so 2 is one past the end and -1 lies before the start. The getters
    // answer both with an empty string and do not throw.
    EXPECT_EQ(pack.GetAcknowledgePhrase(2), "");
    EXPECT_EQ(pack.GetAcknowledgeMapping(2), "");
    EXPECT_EQ(pack.GetAcknowledgePhrase(-1), "");
    EXPECT_EQ(pack.Voice, "Test.Voice");
    EXPECT_EQ(pack.DisplayName, "Test");
}

// An entry is missing when either half is absent: orders has only phrase0, and taunt 0 has only
// map0. Taunts has a count of 9 with entries 1, 3 and 8 complete, which leaves 0, 2 and 4 to 7 to
// report.
TEST(VoiceControlFileTest, AllMissingEntriesOfAFileAreReportedInOneMessageAndReadingGoesOn)
{
    TempDir dir;
    const std::string path = dir.file("broken.vc");
    // No [voicePack]; the sections stand in the order the program writes them.
    writeBytes(path, "[acknowledge]\r\ncount=1\r\n"
                     "[friendly fire]\r\ncount=170\r\nphrase0=Hey\r\nmap0=speech 1 0 0\r\n"
                     "[orders]\r\ncount=1\r\nphrase0=Defend\r\n"
                     "[taunts]\r\ncount=9\r\nmap0=speech 3 0 0\r\n"
                     "phrase1=a\r\nmap1=speech 3 1 0\r\nphrase3=b\r\nmap3=speech 3 3 0\r\n"
                     "phrase8=c\r\nmap8=speech 3 8 0\r\n"
                     "[misc]\r\ncount=1\r\n");
    RecordingDialogs dialogs;
    TVoicePackClass pack(path, dialogs);

    // The message follows its own category order, with taunts before orders, although the file has
    // them the other way round. One missing number gives the singular "value at location", several
    // give the plural, and a long run is shortened to its first and last number.
    EXPECT_EQ(dialogs.errors,
              (std::vector<std::string>{
                  voiceMessage(path),
                  "Error reading Acknowledge Phrase/Mapping value at location #0\n\r"
                  "Error reading Friendly Fire Phrase/Mapping values at locations #1 to #169\n\r"
                  "Error reading Taunt Phrase/Mapping values at locations #0, #2, #4 to #7\n\r"
                  "Error reading Orders Phrase/Mapping value at location #0\n\r"
                  "Error reading Misc Phrase/Mapping value at location #0" +
                      kBreak + "Check control file: " + path,
              }));
    // Without a voice the pack falls back to this default, and the entries are still read.
    EXPECT_EQ(pack.Voice, "BotPack.VoiceMaleOne");
    EXPECT_EQ(pack.FriendlyFirePhrases, (std::vector<std::string>{"Hey"}));
    EXPECT_EQ(pack.TauntPhrases, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(pack.GetAcknowledgeCount() + pack.GetOrdersCount() + pack.GetMiscCount(), 0);
    // A dropped order must not leave its default flag behind, or the flags would no longer line up
    // with the phrases and mappings.
    EXPECT_TRUE(pack.OrdersBotDirect.empty());
}

// A count far beyond the entries must cost neither a box per number nor a
// lookup per number: only the first kMaxEntriesPerCategory are read.
TEST(VoiceControlFileTest, CountsAboveTheLimitAreCutAndSaidSoInTheOneMessage)
{
    TempDir dir;
    const std::string path = dir.file("huge.vc");
    std::string misc = "[misc]\r\ncount=1001\r\n";
    // The loop includes 1000, which makes 1001 complete entries to match the count. Nothing within
    // the limit is missing from [misc], so it is named only because its last entry is cut off.
    for (int n = 0; n <= 1000; ++n)
        misc += "phrase" + std::to_string(n) + "=p\r\nmap" + std::to_string(n) + "=speech 4 0 0\r\n";
    // This count still fits a 32-bit int, so it is the limit that cuts it and not a failed number
    // conversion. Only entry 0 exists; 1 to 999 are reported as missing, and 1000 upwards are
    // covered by the notice about the limit.
    writeBytes(
        path,
        withVoice("[acknowledge]\r\ncount=2000000000\r\nphrase0=Got it\r\nmap0=speech 0 0 0\r\n" + misc));
    RecordingDialogs dialogs;
    TVoicePackClass pack(path, dialogs);

    // The texts below contain 999 and 1000 as literals. If the limit is changed, this line names
    // the cause ahead of the long comparison.
    EXPECT_EQ(kMaxEntriesPerCategory, 1000);
    EXPECT_EQ(dialogs.errors,
              (std::vector<std::string>{
                  "Error reading Acknowledge Phrase/Mapping values at locations #1 to #999\n\r"
                  "Only entries #0 to #999 of [acknowledge] were read: its count of 2000000000 is above the "
                  "limit of 1000 entries\n\r"
                  "Only entries #0 to #999 of [misc] were read: its count of 1001 is above the limit of 1000 "
                  "entries" +
                  kBreak + "Check control file: " + path}));
    EXPECT_EQ(pack.GetAcknowledgeCount(), 1);
    EXPECT_EQ(pack.GetMiscCount(), 1000);
}

// The blanks around ERROR in map1 do not save it, so the value is compared after trimming. The
// lower-case phrase2 and the present but empty phrase3 count as real values, so entries 2 and 3
// are kept.
TEST(VoiceControlFileTest, TheWordErrorStandsForAMissingValueButOnlyInCapitals)
{
    TempDir dir;
    const std::string path = dir.file("pack.vc");
    writeBytes(path, "[voicePack]\r\nvoice=ERROR\r\n"
                     "[taunts]\r\ncount=4\r\n"
                     "phrase0=ERROR\r\nmap0=speech 3 0 0\r\n"
                     "phrase1=Boom!\r\nmap1= ERROR \r\n"
                     "phrase2=error\r\nmap2=speech 3 2 0\r\n"
                     "phrase3=\r\nmap3=speech 3 3 0\r\n");
    RecordingDialogs dialogs;
    TVoicePackClass pack(path, dialogs);

    const std::string tail = kBreak + "Check control file: " + path;
    // Two neighbouring numbers are listed singly as "#0, #1", unlike the run "#4 to #7" in the
    // test above.
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{
                                  voiceMessage(path),
                                  "Error reading Taunt Phrase/Mapping values at locations #0, #1" + tail,
                              }));
    EXPECT_EQ(pack.Voice, "BotPack.VoiceMaleOne");
    // A missing displayName is no error; it stays empty without a message.
    EXPECT_EQ(pack.DisplayName, "");
    EXPECT_EQ(pack.TauntPhrases, (std::vector<std::string>{"error", ""}));
    EXPECT_EQ(pack.TauntMappings, (std::vector<std::string>{"speech 3 2 0", "speech 3 3 0"}));
}

// The flag is kept as the text of the number that was read, so 01 becomes "1" and 0x2 becomes "2".
// An absent flag, or one that is no number such as yes, takes the default of its category.
TEST(VoiceControlFileTest, BotDirectDefaultsToOneForOrdersAndZeroForMisc)
{
    TempDir dir;
    const std::string path = dir.file("pack.vc");
    writeBytes(path, withVoice("[orders]\r\ncount=4\r\n"
                               "phrase0=a\r\nmap0=speech 2 0 -1\r\n"
                               "phrase1=b\r\nmap1=speech 2 1 0\r\nbotDirect1=0\r\n"
                               "phrase2=c\r\nmap2=speech 2 2 -1\r\nbotDirect2=01\r\n"
                               "phrase3=d\r\nmap3=speech 2 3 -1\r\nbotDirect3=yes\r\n"
                               "[misc]\r\ncount=3\r\n"
                               "phrase0=e\r\nmap0=speech 4 0 0\r\n"
                               "phrase1=f\r\nmap1=speech 4 1 -1\r\nbotDirect1=1\r\n"
                               "phrase2=g\r\nmap2=speech 4 2 0\r\nbotDirect2=0x2\r\n"));
    RecordingDialogs dialogs;
    TVoicePackClass pack(path, dialogs);

    // The unreadable botDirect3=yes falls back silently; it does not make its entry a missing one.
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(pack.OrdersBotDirect, (std::vector<std::string>{"1", "0", "1", "1"}));
    EXPECT_EQ(pack.MiscBotDirect, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(pack.GetOrdersBotDirect(3), "1");
    EXPECT_EQ(pack.GetOrdersBotDirect(4), "");
    EXPECT_EQ(pack.GetMiscBotDirect(0), "0");
    EXPECT_EQ(pack.GetMiscBotDirect(3), "");
    // Unlike the flag, the mapping keeps its text as written.
    EXPECT_EQ(pack.GetOrdersMapping(0), "speech 2 0 -1");
    EXPECT_EQ(pack.GetMiscPhrase(2), "g");
}

TEST(VoiceControlFileTest, CountsAtOrBelowZeroOrUnreadableGiveEmptyCategoriesSilently)
{
    const struct
    {
        // The text carries its own line end, so the empty string leaves the count line out
        // altogether.
        const char* countLine;
        // The number of taunts kept: 0x1 is read as hexadecimal, blanks around the key and the
        // value are ignored, and a word gives 0.
        int expected;
    } cases[] = {
        {"count=-2\r\n", 0},  {"count=0\r\n", 0},   {"", 0},
        {"count=two\r\n", 0}, {"count=0x1\r\n", 1}, {"count = 2 \r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countLine);
        TempDir dir;
        const std::string path = dir.file("pack.vc");
        // Entry 2 lies beyond every count here and must never be looked at.
        writeBytes(path, withVoice(std::string("[taunts]\r\n") + c.countLine +
                                   "phrase0=a\r\nmap0=speech 3 0 0\r\nphrase1=b\r\nmap1=speech 3 1 0\r\n"
                                   "phrase2=c\r\nmap2=speech 3 2 0\r\n"));
        RecordingDialogs dialogs;
        TVoicePackClass pack(path, dialogs);
        EXPECT_TRUE(dialogs.errors.empty());
        EXPECT_EQ(pack.GetTauntCount(), c.expected);
    }
}

// A bracket opens a section only at the start of a line. The third line has [voicePack] in the
// middle of its text, so the voice line after it still belongs to no section, and neither voice is
// taken.
TEST(VoiceControlFileTest, FreeTextBeforeTheFirstSectionIsIgnoredEvenWithBracketsAndKeys)
{
    TempDir dir;
    const std::string path = dir.file("pack.vc");
    writeBytes(path, "This file was auto generated.\r\n"
                     "voice=Outside.Any.Section\r\n"
                     "   In the -> [voicePack] <- section, change \r\n"
                     "   voice pack. (example:voice=BotPack.VoiceBartSimpson)\r\n"
                     "\r\n"
                     "[misc]\r\ncount=1\r\nphrase0=Incoming\r\nmap0=speech 4 14 0\r\n");
    RecordingDialogs dialogs;
    TVoicePackClass pack(path, dialogs);
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{voiceMessage(path)}));
    EXPECT_EQ(pack.Voice, "BotPack.VoiceMaleOne");
    EXPECT_EQ(pack.GetMiscCount(), 1);
}

// The path is never written, yet the constructor does not throw. With no sections there is no
// voice, which gives the one message, and there are no counts, so no entry is reported as missing.
TEST(VoiceControlFileTest, MissingFileReadsAsEmptyAfterTheVoiceMessage)
{
    TempDir dir;
    const std::string path = dir.file("gone.vc");
    RecordingDialogs dialogs;
    TVoicePackClass pack(path, dialogs);
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{voiceMessage(path)}));
    EXPECT_EQ(pack.Voice, "BotPack.VoiceMaleOne");
    EXPECT_EQ(pack.GetAcknowledgeCount() + pack.GetFriendlyFireCount() + pack.GetTauntCount() +
                  pack.GetOrdersCount() + pack.GetMiscCount(),
              0);
}

// The voice names the voice map file the program writes (voice + ".MAP" in
// its own folder), and the file may come from anyone. The name rules are
// tested with the voice map files; here, that the reader applies them.
TEST(VoiceControlFileTest, VoiceThatCannotNameAVoiceMapFileIsRefusedLikeAMissingOne)
{
    const char* refused[] = {"../../evil", "C:\\Voice", "Bot\tPack", "",        "Voice.\x7F",
                             "NUL",        "con.Voice", "Voice.",    "Bot|Pack"};
    for (const char* voice : refused) {
        SCOPED_TRACE(voice);
        TempDir dir;
        const std::string path = dir.file("evil.vc");
        // The display name and the complete order show that a refused voice costs only the voice
        // itself: the default replaces it and the rest of the file is kept.
        writeBytes(path,
                   std::string("[voicePack]\r\nvoice=") + voice +
                       "\r\ndisplayName=Evil\r\n[orders]\r\ncount=1\r\nphrase0=a\r\nmap0=speech 2 0 -1\r\n");
        RecordingDialogs dialogs;
        TVoicePackClass pack(path, dialogs);
        EXPECT_EQ(dialogs.errors, (std::vector<std::string>{voiceMessage(path)}));
        EXPECT_EQ(pack.Voice, "BotPack.VoiceMaleOne");
        EXPECT_EQ(pack.DisplayName, "Evil");
        EXPECT_EQ(pack.GetOrdersCount(), 1);
    }

    // Dots, blanks, hyphens and underscores are fine inside a name. These files have no
    // displayName and no entries, so the empty error list also shows that only the voice is
    // required.
    for (const char* voice : {"BotPack.VoiceBartSimpson", "My Voice-Pack_2.0"}) {
        SCOPED_TRACE(voice);
        TempDir dir;
        const std::string path = dir.file("fine.vc");
        writeBytes(path, std::string("[voicePack]\r\nvoice=") + voice + "\r\n");
        RecordingDialogs dialogs;
        TVoicePackClass pack(path, dialogs);
        EXPECT_TRUE(dialogs.errors.empty());
        EXPECT_EQ(pack.Voice, voice);
    }
}

TEST(VoiceCatalogueTest, FilesComeInSearchOrderWithSubfoldersLastAndDuplicatesKept)
{
    TempDir dir;
    std::filesystem::create_directories(dir.file("custom/more"));
    writeBytes(dir.file("b.vc"), "[voicePack]\r\nvoice=Pack.B\r\ndisplayName=Bee Voice\r\n");
    writeBytes(dir.file("A.VC"), "[voicePack]\r\nvoice=Pack.A\r\n");
    // A usable voice does not help a file with another extension; the extension alone, in any
    // letter case, decides what is loaded.
    writeBytes(dir.file("notes.txt"), "[voicePack]\r\nvoice=Not.A.Pack\r\n");
    writeBytes(dir.file("custom/more/Deep.Vc"), "[voicePack]\r\nvoice=Pack.A\r\ndisplayName=Second A\r\n");
    writeBytes(dir.file("custom/NoVoice.vc"), "[acknowledge]\r\ncount=0\r\n");

    RecordingDialogs dialogs;
    const VoicePackCatalogue catalogue = LoadVoicePackCatalogue(dir.path(), dialogs);

    // Files of a folder come before those of its subfolders, so NoVoice.vc precedes more/Deep.Vc.
    EXPECT_EQ(catalogue.ControlFileList,
              (std::vector<std::string>{dir.file("A.VC"), dir.file("b.vc"), dir.file("custom/NoVoice.vc"),
                                        dir.file("custom/more/Deep.Vc")}));
    // A pack without a display name is listed under its file name without the extension. NoVoice
    // shows that the label does not come from the voice, which is the default one there.
    EXPECT_EQ(catalogue.voicePackItems, (std::vector<std::string>{"A", "Bee Voice", "NoVoice", "Second A"}));
    // Stops the test here if the size is wrong, since the lines below index into the list.
    ASSERT_EQ(catalogue.VoicePackList.size(), 4u);
    EXPECT_EQ(catalogue.VoicePackList[0]->Voice, "Pack.A");
    EXPECT_EQ(catalogue.VoicePackList[2]->Voice, "BotPack.VoiceMaleOne");
    EXPECT_EQ(catalogue.VoicePackList[3]->Voice, "Pack.A");
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{voiceMessage(dir.file("custom/NoVoice.vc"))}));

    // Packs 0 and 3 share this voice and the first one wins. The comparison respects letter case,
    // and an unknown voice gives -1.
    EXPECT_EQ(catalogue.indexOfVoice("Pack.A"), 0);
    EXPECT_EQ(catalogue.indexOfVoice("Pack.B"), 1);
    EXPECT_EQ(catalogue.indexOfVoice("pack.b"), -1);
    EXPECT_EQ(catalogue.indexOfVoice("Not.A.Pack"), -1);
}

// The folder is not empty but holds no control file, which gives one message and three empty
// lists.
TEST(VoiceCatalogueTest, NoControlFileAtAllIsReportedAndLeavesEverythingEmpty)
{
    TempDir dir;
    writeBytes(dir.file("readme.txt"), "");
    RecordingDialogs dialogs;
    const VoicePackCatalogue catalogue = LoadVoicePackCatalogue(dir.path(), dialogs);
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{"No Voice Control files found!"}));
    EXPECT_TRUE(catalogue.ControlFileList.empty());
    EXPECT_TRUE(catalogue.VoicePackList.empty());
    EXPECT_TRUE(catalogue.voicePackItems.empty());
}
