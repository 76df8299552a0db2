#pragma once

#include "config/GameKeys.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>
#include <QtGlobal>

// What the native codes beneath Qt's key codes mean: XKB key codes (X11 and
// Wayland: the Linux evdev code + 8) or Windows virtual keys and scan codes.
// They tell a key's place on the keyboard whatever the layout types on it.
enum class NativeKeyCodes
{
    None,
    Xkb,
    Windows
};

#if defined(Q_OS_WIN)
inline constexpr NativeKeyCodes kNativeKeyCodes = NativeKeyCodes::Windows;
#elif defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
inline constexpr NativeKeyCodes kNativeKeyCodes = NativeKeyCodes::Xkb;
#else
inline constexpr NativeKeyCodes kNativeKeyCodes = NativeKeyCodes::None;
#endif

// One key press as Qt reports it.
struct KeyStroke
{
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    quint32 nativeScanCode = 0;
    quint32 nativeVirtualKey = 0;
};

// What a key press gives the key capture dialog.
struct KeyVerdict
{
    enum class Kind
    {
        Nothing, // no name: the dialog keeps waiting without a word
        Name,    // name is the game's key name
        Refused, // the game keeps the key for itself: name is its label, reason says what for
        Unknown  // the game has no key of this name (a key of another layout): name is the name
    };

    Kind kind = Kind::Nothing;
    QString name;
    QString reason;
};

// The game's name of a key press. Keys are named as the game names them on
// Windows, by the key rather than by the character it types: letters by their
// key code whatever Shift and Caps Lock, the main keyboard's digit row by its
// place (an AZERTY layout types "&" on the 1 key, which the game still calls
// "1"), the key left of 1 by its place ("Tilde"), keypad keys by the keypad
// name whether Num Lock is on or off. Only keys without a name of their own
// fall back to the character they type. A key that the game keeps for itself
// is refused, and so is a name the game has no key of.
KeyVerdict keyVerdict(const KeyStroke& stroke, const gamekeys::ReservedKeys& reserved = {},
                      NativeKeyCodes codes = kNativeKeyCodes);

// The same checks for a name got another way (a mouse button, a wheel
// turn); an empty name gives nothing.
KeyVerdict nameVerdict(const QString& name, const gamekeys::ReservedKeys& reserved);

// The labels of every key that keyVerdict refuses as reserved, as its
// refusals name them: "Esc", then the console and speech menu keys.
QStringList refusedKeyLabels(const gamekeys::ReservedKeys& reserved = {});

// The information text that says why a refused or unknown key cannot be bound.
QString refusalMessage(const KeyVerdict& refused);

// The game's names of mouse buttons and wheel turns; empty for a button it
// has no name for and for a turn that is not up or down.
QString mouseButtonName(Qt::MouseButton button);
QString wheelName(QPoint angleDelta, QPoint pixelDelta, bool inverted);
