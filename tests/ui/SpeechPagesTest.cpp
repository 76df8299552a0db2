/*
 * These tests drive the window's speech binding pages: they write ini files, start the window,
 * mostly click its real controls, and then read the working copy and the voice maps back from
 * disk. page() and panel() find the widgets, bind() queues the capture's answer and clicks a key
 * button, and working() and binding() read what was written. Answers must be queued on the shared
 * dialog script before the action that opens the dialogs, in the order they open. Input files have
 * to be in place before the start, and a page must be shown before its panels exist.
 */
#include "MainWindowFixture.h"
#include "config/StringList.h"
#include "ui/PhrasePanelClass.h"
#include "voice/TVoicePackClass.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// The script compares the whole text, so the \n\r order of the line breaks matters too. The
// argument previous is the command as the question shows it, which for an admin login is only the
// command word.
QString inUseQuestion(const std::string& key, const std::string& previous)
{
    return qs("The \"" + key + "\" key is currently used for the following:\n\r" + previous +
              "\n\r\n\rDo you still want use the \"" + key + "\" key?");
}

const std::string kMaleOneMap = "BotPack.VoiceMaleOne.MAP";
const std::string kCowMap = "MultiMesh.CowVoice.MAP";

} // namespace

// The sample User.ini (no speech bindings; F7, F8 and B are free) with the
// standard voice packs; MaleOne is the player's voice.
class SpeechPagesTest : public MainWindowTest
{
protected:
    // Voice maps lie in the program folder, while User.ini and its backup lie in the game folder.
    std::string mapPath(const std::string& name = kMaleOneMap) const { return programDir.file(name); }
    // The file is opened anew for each call, so a result reflects the disk at that moment. An
    // absent key gives the empty default, which is how the tests see that a binding was removed.
    static std::string binding(const std::string& path, const std::string& key)
    {
        return IniFile(path).ReadString("Engine.Input", key, "");
    }
    // This reads the working copy and not userIni(), so changes show up here without a save.
    std::string working(const std::string& key) const { return binding(workingCopyPath(), key); }

    // A later run on the User.ini the test wrote, whose backup exists already.
    void startWithUserIni()
    {
        // Only the backup is created here. The caller must have written User.ini itself before
        // calling.
        writeBytes(gameDir.file("backup-User.ini"), "");
        rememberUserIni(userIni());
        start();
    }

    // The panels of a speech page, which is shown first: a page's panels are
    // made when it is first shown.
    const QList<TBinderPanel*>& page(int group) const
    {
        // Both arrays are indexed by the group, the first number of a speech command, and must
        // keep the same order. For example, group 2 shows tsOrders and returns OrdersPanels, whose
        // bindings read "Speech 2 ...". The group must be 0 to 4.
        QWidget* pages[] = {window->tsAcknowledge, window->tsFriendlyFire, window->tsOrders, window->tsTaunts,
                            window->tsMisc};
        const QList<TBinderPanel*>* lists[] = {&window->AcknowledgePanels, &window->FriendlyFirePanels,
                                               &window->OrdersPanels, &window->TauntsPanels,
                                               &window->MiscPanels};
        window->setActivePage(pages[group]);
        // This is the window's own list and not a copy, so its contents change with the window.
        // The tests look panels up again after a switch of voice pack instead of keeping pointers.
        return *lists[group];
    }

    // The match is on the phrase number and not on the position in the list, because entries
    // without a panel leave gaps. A miss fails the test and returns null.
    TPhrasePanel* panel(int group, int phrase) const
    {
        for (TBinderPanel* candidate : page(group)) {
            auto* phrasePanel = qobject_cast<TPhrasePanel*>(candidate);
            if (phrasePanel && phrasePanel->PhraseIndicator == phrase)
                return phrasePanel;
        }
        ADD_FAILURE() << "no panel for group " << group << " phrase " << phrase;
        return nullptr;
    }

    // Clicks the panel's key button; the capture dialog answers key, and a
    // question that the key is in use, when one is given, gets the answer yes.
    void bind(TPhrasePanel* target, const std::string& key, const std::optional<QString>& question = {},
              bool yes = true)
    {
        // The capture opens before the question, so its step is queued first. Both must be queued
        // before the click, which runs the dialogs before it returns.
        dialogs.key(qs(key));
        // An empty QString still expects a question, but with any wording; no value at all means
        // that a question would fail the test. The argument yes matters only when there is a
        // question.
        if (question)
            dialogs.confirm(*question, yes);
        QTest::mouseClick(target->btnKeypress, Qt::LeftButton);
    }
};

TEST_F(SpeechPagesTest, BindingAFreeKeyAsksNothingAndMovesThePhrasesKey)
{
    startWithSample();
    TPhrasePanel* roger = panel(0, 1);
    TPhrasePanel* gotIt = panel(0, 0);
    gotIt->SetKey("Q"); // shown only: a refresh of the pages would clear it

    bind(roger, "F7");
    EXPECT_EQ(roger->btnKeypress->text(), "F7");
    // The value holds group 0, phrase 1 and recipient 0, then the phrase's text after a semicolon.
    EXPECT_EQ(working("F7"), "speech 0 1 0   ;Roger that");
    // The voice map is updated together with the working copy, without waiting for a save.
    EXPECT_EQ(binding(mapPath(), "F7"), "speech 0 1 0   ;Roger that");
    EXPECT_TRUE(window->IsModified());

    // A phrase bound by a click keeps one key, so taking F8 must remove F7 from both files.
    bind(roger, "F8");
    EXPECT_EQ(working("F7"), "");
    EXPECT_EQ(binding(mapPath(), "F7"), "");
    EXPECT_EQ(working("F8"), "speech 0 1 0   ;Roger that");
    EXPECT_EQ(gotIt->BoundKey, "Q") << "a free key refreshes no page";
}

TEST_F(SpeechPagesTest, AKeyInUseIsTakenOnlyAfterTheQuestion)
{
    startWithSample();
    TPhrasePanel* gotIt = panel(0, 0);
    TPhrasePanel* roger = panel(0, 1);
    bind(gotIt, "F7");

    // Answering no must leave the panel and the file as they were. The quoted command also proves
    // that the question names the present owner of the key.
    bind(roger, "F7", inUseQuestion("F7", "speech 0 0 0   ;Got it"), false);
    EXPECT_EQ(roger->BoundKey, "");
    EXPECT_EQ(working("F7"), "speech 0 0 0   ;Got it");

    // With yes the key changes hands: the file gets the new command, and the refresh that follows
    // clears the panel of the phrase that lost it.
    bind(roger, "F7", inUseQuestion("F7", "speech 0 0 0   ;Got it"), true);
    EXPECT_EQ(working("F7"), "speech 0 1 0   ;Roger that");
    EXPECT_EQ(roger->BoundKey, "F7");
    EXPECT_EQ(gotIt->BoundKey, "") << "the other phrase lost its key in the refresh";

    // Its own key is in use too.
    bind(roger, "F7", inUseQuestion("F7", "speech 0 1 0   ;Roger that"), true);
    EXPECT_EQ(roger->BoundKey, "F7");

    // A game command is shown in full before it is replaced.
    bind(gotIt, "F1", inUseQuestion("F1", "ShowScores"), true);
    EXPECT_EQ(working("F1"), "speech 0 0 0   ;Got it");
}

TEST_F(SpeechPagesTest, VictoryDanceOnChangedAndOff)
{
    startWithSample();
    TPhrasePanel* roger = panel(0, 1);
    QTest::mouseClick(roger->victoryDanceBoxes[2], Qt::LeftButton); // unbound: only recorded
    EXPECT_EQ(roger->VictoryDance, 2);
    EXPECT_EQ(working("F7"), "");
    bind(roger, "F7");
    // The dance chosen while unbound is written with the first key, between the numbers and the
    // phrase's text. Box 2 stands for TAUNT1 and box 3 for WAVE.
    EXPECT_EQ(working("F7"), "speech 0 1 0  |  Taunt TAUNT1   ;Roger that");

    // On a bound phrase a click rewrites the binding at once. The boxes exclude each other, so
    // checking box 3 unchecks box 2.
    QTest::mouseClick(roger->victoryDanceBoxes[3], Qt::LeftButton);
    EXPECT_FALSE(roger->victoryDanceBoxes[2]->isChecked());
    EXPECT_EQ(working("F7"), "speech 0 1 0  |  Taunt WAVE   ;Roger that");
    EXPECT_EQ(binding(mapPath(), "F7"), "speech 0 1 0  |  Taunt WAVE   ;Roger that");

    // Clicking the checked box again turns the dance off: the index goes back to -1 and the Taunt
    // part leaves the command.
    QTest::mouseClick(roger->victoryDanceBoxes[3], Qt::LeftButton);
    EXPECT_EQ(roger->VictoryDance, -1);
    EXPECT_EQ(working("F7"), "speech 0 1 0   ;Roger that");
}

TEST_F(SpeechPagesTest, OrdersCarryTheChosenRecipient)
{
    startWithSample();
    auto* defend = qobject_cast<TOrdersPhrasePanel*>(panel(2, 0));
    ASSERT_NE(defend, nullptr);
    EXPECT_FALSE(defend->comboReceipient->isEditable());
    EXPECT_EQ(defend->comboReceipient->currentText(), "All Team Members");
    bind(defend, "F7");
    // "All Team Members" is written as recipient -1. Order commands also differ in shape from the
    // other phrases when bound: a capital S, and four spaces before the semicolon.
    EXPECT_EQ(working("F7"), "Speech 2 0 -1    ;Defend the base");

    // The recipient is the list entry minus one: entry 0 gives -1, entry 1 gives 0 and entry 5
    // gives 4, which is shown as "Team Member 5". Entry 1 comes first because entry 0 is already
    // selected, and choosing it then would change nothing.
    const struct
    {
        int entry;
        const char* value;
    } cases[] = {{1, "Speech 2 0 0    ;Defend the base"},
                 {0, "Speech 2 0 -1    ;Defend the base"},
                 {5, "Speech 2 0 4    ;Defend the base"}};
    for (const auto& c : cases) {
        chooseFromList(defend->comboReceipient, c.entry);
        EXPECT_EQ(working("F7"), c.value) << c.entry;
        EXPECT_EQ(binding(mapPath(), "F7"), c.value) << c.entry;
    }
    EXPECT_EQ(defend->comboReceipient->currentText(), "Team Member 5");
}

TEST_F(SpeechPagesTest, ClearingUnbindsEveryKeyOfTheCommandAndCountsAsAChange)
{
    // F7 and F8 hold the same command, so clearing has two keys to remove. F9 is there to show
    // that other bindings survive.
    writeBytes(userIni(), "[DefaultPlayer]\r\nName=Ann\r\nvoice=BotPack.VoiceMaleOne\r\n[Engine.Input]\r\n"
                          "F7=speech 0 1 0   ;Roger that\r\nF8=speech 0 1 0   ;Roger that\r\nF9=Jump\r\n");
    startWithUserIni();
    TPhrasePanel* roger = panel(0, 1);
    // When several keys carry one command, the panel shows the last one in the file.
    EXPECT_EQ(roger->BoundKey, "F8");

    // The question names only the key shown, and it quotes the command as rebuilt from its numbers
    // ("Speech", four spaces) and not the line as it stands in the file.
    const QString question = QStringLiteral("This will clear the current binding!!!\n\r\n\rRemoving "
                                            "\"F8=Speech 0 1 0    ;Roger that\"\n\r\n\rAre you sure you want "
                                            "to do this?");
    dialogs.confirm(question, false);
    QTest::mouseClick(roger->btnClearMapping, Qt::LeftButton);
    EXPECT_EQ(roger->BoundKey, "F8");

    dialogs.confirm(question, true);
    QTest::mouseClick(roger->btnClearMapping, Qt::LeftButton);
    EXPECT_EQ(roger->BoundKey, "");
    // F7 is cleared along with F8, though the question named only F8.
    for (const char* key : {"F7", "F8"}) {
        EXPECT_EQ(working(key), "") << key;
        EXPECT_EQ(binding(mapPath(), key), "") << key;
    }
    EXPECT_EQ(working("F9"), "Jump");
    EXPECT_TRUE(window->IsModified());
    EXPECT_TRUE(window->btnSaveChanges->isEnabled());
}

TEST_F(SpeechPagesTest, ASwitchToAPackWithoutAMapFileCarriesTheBindingsOver)
{
    startWithSample();
    bind(panel(0, 0), "F7");
    bind(panel(3, 5), "F8"); // a taunt the cow has no panel for
    // The maps are deleted after the bindings are made, so the switch has to create them again
    // from the current bindings.
    fs::remove(mapPath(kCowMap));
    fs::remove(mapPath("MultiMesh.NaliVoice.MAP"));

    switchTo("MultiMesh.CowVoice");
    EXPECT_EQ(window->voiceMapName(), kCowMap);
    EXPECT_EQ(window->activePage(), window->tsAcknowledge);
    EXPECT_EQ(readBytes(mapPath(kCowMap)), readBytes(mapPath("MultiMesh.NaliVoice.MAP")))
        << "every missing map file is made from one snapshot";
    EXPECT_EQ(panel(0, 0)->BoundKey, "F7");
    // The cow has a single taunt panel, so phrase 5 has nowhere to appear.
    EXPECT_EQ(page(3).size(), 1);
    // The line is still carried over. It has passed through a voice map, so it comes back in the
    // rebuilt form with a capital S and four spaces.
    EXPECT_EQ(working("F8"), "Speech 3 5 0    ;Let`s Rock!");
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("DefaultPlayer", "voice", ""), "MultiMesh.CowVoice");
}

TEST_F(SpeechPagesTest, ASwitchBackRestoresThatPacksOwnBindings)
{
    startWithSample();
    switchTo("MultiMesh.CowVoice");
    bind(panel(3, 0), "F8"); // Moo: a taunt, kept by the cow alone
    EXPECT_EQ(binding(mapPath(kMaleOneMap), "F8"), "");

    // The male pack's map has no F8, so applying it must remove the cow's taunt from the working
    // copy and leave every taunt panel unbound.
    switchTo("BotPack.VoiceMaleOne");
    EXPECT_EQ(working("F8"), "");
    for (TBinderPanel* taunt : page(3))
        EXPECT_EQ(taunt->BoundKey, "");

    switchTo("MultiMesh.CowVoice");
    // The click wrote "speech 3 0 0   ;Moo" to the cow's map; applying that map on the switch back
    // writes the rebuilt form.
    EXPECT_EQ(working("F8"), "Speech 3 0 0    ;Moo");
    EXPECT_EQ(panel(3, 0)->BoundKey, "F8");
}

TEST_F(SpeechPagesTest, VoiceMapLinesOfEveryShapeAreApplied)
{
    // The four lines cover a group without a page, a message that merely contains the word, a
    // complete order with a dance and a text, and a bare command without a text.
    writeBytes(mapPath(), "[DefaultPlayer]\r\nName=Mapped\r\n[Engine.Input]\r\n"
                          "F6=speech 7 0 0\r\n"
                          "F5=TeamSay nice speech\r\n"
                          "F4=speech 2 1 1  |  Taunt WAVE   ;Hold this position\r\n"
                          "F3=speech 0 1 0\r\n");
    startWithSample();
    // A command without a text after a semicolon gets its whole ini line, key included, as its
    // text.
    EXPECT_EQ(working("F6"), "Speech 7 0 0    ;F6=speech 7 0 0") << "group 7 has no panel but is written";
    EXPECT_EQ(working("F5"), "TeamSay nice speech") << "a team message is no speech binding";
    EXPECT_EQ(working("F4"), "Speech 2 1 1   |  Taunt WAVE   ;Hold this position");
    EXPECT_EQ(working("F3"), "Speech 0 1 0    ;F3=speech 0 1 0");

    auto* hold = qobject_cast<TOrdersPhrasePanel*>(panel(2, 1));
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->BoundKey, "F4");
    // WAVE is decoded back to box 3, and recipient 1 back to list entry 2, "Team Member 2": the
    // reverse of what the panel writes.
    EXPECT_EQ(hold->VictoryDance, 3);
    EXPECT_TRUE(hold->victoryDanceBoxes[3]->isChecked());
    EXPECT_EQ(hold->comboReceipient->currentText(), "Team Member 2");
    EXPECT_EQ(panel(0, 1)->BoundKey, "F3");
}

TEST_F(SpeechPagesTest, AMessageHoldingTheWordSpeechIsNoSpeechBinding)
{
    // The message on F3 ends in the very numbers of the phrase bound below. Binding a phrase
    // removes its other keys, so F3 would be lost if the message were taken for a speech command.
    writeBytes(userIni(), "[DefaultPlayer]\r\nName=Ann\r\nvoice=BotPack.VoiceMaleOne\r\n[Engine.Input]\r\n"
                          "F3=Say great speech 0 1 0\r\nF7=speech 0 0 0   ;Got it\r\n");
    startWithUserIni();
    bind(panel(0, 1), "F7", QString(), true); // takes a key in use: the pages are refreshed
    EXPECT_EQ(panel(0, 1)->BoundKey, "F7");
    EXPECT_EQ(panel(0, 0)->BoundKey, "");
    EXPECT_EQ(working("F3"), "Say great speech 0 1 0");
}

TEST_F(SpeechPagesTest, CtfBindingsReachEveryMapFileButTauntsAndPhraseSeventeenDoNot)
{
    startWithSample();
    // One binding from the Acknowledge page and one from the Orders page: both have to reach the
    // map of every pack, not only the current one.
    bind(panel(0, 1), "F7");
    bind(panel(2, 0), "F8");
    for (const auto& pack : window->VoicePackList) {
        EXPECT_EQ(binding(mapPath(pack->Voice + ".MAP"), "F7"), "speech 0 1 0   ;Roger that") << pack->Voice;
        EXPECT_EQ(binding(mapPath(pack->Voice + ".MAP"), "F8"), "Speech 2 0 -1    ;Defend the base");
    }
    // B is bound as a taunt under the male voice and E as phrase 17 of the last page under the
    // cow, so each has a different pack as its only rightful owner.
    bind(panel(3, 0), "B");
    switchTo("MultiMesh.CowVoice");
    bind(panel(4, 17), "E");
    for (const auto& pack : window->VoicePackList) {
        const bool own = pack->Voice == "BotPack.VoiceMaleOne";
        // The two sides are equal only if the key is missing from every other pack's map and
        // present in the owner's.
        EXPECT_EQ(binding(mapPath(pack->Voice + ".MAP"), "B").empty(), !own) << pack->Voice;
        const bool cow = pack->Voice == "MultiMesh.CowVoice";
        EXPECT_EQ(binding(mapPath(pack->Voice + ".MAP"), "E").empty(), !cow) << pack->Voice;
    }

    // With the option off nothing more is propagated.
    dialogs.confirm({}, true);
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuSyncCTFCommands));
    // The cow is still the current pack, so only its map may receive the key, with its own wording
    // for phrase 0.
    bind(panel(0, 0), "i");
    EXPECT_EQ(binding(mapPath(kMaleOneMap), "i"), "");
    EXPECT_EQ(binding(mapPath(kCowMap), "i"), "speech 0 0 0   ;Moo");
}

TEST_F(SpeechPagesTest, PropagationOptionsAskAndRememberTheirChoice)
{
    startWithSample();
    const QString ctfOff = QStringLiteral(
        "Warning:\n\r\n\rYou are turning OFF propagation of CTF bindings. This will stop the Tessavox from "
        "synchronizing your CTF Key Bindings across all voice packs!\n\r\n\rAny CTF bindings made while this "
        "option is OFF, will NOT be made in the other voice packs!\n\r\n\rDo you want to continue?");
    EXPECT_TRUE(window->menuSyncCTFCommands->isChecked());
    // Refusing must leave the option ticked and write nothing. The default "unset" tells an absent
    // setting apart from a stored one.
    dialogs.confirm(ctfOff, false);
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuSyncCTFCommands));
    EXPECT_TRUE(window->menuSyncCTFCommands->isChecked());
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "SyncCTFCommands", "unset"), "unset");
    dialogs.confirm(ctfOff, true);
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuSyncCTFCommands));
    // A confirm step does not check the kind of the box, so the kind is read from the recorded
    // dialog.
    EXPECT_EQ(dialogs.last().kind, Dialogs::MessageKind::Warning);
    EXPECT_FALSE(window->menuSyncCTFCommands->isChecked());
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "SyncCTFCommands", ""), "0");
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuSyncCTFCommands)); // on: no question
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "SyncCTFCommands", ""), "1");

    const QString messagesOn = QStringLiteral(
        "Information:\n\r\n\rYou are turning ON propagation of Custom Message bindings. This will allow the "
        "Tessavox to synchronize your Custom Message Key Bindings across all voice packs!\n\r\n\rAny Custom "
        "Message bindings made while this option is ON, WILL BE MADE in ALL other voice packs!\n\r\n\rDo you "
        "want to continue?");
    const QString messagesOff = QStringLiteral(
        "Information:\n\r\n\rYou are turning OFF propagation of Custom Message bindings. This will stop the "
        "Tessavox from synchronizing your Custom Message Key Bindings across all voice packs!\n\r\n\rAny "
        "Custom "
        "Message bindings made while this option is OFF, will NOT be made in the other voice "
        "packs!\n\r\n\rDo "
        "you want to continue?");
    // Unlike the CTF option, this one starts off and asks in both directions, each with its own
    // text.
    dialogs.confirm(messagesOn, false);
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuSyncMessageCommands));
    EXPECT_FALSE(window->menuSyncMessageCommands->isChecked());
    dialogs.confirm(messagesOn, true);
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuSyncMessageCommands));
    EXPECT_EQ(dialogs.last().kind, Dialogs::MessageKind::Information);
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "SyncCustomMessageCommands", ""), "1");
    dialogs.confirm(messagesOff, true);
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuSyncMessageCommands));
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "SyncCustomMessageCommands", ""), "0");
}

TEST_F(SpeechPagesTest, MessagePropagationFollowsItsOption)
{
    startWithSample();
    window->PropagateMessageBinding("F7", "TeamSay hi");
    EXPECT_EQ(binding(mapPath(kCowMap), "F7"), "") << "off by default";

    dialogs.confirm({}, true);
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuSyncMessageCommands));
    // The same message in other letter case is planted on another key. Propagating to F7 must find
    // it regardless of case and remove it, so that a message keeps one key in the map.
    IniFile(mapPath(kCowMap)).WriteString("Engine.Input", "F9", "teamsay HI");
    window->PropagateMessageBinding("F7", "TeamSay hi");
    EXPECT_EQ(binding(mapPath(kCowMap), "F7"), "TeamSay hi");
    EXPECT_EQ(binding(mapPath(kCowMap), "F9"), "") << "the same message on another key goes";

    // F7 now differs between the maps: the cow's holds the message and the male pack's holds
    // something else. Removal compares the text as well as the key, so only the cow's line may go.
    IniFile(mapPath(kMaleOneMap)).WriteString("Engine.Input", "F7", "Say other");
    window->PropagateMessageRemoval("F7", "teamsay HI");
    EXPECT_EQ(binding(mapPath(kCowMap), "F7"), "");
    EXPECT_EQ(binding(mapPath(kMaleOneMap), "F7"), "Say other") << "a key bound to something else stays";
}

TEST_F(SpeechPagesTest, AVoiceMapLineThatDoesNotDecodeStopsTheSwitchBeforeAnythingIsWritten)
{
    // The bad line stands between two good ones, so the test catches bindings applied before the
    // error as well as those applied after it.
    writeBytes(mapPath(), "[DefaultPlayer]\r\nName=Mapped\r\n[Engine.Input]\r\n"
                          "F3=speech 0 1 0\r\nF4=speech x 0 0\r\nF5=speech 0 2 0\r\n");
    rememberUserIni(installSampleUserIni());
    // The steps are matched in this order. The first box may have any text, while the error must
    // name the offending value.
    dialogs.message(Dialogs::MessageKind::Information)
        .message(Dialogs::MessageKind::Error, QStringLiteral("Error: Invalid Group Indicator Value: \"x\""));
    start();
    EXPECT_EQ(window->activePage(), window->tsLoadingConfiguration);
    // The map is read whole before any page is built: nothing of it is applied.
    EXPECT_TRUE(window->AcknowledgePanels.isEmpty());
    // The working copy must still agree with User.ini for the keys of the two good lines.
    for (const char* key : {"F3", "F5"})
        EXPECT_EQ(working(key), IniFile(userIni()).ReadString("Engine.Input", key, "")) << key;
}

TEST_F(SpeechPagesTest, APageShownForTheFirstTimeShowsTheBindingsAsTheyStandNow)
{
    writeBytes(userIni(), "[DefaultPlayer]\r\nName=Ann\r\nvoice=BotPack.VoiceMaleOne\r\n[Engine.Input]\r\n"
                          "F4=speech 2 1 1   ;Hold this position\r\nF5=speech 2 2 -1   ;Take their flag\r\n");
    startWithUserIni();
    EXPECT_TRUE(window->OrdersPanels.isEmpty()) << "the Orders page is made when it is first shown";

    // F4 moves to a phrase of the Acknowledge page before Orders is ever shown.
    bind(panel(0, 1), "F4", QString(), true);
    // The Orders page is built only now, and it must read the current bindings and not those of
    // the start, when F4 still belonged to this phrase.
    EXPECT_EQ(panel(2, 1)->BoundKey, "");
    EXPECT_EQ(panel(2, 2)->BoundKey, "F5");
    // Recipient 1 of the lost line would show as "Team Member 2"; an unbound panel must not keep
    // it.
    EXPECT_EQ(qobject_cast<TOrdersPhrasePanel*>(panel(2, 1))->comboReceipient->currentText(), "Team Lead");
}

// A hand-edited voice control file whose taunt command lacks its recipient:
// the entry gets no panel, the player is told which entry of which file,
// and nothing that a later switch cannot read is ever written.
TEST_F(SpeechPagesTest, AnEntryWhoseCommandDoesNotDecodeGetsNoPanel)
{
    const std::string control = programDir.file("Oops.vc");
    // With a count of 4 the taunts are entries 0 to 3: entry 0 is good, entry 1 is missing, entry
    // 2 has too few numbers and entry 3 has a group that is no number.
    writeBytes(control, "[voicePack]\r\nvoice=Custom.OopsVoice\r\ndisplayName=Oops\r\n"
                        "[acknowledge]\r\ncount=1\r\nphrase0=Yes\r\nmap0=speech 0 0 0\r\n"
                        "[friendly fire]\r\ncount=0\r\n[orders]\r\ncount=0\r\n[misc]\r\ncount=0\r\n"
                        "[taunts]\r\ncount=4\r\nphrase0=Good\r\nmap0=speech 3 0 0\r\n"
                        "phrase2=Oops\r\nmap2=speech 3 1\r\nphrase3=Bad\r\nmap3=speech x 3 0\r\n");
    // map1 is missing: its box names the entries the file lacks.
    dialogs.message(Dialogs::MessageKind::Error);
    startWithSample();
    // The switch itself succeeds, because the faulty taunts are only reported once their page is
    // shown.
    switchTo("Custom.OopsVoice");
    EXPECT_EQ(window->activePage(), window->tsAcknowledge);

    // This is queued just before the Taunts page is first opened. The message counts by entry of
    // the control file, so it says map2 although that command's phrase number is 1.
    dialogs.message(
        Dialogs::MessageKind::Error,
        qs("These entries of the voice pack are not speech commands that can be bound, and were "
           "left off the page:\n\r\n\rmap2 of [taunts] (\"Oops\"): Error: Invalid Phrase "
           "Indicator Value: \"\"\n\r\n\rmap3 of [taunts] (\"Bad\"): Error: Invalid Group Indicator "
           "Value: \"x\"\n\r\n\rCheck control file: " +
           control));
    ASSERT_EQ(page(3).size(), 1);
    EXPECT_EQ(panel(3, 0)->GetPhraseText(), "Good");
    EXPECT_TRUE(dialogs.done()) << dialogs.pending();
    // Leaving the page and returning would open the box a second time if the page were built
    // again, and the script has no step for it.
    page(0);
    EXPECT_EQ(page(3).size(), 1) << "the page is built once";

    bind(panel(3, 0), "F7");
    EXPECT_EQ(working("F7"), "speech 3 0 0   ;Good");
    EXPECT_EQ(binding(mapPath(), "F7"), "") << "a taunt stays with its pack";
    // The switch away and back makes the window read this pack's map again, which would stop on
    // any line that does not decode.
    switchTo("BotPack.VoiceMaleOne");
    switchTo("Custom.OopsVoice");
    EXPECT_EQ(window->activePage(), window->tsAcknowledge) << "both switches completed";
    EXPECT_EQ(working("F7"), "Speech 3 0 0    ;Good");
}

// A recipient beyond the list stops the switch before any page is built or
// any binding is written, as a command that does not decode does.
TEST_F(SpeechPagesTest, ARecipientBeyondTheListStopsTheSwitchBeforeAnythingIsWritten)
{
    // 45 is a valid number, so the line decodes; it fails only because the recipient list has no
    // such entry.
    writeBytes(mapPath(), "[DefaultPlayer]\r\nName=Mapped\r\n[Engine.Input]\r\n"
                          "F3=speech 0 1 0\r\nF4=speech 2 0 45   ;Defend the base\r\n");
    rememberUserIni(installSampleUserIni());
    dialogs.message(Dialogs::MessageKind::Information)
        .message(Dialogs::MessageKind::Error, QStringLiteral("Invalid Team Member Selection Value: 45"));
    start();
    EXPECT_EQ(window->activePage(), window->tsLoadingConfiguration);
    EXPECT_TRUE(window->AcknowledgePanels.isEmpty());
    for (const char* key : {"F3", "F4"})
        EXPECT_EQ(working(key), IniFile(userIni()).ReadString("Engine.Input", key, "")) << key;
}

// Choosing what is shown already is no change: nothing is rewritten, and
// bindings kept at start-up stay.
TEST_F(SpeechPagesTest, ChoosingTheEntryShownAgainChangesNothing)
{
    // User.ini binds F8 but the voice map does not. Applying the map again would therefore remove
    // F8, which makes an unwanted reload visible.
    writeBytes(userIni(), "[DefaultPlayer]\r\nName=Ann\r\nvoice=BotPack.VoiceMaleOne\r\n[Engine.Input]\r\n"
                          "F8=speech 0 0 0   ;Got it\r\n");
    writeBytes(mapPath(), "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\n");
    startWithUserIni();
    const int shown = window->cbVoicePacks->currentIndex();
    chooseFromList(window->cbVoicePacks, shown);
    EXPECT_EQ(working("F8"), "speech 0 0 0   ;Got it");
    EXPECT_FALSE(window->IsModified());

    auto* defend = qobject_cast<TOrdersPhrasePanel*>(panel(2, 0));
    ASSERT_NE(defend, nullptr);
    bind(defend, "F7");
    chooseFromList(defend->comboReceipient, 2);
    EXPECT_EQ(binding(mapPath(), "F7"), "Speech 2 0 1    ;Defend the base");
    // The line is deleted behind the window's back as a probe: it would reappear if choosing the
    // same entry wrote anything.
    IniFile(mapPath()).DeleteKey("Engine.Input", "F7");
    chooseFromList(defend->comboReceipient, 2);
    EXPECT_EQ(binding(mapPath(), "F7"), "") << "the same recipient was written again";
    // A different entry does write, which shows that the check above did not pass merely because
    // the list had stopped working.
    chooseFromList(defend->comboReceipient, 3);
    EXPECT_EQ(binding(mapPath(), "F7"), "Speech 2 0 2    ;Defend the base");
}

// The word adminlogin inside a message is text, shown in full.
TEST_F(SpeechPagesTest, AMessageMentioningAdminLoginIsShownInFull)
{
    writeBytes(userIni(), "[DefaultPlayer]\r\nName=Ann\r\nvoice=BotPack.VoiceMaleOne\r\n[Engine.Input]\r\n"
                          "F7=Say type adminlogin then your pw\r\nF8=adminlogin s3cret\r\n");
    startWithUserIni();
    bind(panel(0, 0), "F7", inUseQuestion("F7", "Say type adminlogin then your pw"), false);
    // For a real admin login the question shows the command without its password. Both questions
    // are answered no, so the same panel can be used twice.
    bind(panel(0, 0), "F8", inUseQuestion("F8", "adminlogin"), false);
}

// The game's own console and speech menu keys come from the UnrealTournament.ini
// beside User.ini, read again on every load: a player who moved the console
// to F12 can bind Tilde, and not F12.
TEST_F(SpeechPagesTest, TheKeysTheGameKeepsFollowItsSettings)
{
    installSampleUserIni();
    // With this value the capture refuses F12 and accepts Tilde; the value written later in the
    // test reverses that.
    writeBytes(gameDir.file("UnrealTournament.ini"), "[UWindow.WindowConsole]\r\nConsoleKey=123\r\n");
    startWithUserIni();
    const QString f12Refused =
        "The F12 key is not allowed.\n\r\n\rUnreal Tournament uses it for opening the system console dialog";
    const QString tildeRefused =
        "The ~ key is not allowed.\n\r\n\rUnreal Tournament uses it for opening the system console dialog";

    TPhrasePanel* roger = panel(0, 1);
    // One capture takes both presses: F12 is refused with a message of its own, and the capture
    // stays open until Tilde is accepted.
    dialogs.keys({"F12", "Tilde"}).message(Dialogs::MessageKind::Information, f12Refused);
    QTest::mouseClick(roger->btnKeypress, Qt::LeftButton);
    EXPECT_EQ(roger->btnKeypress->text(), "Tilde");
    EXPECT_EQ(working("Tilde"), "speech 0 1 0   ;Roger that");
    // The refused key keeps the command it had in the sample file.
    EXPECT_EQ(working("F12"), "EndFullscreen");

    // The player puts the console back; the next load sees it.
    writeBytes(gameDir.file("UnrealTournament.ini"), "[UWindow.WindowConsole]\r\nConsoleKey=192\r\n");
    // The binding made above is unsaved, so a question comes before the file dialog. The capture
    // steps belong to the click after the reload.
    dialogs.confirm({}, true)
        .openFile(qs(userIni()))
        .keys({"Tilde", "F7"})
        .message(Dialogs::MessageKind::Information, tildeRefused);
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->miOpenUserINI));
    TPhrasePanel* gotIt = panel(0, 0);
    QTest::mouseClick(gotIt->btnKeypress, Qt::LeftButton);
    EXPECT_EQ(working("F7"), "speech 0 0 0   ;Got it");
}
