#include "ui/KeyNames.h"

#include <array>
#include <string_view>

namespace {

struct NamedKey
{
    int key;
    const char* name;
};

// Keys named by their key code wherever they are.
constexpr std::array kNamedKeys{
    NamedKey{Qt::Key_Backspace, "Backspace"},
    NamedKey{Qt::Key_Tab, "Tab"},
    NamedKey{Qt::Key_Backtab, "Tab"},
    NamedKey{Qt::Key_Return, "Enter"},
    NamedKey{Qt::Key_Enter, "Enter"},
    NamedKey{Qt::Key_Shift, "Shift"},
    NamedKey{Qt::Key_Control, "Ctrl"},
    NamedKey{Qt::Key_Alt, "Alt"},
    // The right Alt key of many layouts; the game knows it as Alt.
    NamedKey{Qt::Key_AltGr, "Alt"},
    NamedKey{Qt::Key_Pause, "Pause"},
    NamedKey{Qt::Key_CapsLock, "CapsLock"},
    NamedKey{Qt::Key_Space, "Space"},
    NamedKey{Qt::Key_PageUp, "PageUp"},
    NamedKey{Qt::Key_PageDown, "PageDown"},
    NamedKey{Qt::Key_End, "End"},
    NamedKey{Qt::Key_Home, "Home"},
    NamedKey{Qt::Key_Left, "Left"},
    NamedKey{Qt::Key_Up, "Up"},
    NamedKey{Qt::Key_Right, "Right"},
    NamedKey{Qt::Key_Down, "Down"},
    // The Print Screen key; Qt calls the rare Windows Print key (VK_PRINT) Printer.
    NamedKey{Qt::Key_Print, "PrintScrn"},
    NamedKey{Qt::Key_Printer, "PrintScrn"},
    NamedKey{Qt::Key_Insert, "Insert"},
    NamedKey{Qt::Key_Delete, "Delete"},
    NamedKey{Qt::Key_NumLock, "NumLock"},
    NamedKey{Qt::Key_ScrollLock, "ScrollLock"},
};

// Keypad keys. With Num Lock off the keypad digits send the navigation keys
// printed under them; they stay keypad keys for the game all the same.
constexpr std::array kKeypadKeys{
    NamedKey{Qt::Key_0, "NumPad0"},
    NamedKey{Qt::Key_Insert, "NumPad0"},
    NamedKey{Qt::Key_1, "NumPad1"},
    NamedKey{Qt::Key_End, "NumPad1"},
    NamedKey{Qt::Key_2, "NumPad2"},
    NamedKey{Qt::Key_Down, "NumPad2"},
    NamedKey{Qt::Key_3, "NumPad3"},
    NamedKey{Qt::Key_PageDown, "NumPad3"},
    NamedKey{Qt::Key_4, "NumPad4"},
    NamedKey{Qt::Key_Left, "NumPad4"},
    NamedKey{Qt::Key_5, "NumPad5"},
    NamedKey{Qt::Key_Clear, "NumPad5"},
    NamedKey{Qt::Key_6, "NumPad6"},
    NamedKey{Qt::Key_Right, "NumPad6"},
    NamedKey{Qt::Key_7, "NumPad7"},
    NamedKey{Qt::Key_Home, "NumPad7"},
    NamedKey{Qt::Key_8, "NumPad8"},
    NamedKey{Qt::Key_Up, "NumPad8"},
    NamedKey{Qt::Key_9, "NumPad9"},
    NamedKey{Qt::Key_PageUp, "NumPad9"},
    NamedKey{Qt::Key_Asterisk, "GreyStar"},
    NamedKey{Qt::Key_Plus, "GreyPlus"},
    NamedKey{Qt::Key_Minus, "GreyMinus"},
    NamedKey{Qt::Key_Slash, "GreySlash"},
    // Layouts with a decimal comma put a comma on the keypad's point key.
    NamedKey{Qt::Key_Period, "NumPadPeriod"},
    NamedKey{Qt::Key_Comma, "NumPadPeriod"},
    NamedKey{Qt::Key_Delete, "NumPadPeriod"},
};

struct NamedCharacter
{
    char character;
    const char* name;
};

constexpr std::array kPunctuation{
    NamedCharacter{'.', "Period"},       NamedCharacter{'/', "Slash"},
    NamedCharacter{'\\', "Backslash"},   NamedCharacter{'[', "LeftBracket"},
    NamedCharacter{']', "RightBracket"}, NamedCharacter{'-', "Minus"},
    NamedCharacter{',', "Comma"},        NamedCharacter{'=', "Equals"},
    NamedCharacter{';', "Semicolon"},    NamedCharacter{'\'', "SingleQuote"},
};

template <std::size_t N> QString lookUp(const std::array<NamedKey, N>& table, int key)
{
    for (const NamedKey& entry : table) {
        if (entry.key == key)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

KeyVerdict named(const QString& name)
{
    return {KeyVerdict::Kind::Name, name, {}};
}

// XKB key codes of the key left of 1 and of the digit row 1..9, 0.
constexpr quint32 kXkbConsoleKey = 49;
constexpr quint32 kXkbDigit1 = 10;
constexpr quint32 kXkbDigit0 = 19;
// Windows: the console key's US virtual key and its scan code anywhere.
constexpr quint32 kVkOem3 = 0xC0;
constexpr quint32 kScanConsoleKey = 0x29;
constexpr quint32 kVkDigit0 = 0x30;
constexpr quint32 kVkDigit9 = 0x39;

// The game's Tilde key is the key left of 1, whatever a layout types on it
// (a French layout types "²", a German one "^"), and on Windows also the key
// whose virtual key is VK_OEM_3. The key is told by its place, never by its
// character: a Spanish layout types a dead grave on a letter-row key the game
// fires like any other. Only events without native codes (sent by another
// program) fall back to the US Tilde key's key codes.
bool isTildeKey(const KeyStroke& stroke, NativeKeyCodes codes)
{
    switch (codes) {
    case NativeKeyCodes::Xkb:
        if (stroke.nativeScanCode != 0)
            return stroke.nativeScanCode == kXkbConsoleKey;
        break;
    case NativeKeyCodes::Windows:
        if (stroke.nativeScanCode != 0 || stroke.nativeVirtualKey != 0)
            return stroke.nativeVirtualKey == kVkOem3 || stroke.nativeScanCode == kScanConsoleKey;
        break;
    case NativeKeyCodes::None:
        break;
    }
    return stroke.key == Qt::Key_QuoteLeft || stroke.key == Qt::Key_AsciiTilde;
}

// The digit of a key of the main keyboard's digit row, by its place where
// the platform tells it (layouts that type symbols there unshifted), else
// by its key code; -1 for other keys.
int mainKeyboardDigit(const KeyStroke& stroke, NativeKeyCodes codes)
{
    if (codes == NativeKeyCodes::Xkb && stroke.nativeScanCode >= kXkbDigit1 &&
        stroke.nativeScanCode <= kXkbDigit0)
        return static_cast<int>((stroke.nativeScanCode - kXkbDigit1 + 1) % 10);
    if (codes == NativeKeyCodes::Windows && stroke.nativeVirtualKey >= kVkDigit0 &&
        stroke.nativeVirtualKey <= kVkDigit9)
        return static_cast<int>(stroke.nativeVirtualKey - kVkDigit0);
    if (stroke.key >= Qt::Key_0 && stroke.key <= Qt::Key_9)
        return stroke.key - Qt::Key_0;
    return -1;
}

// The US letters by XKB key code, row by row.
struct LetterRow
{
    quint32 firstCode;
    const char* letters;
};

constexpr std::array kXkbLetterRows{
    LetterRow{24, "QWERTYUIOP"},
    LetterRow{38, "ASDFGHJKL"},
    LetterRow{52, "ZXCVBNM"},
};

char usLetterAt(quint32 xkbCode)
{
    for (const LetterRow& row : kXkbLetterRows) {
        const std::string_view letters(row.letters);
        if (xkbCode >= row.firstCode && xkbCode < row.firstCode + letters.size())
            return letters[xkbCode - row.firstCode];
    }
    return 0;
}

// The letter A to Z of a letter key, whatever Shift and Caps Lock, or 0.
// Latin layouts name a key by the letter it types, as Windows does by its
// virtual key; layouts of other scripts (Cyrillic, Greek) name it by its
// place on a US keyboard, as Windows gives them the US virtual keys.
char letterOf(const KeyStroke& stroke, NativeKeyCodes codes)
{
    if (stroke.key >= Qt::Key_A && stroke.key <= Qt::Key_Z)
        return static_cast<char>('A' + (stroke.key - Qt::Key_A));
    if (codes == NativeKeyCodes::Windows && stroke.nativeVirtualKey >= 'A' && stroke.nativeVirtualKey <= 'Z')
        return static_cast<char>(stroke.nativeVirtualKey);
    if (codes == NativeKeyCodes::Xkb && stroke.text.size() == 1 && stroke.text.front().unicode() > 0xFF &&
        stroke.text.front().isLetter())
        return usLetterAt(stroke.nativeScanCode);
    return 0;
}

// A key without a name of its own is named by the character it types: one
// of the named punctuation marks, else the character itself with a to z
// upper-cased. Control characters name nothing, and neither does what the
// game's single-byte configuration file cannot hold.
QString characterName(const QString& text)
{
    if (text.size() != 1)
        return {};
    const char16_t character = text.front().unicode();
    if (character < 0x20 || (character >= 0x7F && character < 0xA0) || character > 0xFF)
        return {}; // Esc, the other control characters and non-Latin-1 text
    for (const NamedCharacter& entry : kPunctuation) {
        if (character == static_cast<char16_t>(entry.character))
            return QString::fromLatin1(entry.name);
    }
    if (character >= u'a' && character <= u'z')
        return QString(QChar(character - u'a' + u'A'));
    return text;
}

// The game's name of a key press, or empty: the key's own name where it has
// one, else the character it types. Whether the game has a key of that name
// is for the caller to check.
QString strokeName(const KeyStroke& stroke, NativeKeyCodes codes)
{
    if (stroke.key == Qt::Key_Escape)
        return QStringLiteral("Escape");
    if (isTildeKey(stroke, codes))
        return QStringLiteral("Tilde");
    if (stroke.modifiers.testFlag(Qt::KeypadModifier)) {
        if (const QString name = lookUp(kKeypadKeys, stroke.key); !name.isEmpty())
            return name;
    }
    if (const QString name = lookUp(kNamedKeys, stroke.key); !name.isEmpty())
        return name;
    if (stroke.key >= Qt::Key_F1 && stroke.key <= Qt::Key_F12)
        return QStringLiteral("F%1").arg(stroke.key - Qt::Key_F1 + 1);
    if (const char letter = letterOf(stroke, codes); letter != 0)
        return QString(QChar::fromLatin1(letter));
    if (const int digit = mainKeyboardDigit(stroke, codes); digit >= 0)
        return QString::number(digit);
    return characterName(stroke.text);
}

} // namespace

KeyVerdict keyVerdict(const KeyStroke& stroke, const gamekeys::ReservedKeys& reserved, NativeKeyCodes codes)
{
    return nameVerdict(strokeName(stroke, codes), reserved);
}

KeyVerdict nameVerdict(const QString& name, const gamekeys::ReservedKeys& reserved)
{
    if (name.isEmpty())
        return {};
    const std::string bytes = name.toLatin1().toStdString();
    if (const gamekeys::ReservedKey* key = reserved.find(bytes))
        return {KeyVerdict::Kind::Refused, QString::fromLatin1(gamekeys::KeyLabel(key->name)),
                QString::fromLatin1(key->reason)};
    if (!gamekeys::IsGameKeyName(bytes))
        return {KeyVerdict::Kind::Unknown, name, {}};
    return named(name);
}

QStringList refusedKeyLabels(const gamekeys::ReservedKeys& reserved)
{
    QStringList labels;
    for (const gamekeys::ReservedKey& key : reserved.keys())
        labels.append(QString::fromLatin1(gamekeys::KeyLabel(key.name)));
    return labels;
}

QString refusalMessage(const KeyVerdict& refused)
{
    if (refused.kind == KeyVerdict::Kind::Unknown)
        return QStringLiteral("Unreal Tournament has no key named \"") + refused.name +
               QStringLiteral("\", so a binding to it would never work.") + QStringLiteral("\n\r\n\r") +
               QStringLiteral("Please press another key: the letters, the digits, the function keys and the "
                              "keypad work on every keyboard layout.");
    return QStringLiteral("The ") + refused.name + QStringLiteral(" key is not allowed.") +
           QStringLiteral("\n\r\n\r") + QStringLiteral("Unreal Tournament uses it for ") + refused.reason;
}

QString mouseButtonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("LeftMouse");
    case Qt::RightButton:
        return QStringLiteral("RightMouse");
    case Qt::MiddleButton:
        return QStringLiteral("MiddleMouse");
    default:
        return {};
    }
}

QString wheelName(QPoint angleDelta, QPoint pixelDelta, bool inverted)
{
    // Touchpads may send only pixels. A "natural scrolling" setting inverts
    // the deltas; the player still turned the wheel the way it went.
    int turn = angleDelta.y() != 0 ? angleDelta.y() : pixelDelta.y();
    if (inverted)
        turn = -turn;
    if (turn < 0)
        return QStringLiteral("MouseWheelDown");
    if (turn > 0)
        return QStringLiteral("MouseWheelUp");
    return {};
}
