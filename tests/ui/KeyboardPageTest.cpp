/*
 * Opens the main window on hand-written ini files, works its keyboard page with clicks and key
 * presses, and compares the result with the page's picture, its painted pixels and the files on
 * disk. The fixture writes the files before it starts the program, and its helpers turn a key's
 * name into an index, a rectangle or a click. The dialogs a click opens are answered from a
 * script, so a test queues the answer before it clicks. After a change the tests look at both the
 * working copy and the voice map, and at whether the window counts as modified.
 */
#include "ui/KeyboardPage.h"

#include "MainWindowFixture.h"
#include "ui/MessagePanel.h"

#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Named after the voice that kUserIni selects. It holds a second copy of Tessavox's bindings, so
// clearing a key must empty it here as well as in the working file.
const std::string kMaleOneMap = "BotPack.VoiceMaleOne.MAP";

// Bindings of every kind, a key bound twice, and the console moved to F12.
const char kUserIni[] = "[DefaultPlayer]\r\nName=Ann\r\nvoice=BotPack.VoiceMaleOne\r\n[Engine.Input]\r\n"
                        "F7=speech 0 1 0   ;Roger that\r\nF8=Say Hello all\r\nF9=Jump\r\n"
                        "F10=adminlogin s3cret\r\nJ=Fire\r\nj=Jump\r\nEscape=ShowMenu\r\n";

} // namespace

class KeyboardPageTest : public MainWindowTest
{
protected:
    // A tooltip belongs to the application and not to the page, so a hint left by hintAt is taken
    // down before the base class ends the window.
    void TearDown() override
    {
        QToolTip::hideText();
        MainWindowTest::TearDown();
    }

    void startOnTestFile()
    {
        // The user's file spells F7 with a small "speech" and three spaces before the semicolon,
        // the voice map with a capital and four. The tests expect the map's spelling in the hint,
        // the question and the working file.
        writeBytes(userIni(), kUserIni);
        // Code 123 stands for F12 here: the tests expect F12 refused and Tilde free.
        writeBytes(gameDir.file("UnrealTournament.ini"), "[UWindow.WindowConsole]\r\nConsoleKey=123\r\n");
        writeBytes(gameDir.file("backup-User.ini"), "");
        // The voice map holds Tessavox's bindings as the pages wrote them.
        writeBytes(programDir.file(kMaleOneMap), "[Engine.Input]\r\nF7=Speech 0 1 0    ;Roger that\r\n"
                                                 "F8=Say Hello all\r\nF10=adminlogin s3cret\r\n");
        // The path has to be remembered before start(), which brings the program up on these
        // files.
        rememberUserIni(userIni());
        start();
        // Qt gives a widget the keyboard focus only in an active window, and the tests of the
        // arrow keys and the ring check hasFocus().
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Shows the page by a click on its tab, as a player does.
    KeyboardPage* showPage()
    {
        clickTab(window->tsKeyboard);
        // Read after the click, because the page is built when it is first shown and the pointer
        // is null until then.
        return window->keyboardView;
    }

    // Looks a key up by the first name of its cap, so tests need not know the order of the
    // picture. An unknown name fails the test but returns 0, and the caller goes on with the first
    // key instead of an index out of range.
    static int indexOf(const KeyboardPage* page, const std::string& name)
    {
        const auto& keys = page->picture().keys;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].cap.names.front() == name)
                return static_cast<int>(i);
        }
        ADD_FAILURE() << "no key " << name;
        return 0;
    }
    static const PictureKey& keyOf(const KeyboardPage* page, const std::string& name)
    {
        return page->picture().keys[static_cast<size_t>(indexOf(page, name))];
    }
    // The rectangle and the point are in the page's own coordinates, which is what a simulated
    // click on the page expects.
    static QPoint centreOf(const KeyboardPage* page, const std::string& name)
    {
        return page->keyRect(indexOf(page, name)).center().toPoint();
    }
    // Returns when the page has handled the click, including any scripted question, so the files
    // and the picture can be checked on the next line.
    void clickKey(KeyboardPage* page, const std::string& name)
    {
        QTest::mouseClick(page, Qt::LeftButton, {}, centreOf(page, name));
    }
    // The hint the page shows when the mouse rests on the key.
    static QString hintAt(KeyboardPage* page, const std::string& name)
    {
        const QPoint at = centreOf(page, name);
        // Sending the help event directly skips the time the mouse would have to rest. It is
        // handled before sendEvent returns, so the tooltip's text can be read at once.
        QHelpEvent help(QEvent::ToolTip, at, page->mapToGlobal(at));
        QApplication::sendEvent(page, &help);
        return QToolTip::text();
    }

    // The colour most of a key is painted in: its ground.
    static QColor groundIn(const QImage& shot, const QRectF& box)
    {
        // The box is in logical units and the image in device pixels. At a ratio of 2, a key at
        // (10, 20) sized 30 by 30 is counted from (20, 40) over 60 by 60 pixels. Cutting it to the
        // image keeps pixel() within range.
        QHash<QRgb, int> counts;
        const QRect pixels =
            QRectF(box.topLeft() * shot.devicePixelRatio(), box.size() * shot.devicePixelRatio())
                .toRect()
                .intersected(shot.rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                ++counts[shot.pixel(x, y)];
        }
        // Starts from a colour that a painted page does not contain, so its count is 0 and the
        // first colour found replaces it. A box without pixels would come out black.
        QRgb most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > counts.value(most))
                most = it.key();
        }
        return QColor::fromRgb(most);
    }
    static QColor groundOf(KeyboardPage* page, const std::string& name)
    {
        return groundIn(page->grab().toImage(), page->keyRect(indexOf(page, name)));
    }

    std::string binding(const std::string& file, const std::string& key) const
    {
        // Opens the file anew on each call, so a test sees what was written to disk. A key that is
        // absent reads as the empty default, which is how the tests recognise a cleared binding.
        return IniFile(programDir.file(file)).ReadString("Engine.Input", key, "");
    }
    // The working copy lies in the program's folder and is a different file from the user's own
    // ini.
    std::string working(const std::string& key) const { return binding("tempUser.ini", key); }
};

TEST_F(KeyboardPageTest, ShowsEveryBindingByKindWithConflictsRefusalsAndHints)
{
    startOnTestFile();
    // After Custom Messages, shown by default.
    EXPECT_EQ(window->pcMain->indexOf(window->tsKeyboard), window->pcMain->indexOf(window->tsUTMessage) + 1);
    // Has to be checked before showPage(), whose click builds the page.
    EXPECT_EQ(window->keyboardView, nullptr) << "built only when first shown";
    KeyboardPage* page = showPage();
    ASSERT_NE(page, nullptr);

    // J is the key with a conflict: the file has "J=Fire" and "j=Jump", key names ignore case, and
    // the label comes from the first line. The F10 hint stops after "adminlogin", so the password
    // stays hidden. F12 is refused although nothing is bound to it, so use and kind are checked
    // separately.
    const struct
    {
        const char* key;
        const char* label;
        KeyUse use;
        BindingKind kind;
        bool conflict;
        QString hint;
    } keys[] = {
        {"F7", "Roger that", KeyUse::Bound, BindingKind::Speech, false,
         QStringLiteral("F7=Speech 0 1 0    ;Roger that\nClick to clear this speech binding.")},
        {"F8", "Hello all", KeyUse::Bound, BindingKind::Message, false,
         QStringLiteral("F8=Say Hello all\nClick to clear this message binding.")},
        {"F9", "Jump", KeyUse::Bound, BindingKind::Game, false, QStringLiteral("F9=Jump")},
        {"F10", "adminlogin", KeyUse::Bound, BindingKind::AdminLogin, false,
         QStringLiteral("F10=adminlogin\nClick to clear this admin login binding.")},
        {"J", "Fire", KeyUse::Bound, BindingKind::Game, true,
         QStringLiteral("J is bound on 2 lines; the game uses the first:\nJ=Fire\nJ=Jump")},
        {"F11", "", KeyUse::Free, BindingKind::None, false, QStringLiteral("F11: free")},
        // The console moved to F12: Tilde is the player's again.
        {"F12", "", KeyUse::Refused, BindingKind::None, false,
         QStringLiteral("F12: free\nThe game keeps this key for itself: Tessavox does not bind it.")},
        {"Tilde", "", KeyUse::Free, BindingKind::None, false, QStringLiteral("Tilde: free")},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        const PictureKey& key = keyOf(page, k.key);
        EXPECT_EQ(key.label, k.label);
        EXPECT_EQ(key.use, k.use);
        EXPECT_EQ(key.kind, k.kind);
        EXPECT_EQ(key.conflict, k.conflict);
        EXPECT_EQ(hintAt(page, k.key), k.hint);
    }

    // As painted: the game's keys and Tessavox's on grounds of their own, a
    // dark mark in the corner of the key bound twice.
    const QImage shot = page->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    // Offsets are measured in standard keys rather than in the key's own width, so they mean the
    // same distance on a wide key.
    const double unit = page->keyRect(indexOf(page, "F1")).width(); // a standard key
    // A negative offset counts back from the right or bottom edge. With a unit of 50, (-0.24,
    // 0.17) is the point 12 left of the right edge and 8.5 below the top, then scaled to device
    // pixels.
    const auto at = [&](const char* name, double x, double y) {
        const QRectF box = page->keyRect(indexOf(page, name));
        return shot.pixelColor((QPointF(x < 0 ? box.right() + x * unit : box.left() + x * unit,
                                        y < 0 ? box.bottom() + y * unit : box.top() + y * unit) *
                                ratio)
                                   .toPoint());
    };
    // The mark's disc beside its "!".
    const auto ground = [&](const char* name) { return groundIn(shot, page->keyRect(indexOf(page, name))); };
    const auto corner = [&](const char* name) { return at(name, -0.24, 0.17); };
    // White and grey have equal red and blue, so they pass neither this test nor the next. The
    // margin of 40 keeps a faint tint from counting.
    const auto bluish = [](const QColor& c) { return c.blue() > c.red() + 40; };
    const auto yellowish = [](const QColor& c) { return c.red() > c.blue() + 40; };
    for (const char* key : {"F7", "F8", "F10"})
        EXPECT_TRUE(bluish(ground(key))) << key << " " << ground(key).name().toStdString();
    for (const char* key : {"F9", "J"})
        EXPECT_TRUE(yellowish(ground(key))) << key << " " << ground(key).name().toStdString();
    EXPECT_EQ(ground("F11"), QColor(Qt::white));
    EXPECT_LT(corner("J").lightness(), 60);
    // F9 has the same kind of ground as J but no conflict. Its light corner shows that the dark
    // one on J is the mark and not the ground.
    EXPECT_GT(corner("F9").lightness(), 150);
}

TEST_F(KeyboardPageTest, AKeyOfTessavoxIsClearedByItsKindsOwnFlowAndThePageFollows)
{
    startOnTestFile();
    KeyboardPage* page = showPage();

    // Speech: the phrase panel's question; No keeps everything.
    const QString speechQuestion =
        QStringLiteral("This will clear the current binding!!!\n\r\n\rRemoving "
                       "\"F7=Speech 0 1 0    ;Roger that\"\n\r\n\rAre you sure you "
                       "want to do this?");
    dialogs.confirm(speechQuestion, false);
    clickKey(page, "F7");
    // After a No, the file, the modified flag and the key's colour must all be as before. The same
    // click is then repeated with a Yes.
    EXPECT_EQ(working("F7"), "Speech 0 1 0    ;Roger that");
    EXPECT_FALSE(window->IsModified());
    const auto bluish = [](const QColor& c) { return c.blue() > c.red() + 40; };
    EXPECT_TRUE(bluish(groundOf(page, "F7")));
    dialogs.confirm(speechQuestion, true);
    clickKey(page, "F7");
    EXPECT_EQ(working("F7"), "");
    EXPECT_EQ(binding(kMaleOneMap, "F7"), "");
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(keyOf(page, "F7").use, KeyUse::Free);
    // Painted again where it changed, and only there.
    EXPECT_EQ(groundOf(page, "F7"), QColor(Qt::white));
    EXPECT_TRUE(bluish(groundOf(page, "F8")));

    // A message: its panel goes with it. The Custom Messages page has been
    // shown, so its panels are there to count.
    clickTab(window->tsUTMessage);
    // The click on the other tab hid this page, so it has to be shown again before its keys can be
    // clicked.
    page = showPage();
    const qsizetype messagePanels = window->MessagePanels.size();
    // F8 is the only Say binding in the test file, hence one panel.
    EXPECT_EQ(messagePanels, 1);
    dialogs.confirm(QStringLiteral("This will remove the current binding!!!\n\r\n\rRemoving \"F8=Say Hello "
                                   "all\"\n\r\n\rAre you sure you want to do this?"),
                    true);
    clickKey(page, "F8");
    EXPECT_EQ(working("F8"), "");
    EXPECT_EQ(window->MessagePanels.size(), messagePanels - 1);
    EXPECT_EQ(keyOf(page, "F8").use, KeyUse::Free);

    // The admin login, from both files, its password never shown.
    EXPECT_EQ(window->menuAdminLoginWizard->text(), "&Admin Login (F10)");
    dialogs.confirm(QStringLiteral("This will clear the current binding!!!\n\r\n\rRemoving "
                                   "\"F10=adminlogin\"\n\r\n\rAre you sure you want to do this?"),
                    true);
    clickKey(page, "F10");
    EXPECT_EQ(working("F10"), "");
    EXPECT_EQ(binding(kMaleOneMap, "F10"), "");
    EXPECT_EQ(window->menuAdminLoginWizard->text(), "&Admin Login (not mapped)");
    EXPECT_EQ(keyOf(page, "F10").use, KeyUse::Free);

    // The game's own key says what it does and changes nothing.
    dialogs.message(Dialogs::MessageKind::Information, QStringLiteral("F9=Jump"));
    clickKey(page, "F9");
    EXPECT_EQ(working("F9"), "Jump");
    // Goes through the dialogs shown during the test, the admin login question among them, so the
    // password cannot slip out in one whose text was not compared.
    for (const auto& shown : dialogs.shown())
        EXPECT_FALSE(shown.text.contains(QLatin1String("s3cret"))) << shown.text.toStdString();
}

// The Custom Messages page never shown, its panels are not built: a message's
// key is cleared all the same, with its panel's question and from both files.
TEST_F(KeyboardPageTest, AMessageIsClearedByItsPanelsFlowWhileItsPageWasNeverShown)
{
    startOnTestFile();
    KeyboardPage* page = showPage();
    // The rest of the test means something only while no panel exists, so it stops here if showing
    // the keyboard page built them.
    ASSERT_TRUE(window->MessagePanels.isEmpty()) << "the panels were built before their page was shown";
    const QString question =
        QStringLiteral("This will remove the current binding!!!\n\r\n\rRemoving \"F8=Say Hello "
                       "all\"\n\r\n\rAre you sure you want to do this?");
    dialogs.confirm(question, false);
    clickKey(page, "F8");
    EXPECT_EQ(working("F8"), "Say Hello all");
    EXPECT_EQ(binding(kMaleOneMap, "F8"), "Say Hello all");
    EXPECT_FALSE(window->IsModified());

    dialogs.confirm(question, true);
    clickKey(page, "F8");
    EXPECT_EQ(working("F8"), "");
    EXPECT_EQ(binding(kMaleOneMap, "F8"), "");
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(keyOf(page, "F8").use, KeyUse::Free);
    // Showing the page now builds its panels from what is left in the bindings. F8 was the only
    // message, so none may appear.
    clickTab(window->tsUTMessage);
    EXPECT_TRUE(window->MessagePanels.isEmpty()) << "the panel stayed without its binding";
}

TEST_F(KeyboardPageTest, ArrowKeysMoveBetweenKeysAndEnterOpensTheKey)
{
    startOnTestFile();
    KeyboardPage* page = showPage();
    page->setFocus();
    ASSERT_TRUE(page->hasFocus());
    // The current key starts at Escape, and the steps below are counted from there.
    EXPECT_EQ(page->currentKey(), indexOf(page, "Escape"));
    QTest::keyClick(page, Qt::Key_Down);
    EXPECT_EQ(page->currentKey(), indexOf(page, "Tilde"));
    QTest::keyClick(page, Qt::Key_Up);
    // From Escape, one step right is F1, so nine steps reach F9.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(page, Qt::Key_Right);
    EXPECT_EQ(page->currentKey(), indexOf(page, "F9"));
    dialogs.message(Dialogs::MessageKind::Information, QStringLiteral("F9=Jump"));
    QTest::keyClick(page, Qt::Key_Return);
    // Two steps left of F9 is F7, a speech binding, so the keypad's Enter must ask the clearing
    // question where Return on F9 only told what the key does.
    QTest::keyClick(page, Qt::Key_Left);
    QTest::keyClick(page, Qt::Key_Left);
    dialogs.confirm({}, false);
    QTest::keyClick(page, Qt::Key_Enter);
    EXPECT_TRUE(dialogs.last().text.startsWith(QLatin1String("This will clear the current binding!!!")));
    EXPECT_TRUE(dialogs.last().text.contains(QLatin1String("F7=")));
}

// The ring round the current key shows on the key's edge, and leaves its
// text as it is, at the window's first width where text nearly meets the edge.
TEST_F(KeyboardPageTest, TheCurrentKeysRingLeavesItsTextAlone)
{
    startOnTestFile();
    KeyboardPage* page = showPage();
    // With the focus on the tab bar the page paints no ring, which gives the picture to compare
    // with.
    window->pcMain->tabBar()->setFocus();
    const QImage plain = page->grab().toImage();
    page->setFocus();
    ASSERT_TRUE(page->hasFocus());
    for (const char* name : {"Escape", "F7"}) {
        SCOPED_TRACE(name);
        // The current key carries over from one round to the next: Escape needs no step and F7
        // seven.
        while (page->currentKey() != indexOf(page, name))
            QTest::keyClick(page, Qt::Key_Right);
        const QImage ringed = page->grab().toImage();
        const QRectF cell = page->keyRect(page->currentKey());
        // The key's text keeps within its outline and padding, 0.08 of a
        // standard key inside the cell.
        const double inset = page->keyRect(indexOf(page, "F1")).width() * 0.08;
        // Rounding goes inwards, so that a pixel shared with the ring is not counted. With a text
        // box from 14.3 to 59.7, the columns compared are 15 to 58.
        const QRectF textBox = cell.adjusted(inset, inset, -inset, -inset);
        // The pixels wholly inside it.
        const QRect text(
            QPoint(static_cast<int>(std::ceil(textBox.left())), static_cast<int>(std::ceil(textBox.top()))),
            QPoint(static_cast<int>(std::floor(textBox.right())) - 1,
                   static_cast<int>(std::floor(textBox.bottom())) - 1));
        int changed = 0;
        for (int y = text.top(); y <= text.bottom(); ++y) {
            for (int x = text.left(); x <= text.right(); ++x)
                changed += ringed.pixel(x, y) != plain.pixel(x, y);
        }
        EXPECT_EQ(changed, 0) << "the ring covers the key's text";
        // The middle of the top edge must differ, otherwise a page that draws no ring at all would
        // pass the check above.
        const QPoint edge(static_cast<int>(cell.center().x()), static_cast<int>(cell.top()));
        EXPECT_NE(ringed.pixelColor(edge), plain.pixelColor(edge)) << "no ring on the key's edge";
    }
}

TEST_F(KeyboardPageTest, AnEditOnAnotherPageShowsWhenThePageIsShownAgain)
{
    startOnTestFile();
    KeyboardPage* page = showPage();
    EXPECT_EQ(keyOf(page, "B").use, KeyUse::Free);
    window->setActivePage(window->tsUTMessage);
    QTest::mouseClick(window->btnAddNewUTMessage, Qt::LeftButton);
    // The new panel is the last in the list.
    auto* panel = static_cast<TMessagePanel*>(window->MessagePanels.last());
    // The answer for the key capture is queued first, and the text typed before the button is
    // pressed, because the button writes the binding from both.
    dialogs.key(QStringLiteral("B"));
    QTest::keyClicks(panel->editMessage, QStringLiteral("gg"));
    QTest::mouseClick(panel->btnKeypress, Qt::LeftButton);
    ASSERT_EQ(working("B"), "Say gg");
    page = showPage();
    // The label is the message without its "Say".
    EXPECT_EQ(keyOf(page, "B").label, "gg");
    EXPECT_EQ(keyOf(page, "B").kind, BindingKind::Message);

    // Hidden from the View menu, and so on the next start.
    ASSERT_TRUE(chooseFromMenu(window->menuView, window->menuShowKeyboardPage));
    EXPECT_FALSE(window->isPageVisible(window->tsKeyboard));
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "ShowKeyboardPage", ""), "0");
}

// At the window's first width most labels of the game's file are shortened.
// A new shortened label before others moves their note numbers: the keys
// painted again after the edit must show what a whole new paint shows.
TEST_F(KeyboardPageTest, APaintAfterAnEditShowsWhatAWholePaintShows)
{
    startWithSample();
    KeyboardPage* page = showPage();
    // Paints the page once with the old labels. Without this there would be no earlier paint that
    // could leave stale keys behind after the edit.
    page->grab();
    ASSERT_FALSE(keyOf(page, "O").label.empty());

    window->setActivePage(window->tsUTMessage);
    QTest::mouseClick(window->btnAddNewUTMessage, Qt::LeftButton);
    auto* panel = static_cast<TMessagePanel*>(window->MessagePanels.last());
    dialogs.key(QStringLiteral("U"));
    QTest::keyClicks(panel->editMessage, QStringLiteral("Everybody regroup at the base"));
    QTest::mouseClick(panel->btnKeypress, Qt::LeftButton);
    ASSERT_EQ(working("U"), "Say Everybody regroup at the base");
    page = showPage();
    ASSERT_EQ(keyOf(page, "U").kind, BindingKind::Message);
    // Takes the focus ring off the page, since the page it is compared with never has the focus.
    window->pcMain->tabBar()->setFocus();

    // A second page with the same font, size and picture but no earlier paint, so its grab is a
    // whole paint and serves as the reference.
    KeyboardPage whole;
    whole.setFont(page->font());
    whole.resize(page->size());
    whole.setPicture(page->picture());
    const QImage shot = page->grab().toImage();
    const QImage expected = whole.grab().toImage();
    ASSERT_EQ(shot.size(), expected.size());
    // A paint of a part smooths edges a shade apart from a whole paint's.
    const auto differing = [&](const QRect& box) {
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor a = shot.pixelColor(x, y), b = expected.pixelColor(x, y);
                count += std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                   std::abs(a.blue() - b.blue())}) > 24;
            }
        }
        return count;
    };
    // Checks key by key first, so that a failure names the key. The rectangle is widened to whole
    // pixels and then cut to the image.
    for (int i = 0; i < static_cast<int>(page->picture().keys.size()); ++i) {
        EXPECT_EQ(differing(page->keyRect(i).toAlignedRect().intersected(shot.rect())), 0)
            << page->picture().keys[static_cast<size_t>(i)].cap.names.front() << " shows an old paint";
    }
    // Covers the whole image, and so also the notes, which lie outside the keys' rectangles.
    EXPECT_EQ(differing(shot.rect()), 0) << "the notes below the keys differ";
}
