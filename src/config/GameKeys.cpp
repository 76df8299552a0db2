/*
 * Translates between the numbers the game's settings give keys by and the names User.ini binds
 * them under, and works out which keys a binding cannot use. One list of names is the reference:
 * name checks run against it, and the fallback for codes without a name of their own is accepted
 * only if the list has the result. Reading the reserved keys goes from the settings file to two
 * codes, from the codes to names, and from there into a small list without duplicates. Names are
 * compared without regard to letter case throughout, since the tables do not agree on it.
 */
#include "config/GameKeys.h"

#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/Text.h"
#include "config/unitGlobals.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace gamekeys {

namespace {

// The keys of [Engine.Input] in the game's default User.ini, without the
// alias definitions (Aliases[0] to Aliases[39]) and the input class's own
// StrProperty0, which are no keys. Some names are spelt in lower case there.
const std::vector<std::string_view> kGameKeyNames{
    "LeftMouse",
    "RightMouse",
    "MiddleMouse",
    "Tab",
    "Enter",
    "Shift",
    "Ctrl",
    "Alt",
    "Pause",
    "CapsLock",
    "Escape",
    "Space",
    "PageDown",
    "End",
    "Left",
    "Up",
    "Right",
    "Down",
    "Insert",
    "Delete",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "C",
    "G",
    "L",
    "M",
    "O",
    "S",
    "T",
    "Z",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Equals",
    "Comma",
    "Minus",
    "Period",
    "Slash",
    "LeftBracket",
    "Backslash",
    "RightBracket",
    "MouseX",
    "MouseY",
    "MouseW",
    "None",
    "Cancel",
    "Backspace",
    "PageUp",
    "home",
    "Select",
    "Print",
    "Execute",
    "PrintScrn",
    "Help",
    "A",
    "B",
    "D",
    "E",
    "f",
    "H",
    "i",
    "j",
    "K",
    "P",
    "Q",
    "R",
    "U",
    "V",
    "W",
    "X",
    "NumPad0",
    "NumPad1",
    "NumPad2",
    "NumPad3",
    "NumPad4",
    "NumPad5",
    "NumPad6",
    "NumPad7",
    "NumPad8",
    "NumPad9",
    "GreyStar",
    "Separator",
    "NumPadPeriod",
    "GreySlash",
    "F13",
    "F14",
    "F15",
    "F16",
    "F17",
    "F18",
    "F19",
    "F20",
    "F21",
    "F22",
    "F23",
    "F24",
    "NumLock",
    "ScrollLock",
    "LShift",
    "RShift",
    "LControl",
    "RControl",
    "Semicolon",
    "Tilde",
    "SingleQuote",
    "Attn",
    "CrSel",
    "ExSel",
    "ErEof",
    "Play",
    "Zoom",
    "NoName",
    "PA1",
    "OemClear",
    "MouseZ",
    "MouseWheelDown",
    "MouseWheelUp",
    "Joy1",
    "Joy2",
    "Joy3",
    "Joy4",
    "Joy5",
    "Joy6",
    "Joy7",
    "Joy8",
    "Joy9",
    "Joy10",
    "Joy11",
    "Joy12",
    "Joy13",
    "Joy14",
    "Joy15",
    "Joy16",
    "JoyX",
    "JoyY",
    "JoyZ",
    "JoyR",
    "JoyU",
    "JoyV",
    "JoyPovRight",
    "JoyPovLeft",
    "JoyPovUp",
    "JoyPovDown",
    "UnknownF5",
    "UnknownF4",
    "Unknown10F",
    "Unknown10E",
    "UnknownEB",
    "UnknownEA",
    "UnknownDF",
    "UnknownDA",
    "UnknownD9",
    "UnknownD8",
    "UnknownC7",
    "UnknownC6",
    "UnknownC5",
    "UnknownC4",
    "UnknownC3",
    "UnknownC2",
    "UnknownC1",
    "UnknownB9",
    "UnknownB8",
    "UnknownB7",
    "UnknownB6",
    "UnknownB5",
    "UnknownB4",
    "UnknownB3",
    "UnknownB2",
    "UnknownB1",
    "UnknownB0",
    "UnknownAF",
    "UnknownAE",
    "UnknownAD",
    "UnknownAC",
    "UnknownAB",
    "UnknownAA",
    "UnknownA9",
    "UnknownA8",
    "UnknownA7",
    "UnknownA6",
    "UnknownA5",
    "UnknownA4",
    "Unknown9F",
    "Unknown9E",
    "Unknown9D",
    "Unknown9C",
    "Unknown9B",
    "Unknown9A",
    "Unknown99",
    "Unknown98",
    "Unknown97",
    "Unknown96",
    "Unknown95",
    "Unknown94",
    "Unknown93",
    "Unknown92",
    "Unknown8F",
    "Unknown8E",
    "Unknown8D",
    "Unknown8C",
    "Unknown8B",
    "Unknown8A",
    "Unknown89",
    "Unknown88",
    "GreyMinus",
    "GreyPlus",
    "Unknown5F",
    "Unknown5E",
    "Unknown5D",
    "Unknown5C",
    "Unknown5B",
    "Y",
    "N",
    "Unknown40",
    "Unknown3F",
    "Unknown3E",
    "Unknown3D",
    "Unknown3C",
    "Unknown3B",
    "Unknown3A",
    "Unknown1F",
    "Unknown1E",
    "Unknown1D",
    "Unknown1C",
    "Unknown1A",
    "MouseButton8",
    "MouseButton7",
    "MouseButton6",
    "MouseButton5",
    "MouseButton4",
    "Unknown0F",
    "Unknown0E",
    "Unknown0C",
    "Unknown0B",
    "Unknown0A",
    "Unknown07",
    "Unknown06",
    "Unknown05",
};

// Pairs a code with its name as a view of a string literal, so the table can be built at compile
// time and its names stay valid for the whole run.
struct CodeName
{
    int code;
    // May differ in letter case from the list above: 0x24 gives "Home" where the list has "home".
    // Compare it with equalsIgnoreCase, not with ==.
    std::string_view name;
};

// Windows virtual-key codes with a name of their own in the game. Letters,
// digits and function keys follow below by range, and the codes the game
// calls "Unknown" by their hexadecimal digits.
constexpr std::array kCodeNames{
    CodeName{0x01, "LeftMouse"},    CodeName{0x02, "RightMouse"},   CodeName{0x03, "Cancel"},
    CodeName{0x04, "MiddleMouse"},  CodeName{0x08, "Backspace"},    CodeName{0x09, "Tab"},
    CodeName{0x0D, "Enter"},        CodeName{0x10, "Shift"},        CodeName{0x11, "Ctrl"},
    CodeName{0x12, "Alt"},          CodeName{0x13, "Pause"},        CodeName{0x14, "CapsLock"},
    CodeName{0x1B, "Escape"},       CodeName{0x20, "Space"},        CodeName{0x21, "PageUp"},
    CodeName{0x22, "PageDown"},     CodeName{0x23, "End"},          CodeName{0x24, "Home"},
    CodeName{0x25, "Left"},         CodeName{0x26, "Up"},           CodeName{0x27, "Right"},
    CodeName{0x28, "Down"},         CodeName{0x29, "Select"},       CodeName{0x2A, "Print"},
    CodeName{0x2B, "Execute"},      CodeName{0x2C, "PrintScrn"},    CodeName{0x2D, "Insert"},
    CodeName{0x2E, "Delete"},       CodeName{0x2F, "Help"},         CodeName{0x6A, "GreyStar"},
    CodeName{0x6B, "GreyPlus"},     CodeName{0x6C, "Separator"},    CodeName{0x6D, "GreyMinus"},
    CodeName{0x6E, "NumPadPeriod"}, CodeName{0x6F, "GreySlash"},    CodeName{0x90, "NumLock"},
    CodeName{0x91, "ScrollLock"},   CodeName{0xA0, "LShift"},       CodeName{0xA1, "RShift"},
    CodeName{0xA2, "LControl"},     CodeName{0xA3, "RControl"},     CodeName{0xBA, "Semicolon"},
    CodeName{0xBB, "Equals"},       CodeName{0xBC, "Comma"},        CodeName{0xBD, "Minus"},
    CodeName{0xBE, "Period"},       CodeName{0xBF, "Slash"},        CodeName{0xC0, "Tilde"},
    CodeName{0xDB, "LeftBracket"},  CodeName{0xDC, "Backslash"},    CodeName{0xDD, "RightBracket"},
    CodeName{0xDE, "SingleQuote"},  CodeName{0xEC, "MouseWheelUp"}, CodeName{0xED, "MouseWheelDown"},
};

constexpr std::string_view kMenuReason = "opening the menu";
constexpr std::string_view kConsoleReason = "opening the system console dialog";
constexpr std::string_view kSpeechReason = "opening the Orders/Voice menu";

} // namespace

// Hands out the list itself, not a copy. The vector is filled during static initialisation, so
// another unit's static initialiser must not rely on it being filled already.
const std::vector<std::string_view>& GameKeyNames()
{
    return kGameKeyNames;
}

// Walks the whole list for a name that is not in it. KeyNameOfCode also uses this to decide
// whether a name it has composed exists.
bool IsGameKeyName(std::string_view name)
{
    return std::any_of(kGameKeyNames.begin(), kGameKeyNames.end(),
                       [name](std::string_view known) { return text::equalsIgnoreCase(known, name); });
}

// Tries the table, then the ranges, then a composed "Unknown" name. Any int may be passed: zero,
// negative numbers and numbers above 0xFF match no step and give an empty string.
std::string KeyNameOfCode(int code)
{
    // No code in the table lies in one of the ranges below, so the two never compete. An entry
    // added for such a code would win over its range.
    for (const CodeName& entry : kCodeNames) {
        if (entry.code == code)
            return std::string(entry.name);
    }
    // The virtual-key codes of digits and capital letters equal their ASCII values, so the code is
    // itself the character: 86 is 'V'.
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
        return std::string(1, static_cast<char>(code));
    // Ten consecutive codes: 0x60 gives "NumPad0" and 0x69 gives "NumPad9".
    if (code >= 0x60 && code <= 0x69)
        return "NumPad" + text::toString(code - 0x60);
    // The names count from 1, hence the added one: 0x70 gives "F1" and 0x87, which is 23 further
    // on, gives "F24".
    if (code >= 0x70 && code <= 0x87)
        return "F" + text::toString(code - 0x70 + 1);
    if (code > 0 && code <= 0xFF) {
        // The longest result is seven letters, two digits and the terminator, ten bytes in all,
        // because the code is at most 0xFF here.
        char unknown[16];
        std::snprintf(unknown, sizeof unknown, "Unknown%02X", static_cast<unsigned>(code));
        // Not every composed name exists. 0x05 gives "Unknown05", which is listed; 0xE5 gives
        // "UnknownE5", which is not, and so ends as an empty string.
        if (IsGameKeyName(unknown))
            return unknown;
    }
    return {};
}

// The result is for display only. "Esc" and "~" are not key names, so IsGameKeyName and
// ReservedKeys::find do not recognise them. Other names come back as they were passed, unchecked.
std::string KeyLabel(std::string_view name)
{
    if (text::equalsIgnoreCase(name, "Escape"))
        return "Esc";
    if (text::equalsIgnoreCase(name, "Tilde"))
        return "~";
    return std::string(name);
}

ReservedKeys::ReservedKeys() : ReservedKeys(kDefaultConsoleKeyCode, kDefaultSpeechKeyCode) {}

// Both codes are stored as given, even when they reserve nothing, and the defaulted comparison
// includes them: two objects with equal key lists still differ if their codes do.
ReservedKeys::ReservedKeys(int consoleKeyCode, int speechKeyCode)
    : m_consoleKeyCode(consoleKeyCode), m_speechKeyCode(speechKeyCode)
{
    // Goes in first and does not depend on either code, so the duplicate check below already sees
    // it.
    m_keys.push_back({"Escape", std::string(kMenuReason)});
    const auto reserve = [this](int code, std::string_view reason) {
        const std::string name = KeyNameOfCode(code);
        // The first reason given for a key stays. With 27 as the console code the name is
        // "Escape", which is already listed, so that entry keeps the menu reason and no second one
        // is added.
        if (!name.empty() && find(name) == nullptr)
            m_keys.push_back({name, std::string(reason)});
    };
    reserve(consoleKeyCode, kConsoleReason);
    reserve(speechKeyCode, kSpeechReason);
}

// The pointer leads into m_keys. It is valid only while this object lives and is not assigned to,
// so do not keep one taken from a temporary.
const ReservedKey* ReservedKeys::find(std::string_view name) const
{
    const auto found = std::find_if(m_keys.begin(), m_keys.end(), [name](const ReservedKey& key) {
        return text::equalsIgnoreCase(key.name, name);
    });
    return found == m_keys.end() ? nullptr : &*found;
}

ReservedKeys ReadReservedKeys(const std::string& userIniPath)
{
    const std::string folder = ExtractFileDir(userIniPath);
    const std::optional<std::string> name = fileio::findFileIgnoringCase(folder, "UnrealTournament.ini");
    if (!name)
        return {};
    // Uses the spelling found on disk, since on a case-sensitive file system the usual spelling
    // may name no file.
    const IniFile settings(folder + kPathSeparator + *name);
    const auto code = [&settings](const char* section, const char* key, int defaultCode) {
        // Wider than int so that the range check sees the number as written. Narrowed first,
        // 4294967488 would commonly become 192 and pass for the Tilde key.
        long long value = 0;
        if (!text::parseDecimal(settings.ReadString(section, key, ""), value))
            return defaultCode;
        // The game keeps the code in a byte; anything beyond names no key.
        return value >= 0 && value <= 0xFF ? static_cast<int>(value) : -1;
    };
    // Each setting falls back by itself. With ConsoleKey=112 and no SpeechKey the codes are 112
    // and 86, which reserve Escape, F1 and V.
    return {code("UWindow.WindowConsole", "ConsoleKey", kDefaultConsoleKeyCode),
            code("UTMenu.UTConsole", "SpeechKey", kDefaultSpeechKeyCode)};
}

} // namespace gamekeys
