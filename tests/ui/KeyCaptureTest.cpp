#include "ScriptedDialogs.h"
#include "ui/KeyNames.h"
#include "ui/QtDialogs.h"
#include "ui/TfrmKeypressCapture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Kind = KeyVerdict::Kind;

// The separators are part of the expected text, because the scripted dialogs are compared with the
// exact string. The real message box shows the same refusal with two plain line feeds, as the last
// test expects.
const QString kEscRefused =
    QStringLiteral("The Esc key is not allowed.\n\r\n\rUnreal Tournament uses it for opening the menu");
const QString kConsoleRefused = QStringLiteral("The ~ key is not allowed.\n\r\n\rUnreal Tournament uses it "
                                               "for opening the system console dialog");
const QString kVRefused = QStringLiteral(
    "The V key is not allowed.\n\r\n\rUnreal Tournament uses it for opening the Orders/Voice menu");

// XKB key codes (X11, Wayland) of the keys the cases press.
enum Xkb : quint32
{
    // An XKB code is the PC scan code plus 8. The console key has scan code 0x29, which is 41, so
    // it is 49 here; the Windows rows of the native code test use the unshifted numbers.
    kEsc = 9,
    kDigit1 = 10,
    kDigit2 = 11,
    kDigit0 = 19,
    kMinusKey = 20,
    kEqualsKey = 21,
    kLeftBracketKey = 34,
    kRightBracketKey = 35,
    kLeftCtrl = 37,
    kKeyA = 38,
    kSemicolonKey = 47,
    kQuoteKey = 48,
    kConsoleKey = 49,
    kLeftShift = 50,
    kBackslashKey = 51,
    kKeyV = 55,
    kCommaKey = 59,
    kPeriodKey = 60,
    kSlashKey = 61,
    kRightShift = 62,
    kLeftAlt = 64,
    kIsoKey = 94,
    kRightCtrl = 105,
    kRightAlt = 108,
    kSuperKey = 133,
    kMenuKey = 135,
};

// One row of a table: a stroke and what it must lead to. The meaning of the expected text depends
// on the table, so a row moved between tables needs another value; for keys that are ignored it
// stays empty and is not read.
struct KeyCase
{
    // Goes into SCOPED_TRACE, so a failure inside a loop tells which row it was. Characters
    // outside ASCII are spelled as UTF-8 bytes because this is a plain char string.
    const char* what;
    KeyStroke stroke;
    QString expected; // the key name, or the refusal text
};

// Takes text before modifiers, the other way round from KeyStroke, since most rows give a text and
// few a modifier. The native virtual key is left at 0, and a scan code of 0 stands for a stroke
// without a native code, so that the key code and text have to decide.
KeyStroke key(int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}, quint32 scan = 0)
{
    return {code, modifiers, text, scan, 0};
}

// The keypad modifier is what separates twins that share a key code: Key_Delete gives "Delete"
// without it and "NumPadPeriod" with it, and Key_Clear gives "NumPad5" with it and nothing without
// it.
KeyStroke keypad(int code, const QString& text = {})
{
    return key(code, text, Qt::KeypadModifier);
}

// Keys that have a name whatever the layout. Left and right modifiers differ in their scan code
// but share a name, as do Return and the keypad's Enter. Most rows carry no scan code, so they
// must be recognised by key code and keypad modifier.
std::vector<KeyCase> namedKeys()
{
    std::vector<KeyCase> cases{
        {"Backspace", key(Qt::Key_Backspace, "\b"), "Backspace"},
        {"Tab", key(Qt::Key_Tab, "\t"), "Tab"},
        {"Enter", key(Qt::Key_Return, "\r"), "Enter"},
        {"keypad Enter", keypad(Qt::Key_Enter, "\r"), "Enter"},
        {"left Shift", key(Qt::Key_Shift, {}, Qt::ShiftModifier, kLeftShift), "Shift"},
        {"right Shift", key(Qt::Key_Shift, {}, Qt::ShiftModifier, kRightShift), "Shift"},
        {"left Ctrl", key(Qt::Key_Control, {}, Qt::ControlModifier, kLeftCtrl), "Ctrl"},
        {"right Ctrl", key(Qt::Key_Control, {}, Qt::ControlModifier, kRightCtrl), "Ctrl"},
        {"left Alt", key(Qt::Key_Alt, {}, Qt::AltModifier, kLeftAlt), "Alt"},
        {"right Alt", key(Qt::Key_Alt, {}, Qt::AltModifier, kRightAlt), "Alt"},
        {"right Alt as AltGr", key(Qt::Key_AltGr, {}, {}, kRightAlt), "Alt"},
        {"Pause", key(Qt::Key_Pause), "Pause"},
        {"Caps Lock", key(Qt::Key_CapsLock), "CapsLock"},
        {"Space", key(Qt::Key_Space, " "), "Space"},
        {"Page Up", key(Qt::Key_PageUp), "PageUp"},
        {"Page Down", key(Qt::Key_PageDown), "PageDown"},
        {"End", key(Qt::Key_End), "End"},
        {"Home", key(Qt::Key_Home), "Home"},
        {"Left", key(Qt::Key_Left), "Left"},
        {"Up", key(Qt::Key_Up), "Up"},
        {"Right", key(Qt::Key_Right), "Right"},
        {"Down", key(Qt::Key_Down), "Down"},
        {"Print", key(Qt::Key_Print), "PrintScrn"},
        {"Insert", key(Qt::Key_Insert), "Insert"},
        {"Delete", key(Qt::Key_Delete, "\x7f"), "Delete"},
        {"keypad *", keypad(Qt::Key_Asterisk, "*"), "GreyStar"},
        {"keypad +", keypad(Qt::Key_Plus, "+"), "GreyPlus"},
        {"keypad -", keypad(Qt::Key_Minus, "-"), "GreyMinus"},
        {"keypad /", keypad(Qt::Key_Slash, "/"), "GreySlash"},
        {"keypad point, Num Lock on", keypad(Qt::Key_Period, "."), "NumPadPeriod"},
        {"keypad decimal comma, Num Lock on", keypad(Qt::Key_Comma, ","), "NumPadPeriod"},
        {"keypad point, Num Lock off", keypad(Qt::Key_Delete), "NumPadPeriod"},
        {"Num Lock", key(Qt::Key_NumLock), "NumLock"},
        {"Scroll Lock", key(Qt::Key_ScrollLock), "ScrollLock"},
    };
    // Num Lock off: the navigation keys printed under the keypad digits.
    const int numLockOff[] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left,
                              Qt::Key_Clear,  Qt::Key_Right, Qt::Key_Home, Qt::Key_Up,       Qt::Key_PageUp};
    // The digit is also the index into numLockOff, so the order of that array matters: index 7
    // holds Key_Home, and Home on the keypad must therefore give "NumPad7".
    for (int digit = 0; digit <= 9; ++digit) {
        const QString name = QStringLiteral("NumPad%1").arg(digit);
        // Qt numbers the digit keys in sequence, so Key_0 + 7 is Key_7, sent here with the text
        // "7".
        cases.push_back(
            {"keypad digit, Num Lock on", keypad(Qt::Key_0 + digit, QString::number(digit)), name});
        // With Num Lock off the key types nothing, so the text stays empty and the key code with
        // the keypad modifier has to suffice.
        cases.push_back({"keypad digit, Num Lock off", keypad(numLockOff[digit]), name});
    }
    // Counts from 1, so the key is Key_F1 + number - 1: number 12 gives Key_F12 and the name
    // "F12". F13 is among the unnamed keys instead.
    for (int number = 1; number <= 12; ++number)
        cases.push_back({"function key", key(Qt::Key_F1 + number - 1), QStringLiteral("F%1").arg(number)});
    return cases;
}

// Shows when place beats character. A Cyrillic letter on code 38 is "A" and an ampersand on code
// 10 is "1", by place. Punctuation goes by what it types: a minus on code 61, where a US keyboard
// has the slash, is "Minus" and not "Slash".
std::vector<KeyCase> typingKeys()
{
    return {
        {"a", key(Qt::Key_A, "a", {}, kKeyA), "A"},
        {"a with Caps Lock", key(Qt::Key_A, "A", {}, kKeyA), "A"},
        {"z", key(Qt::Key_Z, "z"), "Z"},
        {"Cyrillic letter on the A key", key(0x0424, QStringLiteral(u"ф"), {}, kKeyA), "A"},
        {"1", key(Qt::Key_1, "1", {}, kDigit1), "1"},
        {"0", key(Qt::Key_0, "0", {}, kDigit0), "0"},
        {"digit without a native code", key(Qt::Key_5, "5"), "5"},
        {"AZERTY 1 key typing &", key(Qt::Key_Ampersand, "&", {}, kDigit1), "1"},
        {"AZERTY 2 key typing \xc3\xa9", key(Qt::Key_Eacute, QStringLiteral(u"é"), {}, kDigit2), "2"},
        {"AZERTY 0 key typing \xc3\xa0", key(Qt::Key_Agrave, QStringLiteral(u"à"), {}, kDigit0), "0"},
        {".", key(Qt::Key_Period, ".", {}, kPeriodKey), "Period"},
        {"/", key(Qt::Key_Slash, "/", {}, kSlashKey), "Slash"},
        {"\\", key(Qt::Key_Backslash, "\\", {}, kBackslashKey), "Backslash"},
        {"[", key(Qt::Key_BracketLeft, "[", {}, kLeftBracketKey), "LeftBracket"},
        {"]", key(Qt::Key_BracketRight, "]", {}, kRightBracketKey), "RightBracket"},
        {"-", key(Qt::Key_Minus, "-", {}, kMinusKey), "Minus"},
        {",", key(Qt::Key_Comma, ",", {}, kCommaKey), "Comma"},
        {"=", key(Qt::Key_Equal, "=", {}, kEqualsKey), "Equals"},
        {";", key(Qt::Key_Semicolon, ";", {}, kSemicolonKey), "Semicolon"},
        {"'", key(Qt::Key_Apostrophe, "'", {}, kQuoteKey), "SingleQuote"},
        {"German minus key", key(Qt::Key_Minus, "-", {}, kSlashKey), "Minus"},
        {"French ; key", key(Qt::Key_Semicolon, ";", {}, kCommaKey), "Semicolon"},
        {"French = key", key(Qt::Key_Equal, "=", {}, kEqualsKey), "Equals"},
    };
}

// Builds the whole refusal for a character without a key name, since the scripted dialog compares
// complete texts. The name is inserted exactly as typed, with its case.
QString unknownKey(const QString& name)
{
    return QStringLiteral("Unreal Tournament has no key named \"") + name +
           QStringLiteral(
               "\", so a binding to it would never work.\n\r\n\rPlease press another key: the letters, "
               "the digits, the function keys and the keypad work on every keyboard layout.");
}

// Keys of other layouts that type a character the game has no key name for:
// a binding to such a name would never fire.
std::vector<KeyCase> keysOfOtherLayouts()
{
    // The scan codes belong to punctuation keys that do have a name when they type their US
    // character. Code 34 typing "[" is "LeftBracket" in typingKeys, but typing "ü" it must be
    // refused rather than named by its place. A shifted letter is reported as typed, so "Ü" is not
    // folded to "ü".
    return {
        {"German \xc3\x9f", key(Qt::Key_ssharp, QStringLiteral(u"ß"), {}, kMinusKey),
         unknownKey(QStringLiteral(u"ß"))},
        {"German \xc3\xbc", key(Qt::Key_Udiaeresis, QStringLiteral(u"ü"), {}, kLeftBracketKey),
         unknownKey(QStringLiteral(u"ü"))},
        {"German \xc3\x9c with Shift",
         key(Qt::Key_Udiaeresis, QStringLiteral(u"Ü"), Qt::ShiftModifier, kLeftBracketKey),
         unknownKey(QStringLiteral(u"Ü"))},
        {"German +", key(Qt::Key_Plus, "+", {}, kRightBracketKey), unknownKey("+")},
        {"German \xc3\xb6", key(Qt::Key_Odiaeresis, QStringLiteral(u"ö"), {}, kSemicolonKey),
         unknownKey(QStringLiteral(u"ö"))},
        {"German \xc3\xa4", key(Qt::Key_Adiaeresis, QStringLiteral(u"ä"), {}, kQuoteKey),
         unknownKey(QStringLiteral(u"ä"))},
        {"German #", key(Qt::Key_NumberSign, "#", {}, kBackslashKey), unknownKey("#")},
        {"ISO key typing <", key(Qt::Key_Less, "<", {}, kIsoKey), unknownKey("<")},
        {"French )", key(Qt::Key_ParenRight, ")", {}, kMinusKey), unknownKey(")")},
        {"French $", key(Qt::Key_Dollar, "$", {}, kRightBracketKey), unknownKey("$")},
        {"French \xc3\xb9", key(Qt::Key_Ugrave, QStringLiteral(u"ù"), {}, kQuoteKey),
         unknownKey(QStringLiteral(u"ù"))},
        {"French *", key(Qt::Key_Asterisk, "*", {}, kBackslashKey), unknownKey("*")},
        {"French :", key(Qt::Key_Colon, ":", {}, kPeriodKey), unknownKey(":")},
        {"French !", key(Qt::Key_Exclam, "!", {}, kSlashKey), unknownKey("!")},
        {"Spanish \xc2\xa1", key(Qt::Key_exclamdown, QStringLiteral(u"¡"), {}, kEqualsKey),
         unknownKey(QStringLiteral(u"¡"))},
        {"Spanish \xc3\xb1", key(Qt::Key_Ntilde, QStringLiteral(u"ñ"), {}, kSemicolonKey),
         unknownKey(QStringLiteral(u"ñ"))},
        {"Spanish \xc3\xa7", key(Qt::Key_Ccedilla, QStringLiteral(u"ç"), {}, kBackslashKey),
         unknownKey(QStringLiteral(u"ç"))},
    };
}

// The console key is recognised by place, code 49, even when it types "²" or is a dead key with no
// text, and also by a typed "~" that comes without a native code. V is recognised by its letter in
// either case and by its place, as the Cyrillic letter on code 55 shows.
std::vector<KeyCase> refusedKeys()
{
    return {
        {"Esc", key(Qt::Key_Escape, "\x1b", {}, kEsc), kEscRefused},
        {"US console key", key(Qt::Key_QuoteLeft, "`", {}, kConsoleKey), kConsoleRefused},
        {"French console key typing \xc2\xb2",
         key(Qt::Key_twosuperior, QStringLiteral(u"²"), {}, kConsoleKey), kConsoleRefused},
        {"German console key, a dead ^", key(Qt::Key_Dead_Circumflex, {}, {}, kConsoleKey), kConsoleRefused},
        {"~ elsewhere", key(Qt::Key_AsciiTilde, "~"), kConsoleRefused},
        {"v", key(Qt::Key_V, "v", {}, kKeyV), kVRefused},
        {"V with Caps Lock", key(Qt::Key_V, "V", {}, kKeyV), kVRefused},
        {"V with Shift", key(Qt::Key_V, "V", Qt::ShiftModifier, kKeyV), kVRefused},
        {"Cyrillic letter on the V key", key(0x041C, QStringLiteral(u"м"), {}, kKeyV), kVRefused},
    };
}

// Keys the game has no name for: the dialog waits on without a word.
std::vector<KeyCase> unnamedKeys()
{
    // The expected text stays empty because the test reads just the label and the stroke. The dead
    // accents here pair with the dead console key in refusedKeys: without code 49 a dead key is
    // neither refused nor named. The euro sign is U+20AC, above the Latin-1 limit of U+00FF, so it
    // is passed over without the refusal that a character such as "ß" gets.
    return {
        {"Super", key(Qt::Key_Super_L, {}, {}, kSuperKey), {}},
        {"Meta", key(Qt::Key_Meta, {}, Qt::MetaModifier), {}},
        {"Menu", key(Qt::Key_Menu, {}, {}, kMenuKey), {}},
        {"F13", key(Qt::Key_F13), {}},
        {"Clear off the keypad", key(Qt::Key_Clear), {}},
        {"dead accent", key(Qt::Key_Dead_Acute, {}, {}, kEqualsKey), {}},
        // Spanish and Portuguese layouts type the console key's characters
        // on letter-row keys, which the game fires like any other.
        {"Spanish dead ` right of P", key(Qt::Key_Dead_Grave, {}, {}, kLeftBracketKey), {}},
        {"Portuguese dead ~ left of Enter", key(Qt::Key_Dead_Tilde, {}, {}, kQuoteKey), {}},
        {"dead ` without a native code", key(Qt::Key_Dead_Grave), {}},
        {"a control character", key(Qt::Key_unknown, "\x01"), {}},
        {"text beyond Latin-1", key(Qt::Key_unknown, QStringLiteral(u"€")), {}},
        {"composed text", key(Qt::Key_unknown, "ab"), {}},
        {"Cyrillic letter off the letter keys", key(0x0401, QStringLiteral(u"ё"), {}, kConsoleKey + 1), {}},
    };
}

// The capture dialog shown as the player meets it, and checks that nothing
// else was shown and no window outlived the test.
class KeyCaptureTest : public ::testing::Test
{
protected:
    // The dialog goes first because it may be a child of the window: Qt deletes children with
    // their parent, and the unique_ptr would then delete the dialog a second time.
    // topLevelWidgets() covers the whole process, hidden windows included, so both have to be gone
    // before the last check.
    void TearDown() override
    {
        dialog.reset();
        window.reset();
        EXPECT_TRUE(dialogs.done()) << "dialogs not shown: " << dialogs.pending();
        QApplication::processEvents();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window leaked";
    }

    // Shows the dialog without blocking, so a test can send events and read the state line by
    // line. Each call replaces the former dialog, which is destroyed; references and child
    // pointers taken from that one must not be used afterwards.
    TfrmKeypressCapture& open(QWidget* parent = nullptr)
    {
        dialog = std::make_unique<TfrmKeypressCapture>(dialogs, parent);
        dialog->show();
        // Until the window is active, focusWidget() may be null or belong to another window, and
        // press() sends to it by default. This is an EXPECT because an ASSERT cannot return from a
        // function that has a return value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }

    // A window to open the dialog on, as the main window does.
    QWidget& showWindow()
    {
        // Replaces any earlier window, so it must not be called while the open dialog is a child
        // of that window: the dialog would be deleted along with it behind the unique_ptr's back.
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 80, 800, 600);
        window->show();
        return *window;
    }

    // Looks among the children of the dialog that is open now, at any depth. The type has to match
    // too, and QWidget accepts a child of any widget class. The dialog itself is not found by its
    // own name. A miss is recorded under the name and gives nullptr.
    template <typename T> T* find(const char* name) const
    {
        T* found = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A press and release, delivered as the platform delivers keys: to the
    // focus widget, shortcut check first.
    static void press(const KeyStroke& stroke, QWidget* target = QApplication::focusWidget())
    {
        // Returns from this helper alone; the calling test goes on and fails at its next check.
        ASSERT_NE(target, nullptr);
        // sendEvent is synchronous, so the dialog has dealt with the press, message included,
        // before press() returns. The release still goes to the same target even if the press has
        // closed the dialog, which is hidden by then but not destroyed.
        for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, stroke.key, stroke.modifiers, stroke.nativeScanCode,
                            stroke.nativeVirtualKey, 0, stroke.text);
            QApplication::sendEvent(target, &event);
        }
    }

    // An angle of 120 is one notch of an ordinary wheel, and a positive y means away from the
    // user. The inverted flag says that the system has already swapped the direction for natural
    // scrolling.
    static void turnWheel(QWidget* target, QPoint angleDelta, QPoint pixelDelta = {}, bool inverted = false)
    {
        const QPointF position = QRectF(target->rect()).center();
        // The position is given both within the widget and on the screen, as the event requires.
        // There is no scroll phase, as with a plain mouse wheel.
        QWheelEvent event(position, target->mapToGlobal(position), pixelDelta, angleDelta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, inverted);
        QApplication::sendEvent(target, &event);
    }

    // The dialog is open and holds no key. A result of 0 is also what QDialog::Rejected stands
    // for, so it is the visibility that tells a waiting dialog from a cancelled one.
    bool waiting() const
    {
        return dialog->isVisible() && dialog->result() == 0 && dialog->CapturedKey().isEmpty();
    }
    // The dialog has closed with exactly this name. While Alt is held the name is already set but
    // the dialog is still visible, so neither this nor waiting() is true then.
    bool captured(const QString& name) const
    {
        return !dialog->isVisible() && dialog->result() == QDialog::Accepted && dialog->CapturedKey() == name;
    }

    // Members are destroyed in reverse order: the dialog, then the window that may be its parent,
    // then the script the dialog was constructed with. Keep this one first.
    ScriptedDialogs dialogs;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<TfrmKeypressCapture> dialog;
};

TEST_F(KeyCaptureTest, LooksAsDesignedWithEveryTextReadable)
{
    QWidget& parent = showWindow();
    TfrmKeypressCapture& capture = open(&parent);

    EXPECT_EQ(capture.windowTitle(), "Keypress Capture");
    EXPECT_EQ(capture.windowType(), Qt::Tool);
    const Qt::WindowFlags flags = capture.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    for (Qt::WindowType button :
         {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(flags.testFlag(button)) << button;
    // Lower bounds, not exact sizes, so that a larger font may make the dialog grow; the equal
    // minimum and maximum below are what fix the size.
    EXPECT_GE(capture.width(), 261);
    EXPECT_GE(capture.height(), 199);
    EXPECT_EQ(capture.minimumSize(), capture.maximumSize()) << "fixed size";
    // A difference of one pixel is allowed, because the centre of an even width or height falls
    // between two pixels and is rounded.
    EXPECT_LE(std::abs(capture.geometry().center().x() - parent.geometry().center().x()), 1);
    EXPECT_LE(std::abs(capture.geometry().center().y() - parent.geometry().center().y()), 1);

    auto* info = find<QLabel>("lblCaptureInfo");
    auto* disallowed = find<QLabel>("lblDisallowedKeys");
    EXPECT_EQ(info->text(), "Please click on this dialog to bind a Mouse key, otherwise press any key on the "
                            "keyboard.");
    EXPECT_EQ(disallowed->text(), "Disallowed Keys: Esc, \"~\", V");
    EXPECT_TRUE(info->font().bold());
    EXPECT_EQ(info->font().pointSize(), 10);
    EXPECT_FALSE(disallowed->font().bold());
    EXPECT_EQ(disallowed->font().pointSize(), 10);
    for (QLabel* label : {info, disallowed}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(label->wordWrap());
        EXPECT_TRUE(capture.rect().contains(label->geometry()));
        // heightForWidth() is the height the wrapped text needs at the width the label really has,
        // so a smaller label would cut off its last line.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "text cut off";
    }
    // Less than two line heights means that the text did not wrap.
    EXPECT_LT(disallowed->height(), 2 * disallowed->fontMetrics().lineSpacing()) << "one line";
    EXPECT_LT(info->geometry().bottom(), disallowed->geometry().top());
    EXPECT_GE(disallowed->geometry().right(), capture.width() - 8) << "at the bottom right";

    // The focus buttons hold the keyboard but can be neither seen nor clicked.
    auto* withFocus = find<QPushButton>("btnControlWithFocus");
    auto* withoutFocus = find<QPushButton>("btnControlWithoutFocus");
    EXPECT_EQ(QApplication::focusWidget(), withFocus);
    for (QPushButton* button : {withFocus, withoutFocus}) {
        // A top edge at or below the dialog's height puts the button outside the visible area. It
        // has to lie there rather than be hidden, since a hidden widget cannot hold the focus.
        EXPECT_GE(button->geometry().top(), capture.height());
        EXPECT_FALSE(button->autoDefault());
        EXPECT_FALSE(button->isDefault());
    }
    capture.close();
}

// Every key with a name of its own, every typed key, and keys named by their
// place: each closes the dialog with its name, presses no button and shows
// nothing.
TEST_F(KeyCaptureTest, KeysGiveTheGamesNames)
{
    // Both tables have the same outcome, a closed dialog with a name, so they share one loop.
    std::vector<KeyCase> cases = namedKeys();
    for (const KeyCase& typed : typingKeys())
        cases.push_back(typed);
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // A focused push button is clicked by Space by default, and Enter clicks a dialog's
        // default button. The spies prove that such keys end up as names and press nothing.
        QSignalSpy withFocus(find<QPushButton>("btnControlWithFocus"), &QPushButton::clicked);
        QSignalSpy withoutFocus(find<QPushButton>("btnControlWithoutFocus"), &QPushButton::clicked);
        press(c.stroke);
        EXPECT_TRUE(captured(c.expected)) << dialog->CapturedKey().toStdString();
        EXPECT_EQ(withFocus.count() + withoutFocus.count(), 0);
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

// The game keeps Esc, its console key (on whatever layout) and V for itself:
// the player is told why, and the dialog waits for another key.
TEST_F(KeyCaptureTest, RefusedKeysAreExplainedAndTheDialogWaits)
{
    for (const KeyCase& c : refusedKeys()) {
        SCOPED_TRACE(c.what);
        open();
        // Scripted before the stroke, because the message comes up while press() is still running.
        // The check straight after it therefore shows that this stroke caused the message.
        dialogs.message(Dialogs::MessageKind::Information, c.expected);
        press(c.stroke);
        EXPECT_TRUE(dialogs.done()) << dialogs.pending();
        EXPECT_EQ(dialogs.last().text, c.expected);
        // QDialog closes on Esc by default, which would leave a result of 0 and no key just as
        // waiting does. The visibility check inside waiting() is what catches it.
        EXPECT_TRUE(waiting()) << "Esc must not close the dialog either";
        // A second key shows that the refusal left no state behind that would block a later
        // capture.
        press(key(Qt::Key_F5));
        EXPECT_TRUE(captured("F5"));
    }
}

// A key of another layout whose character the game has no key for is
// refused with a word why; the dialog waits for another key.
TEST_F(KeyCaptureTest, KeysTheGameHasNoNameForAreRefused)
{
    for (const KeyCase& c : keysOfOtherLayouts()) {
        SCOPED_TRACE(c.what);
        open();
        // The message is of the same kind as for a reserved key, but its text names the typed
        // character and advises another key.
        dialogs.message(Dialogs::MessageKind::Information, c.expected);
        press(c.stroke);
        EXPECT_TRUE(dialogs.done()) << dialogs.pending();
        EXPECT_TRUE(waiting());
        press(key(Qt::Key_A, "a", {}, kKeyA));
        EXPECT_TRUE(captured("A"));
    }
}

// A game whose console is on F12 and whose speech menu is on B: those are
// refused and listed, and the key left of 1 and V are the player's.
TEST_F(KeyCaptureTest, TheGamesMovedKeysAreRefusedInstead)
{
    // The first code is the console key and the second the speech menu key, as Windows virtual key
    // codes: 0x7B is F12 and 0x42 is B. They are set before open() so that the label is built from
    // them, and they stay in force for later dialogs until they are set again.
    dialogs.setReservedKeys(gamekeys::ReservedKeys(0x7B, 0x42));
    open();
    EXPECT_EQ(find<QLabel>("lblDisallowedKeys")->text(), "Disallowed Keys: Esc, F12, B");
    // Three messages scripted at once, in the order of the three presses below. Esc belongs to
    // neither reserved code and is refused all the same.
    dialogs
        .message(Dialogs::MessageKind::Information,
                 "The F12 key is not allowed.\n\r\n\rUnreal Tournament uses it for opening the system "
                 "console dialog")
        .message(
            Dialogs::MessageKind::Information,
            "The B key is not allowed.\n\r\n\rUnreal Tournament uses it for opening the Orders/Voice menu")
        .message(Dialogs::MessageKind::Information, kEscRefused);
    press(key(Qt::Key_F12));
    // kKeyV + 1 is 56, the place of B to the right of V.
    press(key(Qt::Key_B, "b", {}, kKeyV + 1));
    press(key(Qt::Key_Escape, "\x1b", {}, kEsc));
    EXPECT_TRUE(dialogs.done()) << dialogs.pending();
    EXPECT_TRUE(waiting());
    // With the console moved to F12, the same stroke that refusedKeys expects to be refused is
    // captured. Its captured name is "Tilde", whereas the refusal and the list write it as "~".
    press(key(Qt::Key_QuoteLeft, "`", {}, kConsoleKey));
    EXPECT_TRUE(captured("Tilde"));

    open();
    // A new dialog under the same reserved codes: V is free because the speech menu is still on B.
    press(key(Qt::Key_V, "v", {}, kKeyV));
    EXPECT_TRUE(captured("V"));

    // A mouse button the game keeps is refused as a key is.
    dialogs.setReservedKeys(gamekeys::ReservedKeys(0x04, 0x56));
    open();
    // The console is now 0x04, the middle mouse button, and 0x56 is V, so V is back on the list.
    // The label uses the same name that a captured button would have.
    EXPECT_EQ(find<QLabel>("lblDisallowedKeys")->text(), "Disallowed Keys: Esc, MiddleMouse, V");
    dialogs.message(
        Dialogs::MessageKind::Information,
        "The MiddleMouse key is not allowed.\n\r\n\rUnreal Tournament uses it for opening the system "
        "console dialog");
    QTest::mouseClick(dialog.get(), Qt::MiddleButton);
    EXPECT_TRUE(waiting());
    // Another button on the same dialog is still captured after the refusal, so it is the one
    // button that is reserved and not the mouse.
    QTest::mouseClick(dialog.get(), Qt::RightButton);
    EXPECT_TRUE(captured("RightMouse"));
}

TEST_F(KeyCaptureTest, KeysWithoutAGameNameAreIgnored)
{
    // One dialog serves all rows, because none of them may close it or change its state; a row
    // that did would make the following rows fail too.
    open();
    for (const KeyCase& c : unnamedKeys()) {
        SCOPED_TRACE(c.what);
        press(c.stroke);
        EXPECT_TRUE(waiting()) << dialog->CapturedKey().toStdString();
    }
    EXPECT_TRUE(dialogs.shown().empty());
    dialog->close();
}

// Shift comes first when Shift and 1 are pressed together; the dialog is
// closed by then and takes nothing more, not even a refused key.
TEST_F(KeyCaptureTest, TheFirstNameWins)
{
    open();
    // Closes the dialog with "Shift" on the press. The dialog object stays alive, so the strokes
    // below can still be sent to it directly.
    press(key(Qt::Key_Shift, {}, Qt::ShiftModifier, kLeftShift));
    // Whatever still reaches the dialog, as a key queued behind the first.
    for (QWidget* target : {static_cast<QWidget*>(dialog.get()), find<QWidget>("btnControlWithFocus")}) {
        // Shift and 1 together arrive as "!" with the place code of the 1 key. The target is named
        // explicitly, because the focus widget need not belong to a closed dialog.
        press(key(Qt::Key_Exclam, "!", Qt::ShiftModifier, kDigit1), target);
        press(key(Qt::Key_Escape, "\x1b", Qt::ShiftModifier, kEsc), target);
    }
    EXPECT_TRUE(captured("Shift"));
}

// A key that another window would take as a shortcut is the player's key here.
TEST_F(KeyCaptureTest, NoShortcutTakesTheKey)
{
    QWidget& other = showWindow();
    auto* refresh = new QAction(&other);
    refresh->setShortcut(Qt::Key_F5);
    // An application shortcut fires whichever window of the program is active, so it competes for
    // F5 even while the dialog has the keyboard.
    refresh->setShortcutContext(Qt::ApplicationShortcut);
    other.addAction(refresh);
    QSignalSpy triggered(refresh, &QAction::triggered);

    open(&other);
    // QTest::keyClick goes through Qt's shortcut handling, which press() bypasses by sending
    // events straight to the widget. Qt runs a shortcut if the focus widget leaves the
    // ShortcutOverride event unaccepted, and then no key press would arrive.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(captured("F5"));
    EXPECT_EQ(triggered.count(), 0);
}

// Focus navigation away from the invisible focus button is the Tab key.
TEST_F(KeyCaptureTest, TabByFocusGivesTabButOtherFocusChangesDoNot)
{
    open();
    auto* withFocus = find<QPushButton>("btnControlWithFocus");
    auto* withoutFocus = find<QPushButton>("btnControlWithoutFocus");
    // The same change of focus for another reason must not count as Tab, otherwise a window switch
    // or a call in code would bind a key.
    withoutFocus->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(waiting());
    // Puts the focus back on the button it started from, so that the next line is a real move away
    // with Tab as its reason.
    withFocus->setFocus(Qt::OtherFocusReason);
    withoutFocus->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(captured("Tab"));
}

TEST_F(KeyCaptureTest, MouseButtonsOverTheDialogAndBothLabels)
{
    const struct
    {
        const char* target;
        Qt::MouseButton button;
        const char* name;
    } cases[] = {
        {"frmKeypressCapture", Qt::LeftButton, "LeftMouse"},
        {"frmKeypressCapture", Qt::RightButton, "RightMouse"},
        {"frmKeypressCapture", Qt::MiddleButton, "MiddleMouse"},
        {"lblCaptureInfo", Qt::LeftButton, "LeftMouse"},
        {"lblCaptureInfo", Qt::RightButton, "RightMouse"},
        {"lblDisallowedKeys", Qt::RightButton, "RightMouse"},
        {"lblDisallowedKeys", Qt::MiddleButton, "MiddleMouse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.name);
        open();
        // The dialog's own object name is compared first, because findChild() searches children
        // and would not find the dialog itself.
        QWidget* target = dialog->objectName() == c.target ? dialog.get() : find<QWidget>(c.target);
        // The dialog's own area: the empty band between the labels.
        const QPoint at =
            target == dialog.get()
                ? QPoint(dialog->width() / 2, (find<QWidget>("lblCaptureInfo")->geometry().bottom() +
                                               find<QWidget>("lblDisallowedKeys")->y()) /
                                                  2)
                : target->rect().center();
        // The unnamed button goes first on the same dialog, so this also shows that it does not
        // spoil the capture that follows.
        QTest::mouseClick(target, Qt::BackButton, {}, at);
        EXPECT_TRUE(waiting()) << "no name for the back button";
        QTest::mouseClick(target, c.button, {}, at);
        EXPECT_TRUE(captured(c.name));
    }
}

TEST_F(KeyCaptureTest, WheelTurnsEitherWay)
{
    // The angle decides where there is one, and the pixels do when the angle is zero, as from some
    // touchpads. A step of -15 is an eighth of a notch and must suffice without being added up to
    // 120. With the inverted flag the sign is turned round, so +120 becomes "MouseWheelDown".
    const struct
    {
        const char* what;
        QPoint angle;
        QPoint pixels;
        bool inverted;
        const char* name;
    } cases[] = {
        {"a notch towards the player", {0, -120}, {}, false, "MouseWheelDown"},
        {"a notch away", {0, 120}, {}, false, "MouseWheelUp"},
        {"a fine step towards the player", {0, -15}, {0, -2}, false, "MouseWheelDown"},
        {"a fine step away", {0, 60}, {}, false, "MouseWheelUp"},
        {"a touchpad sending pixels only", {}, {0, -6}, false, "MouseWheelDown"},
        {"towards the player with natural scrolling", {0, 120}, {0, 12}, true, "MouseWheelDown"},
        {"away with natural scrolling", {0, -120}, {}, true, "MouseWheelUp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // A turn with x = 120 and y = 0 is purely sideways and must leave the dialog waiting for
        // the vertical turn after it.
        turnWheel(dialog.get(), {120, 0});
        EXPECT_TRUE(waiting()) << "no name for a sideways turn";
        turnWheel(dialog.get(), c.angle, c.pixels, c.inverted);
        EXPECT_TRUE(captured(c.name));
    }
    open();
    // Sent to the label rather than the dialog: Qt passes a wheel event that a widget does not
    // accept on to its parent.
    turnWheel(find<QWidget>("lblCaptureInfo"), {0, -120});
    EXPECT_TRUE(captured("MouseWheelDown")) << "over a label";
}

TEST_F(KeyCaptureTest, TheCloseBoxGivesNothing)
{
    open();
    dialog->close();
    // Rejected is also the result of a dialog that was never closed, but close() has been called
    // here, so the check rules out Accepted.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->CapturedKey().isEmpty());
}

// Every key is a key to bind, so Cancel is for the mouse alone: no key
// presses it and it never takes the focus; its left click closes the dialog
// with nothing, and no other button pressed on it is taken for one to bind.
TEST_F(KeyCaptureTest, CancelIsForTheMouseAlone)
{
    open();
    auto* cancel = find<QPushButton>("btnCancel");
    EXPECT_EQ(cancel->text(), "Cancel");
    // Without a focus policy, neither Tab nor a click can move the keyboard to this button. The
    // two default flags below cover Enter, which a dialog would otherwise pass to its default
    // button.
    EXPECT_EQ(cancel->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(cancel->autoDefault());
    EXPECT_FALSE(cancel->isDefault());
    EXPECT_TRUE(dialog->rect().contains(cancel->geometry()));
    EXPECT_FALSE(cancel->geometry().intersects(find<QWidget>("lblDisallowedKeys")->geometry()));
    dialog->close();

    // The keys that press or reach buttons in an ordinary dialog; each has to be captured by name
    // without a click on Cancel.
    const struct
    {
        const char* what;
        KeyStroke stroke;
        const char* name;
    } keys[] = {
        {"Space", key(Qt::Key_Space, " "), "Space"},
        {"Enter", key(Qt::Key_Return, "\r"), "Enter"},
        {"keypad Enter", keypad(Qt::Key_Enter, "\r"), "Enter"},
        {"Tab", key(Qt::Key_Tab, "\t"), "Tab"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        open();
        QSignalSpy clicked(find<QPushButton>("btnCancel"), &QPushButton::clicked);
        press(k.stroke);
        EXPECT_TRUE(captured(k.name));
        EXPECT_EQ(clicked.count(), 0);
    }

    open();
    // open() has destroyed the earlier dialog together with its button, so the pointer is fetched
    // again.
    cancel = find<QPushButton>("btnCancel");
    // A push button ignores presses other than the left one, and Qt then hands them to the parent.
    // Here that is the dialog, which would take them for a button to bind.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(cancel, button);
        EXPECT_TRUE(waiting()) << button;
    }
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->CapturedKey().isEmpty());
}

// Alt+F4 is the Alt key here. The dialog stays until Alt is let go, so that
// the F4 pressed with it (which a window manager takes to close the active
// window) closes the capture dialog, keeping the key, and no other window.
TEST_F(KeyCaptureTest, AltF4CapturesAltAndAClosedDialogKeepsIt)
{
    const KeyStroke alt = key(Qt::Key_Alt, {}, Qt::AltModifier, kLeftAlt);
    // Sends one event at a time, so that a key can stay held between two steps, which press()
    // cannot do. The type defaults to a press and is given for the release. It needs the dialog to
    // have the focus at the moment of the call.
    auto down = [](const KeyStroke& stroke, QEvent::Type type = QEvent::KeyPress) {
        QKeyEvent event(type, stroke.key, stroke.modifiers, stroke.nativeScanCode, stroke.nativeVirtualKey, 0,
                        stroke.text);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };

    // Alt let go after F4: the dialog closes then, with Alt.
    open();
    down(alt);
    EXPECT_TRUE(dialog->isVisible()) << "closed while Alt is held";
    EXPECT_EQ(dialog->CapturedKey(), "Alt");
    // The name is settled by the first key, so F4 pressed with Alt still held must not replace it.
    down(key(Qt::Key_F4, {}, Qt::AltModifier));
    EXPECT_EQ(dialog->CapturedKey(), "Alt");
    down(alt, QEvent::KeyRelease);
    EXPECT_TRUE(captured("Alt"));

    // The window manager closes it while Alt is held: the key stands.
    open();
    down(alt);
    // close() gives Rejected and no name when nothing was pressed. With Alt held the same call has
    // to end as accepted with "Alt".
    dialog->close();
    EXPECT_TRUE(captured("Alt"));

    // A click on Cancel while Alt is held does not take the key back.
    open();
    down(alt);
    QTest::mouseClick(find<QPushButton>("btnCancel"), Qt::LeftButton);
    EXPECT_TRUE(captured("Alt"));

    // Another window takes the keyboard before Alt is let go.
    QWidget& other = showWindow();
    // The other window is shown first and the dialog after it, so the dialog is the active one
    // when Alt goes down.
    open();
    down(alt);
    // Losing the keyboard ends the capture, since the release of Alt would go to the other window
    // and the dialog would stay open.
    other.activateWindow();
    // Waiting lets the deactivation reach the dialog. If the window does not become active there
    // is nothing to check, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(captured("Alt"));
}

// Which phrase, message or summon entry the key is for, on one line that a
// long message does not widen; nothing is said without a name.
TEST_F(KeyCaptureTest, SaysWhatTheKeyIsFor)
{
    TfrmKeypressCapture& plain = open();
    // The width is copied because the next open() destroys this dialog. It is the measure for both
    // named dialogs below.
    const int width = plain.width();
    auto* name = find<QLabel>("lblBindingName");
    EXPECT_FALSE(name->isVisible());
    plain.close();

    TfrmKeypressCapture& named = open();
    // Set while the dialog is already visible, so the label has to appear and the layout has to
    // make room for it at once.
    named.setBindingName(QStringLiteral("Got it"));
    name = find<QLabel>("lblBindingName");
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->text(), "Binding: Got it");
    EXPECT_EQ(named.width(), width);
    EXPECT_TRUE(named.rect().contains(name->geometry()));
    EXPECT_LT(find<QWidget>("lblCaptureInfo")->geometry().bottom(), name->geometry().top());
    EXPECT_LT(name->geometry().bottom(), find<QWidget>("lblDisallowedKeys")->geometry().top());
    // A click on it is a mouse button to bind, as on the other labels.
    QTest::mouseClick(name, Qt::RightButton);
    EXPECT_TRUE(captured("RightMouse"));

    // The message is 210 characters long, 10 for "Incoming! " and 200 for the x's, far more than a
    // dialog of the measured width can show on one line.
    const QString message = QStringLiteral("Incoming! ") + QString(200, QLatin1Char('x'));
    TfrmKeypressCapture& longName = open();
    longName.setBindingName(message);
    name = find<QLabel>("lblBindingName");
    EXPECT_EQ(longName.width(), width);
    EXPECT_TRUE(name->text().startsWith(QStringLiteral("Binding: Incoming! x")));
    // The text in the label is a shortened one that fits the label's width, while the tool tip
    // keeps the whole name.
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width());
    EXPECT_EQ(name->toolTip(), QStringLiteral("Binding: ") + message) << "the whole name on hover";
    longName.close();

    // The real dialogs pass the name on.
    QtDialogs real;
    QString shown;
    // captureKey() does not return until its dialog closes, so the inspection has to be queued
    // beforehand. The timer fires inside the dialog's event loop, reads the label and clicks
    // Cancel to let the call return.
    QTimer::singleShot(0, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = modal->findChild<QLabel*>(QStringLiteral("lblBindingName"))->text();
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        }
    });
    // Cancel gives an empty optional rather than an empty string.
    EXPECT_EQ(real.captureKey(QStringLiteral("Roger that")), std::nullopt);
    EXPECT_EQ(shown, "Binding: Roger that");
}

// The list of disallowed keys names exactly the keys the capture refuses,
// found by trying every key code, character and native key code.
TEST_F(KeyCaptureTest, TheDisallowedListNamesEveryRefusedKey)
{
    QSet<QString> refused;
    // Collects the names of refused strokes in a set, so that the many strokes leading to one name
    // count once. The empty second argument means the reserved keys are the default ones.
    auto tryStroke = [&refused](const KeyStroke& stroke, NativeKeyCodes codes) {
        const KeyVerdict verdict = keyVerdict(stroke, {}, codes);
        if (verdict.kind == Kind::Refused)
            refused.insert(verdict.name);
    };
    for (NativeKeyCodes codes : {NativeKeyCodes::Xkb, NativeKeyCodes::Windows, NativeKeyCodes::None}) {
        // Runs through the printable part of Latin-1. Qt gives letters an upper-case key code, so
        // "a", 0x61, is tried with key code 0x41 and the text "a". The second call tries the same
        // character from the keypad.
        for (char16_t c = 0x20; c <= 0xFF; ++c) {
            const QString text(QChar{c});
            tryStroke(key(QChar(c).toUpper().unicode(), text), codes);
            tryStroke(key(QChar(c).toUpper().unicode(), text, Qt::KeypadModifier), codes);
        }
        for (int special = Qt::Key_Escape; special <= Qt::Key_Direction_R; ++special)
            tryStroke(key(special), codes);
        for (int special = Qt::Key_Back; special <= Qt::Key_Dead_Longsolidusoverlay; ++special)
            tryStroke(key(special), codes);
        // The number is given both as scan code and as virtual key, so the loop covers 1 to 255
        // whichever of the two a code set looks at. Key code and text say nothing here, which
        // leaves the native code to decide alone.
        for (quint32 native = 1; native < 256; ++native)
            tryStroke({Qt::Key_unknown, {}, {}, native, native}, codes);
    }

    open();
    QString listed = find<QLabel>("lblDisallowedKeys")->text();
    ASSERT_TRUE(listed.startsWith(QStringLiteral("Disallowed Keys: ")));
    listed.remove(0, QStringLiteral("Disallowed Keys: ").size());
    QSet<QString> named;
    for (QString label : listed.split(QStringLiteral(", "))) {
        // The list puts a single symbol in quotes, but the verdict does not. The quoted tilde is
        // three characters long, and mid(1, 1) leaves "~", while "Esc" is just as long but has no
        // quotes and stays as it is.
        if (label.size() == 3 && label.startsWith(QLatin1Char('"')) && label.endsWith(QLatin1Char('"')))
            label = label.mid(1, 1);
        named.insert(label);
    }
    // Equality checks both directions: no refused key is left out and no listed key is accepted.
    // The fixed set in the next check keeps two equally wrong or empty sets from passing.
    EXPECT_EQ(named, refused);
    EXPECT_EQ(refused, (QSet<QString>{QStringLiteral("Esc"), QStringLiteral("~"), QStringLiteral("V")}));
    dialog->close();
}

// The native codes of Windows tell the same places as XKB's do on Linux;
// without native codes only key codes and text count.
TEST(KeyCaptureNamesTest, NativeCodesOfEachPlatform)
{
    // The stroke is written in KeyStroke's own order: key code, modifiers, text, scan code,
    // virtual key. On Windows either native code can mark the console key: the German "ö" has
    // virtual key 0xC0 at scan code 0x27, and the German console key has 0xDC at 0x29. Read as
    // XKB, that same "ö" is merely an unknown character. With no code set, scan code 10 no longer
    // turns "&" into "1".
    const struct
    {
        const char* what;
        NativeKeyCodes codes;
        KeyStroke stroke;
        Kind kind;
        QString name;
    } cases[] = {
        {"US console key",
         NativeKeyCodes::Windows,
         {Qt::Key_QuoteLeft, {}, "`", 0x29, 0xC0},
         Kind::Refused,
         "~"},
        {"German \xc3\xb6 key, VK_OEM_3",
         NativeKeyCodes::Windows,
         {Qt::Key_Odiaeresis, {}, QStringLiteral(u"ö"), 0x27, 0xC0},
         Kind::Refused,
         "~"},
        {"German console key",
         NativeKeyCodes::Windows,
         {Qt::Key_Dead_Circumflex, {}, {}, 0x29, 0xDC},
         Kind::Refused,
         "~"},
        {"Spanish dead ` key right of P",
         NativeKeyCodes::Windows,
         {Qt::Key_Dead_Grave, {}, {}, 0x1A, 0xBA},
         Kind::Nothing,
         {}},
        {"AZERTY 1 key", NativeKeyCodes::Windows, {Qt::Key_Ampersand, {}, "&", 0x02, 0x31}, Kind::Name, "1"},
        {"Cyrillic A key",
         NativeKeyCodes::Windows,
         {0x0424, {}, QStringLiteral(u"ф"), 0x1E, 'A'},
         Kind::Name,
         "A"},
        {"Cyrillic V key",
         NativeKeyCodes::Windows,
         {0x041C, {}, QStringLiteral(u"м"), 0x2F, 'V'},
         Kind::Refused,
         "V"},
        {"Windows codes on XKB",
         NativeKeyCodes::Xkb,
         {Qt::Key_Odiaeresis, {}, QStringLiteral(u"ö"), 0x27, 0xC0},
         Kind::Unknown,
         QStringLiteral(u"ö")},
        {"XKB's console key code elsewhere",
         NativeKeyCodes::None,
         {Qt::Key_Space, {}, " ", 49, 0},
         Kind::Name,
         "Space"},
        {"XKB's digit row elsewhere",
         NativeKeyCodes::None,
         {Qt::Key_Ampersand, {}, "&", 10, 0},
         Kind::Unknown,
         "&"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The code set is passed in rather than taken from the running platform, so the rules for
        // Windows can be checked on any system.
        const KeyVerdict verdict = keyVerdict(c.stroke, {}, c.codes);
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_EQ(verdict.name, c.name);
    }
}

// The real dialogs: a key gives its name, the close box nothing, and a
// refusal box stands over the capture dialog, which waits beneath it.
TEST(KeyCaptureDialogsTest, QtDialogsCaptureARealKeyAfterARefusal)
{
    QWidget window;
    window.show();
    QtDialogs dialogs;
    dialogs.setParentWindow(&window);

    // Keys are posted, so that the refusal box opens in the dialog's own
    // event loop and this timer can close it.
    auto post = [](Qt::Key pressed) {
        // The queue takes ownership of a posted event and deletes it, hence the plain new. The
        // text is empty, so Esc and Space have to be recognised by key code.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(QApplication::focusWidget(), new QKeyEvent(type, pressed, {}));
    };
    std::vector<std::string> steps;
    QWidget* captureDialog = nullptr;
    // Plays the user while captureKey() blocks. Each nested event loop, the capture dialog's and
    // the message box's, keeps the timer running, and a tick does at most one step.
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // No dialog is up yet, or it is still opening; the next tick looks again.
        if (modal == nullptr || !modal->isVisible())
            return;
        // Posted keys go to the focus widget, so the dialog must be active before the driver acts
        // on it.
        if (!modal->isActiveWindow()) {
            // What the window manager does when the window above it closes.
            modal->activateWindow();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Adds two entries, the owner and the text, which is why the Space step below waits
            // for a size of 2.
            steps.push_back(box->parentWidget() == captureDialog ? "refusal over the capture dialog"
                                                                 : "refusal elsewhere");
            steps.push_back(box->text().toStdString());
            box->accept();
        } else if (captureDialog == nullptr) {
            // The first modal window that is not a message box is the capture dialog. Remembering
            // it makes sure Esc is posted once and lets later ticks recognise it.
            captureDialog = modal;
            post(Qt::Key_Escape);
        } else if (modal == captureDialog && steps.size() == 2) {
            // Adding this entry raises the size to 3, so later ticks do not post Space again. It
            // is reached once the refusal box has closed and the same capture dialog is modal
            // again.
            steps.push_back("space");
            post(Qt::Key_Space);
        }
    });
    driver.start();
    EXPECT_EQ(dialogs.captureKey(), std::optional<QString>(QStringLiteral("Space")));
    EXPECT_EQ(steps, (std::vector<std::string>{"refusal over the capture dialog",
                                               "The Esc key is not allowed.\n\nUnreal Tournament uses it for "
                                               "opening the menu",
                                               "space"}));

    // The timer keeps running with its old steps removed, so the new handler can close the second
    // capture dialog.
    QObject::disconnect(&driver, nullptr, nullptr, nullptr);
    QObject::connect(&driver, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    EXPECT_EQ(dialogs.captureKey(), std::nullopt);
    // Stopped before the message box opens, because the handler above would close it before the
    // check below has seen its parent.
    driver.stop();

    // The next message box stands over the window again.
    QTimer::singleShot(0, [&] {
        // The refusal box had the capture dialog as its parent. With that dialog gone, the window
        // given to setParentWindow() has to be the parent again.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            steps.push_back(modal->parentWidget() == &window ? "over the window" : "elsewhere");
            modal->close();
        }
    });
    dialogs.showMessage(Dialogs::MessageKind::Information, QStringLiteral("later"));
    EXPECT_EQ(steps.back(), "over the window");
    window.close();
}

} // namespace
