#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's vocabulary of keys: the names it gives keys, mouse buttons and
// wheel turns in [Engine.Input], and the keys it keeps for itself outside
// User.ini (the menu key, the console key and the speech menu key).
namespace gamekeys {

// Every key name the game knows, as its default User.ini spells them, in
// that file's order.
const std::vector<std::string_view>& GameKeyNames();

// True when the game has a key of this name, letter case aside. A binding to
// any other name is kept in User.ini but never fires.
bool IsGameKeyName(std::string_view name);

// The game's name of a key by its Windows virtual-key code, the numbers the
// game's own settings give keys by; empty for a code the game has no name for.
std::string KeyNameOfCode(int code);

// The label a key has in a message or a list of keys: "Esc" for Escape,
// "~" for Tilde, the name itself for any other key.
std::string KeyLabel(std::string_view name);

// A key the game keeps for itself: a binding to it in User.ini would never
// be heard of, because the game acts on the key first.
struct ReservedKey
{
    std::string name;   // the game's key name ("Tilde")
    std::string reason; // what the game uses it for ("opening the system console dialog")

    bool operator==(const ReservedKey& other) const = default;
};

// The keys the player's game keeps for itself, the menu key (Esc) first,
// then the console key and the speech menu key. A code the game has no name
// for reserves nothing, and a key reserved twice is listed once.
class ReservedKeys
{
public:
    // The game's defaults: Esc, Tilde and V.
    ReservedKeys();
    ReservedKeys(int consoleKeyCode, int speechKeyCode);

    const std::vector<ReservedKey>& keys() const { return m_keys; }
    // The reserved key of this name, letter case aside, or nothing.
    const ReservedKey* find(std::string_view name) const;

    int consoleKeyCode() const { return m_consoleKeyCode; }
    int speechKeyCode() const { return m_speechKeyCode; }

    bool operator==(const ReservedKeys& other) const = default;

private:
    int m_consoleKeyCode;
    int m_speechKeyCode;
    std::vector<ReservedKey> m_keys;
};

inline constexpr int kDefaultConsoleKeyCode = 192; // Tilde
inline constexpr int kDefaultSpeechKeyCode = 86;   // V

// The reserved keys of the game whose User.ini is userIniPath, from the
// UnrealTournament.ini beside it (found whatever its letter case):
// [UWindow.WindowConsole] ConsoleKey and [UTMenu.UTConsole] SpeechKey. A
// missing file or key, or a value that is no decimal number, gives the
// default; a number that is no key code reserves nothing.
ReservedKeys ReadReservedKeys(const std::string& userIniPath);

} // namespace gamekeys
