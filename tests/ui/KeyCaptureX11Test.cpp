// The key capture on a real X display with a window manager, keys and
// buttons pressed through the X server: what the offscreen platform cannot
// show (native key codes, Num Lock, focus coming back after a message box).
// Run by run-on-xvfb.sh, which starts Xvfb and openbox.

#include "ScriptedDialogs.h"
#include "X11Support.h"
#include "ui/QtDialogs.h"
#include "ui/TfrmKeypressCapture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kWaitMs = kX11WaitMs;

// The keys pressed, as XKB key codes. xdotool is given key codes rather than
// key names: for a name it also presses what it thinks the key needs, Shift_L
// before Shift_R and Num Lock around KP_1, which the dialog would take first.
// Only Esc goes by its name, since xdotool reads a code below 10 as a digit.
struct Key
{
    const char* xdotool;
};

constexpr Key kEsc{"Escape"};
constexpr Key kDigit1{"10"};
constexpr Key kTab{"23"};
constexpr Key kReturn{"36"};
constexpr Key kLeftBracketKey{"34"};
constexpr Key kKeyA{"38"};
constexpr Key kSemicolon{"47"};
constexpr Key kApostrophe{"48"};
constexpr Key kConsoleKey{"49"};
constexpr Key kKeyV{"55"};
constexpr Key kRightShift{"62"};
constexpr Key kKeypadStar{"63"};
constexpr Key kLeftAlt{"64"};
constexpr Key kSpace{"65"};
constexpr Key kF4{"70"};
constexpr Key kF5{"71"};
constexpr Key kNumLock{"77"};
constexpr Key kKeypad1{"87"};
constexpr Key kKeypadPoint{"91"};
constexpr Key kKeypadEnter{"104"};
constexpr Key kRightCtrl{"105"};
constexpr Key kPrint{"107"};
constexpr Key kRightAlt{"108"};
constexpr Key kUp{"111"};
constexpr Key kPause{"127"};

bool pressKey(Key key)
{
    return xdotool({QStringLiteral("key"), QLatin1String(key.xdotool)});
}

// The first key press that reaches the dialog, as Qt reported it.
class FirstKey : public QObject
{
public:
    explicit FirstKey(QWidget* dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
    ~FirstKey() override { qApp->removeEventFilter(this); }

    int key = 0;
    quint32 scanCode = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && key == 0 && watched->isWidgetType() &&
            m_dialog->isAncestorOf(static_cast<QWidget*>(watched))) {
            const auto* press = static_cast<QKeyEvent*>(event);
            key = press->key();
            scanCode = press->nativeScanCode();
        }
        return false;
    }

private:
    QWidget* m_dialog;
};

// An X keyboard layout for the time of a test; the US layout afterwards.
struct LayoutGuard
{
    explicit LayoutGuard(const char* layout)
        : set(runProgram(QStringLiteral("setxkbmap"), {QLatin1String(layout)}))
    {}
    ~LayoutGuard() { runProgram(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); }
    LayoutGuard(const LayoutGuard&) = delete;
    LayoutGuard& operator=(const LayoutGuard&) = delete;
    bool set;
};

// A main window and the capture dialog over it, modal as the program shows it.
class KeyCaptureX11Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setWindowTitle(QStringLiteral("Tessavox"));
        window.setGeometry(200, 150, 700, 500);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(waitForKeyboard(window));
    }

    void TearDown() override
    {
        dialog.reset();
        window.close();
        EXPECT_TRUE(dialogs.done()) << "dialogs not shown: " << dialogs.pending();
    }

    TfrmKeypressCapture& open()
    {
        dialog = std::make_unique<TfrmKeypressCapture>(dialogs, &window);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        waitForKeyboard(*dialog);
        return *dialog;
    }

    // The name the dialog closed with, or "(still open)".
    QString result()
    {
        if (!QTest::qWaitFor([this] { return !dialog->isVisible(); }, kWaitMs))
            return QStringLiteral("(still open)");
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        return dialog->CapturedKey();
    }

    // The name of one key press; the key pressed must be the first to arrive.
    QString capture(Key key)
    {
        open();
        FirstKey first(dialog.get());
        if (!pressKey(key))
            return {};
        const QString name = result();
        EXPECT_EQ(QString::number(first.scanCode), QLatin1String(key.xdotool));
        return name;
    }

    QWidget window;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmKeypressCapture> dialog;
};

// Frame on frame, as the player sees the windows, once the window manager
// has framed the dialog.
TEST_F(KeyCaptureX11Test, CentredOnTheMainWindow)
{
    open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->frameGeometry() != dialog->geometry(); }, kWaitMs));
    const QPoint offset = dialog->frameGeometry().center() - window.frameGeometry().center();
    // The frames may differ by a resize handle that a fixed-size dialog lacks.
    EXPECT_LE(std::abs(offset.x()), 3);
    EXPECT_LE(std::abs(offset.y()), 3);
    dialog->close();
}

TEST_F(KeyCaptureX11Test, RealKeysGiveTheGamesNames)
{
    const struct
    {
        const char* what;
        Key key;
        const char* name;
    } cases[] = {
        {"Print", kPrint, "PrintScrn"},
        {"F5", kF5, "F5"},
        {"right Shift", kRightShift, "Shift"},
        {"right Ctrl", kRightCtrl, "Ctrl"},
        {"right Alt", kRightAlt, "Alt"},
        {"Enter", kReturn, "Enter"},
        {"keypad Enter", kKeypadEnter, "Enter"},
        {"Tab", kTab, "Tab"},
        {"Space", kSpace, "Space"},
        {"A", kKeyA, "A"},
        {"1", kDigit1, "1"},
        {";", kSemicolon, "Semicolon"},
        {"'", kApostrophe, "SingleQuote"},
        {"keypad *", kKeypadStar, "GreyStar"},
        {"Pause", kPause, "Pause"},
        {"Up", kUp, "Up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(capture(c.key), c.name);
    }
}

// The keypad 1 key is NumPad1 whether Num Lock is on or off; Num Lock is
// toggled while the main window has the keyboard, and put back after.
TEST_F(KeyCaptureX11Test, KeypadKeysWithNumLockOnAndOff)
{
    std::vector<int> keysSeen;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (auto [key, name] : {std::pair{kKeypad1, "NumPad1"}, std::pair{kKeypadPoint, "NumPadPeriod"}}) {
            open();
            FirstKey first(dialog.get());
            ASSERT_TRUE(pressKey(key));
            EXPECT_EQ(result(), name);
            if (key.xdotool == kKeypad1.xdotool)
                keysSeen.push_back(first.key);
        }
        ASSERT_TRUE(waitForKeyboard(window));
        ASSERT_TRUE(pressKey(kNumLock));
    }
    // One round with Num Lock off, the other with it on.
    std::sort(keysSeen.begin(), keysSeen.end());
    EXPECT_EQ(keysSeen, (std::vector<int>{Qt::Key_1, Qt::Key_End}));
}

// Esc, the console key and V are refused and the dialog keeps waiting.
TEST_F(KeyCaptureX11Test, RefusedKeysLeaveTheDialogWaiting)
{
    dialogs
        .message(Dialogs::MessageKind::Information,
                 QStringLiteral("The ~ key is not allowed.\n\r\n\rUnreal Tournament uses it for opening the "
                                "system console dialog"))
        .message(Dialogs::MessageKind::Information,
                 QStringLiteral(
                     "The Esc key is not allowed.\n\r\n\rUnreal Tournament uses it for opening the menu"))
        .message(Dialogs::MessageKind::Information,
                 QStringLiteral("The V key is not allowed.\n\r\n\rUnreal Tournament uses it for opening the "
                                "Orders/Voice menu"));
    open();
    for (Key key : {kConsoleKey, kEsc, kKeyV})
        ASSERT_TRUE(pressKey(key));
    QTest::qWait(200);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialogs.done()) << dialogs.pending();
    ASSERT_TRUE(pressKey(kF5));
    EXPECT_EQ(result(), "F5");
}

// On a Spanish layout the key right of P types a dead grave: a key the game
// fires like any other, so it is not refused; the key left of 1 (typing "º")
// is the console key and is.
TEST_F(KeyCaptureX11Test, TheConsoleKeyIsRefusedByItsPlaceOnly)
{
    const LayoutGuard spanish("es");
    if (!spanish.set)
        GTEST_SKIP() << "setxkbmap could not set the Spanish layout";
    dialogs.message(
        Dialogs::MessageKind::Information,
        QStringLiteral("The ~ key is not allowed.\n\r\n\rUnreal Tournament uses it for opening the "
                       "system console dialog"));
    open();
    FirstKey first(dialog.get());
    ASSERT_TRUE(pressKey(kLeftBracketKey));
    ASSERT_TRUE(QTest::qWaitFor([&first] { return first.key != 0; }, kWaitMs));
    EXPECT_EQ(first.key, Qt::Key_Dead_Grave);
    QTest::qWait(100);
    EXPECT_EQ(dialogs.shown().size(), 0U) << "the dead grave key was refused";
    ASSERT_TRUE(pressKey(kConsoleKey));
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs.done(); }, kWaitMs)) << dialogs.pending();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(pressKey(kF5));
    EXPECT_EQ(result(), "F5");
}

TEST_F(KeyCaptureX11Test, MouseButtonsAndWheelOverTheDialog)
{
    const struct
    {
        const char* where;
        const char* button;
        const char* name;
    } cases[] = {
        {"lblCaptureInfo", "3", "RightMouse"},
        {"lblDisallowedKeys", "2", "MiddleMouse"},
        {nullptr, "1", "LeftMouse"},
        {nullptr, "5", "MouseWheelDown"},
        {"lblCaptureInfo", "4", "MouseWheelUp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        QPoint at(dialog->width() / 2, dialog->height() / 2);
        if (c.where != nullptr)
            at = dialog->findChild<QWidget*>(QLatin1String(c.where))->geometry().center();
        const QString id = QString::number(dialog->winId());
        ASSERT_TRUE(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(at.x()),
                     QString::number(at.y()), QStringLiteral("click"), QLatin1String(c.button)}));
        EXPECT_EQ(result(), c.name);
    }
}

// A click on the close box is no mouse button to bind: the dialog closes
// with nothing. The close box is the rightmost button of openbox's title bar.
TEST_F(KeyCaptureX11Test, TheCloseBoxGivesNothing)
{
    open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->frameGeometry() != dialog->geometry(); }, kWaitMs));
    const QRect frame = dialog->frameGeometry();
    const int titleHeight = dialog->geometry().top() - frame.top();
    const QPoint closeBox(frame.right() - titleHeight / 2, frame.top() + titleHeight / 2);
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(closeBox.x()),
                         QString::number(closeBox.y()), QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, kWaitMs));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(dialog->CapturedKey(), QString());
}

// Cancel closes the dialog with nothing; the click is no mouse button to bind.
TEST_F(KeyCaptureX11Test, CancelClosesWithNothing)
{
    open();
    const QWidget* cancel = dialog->findChild<QWidget*>(QStringLiteral("btnCancel"));
    ASSERT_NE(cancel, nullptr);
    const QPoint at = cancel->geometry().center();
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"),
                         QString::number(dialog->winId()), QString::number(at.x()), QString::number(at.y()),
                         QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, kWaitMs));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(dialog->CapturedKey(), QString());
    EXPECT_TRUE(window.isVisible());
}

// Alt+F4, held as a player holds it: Alt is the key, and the F4 that the
// window manager takes closes the capture dialog, never the window beneath.
TEST_F(KeyCaptureX11Test, AltF4CapturesAltAndClosesOnlyTheDialog)
{
    open();
    ASSERT_TRUE(xdotool({QStringLiteral("keydown"), QLatin1String(kLeftAlt.xdotool)}));
    QTest::qWait(300);
    EXPECT_TRUE(dialog->isVisible()) << "closed while Alt is held";
    ASSERT_TRUE(xdotool({QStringLiteral("keydown"), QLatin1String(kF4.xdotool)}));
    QTest::qWait(100);
    ASSERT_TRUE(xdotool({QStringLiteral("keyup"), QLatin1String(kF4.xdotool)}));
    ASSERT_TRUE(xdotool({QStringLiteral("keyup"), QLatin1String(kLeftAlt.xdotool)}));
    EXPECT_EQ(result(), "Alt");
    QTest::qWait(300);
    EXPECT_TRUE(window.isVisible()) << "the window beneath was closed";
}

// The real dialogs: the refusal box closes with Enter, the window manager
// gives the keyboard back to the capture dialog, and F5 is taken.
TEST_F(KeyCaptureX11Test, KeysReachTheDialogAgainAfterTheRefusalBox)
{
    QtDialogs real;
    real.setParentWindow(&window);
    // Each key waits until the window it is meant for has the keyboard.
    const QString script =
        QStringLiteral(R"sh(
        set -e
        waitfor() {
            i=0
            until [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; do
                i=$((i + 1))
                [ $i -lt 100 ] || { echo "no active window named $1" >&2; exit 1; }
                sleep 0.05
            done
        }
        waitfor "Keypress Capture"; xdotool key %1
        waitfor "Information"; xdotool key %2
        waitfor "Keypress Capture"; xdotool key %3
    )sh")
            .arg(QLatin1String(kEsc.xdotool), QLatin1String(kReturn.xdotool), QLatin1String(kF5.xdotool));
    QProcess player;
    player.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(player.waitForStarted());
    EXPECT_EQ(real.captureKey(), std::optional<QString>(QStringLiteral("F5")));
    EXPECT_TRUE(player.waitForFinished(kWaitMs));
    EXPECT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    return runX11Tests(argc, argv);
}

// Keys of German, French and Spanish layouts that type a character the game
// has no key for are refused with a word why; the layouts' letters and
// digits, and punctuation the game knows, keep their names.
TEST_F(KeyCaptureX11Test, KeysOfOtherLayoutsWithoutAGameNameAreRefused)
{
    const struct
    {
        const char* layout;
        std::vector<std::pair<Key, QString>> keys;    // the name, or empty for refused
        std::vector<std::pair<Key, QString>> unknown; // the character the refusal names
    } layouts[] = {
        {"de",
         {{Key{"29"}, "Z"}, {Key{"52"}, "Y"}, {kDigit1, "1"}, {Key{"61"}, "Minus"}, {Key{"59"}, "Comma"}},
         {{Key{"20"}, QStringLiteral(u"ß")},
          {kLeftBracketKey, QStringLiteral(u"ü")},
          {Key{"35"}, "+"},
          {kSemicolon, QStringLiteral(u"ö")},
          {kApostrophe, QStringLiteral(u"ä")},
          {Key{"51"}, "#"},
          {Key{"94"}, "<"}}},
        {"fr",
         {{Key{"24"}, "A"},
          {kDigit1, "1"},
          {Key{"58"}, "Comma"},
          {Key{"59"}, "Semicolon"},
          {kSemicolon, "M"}},
         {{Key{"20"}, ")"},
          {Key{"35"}, "$"},
          {kApostrophe, QStringLiteral(u"ù")},
          {Key{"51"}, "*"},
          {Key{"60"}, ":"},
          {Key{"61"}, "!"}}},
        {"es",
         {{Key{"20"}, "SingleQuote"}, {kKeyA, "A"}},
         {{Key{"21"}, QStringLiteral(u"¡")},
          {kSemicolon, QStringLiteral(u"ñ")},
          {Key{"51"}, QStringLiteral(u"ç")}}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.layout);
        const LayoutGuard guard(layout.layout);
        if (!guard.set)
            GTEST_SKIP() << "setxkbmap could not set the layout " << layout.layout;
        for (const auto& [key, name] : layout.keys)
            EXPECT_EQ(capture(key), name) << key.xdotool;
        for (const auto& [key, character] : layout.unknown) {
            SCOPED_TRACE(key.xdotool);
            dialogs.message(
                Dialogs::MessageKind::Information,
                QStringLiteral("Unreal Tournament has no key named \"") + character +
                    QStringLiteral("\", so a binding to it would never work.\n\r\n\rPlease press "
                                   "another key: the letters, the digits, the function keys and the "
                                   "keypad work on every keyboard layout."));
            open();
            ASSERT_TRUE(pressKey(key));
            ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs.done(); }, kWaitMs)) << dialogs.pending();
            EXPECT_TRUE(dialog->isVisible());
            ASSERT_TRUE(pressKey(kF5));
            EXPECT_EQ(result(), "F5");
        }
    }
}
