/*
 * Drives the custom messages page of a real window with simulated clicks and keys, then checks the
 * panels on screen against the working copy and the voice maps on disk. A test queues the answers
 * to the dialogs it expects in dialogs before the click that raises them. CustomMessagesTest opens
 * the page at once and tests what one message does when it is typed, bound, moved, refused or
 * removed. MessagePagesBuiltLateTest runs each scenario twice, with the page first shown at
 * start-up and then only at the end, and requires the same panels, modified flag and files from
 * both.
 */
#include "MainWindowFixture.h"
#include "config/Error.h"
#include "ui/MessagePanel.h"
#include "voice/TVoicePackClass.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace {

// Reads the bytes as UTF-8, which suits key names such as "F7". A Latin-1 value read back from a
// file, such as "Say gg caf\xe9", would not survive it.
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// The map of the player's own voice: the tests expect it to follow the working copy with each
// binding made or removed.
const std::string kMaleOneMap = "BotPack.VoiceMaleOne.MAP";
// The map of a pack the player does not use. A message bound on the page is expected here only
// after menuSyncMessageCommands has been chosen.
const std::string kCowMap = "MultiMesh.CowVoice.MAP";

} // namespace

// The sample User.ini (F7, F8 and B are free) with the standard voice packs;
// MaleOne is the player's voice. The window is active, so the message boxes
// get and lose the keyboard focus as they do for a player.
class CustomMessagesTest : public MainWindowTest
{
protected:
    // Files the window should load must be written before this call. The ASSERT needs a void
    // function, and on failure it ends only this helper, not the test that called it.
    void startActive()
    {
        startWithSample();
        window->setActivePage(window->tsUTMessage);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Opens the file afresh on each call, so it sees what has reached the disk and not what the
    // window holds in memory. A missing key and an empty value both come back as "", so a test for
    // "" accepts either.
    std::string binding(const std::string& file, const std::string& key) const
    {
        return IniFile(programDir.file(file)).ReadString("Engine.Input", key, "");
    }
    // Reads the window's working copy; the player's own User.ini is a different file.
    std::string working(const std::string& key) const { return binding("tempUser.ini", key); }

    // The list is declared for TBinderPanel, so the cast relies on this page putting only message
    // panels in it. The index is in list order and must be in range; tests assert or know the size
    // first.
    TMessagePanel* panel(qsizetype i) const
    {
        return static_cast<TMessagePanel*>(window->MessagePanels.at(i));
    }

    // Returns the last panel of the list. When the window refuses the click nothing is added and
    // this would hand back an older panel, so the tests of the refusal click the button directly.
    TMessagePanel* addPanel()
    {
        QTest::mouseClick(window->btnAddNewUTMessage, Qt::LeftButton);
        return panel(window->MessagePanels.size() - 1);
    }

    // Types into the message box and leaves it with Tab.
    static void type(TMessagePanel* target, const QString& text)
    {
        target->editMessage->setFocus();
        // With everything selected, the first key typed replaces the old text instead of adding to
        // it.
        target->editMessage->selectAll();
        QTest::keyClicks(target->editMessage, text);
        // The tests look at the files and at a refused text only after this Tab, once the box has
        // lost the focus.
        QTest::keyClick(target->editMessage, Qt::Key_Tab);
    }

    // Types text beyond ASCII, a character a key, as a keyboard of another
    // layout sends it, and leaves the box with Tab.
    static void typeAnyText(TMessagePanel* target, const QString& text)
    {
        target->editMessage->setFocus();
        target->editMessage->selectAll();
        // Each QChar is one UTF-16 unit, so a character beyond U+FFFF would arrive as two key
        // presses. The texts used here have none.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            // sendEvent delivers before it returns and does not take ownership, which is why the
            // event can live on the stack.
            QApplication::sendEvent(target->editMessage, &press);
        }
        // Checked before the Tab, because leaving the box may put the previous text back when the
        // new one is refused.
        EXPECT_EQ(target->editMessage->text(), text);
        QTest::keyClick(target->editMessage, Qt::Key_Tab);
    }

    // Leave question out for a free key. For a key in use, pass the question expected; it is
    // answered with yes. Both answers are queued before the click, since the button's handler runs
    // inside mouseClick.
    void bind(TMessagePanel* target, const std::string& key, const std::optional<QString>& question = {})
    {
        dialogs.key(qs(key));
        if (question)
            dialogs.confirm(*question, true);
        QTest::mouseClick(target->btnKeypress, Qt::LeftButton);
    }
};

// A text alone changes nothing: F7 stays empty and the window unmodified until a key is bound.
// From then on each change of text or team box is written straight to the working copy and to the
// voice's map.
TEST_F(CustomMessagesTest, AMessageIsWrittenOnlyOnceItHasAKeyAndFollowsTheTeamBox)
{
    startActive();
    TMessagePanel* hello = addPanel();
    EXPECT_EQ(hello->editMessage->text(), "");
    EXPECT_TRUE(hello->editMessage->hasFocus());
    type(hello, QStringLiteral("hello all"));
    EXPECT_EQ(working("F7"), "");
    EXPECT_FALSE(window->IsModified());

    bind(hello, "F7");
    EXPECT_EQ(working("F7"), "Say hello all");
    EXPECT_EQ(binding(kMaleOneMap, "F7"), "Say hello all");
    EXPECT_TRUE(window->IsModified());

    QTest::mouseClick(hello->ckbTeamOnly, Qt::LeftButton);
    EXPECT_EQ(working("F7"), "TeamSay hello all");
    EXPECT_EQ(binding(kMaleOneMap, "F7"), "TeamSay hello all");
    QTest::mouseClick(hello->ckbTeamOnly, Qt::LeftButton);
    EXPECT_EQ(working("F7"), "Say hello all");

    type(hello, QStringLiteral("bye all"));
    EXPECT_EQ(working("F7"), "Say bye all");
}

TEST_F(CustomMessagesTest, RebindingMovesTheKeyAndTwoPanelsMayShareATextOnTwoKeys)
{
    startActive();
    // Choosing the menu item raises a confirmation, so its answer has to be waiting.
    dialogs.confirm({}, true);
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuSyncMessageCommands));
    TMessagePanel* first = addPanel();
    type(first, QStringLiteral("gg"));
    bind(first, "F7");
    EXPECT_EQ(binding(kCowMap, "F7"), "Say gg") << "propagated";
    // Two maps are altered behind the window's back: one now has a different message on F7, the
    // other the same message in other letter case. Moving gg to F8 must clear the second and spare
    // the first.
    IniFile(programDir.file("MultiMesh.NaliVoice.MAP")).WriteString("Engine.Input", "F7", "Say other");
    IniFile(programDir.file("BotPack.VoiceBoss.MAP")).WriteString("Engine.Input", "F7", "say GG");

    bind(first, "F8");
    EXPECT_EQ(working("F7"), "");
    EXPECT_EQ(binding(kMaleOneMap, "F7"), "");
    EXPECT_EQ(binding(kCowMap, "F7"), "");
    EXPECT_EQ(binding("BotPack.VoiceBoss.MAP", "F7"), "") << "the same message, letter case aside";
    EXPECT_EQ(binding("MultiMesh.NaliVoice.MAP", "F7"), "Say other") << "another message stays";
    EXPECT_EQ(working("F8"), "Say gg");

    // A second panel with the same text is a binding of its own: giving it B must not be taken for
    // a move of the first, so F8 keeps its message.
    TMessagePanel* second = addPanel();
    type(second, QStringLiteral("gg"));
    bind(second, "B");
    EXPECT_EQ(working("F8"), "Say gg");
    EXPECT_EQ(working("B"), "Say gg");
}

TEST_F(CustomMessagesTest, RemovingAPanelAsksAndDeletesItsKeyFromBothFiles)
{
    startActive();
    TMessagePanel* cover = addPanel();
    type(cover, QStringLiteral("cover me"));
    QTest::mouseClick(cover->ckbTeamOnly, Qt::LeftButton);
    bind(cover, "F7");
    // Binding has already set the flag. Clearing it here means that the check at the end can only
    // be met by the removal.
    window->SetModified(false);

    const QString question =
        QStringLiteral("This will remove the current binding!!!\n\r\n\rRemoving "
                       "\"F7=TeamSay cover me\"\n\r\n\rAre you sure you want to do this?");
    // Answered with no first: the panel has to stay, and the same question must come again on the
    // next click.
    dialogs.confirm(question, false);
    QTest::mouseClick(cover->btnClearMapping, Qt::LeftButton);
    EXPECT_EQ(window->MessagePanels.size(), 1);

    dialogs.confirm(question, true);
    QTest::mouseClick(cover->btnClearMapping, Qt::LeftButton);
    EXPECT_TRUE(window->MessagePanels.isEmpty());
    EXPECT_EQ(working("F7"), "");
    EXPECT_EQ(binding(kMaleOneMap, "F7"), "");
    EXPECT_TRUE(window->IsModified()) << "the removal must reach User.ini";

    // A panel without a key has no binding to name, so a different question is asked before it
    // goes.
    TMessagePanel* empty = addPanel();
    dialogs.confirm(
        QStringLiteral("This will remove the Message Panel!!!\n\r\n\rAre you sure you want to do this?"),
        true);
    QTest::mouseClick(empty->btnClearMapping, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(window->MessagePanels.isEmpty());
}

TEST_F(CustomMessagesTest, OnlyOneEmptyPanelAtTheEnd)
{
    startActive();
    addPanel();
    dialogs.message(Dialogs::MessageKind::Information,
                    QStringLiteral("Please use the empty custom message panel first."));
    QTest::mouseClick(window->btnAddNewUTMessage, Qt::LeftButton);
    EXPECT_EQ(window->MessagePanels.size(), 1);

    // Text is enough to make a panel count as used. It needs no key before another panel can be
    // added.
    type(panel(0), QStringLiteral("typed, not bound"));
    addPanel();
    EXPECT_EQ(window->MessagePanels.size(), 2);
    EXPECT_NE(panel(0)->PanelID, panel(1)->PanelID);
}

TEST_F(CustomMessagesTest, AMessageThatWouldRunASecondCommandIsRefused)
{
    startActive();
    TMessagePanel* gg = addPanel();
    type(gg, QStringLiteral("gg"));
    bind(gg, "F7");
    dialogs.message(Dialogs::MessageKind::Error);
    // The bar would start a second command. The whole edit is refused: the box returns to "gg" and
    // F7 keeps "Say gg", with no part of the new text stored.
    type(gg, QStringLiteral("gg | suicide"));
    EXPECT_EQ(gg->editMessage->text(), "gg");
    EXPECT_EQ(working("F7"), "Say gg");
}

TEST_F(CustomMessagesTest, TheVoiceMapsMessagesBecomePanelsAndOthersArePassedOver)
{
    // Written before the window starts, as the map is read on loading. Only F5 and F6 are plain
    // messages; the others are a speech command, another command, a commented line and two
    // commands on one key.
    writeBytes(programDir.file(kMaleOneMap), "[DefaultPlayer]\r\nName=Mapped\r\n[Engine.Input]\r\n"
                                             "F5=TeamSay   Cover me  \r\n"
                                             "F6=Say nice speech\r\n"
                                             "F4=speech 0 1 0   ;say hello\r\n"
                                             "F3=summon unreali.titan\r\n"
                                             "  ;F2=Say commented out\r\n"
                                             "F9=say hi | adminlogin s3cret\r\n");
    startActive();
    ASSERT_EQ(window->MessagePanels.size(), 2);
    EXPECT_EQ(panel(0)->BoundKey, "F5");
    EXPECT_EQ(panel(0)->editMessage->text(), "Cover me");
    EXPECT_TRUE(panel(0)->ckbTeamOnly->isChecked());
    EXPECT_EQ(panel(1)->BoundKey, "F6");
    // The spacing is tidied on the way in: "TeamSay   Cover me  " from the map is stored with one
    // blank after the command and none at the end.
    EXPECT_EQ(working("F5"), "TeamSay Cover me");
    EXPECT_EQ(working("F6"), "Say nice speech");
    // More than a message: kept as written, and no panel shows its password.
    EXPECT_EQ(working("F9"), "say hi | adminlogin s3cret");
    // Taking over and tidying the map's messages while loading does not count as a change by the
    // player.
    EXPECT_FALSE(window->IsModified());
}

TEST_F(CustomMessagesTest, AKeyTakenFromAMessageLeavesItsPanelWithoutAKey)
{
    startActive();
    TMessagePanel* gg = addPanel();
    type(gg, QStringLiteral("gg"));
    bind(gg, "F7");
    TMessagePanel* other = addPanel();
    type(other, QStringLiteral("other"));
    bind(other, "F7",
         QStringLiteral(
             "The \"F7\" key is currently used for the following:\n\rSay gg\n\r\n\rDo you still want use "
             "the \"F7\" key?"));
    EXPECT_EQ(other->BoundKey, "F7");
    // The panel itself survives the refresh, so the pointer gg stays good: only its key is
    // emptied, and the message can be bound again.
    EXPECT_EQ(gg->BoundKey, "") << "the refresh took the key from the first panel";
    EXPECT_EQ(working("F7"), "Say other");
}

TEST_F(CustomMessagesTest, ThePageCanBeHiddenAndIsRemembered)
{
    startActive();
    ASSERT_TRUE(chooseFromMenu(window->menuView, window->menuShowCustomMessagesPage));
    EXPECT_FALSE(window->isPageVisible(window->tsUTMessage));
    // Read right after the menu choice, with the window still open: the setting is not left until
    // closing.
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "ShowCustomMessagePage", ""), "0");
    ASSERT_TRUE(chooseFromMenu(window->menuView, window->menuShowCustomMessagesPage));
    EXPECT_TRUE(window->isPageVisible(window->tsUTMessage));
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "ShowCustomMessagePage", ""), "1");
}

TEST_F(CustomMessagesTest, APanelNeedsAnIdentifierAndAList)
{
    startActive();
    IniFile& copy = *window->workingCopy().iniFile();
    // The first attempt has a valid list and a bad identifier, the second a valid identifier and
    // no list, so each check is met alone. ADD_FAILURE is reached only if the constructor does not
    // throw.
    QList<TBinderPanel*> list;
    try {
        TMessagePanel bad(*window, copy, copy, nullptr, 0, &list);
        ADD_FAILURE() << "an identifier of 0 was taken";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Error: Invalid Message Panel ID on TMessagePanel create.\n\rValue = 0");
    }
    try {
        TMessagePanel bad(*window, copy, copy, nullptr, 1, nullptr);
        ADD_FAILURE() << "a panel without a list was made";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Error Creating Message Panel. TMessagePanel create must have a PanelList "
                  "TObjectList.\n\rPanelList is nill!");
    }
}

// The files keep a message trimmed, so the panel must too: its key, its
// clear button and propagation all find the binding again.
TEST_F(CustomMessagesTest, BlanksAroundAMessageAreNoPartOfIt)
{
    startActive();
    dialogs.confirm({}, true);
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuSyncMessageCommands));
    TMessagePanel* gg = addPanel();
    type(gg, QStringLiteral("gg "));
    bind(gg, "F7");
    // Searches the raw bytes with the line end included, so a blank left after "gg" would break
    // the match. Reading the value through IniFile might hide it.
    EXPECT_NE(readBytes(workingCopyPath()).find("F7=Say gg\r\n"), std::string::npos);
    EXPECT_EQ(binding(kCowMap, "F7"), "Say gg");

    // Another panel takes a key in use: every page is refreshed from the file.
    TMessagePanel* other = addPanel();
    type(other, QStringLiteral("hi"));
    // F1 already has a binding in the sample file, so this one needs a question answered.
    bind(other, "F1", QString());
    // The refresh finds a panel's key by its message. Had the panel kept "gg " with its blank, it
    // would not match the file's "Say gg" and would lose F7.
    EXPECT_EQ(gg->BoundKey, "F7");

    dialogs.confirm(
        QStringLiteral("This will remove the current binding!!!\n\r\n\rRemoving \"F7=Say gg\"\n\r\n\r"
                       "Are you sure you want to do this?"),
        true);
    QTest::mouseClick(gg->btnClearMapping, Qt::LeftButton);
    EXPECT_EQ(working("F7"), "");
    EXPECT_EQ(binding(kMaleOneMap, "F7"), "");
    EXPECT_EQ(binding(kCowMap, "F7"), "") << "the removal reached the other packs";
    // Switching loads the other pack's map, so a binding left behind there would return to the
    // working copy.
    switchTo("MultiMesh.CowVoice");
    EXPECT_EQ(working("F7"), "") << "a removed message came back with the switch";
}

// The game's file is single-byte: text it cannot hold is refused, not
// written as "?".
TEST_F(CustomMessagesTest, AMessageBeyondLatin1IsRefusedAndTheBoxKeepsItsText)
{
    startActive();
    TMessagePanel* gg = addPanel();
    // U+00E9 exists in Latin-1 and is stored as the single byte E9. The blank at the end stays in
    // the box but not in the file.
    typeAnyText(gg, QStringLiteral("gg caf\u00e9 "));
    bind(gg, "F7");
    EXPECT_EQ(working("F7"), "Say gg caf\xe9");

    dialogs.message(
        Dialogs::MessageKind::Error,
        QStringLiteral("A message can only hold characters of the Western European (Latin-1) set: "
                       "the game's configuration file could not keep the others.\n\r\n\rThe message "
                       "was not changed."));
    // None of the curly quotes, the Cyrillic letters or the euro sign is in Latin-1. The quotes
    // and the euro sign do exist in Windows-1252, so a test against that code page would not
    // refuse them.
    const QString foreign = QStringLiteral(u"\u201cgg\u201d \u041f\u0440\u0438\u0432\u0435\u0442 \u20ac5");
    typeAnyText(gg, foreign);
    // The box gets back the last accepted text exactly as typed, final blank included, and both
    // files keep their binding.
    EXPECT_EQ(gg->editMessage->text(), QStringLiteral("gg caf\u00e9 "));
    EXPECT_EQ(working("F7"), "Say gg caf\xe9");
    EXPECT_EQ(binding(kMaleOneMap, "F7"), "Say gg caf\xe9");
}

// ---------------------------------------------------------------------------
// The page's panels are built when it is first shown, not at start-up or a
// switch: until then nothing of them exists, and once shown they are what
// panels built at once would be, whatever happened before.

namespace {

// One panel as the player sees it. An empty key stands for a message that has lost its key; the
// defaulted comparison covers all three fields.
struct PanelShown
{
    std::string key;
    QString text;
    bool teamOnly = false;
    bool operator==(const PanelShown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PanelShown. It makes a failed comparison of panel lists readable.
void PrintTo(const PanelShown& panel, std::ostream* out)
{
    *out << "{" << panel.key << ", \"" << panel.text.toStdString() << "\"" << (panel.teamOnly ? ", team" : "")
         << "}";
}

// What a player can see of a scenario's end: the page, and every file of
// the program folder byte for byte (the working copy and each voice map).
struct Outcome
{
    std::vector<PanelShown> panels;
    bool modified = false;
    std::map<std::string, std::string> files;
};

// Gives three panels in the map's order: F5, F6, F4. F9 holds two commands and gets none.
const char kMessagesMap[] = "[Engine.Input]\r\nF5=TeamSay   Cover me  \r\nF6=Say nice speech\r\n"
                            "F9=say hi | adminlogin s3cret\r\nF4=Say gg\r\n";
// The same text twice, the team's first in the map but second in the file:
// a refresh hands the keys out in file order, and each panel's team box
// follows, writing its binding again.
const char kSwappedMap[] = "[Engine.Input]\r\nF6=Say hi\r\nF5=TeamSay hi\r\nF4=Say gg\r\n";

} // namespace

// Deriving from CustomMessagesTest brings in its helpers only; the tests declared for that fixture
// are not run again for this one.
class MessagePagesBuiltLateTest : public CustomMessagesTest
{
protected:
    struct Scenario
    {
        const char* what;
        const char* maleOneMap;
        // What the player does before the page is first shown.
        std::function<void()> before;
        // In the order of the page's list, and the same for both runs.
        std::vector<PanelShown> expected;
    };

    // Looks for the widgets themselves and not in MessagePanels, so a panel that was built but
    // never listed, or left behind after removal, is noticed.
    QList<TMessagePanel*> builtPanels() const
    {
        return window->sbMessages->widget()->findChildren<TMessagePanel*>();
    }

    // The scenario from a fresh installation, with the page shown once at
    // start-up (its panels built then, as every switch used to build them)
    // or only at the end.
    Outcome run(const Scenario& scenario, bool shownAtStartUp)
    {
        // Only the contents go, since the fixture keeps using the two folders. Without this, files
        // of the previous run would be loaded again and would turn up in the outcome.
        for (const std::string& folder : {programDir.path(), gameDir.path()}) {
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                std::filesystem::remove_all(entry.path());
        }
        // Both maps must be in place before startWithSample, which starts the window that loads
        // them. The second is for the scenario that switches packs; its "TeamSay  stampede " must
        // appear as "stampede".
        writeBytes(programDir.file(kMaleOneMap), scenario.maleOneMap);
        writeBytes(programDir.file(kCowMap), "[Engine.Input]\r\nF7=Say moo\r\nF8=TeamSay  stampede \r\n");
        startWithSample();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        if (shownAtStartUp) {
            clickTab(window->tsUTMessage);
            // Leaves the page again, so that in both runs the scenario's own steps take place with
            // another page in front.
            clickTab(window->tsAcknowledge);
        } else {
            EXPECT_TRUE(window->MessagePanels.isEmpty()) << "built at start-up";
            EXPECT_TRUE(builtPanels().isEmpty()) << "built at start-up";
        }
        scenario.before();
        if (!shownAtStartUp) {
            EXPECT_TRUE(window->MessagePanels.isEmpty()) << "built before the page was shown";
            EXPECT_TRUE(builtPanels().isEmpty()) << "built before the page was shown";
        }
        clickTab(window->tsUTMessage);

        Outcome outcome;
        for (TBinderPanel* candidate : window->MessagePanels) {
            auto* p = static_cast<TMessagePanel*>(candidate);
            outcome.panels.push_back({p->BoundKey, p->editMessage->text(), p->ckbTeamOnly->isChecked()});
            // The key button names its key, and a bound panel's clear
            // button removes exactly what it shows.
            EXPECT_EQ(p->btnKeypress->text(), qs(p->BoundKey));
            // Holds for panels that lost their key too: "nice speech" without a key still has the
            // mapping "Say nice speech".
            EXPECT_EQ(p->Mapping, (p->IsTeamOnly() ? "TeamSay " : "Say ") + p->GetMessageText());
        }
        EXPECT_EQ(builtPanels().size(), window->MessagePanels.size());
        expectReadingOrder();
        // Read after the walk with Tab, so a change caused merely by passing through the boxes
        // would show in the flag and in the files.
        outcome.modified = window->IsModified();
        // The files are read while the window still exists, so nothing done on its destruction is
        // counted. Other files in the folder are not compared.
        for (const std::string& name : namesIn(programDir.path())) {
            if (name.ends_with(".MAP") || name == "tempUser.ini")
                outcome.files[name] = readBytes(programDir.file(name));
        }
        // The next run starts a new window in the same fixture, so this one is destroyed and its
        // pending events are handled first.
        window.reset();
        QApplication::processEvents();
        return outcome;
    }

    // Built on show, the page takes no focus of its own, and Tab goes from
    // the Add button through each panel's controls in order.
    void expectReadingOrder()
    {
        // Must come before the focus is set by hand below, which would hide a panel that had taken
        // it.
        for (TBinderPanel* panel : window->MessagePanels)
            EXPECT_FALSE(panel->isAncestorOf(window->focusWidget())) << "a panel took the focus";
        // A menu or a drop-down used before may have kept the window from being active again.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents(); // the activation gives the focus back first
        window->btnAddNewUTMessage->setFocus();
        ASSERT_TRUE(window->btnAddNewUTMessage->hasFocus());
        for (TBinderPanel* candidate : window->MessagePanels) {
            auto* p = static_cast<TMessagePanel*>(candidate);
            for (QWidget* control :
                 {static_cast<QWidget*>(p->editMessage), static_cast<QWidget*>(p->btnKeypress),
                  static_cast<QWidget*>(p->ckbTeamOnly), static_cast<QWidget*>(p->btnClearMapping)}) {
                // Each Tab goes to whichever widget has the focus now, so the walk continues from
                // the last stop. Three panels take twelve presses.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), control)
                    << p->editMessage->text().toStdString() << " " << control->objectName().toStdString();
            }
        }
    }

    // Takes the key for the Acknowledge page's first phrase; it meant something.
    void takeOnAcknowledge(const char* key)
    {
        // The key must be in use already: an answer to the question about it is queued on every
        // call.
        dialogs.key(QString::fromLatin1(key));
        dialogs.confirm({}, true);
        QTest::mouseClick(window->AcknowledgePanels.at(0)->btnKeypress, Qt::LeftButton);
    }
};

TEST_F(MessagePagesBuiltLateTest, FirstShownThePageHoldsWhatPanelsBuiltAtOnceWould)
{
    // The steps capture this and reach the window through the fixture, because every scenario runs
    // twice, each time with a new window.
    const Scenario scenarios[] = {
        {"start-up",
         kMessagesMap,
         [] {},
         {{"F5", "Cover me", true}, {"F6", "nice speech", false}, {"F4", "gg", false}}},
        {"a message's key taken on another page",
         kMessagesMap,
         [this] { takeOnAcknowledge("F6"); },
         {{"F5", "Cover me", true}, {"", "nice speech", false}, {"F4", "gg", false}}},
        {"a refresh that turns team boxes, propagated",
         kSwappedMap,
         [this] {
             dialogs.confirm({}, true);
             ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuSyncMessageCommands));
             // The map lists F6 before F5, but the refresh leaves F5 with its team box set on the
             // first "hi" panel and F6 without it on the second. The "gg" panel loses F4.
             takeOnAcknowledge("F4");
         },
         {{"F5", "hi", true}, {"F6", "hi", false}, {"", "gg", false}}},
        {"a voice pack switch",
         kMessagesMap,
         [this] { switchTo("MultiMesh.CowVoice"); },
         {{"F7", "moo", false}, {"F8", "stampede", true}}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.what);
        const Outcome atOnce = run(scenario, true);
        const Outcome late = run(scenario, false);
        // Both runs are held to the written list as well as to each other, so a mistake common to
        // the two cannot pass.
        EXPECT_EQ(atOnce.panels, scenario.expected);
        EXPECT_EQ(late.panels, scenario.expected);
        EXPECT_EQ(late.modified, atOnce.modified);
        // With equal counts, finding each name of one run in the other proves that both left the
        // same set of files. Comparing inside EXPECT_TRUE keeps whole file contents out of the
        // failure message.
        ASSERT_EQ(late.files.size(), atOnce.files.size());
        for (const auto& [name, bytes] : atOnce.files)
            EXPECT_TRUE(late.files.contains(name) && late.files.at(name) == bytes)
                << name << " is not as panels built at once left it";
    }
}

// Ctrl+Tab reaches the page as a click does, and builds its panels once:
// shown again, the page keeps what the player added to it.
TEST_F(MessagePagesBuiltLateTest, CtrlTabBuildsThePanelsOnceAndAddingFollowsThem)
{
    writeBytes(programDir.file(kMaleOneMap), kMessagesMap);
    startWithSample();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // This page comes just before the messages page in tab order, so one Ctrl+Tab is enough.
    // Visiting it must not build any message panels.
    clickTab(window->tsMisc);
    ASSERT_TRUE(builtPanels().isEmpty());
    QTest::keyClick(window->pcMain, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(window->activePage(), window->tsUTMessage);
    ASSERT_EQ(window->MessagePanels.size(), 3);
    EXPECT_EQ(panel(2)->editMessage->text(), "gg");

    TMessagePanel* added = addPanel();
    EXPECT_EQ(window->MessagePanels.size(), 4);
    EXPECT_EQ(added, builtPanels().last()) << "added after the panels of the map";
    EXPECT_TRUE(added->editMessage->hasFocus());
    // The added panel is still empty, so a further click is refused and the count stays at 4.
    dialogs.message(Dialogs::MessageKind::Information,
                    QStringLiteral("Please use the empty custom message panel first."));
    QTest::mouseClick(window->btnAddNewUTMessage, Qt::LeftButton);
    clickTab(window->tsMisc);
    QTest::keyClick(window->pcMain, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(window->activePage(), window->tsUTMessage);
    // Three panels from the map and the added one: building again on the second visit would have
    // lost the empty panel or doubled the others.
    EXPECT_EQ(window->MessagePanels.size(), 4);
    EXPECT_EQ(builtPanels().size(), 4);
}
