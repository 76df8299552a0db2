#include "MainWindowFixture.h"
#include "ui/MessagePanel.h"
#include "ui/PhrasePanelClass.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <vector>

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

QString clearQuestion(const std::string& key, const std::string& value)
{
    return qs("This will clear the current binding!!!\n\r\n\rRemoving \"" + key + "=" + value +
              "\"\n\r\n\rAre you sure you want to do this?");
}

// Names a widget in a failure: its name, and the phrase or message of the
// panel it belongs to.
std::string nameOf(const QWidget* widget)
{
    if (!widget)
        return "(none)";
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* box = qobject_cast<const QCheckBox*>(widget))
        name += QLatin1Char(' ') + box->text();
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* panel = qobject_cast<const TBinderPanel*>(w))
            return (name + QStringLiteral(" of ") + panel->bindingName()).toStdString();
    }
    return name.toStdString();
}

std::vector<std::string> names(const std::vector<QWidget*>& widgets)
{
    std::vector<std::string> result;
    for (const QWidget* w : widgets)
        result.push_back(nameOf(w));
    return result;
}

} // namespace

// The sample User.ini (no speech bindings; F7, F8 and B are free) with the
// standard voice packs; MaleOne is the player's voice. The window is active,
// so that keys reach it and move the focus as they do for a player.
class KeyboardTest : public MainWindowTest
{
protected:
    void startActive()
    {
        startWithSample();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Offscreen has no window manager to give the keyboard back to the window
    // once a menu has closed: done here, as a desktop does.
    void takeKeyboardBack()
    {
        // The closed menu may be made active a moment after it closed.
        QTest::qWait(20);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    }

    // Alt and a letter pressed on the window, as the player does.
    void alt(Qt::Key letter) { QTest::keyClick(window.get(), letter, Qt::AltModifier); }

    // Whether the keyboard is on widget or inside it (an editable drop-down
    // gives it to its edit box).
    static bool hasKeyboard(const QWidget* widget)
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == widget || widget->isAncestorOf(focus));
    }

    // The widgets that Tab visits from the focus widget until it comes back,
    // each given as the first of expected that holds the keyboard.
    std::vector<QWidget*> tabCycle(const std::vector<QWidget*>& expected, size_t limit = 400)
    {
        std::vector<QWidget*> visited;
        const QWidget* start = QApplication::focusWidget();
        for (size_t i = 0; i < limit; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (focus == start)
                break;
            QWidget* seen = focus;
            for (QWidget* w : expected) {
                if (hasKeyboard(w)) {
                    seen = w;
                    break;
                }
            }
            visited.push_back(seen);
        }
        return visited;
    }

    // The top band, through which Tab comes back to the tab bar.
    std::vector<QWidget*> aroundThePages() const
    {
        return {window->editUserName, window->cbTeamSelection, window->cbVoicePacks};
    }
};

// Alt and the marked letter reach every field, option, button and menu of
// the window, each letter one control only, whatever the update button reads.
TEST_F(KeyboardTest, AltAndALetterReachEachFieldOptionButtonAndMenu)
{
    settingsFile().WriteString("Tessavox", "UTGameServerIP", "10.0.0.5:7777");
    startActive();

    const struct
    {
        Qt::Key letter;
        QWidget* field;
    } fields[] = {
        {Qt::Key_P, window->editUserName},
        {Qt::Key_E, window->cbTeamSelection},
        {Qt::Key_A, window->cbVoicePacks},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(nameOf(f.field));
        window->pcMain->tabBar()->setFocus();
        alt(f.letter);
        EXPECT_TRUE(hasKeyboard(f.field)) << "the keyboard is on " << nameOf(QApplication::focusWidget());
    }

    for (QCheckBox* box : {window->ckbLaunchUT, window->ckbAutoConnectToServer}) {
        SCOPED_TRACE(nameOf(box));
        const bool before = box->isChecked();
        alt(box == window->ckbLaunchUT ? Qt::Key_L : Qt::Key_C);
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->isChecked() != before; }, 1000));
    }
    EXPECT_EQ(withoutAccessKey(window->btnSaveChanges->text()), "Launch");

    const struct
    {
        Qt::Key letter;
        QMenu* menu;
    } menus[] = {
        {Qt::Key_F, window->menuFile},  {Qt::Key_V, window->menuView}, {Qt::Key_O, window->menuOptions},
        {Qt::Key_T, window->menuTools}, {Qt::Key_H, window->menuHelp},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(nameOf(m.menu));
        alt(m.letter);
        EXPECT_TRUE(m.menu->isVisible());
        // Esc closes the menu, a second Esc leaves the menu bar.
        QTest::keyClick(m.menu, Qt::Key_Escape);
        EXPECT_FALSE(m.menu->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window->menuBar()->hasFocus());
        takeKeyboardBack();
    }

    // The update button under each of its three captions. The launch fails,
    // so the window stays open.
    launcher.result = RecordingLauncher::Result::FileNotFound;
    const struct
    {
        bool launch;
        bool modified;
        const char* caption;
    } updates[] = {
        {true, false, "Launch"},
        {true, true, "Update && Launch"},
        {false, true, "Update User Configuration"},
    };
    size_t shown = dialogs.shown().size();
    for (const auto& u : updates) {
        SCOPED_TRACE(u.caption);
        if (window->ckbLaunchUT->isChecked() != u.launch)
            window->ckbLaunchUT->click();
        window->SetModified(u.modified);
        ASSERT_EQ(withoutAccessKey(window->btnSaveChanges->text()), u.caption);
        if (u.launch)
            dialogs.message(Dialogs::MessageKind::Error);
        else
            dialogs.confirm({}, false);
        alt(Qt::Key_U);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() > shown; }, 1000))
            << "the button was not pressed";
        shown = dialogs.shown().size();
    }
    EXPECT_EQ(launcher.starts.size(), 2u);
    window->SetModified(false);
}

// Each entry of the View, Options and Tools menus is chosen with its letter
// once its menu is open, and does what a click does.
TEST_F(KeyboardTest, EveryViewOptionsAndToolsEntryIsChosenByItsLetter)
{
    startActive();
    const struct
    {
        Qt::Key menuLetter;
        QMenu* menu;
        Qt::Key letter;
        QAction* entry;
        std::function<void()> answer; // the dialogs the entry opens
    } entries[] = {
        {Qt::Key_V, window->menuView, Qt::Key_I, window->menuShowUserINIPage, {}},
        {Qt::Key_V, window->menuView, Qt::Key_O, window->menuOnlyShowKeyMappings, {}},
        {Qt::Key_V, window->menuView, Qt::Key_E, window->menuShowEntireINIFile, {}},
        {Qt::Key_V, window->menuView, Qt::Key_C, window->menuShowCustomMessagesPage, {}},
        {Qt::Key_V, window->menuView, Qt::Key_K, window->menuShowKeyboardPage, {}},
        {Qt::Key_O, window->menuOptions, Qt::Key_B, window->menuAllowBossSkinUT, {}},
        {Qt::Key_O, window->menuOptions, Qt::Key_W, window->menuAutoWeaponSwitching, {}},
        {Qt::Key_O, window->menuOptions, Qt::Key_T, window->menuSyncCTFCommands,
         [this] { dialogs.confirm({}, false); }},
        {Qt::Key_O, window->menuOptions, Qt::Key_M, window->menuSyncMessageCommands,
         [this] { dialogs.confirm({}, false); }},
        {Qt::Key_T, window->menuTools, Qt::Key_A, window->menuAdminLoginWizard,
         [this] { dialogs.confirm({}, false); }},
        {Qt::Key_T, window->menuTools, Qt::Key_C, window->miAutoConnectIP,
         [this] { dialogs.input(std::nullopt); }},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(withoutAccessKey(e.entry->text()).toStdString());
        if (e.answer)
            e.answer();
        QSignalSpy chosen(e.entry, &QAction::triggered);
        alt(e.menuLetter);
        ASSERT_TRUE(e.menu->isVisible());
        QTest::keyClick(e.menu, e.letter);
        EXPECT_EQ(chosen.count(), 1);
        EXPECT_FALSE(e.menu->isVisible());
        takeKeyboardBack();
        EXPECT_TRUE(dialogs.done()) << dialogs.pending();
    }
    // What the entries did, as their clicks do.
    EXPECT_TRUE(window->isPageVisible(window->tsViewINIFile));
    EXPECT_FALSE(window->isPageVisible(window->tsUTMessage));
    EXPECT_FALSE(window->isPageVisible(window->tsKeyboard));
}

// A caption set while the program runs keeps its letter, and a key name or
// an address with "&" in it is shown as it is.
TEST_F(KeyboardTest, CaptionsSetWhileRunningKeepTheirLetterAndShowAnAmpersand)
{
    startActive();
    dialogs.input(QStringLiteral("a&b:7777")).message(Dialogs::MessageKind::Plain);
    ASSERT_TRUE(chooseFromMenu(window->menuTools, window->miAutoConnectIP));
    EXPECT_EQ(window->miAutoConnectIP->text(), "Auto &Connect Server IP: a&&b:7777");
    EXPECT_EQ(window->ckbAutoConnectToServer->text(), "Auto &Connect to a&&b:7777");

    dialogs.confirm({}, true)
        .password({}, QStringLiteral("secret"))
        .password({}, QStringLiteral("secret"))
        .message(Dialogs::MessageKind::Information)
        .key(QStringLiteral("&"))
        .message(Dialogs::MessageKind::Information);
    ASSERT_TRUE(chooseFromMenu(window->menuTools, window->menuAdminLoginWizard));
    EXPECT_EQ(window->menuAdminLoginWizard->text(), "&Admin Login (&&)");
}

// Ctrl+O, Ctrl+P and Ctrl+Q run their File entries.
TEST_F(KeyboardTest, StandardShortcutsOpenPrintAndExit)
{
    // With every section switched off printing stops at its message, so no
    // sheet goes to a printer.
    for (const char* key :
         {"AllowPrintOfSpeechBindings", "AllowPrintOfSummonBindings", "AllowPrintOfCustomMessageBindings",
          "AllowPrintOfGenericBindings", "AllowPrintOfKeyboardPicture"})
        settingsFile().WriteString("Tessavox", key, "0");
    startActive();
    const struct
    {
        QKeyCombination keys;
        QAction* entry;
        std::function<void()> answer;
    } shortcuts[] = {
        {Qt::CTRL | Qt::Key_O, window->miOpenUserINI, [this] { dialogs.openFile(std::nullopt); }},
        {Qt::CTRL | Qt::Key_P, window->menuPrint,
         [this] { dialogs.message(Dialogs::MessageKind::Information); }},
        {Qt::CTRL | Qt::Key_Q, window->miExit, {}},
    };
    for (const auto& s : shortcuts) {
        SCOPED_TRACE(withoutAccessKey(s.entry->text()).toStdString());
        EXPECT_TRUE(s.entry->shortcuts().contains(QKeySequence(s.keys)));
        if (s.answer)
            s.answer();
        QSignalSpy chosen(s.entry, &QAction::triggered);
        QTest::keyClick(window.get(), s.keys.key(), s.keys.keyboardModifiers());
        EXPECT_EQ(chosen.count(), 1);
        EXPECT_TRUE(dialogs.done()) << dialogs.pending();
    }
    EXPECT_FALSE(window->isVisible()) << "Ctrl+Q closed the window";
}

// From the tab bar Tab goes through the page in reading order, each panel's
// controls from left to right and then its victory dances, then to the
// launch option and round through the top band.
TEST_F(KeyboardTest, TabFollowsReadingOrderOnEachKindOfPage)
{
    startActive();
    TMessagePanel* message = nullptr;
    {
        window->setActivePage(window->tsUTMessage);
        QTest::mouseClick(window->btnAddNewUTMessage, Qt::LeftButton);
        message = static_cast<TMessagePanel*>(window->MessagePanels.last());
    }
    const struct
    {
        const char* what;
        QWidget* page;
        const QList<TBinderPanel*>* panels;
    } pages[] = {
        {"Acknowledge", window->tsAcknowledge, &window->AcknowledgePanels},
        {"Orders", window->tsOrders, &window->OrdersPanels},
        {"Custom Messages", window->tsUTMessage, &window->MessagePanels},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.what);
        window->setActivePage(p.page);
        QApplication::processEvents(); // a page built just now shows its panels
        std::vector<QWidget*> expected;
        if (p.page == window->tsUTMessage)
            expected.push_back(window->btnAddNewUTMessage);
        for (TBinderPanel* panel : *p.panels) {
            if (auto* orders = qobject_cast<TOrdersPhrasePanel*>(panel))
                expected.push_back(orders->comboReceipient);
            if (auto* m = qobject_cast<TMessagePanel*>(panel)) {
                expected.insert(expected.end(),
                                {m->editMessage, m->btnKeypress, m->ckbTeamOnly, m->btnClearMapping});
                continue;
            }
            expected.insert(expected.end(), {panel->btnKeypress, panel->btnClearMapping});
            for (QCheckBox* dance : static_cast<TPhrasePanel*>(panel)->victoryDanceBoxes)
                expected.push_back(dance);
        }
        ASSERT_GT(expected.size(), 4u);
        expected.push_back(window->ckbLaunchUT); // the auto-connect box and the update button are disabled
        for (QWidget* w : aroundThePages())
            expected.push_back(w);

        window->pcMain->tabBar()->setFocus();
        const std::vector<QWidget*> visited = tabCycle(expected);
        EXPECT_EQ(names(visited), names(expected));
        EXPECT_EQ(visited, expected);
    }
    EXPECT_NE(message, nullptr);
}

// Tab and Shift+Tab scroll the page to the control they reach.
TEST_F(KeyboardTest, ThePageScrollsToTheControlTabReaches)
{
    startActive();
    window->resize(window->width(), 420);
    window->setActivePage(window->tsOrders);
    QScrollArea* box = window->sbOrders;
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->verticalScrollBar()->maximum() > 0; }))
        << "the page must scroll for this test";
    window->ckbLaunchUT->setFocus();
    QTest::keyClick(window->ckbLaunchUT, Qt::Key_Backtab, Qt::ShiftModifier);
    auto* last = static_cast<TPhrasePanel*>(window->OrdersPanels.last());
    EXPECT_EQ(QApplication::focusWidget(), last->victoryDanceBoxes.back());
    EXPECT_EQ(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());

    window->pcMain->tabBar()->setFocus();
    QTest::keyClick(window->pcMain->tabBar(), Qt::Key_Tab);
    EXPECT_TRUE(hasKeyboard(window->OrdersPanels.first()));
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

// Delete or Backspace on a key button asks the clear button's question and
// clears only on Yes; the clear button itself is reached and pressed from
// the keyboard. A message panel goes as its clear button takes it away.
TEST_F(KeyboardTest, DeleteOrBackspaceOnAKeyButtonClearsAsItsClearButtonDoes)
{
    startActive();
    TPhrasePanel* gotIt = static_cast<TPhrasePanel*>(window->AcknowledgePanels.at(0));
    TPhrasePanel* roger = static_cast<TPhrasePanel*>(window->AcknowledgePanels.at(1));
    for (auto [panel, key] : {std::pair{gotIt, "F7"}, std::pair{roger, "F8"}}) {
        dialogs.key(qs(key));
        QTest::mouseClick(panel->btnKeypress, Qt::LeftButton);
    }
    ASSERT_EQ(gotIt->BoundKey, "F7");
    ASSERT_EQ(roger->BoundKey, "F8");

    const struct
    {
        const char* what;
        TPhrasePanel* panel;
        QWidget* focused;
        Qt::Key key;
        bool yes;
    } cases[] = {
        {"Delete answered No", gotIt, gotIt->btnKeypress, Qt::Key_Delete, false},
        {"Backspace answered Yes", gotIt, gotIt->btnKeypress, Qt::Key_Backspace, true},
        {"Space on the clear button", roger, roger->btnClearMapping, Qt::Key_Space, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string key = c.panel->BoundKey;
        dialogs.confirm(clearQuestion(key, IniFile(workingCopyPath()).ReadString("Engine.Input", key, "")),
                        c.yes);
        c.focused->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.focused);
        QTest::keyClick(c.focused, c.key);
        EXPECT_TRUE(dialogs.done()) << dialogs.pending();
        EXPECT_EQ(c.panel->BoundKey, c.yes ? "" : key);
        EXPECT_EQ(IniFile(workingCopyPath()).ReadString("Engine.Input", key, "").empty(), c.yes);
    }

    window->setActivePage(window->tsUTMessage);
    QTest::mouseClick(window->btnAddNewUTMessage, Qt::LeftButton);
    auto* message = static_cast<TMessagePanel*>(window->MessagePanels.last());
    const qsizetype panels = window->MessagePanels.size();
    dialogs.confirm(
        QStringLiteral("This will remove the Message Panel!!!\n\r\n\rAre you sure you want to do this?"),
        true);
    message->btnKeypress->setFocus();
    QTest::keyClick(message->btnKeypress, Qt::Key_Delete);
    EXPECT_EQ(window->MessagePanels.size(), panels - 1);
}

// The key capture says which phrase or message the key is for.
TEST_F(KeyboardTest, TheKeyCaptureSaysWhatTheKeyIsFor)
{
    startActive();
    window->setActivePage(window->tsOrders);
    window->setActivePage(window->tsUTMessage);
    QTest::mouseClick(window->btnAddNewUTMessage, Qt::LeftButton);
    auto* message = static_cast<TMessagePanel*>(window->MessagePanels.last());
    QTest::keyClicks(message->editMessage, QStringLiteral("  Incoming!  "));
    const struct
    {
        TBinderPanel* panel;
        const char* said;
    } cases[] = {
        {window->AcknowledgePanels.at(1), "Roger that"},
        {window->OrdersPanels.at(0), "Defend the base"},
        {message, "Incoming!"},
    };
    for (const auto& c : cases) {
        dialogs.key(std::nullopt);
        QTest::mouseClick(c.panel->btnKeypress, Qt::LeftButton);
        EXPECT_EQ(dialogs.last().type, ScriptedDialogs::Type::KeyCapture);
        EXPECT_EQ(dialogs.last().text, c.said);
    }
}
