/*
 * Builds a picture of keyboard, keypad and mouse with the bindings of an INI file's lines written
 * on the keys. A fixed list of key caps, measured in key units, is made once and shared by all
 * callers. The lines are first gathered into one record per key name, matched regardless of case;
 * then each cap looks up its names in order and takes the first that has a value. Records that no
 * cap took end up in a separate list, so gathering must be complete before the caps are walked.
 * Texts for labels and binding lists pass through the password hiding first.
 */
#include "config/KeyboardPicture.h"

#include "config/HiddenPasswords.h"
#include "config/IniParser.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/unitGlobals.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The keys' places, in key units. The function row is half a unit above the
// number row; the navigation block and the keypad stand a quarter unit apart
// from the main block, the mouse three quarters from the keypad.
constexpr double kRow0 = 0;      // Esc and the function keys
constexpr double kRow1 = 1.5;    // the number row
// The main block ends at 15, so a quarter unit is left before this column. Three keys here end at
// 18.25 and four keypad columns at 22.5, from which kPad and kMouse follow; widening a block means
// moving those after it.
constexpr double kNav = 15.25;   // Insert, Home, ... and the arrows
constexpr double kPad = 18.5;    // the numeric keypad
constexpr double kMouse = 23.25; // the mouse buttons
constexpr double kMouseWidth = 4;

// Caps are kept in the order they are added, which is also the order of the keys in the finished
// picture.
class LayoutBuilder
{
public:
    // One key; names holds its own game name first, then a shared one.
    void key(std::vector<std::string> names, std::string caption, double x, double y, double width = 1,
             double height = 1)
    {
        m_caps.push_back(KeyCap{std::move(names), std::move(caption), x, y, width, height});
    }
    // A row of standard keys named by one character each, captioned the same.
    void letters(std::string_view chars, double x, double y)
    {
        // Each key takes x before it is raised by one, so the letters starting at 1.5 stand at
        // 1.5, 2.5, 3.5 and so on.
        for (char c : chars)
            key({std::string(1, c)}, std::string(1, c), x++, y);
    }
    // Moves the list out, so this must be the last call on a builder.
    std::vector<KeyCap> take() { return std::move(m_caps); }

private:
    std::vector<KeyCap> m_caps;
};

// Positions are plain numbers, not sums of the widths before them: after changing a width, shift
// the rest of its row by hand. Each main row ends at 15, for example Backspace at 13 with width 2.
std::vector<KeyCap> makeLayout()
{
    LayoutBuilder b;
    b.key({"Escape"}, "Esc", 0, kRow0);
    for (int i = 0; i < 12; ++i) {
        const std::string name = "F" + text::toString(i + 1);
        // The whole-number division adds half a unit after every fourth key: F4 stands at 5, F5 at
        // 6.5, F9 at 11 and F12 at 14, which ends level with the main block.
        b.key({name}, name, 2 + i + (i / 4) * 0.5, kRow0);
    }
    b.key({"PrintScrn"}, "PrtSc", kNav, kRow0);
    b.key({"ScrollLock"}, "ScrLk", kNav + 1, kRow0);
    b.key({"Pause"}, "Pause", kNav + 2, kRow0);

    double y = kRow1;
    b.key({"Tilde"}, "~", 0, y);
    b.letters("1234567890", 1, y);
    b.key({"Minus"}, "-", 11, y);
    b.key({"Equals"}, "=", 12, y);
    b.key({"Backspace"}, "Backspace", 13, y, 2);

    y += 1;
    b.key({"Tab"}, "Tab", 0, y, 1.5);
    b.letters("QWERTYUIOP", 1.5, y);
    b.key({"LeftBracket"}, "[", 11.5, y);
    b.key({"RightBracket"}, "]", 12.5, y);
    b.key({"Backslash"}, "\\", 13.5, y, 1.5);

    y += 1;
    b.key({"CapsLock"}, "Caps Lock", 0, y, 1.75);
    b.letters("ASDFGHJKL", 1.75, y);
    b.key({"Semicolon"}, ";", 10.75, y);
    b.key({"SingleQuote"}, "'", 11.75, y);
    b.key({"Enter"}, "Enter", 12.75, y, 2.25);

    y += 1;
    // The side's own name comes first because the lookup stops at the first bound name; a binding
    // of the shared name shows on both sides unless a side has its own.
    b.key({"LShift", "Shift"}, "Shift", 0, y, 2.25);
    b.letters("ZXCVBNM", 2.25, y);
    b.key({"Comma"}, ",", 9.25, y);
    b.key({"Period"}, ".", 10.25, y);
    b.key({"Slash"}, "/", 11.25, y);
    b.key({"RShift", "Shift"}, "Shift", 12.25, y, 2.75);

    y += 1;
    b.key({"LControl", "Ctrl"}, "Ctrl", 0, y, 1.25);
    b.key({"Unknown5B"}, "Win", 1.25, y, 1.25);
    b.key({"Alt"}, "Alt", 2.5, y, 1.25);
    b.key({"Space"}, "Space", 3.75, y, 6.25);
    b.key({"Alt"}, "Alt", 10, y, 1.25);
    b.key({"Unknown5C"}, "Win", 11.25, y, 1.25);
    b.key({"Unknown5D"}, "Menu", 12.5, y, 1.25);
    b.key({"RControl", "Ctrl"}, "Ctrl", 13.75, y, 1.25);

    b.key({"Insert"}, "Insert", kNav, kRow1);
    b.key({"Home"}, "Home", kNav + 1, kRow1);
    b.key({"PageUp"}, "PgUp", kNav + 2, kRow1);
    b.key({"Delete"}, "Delete", kNav, kRow1 + 1);
    b.key({"End"}, "End", kNav + 1, kRow1 + 1);
    b.key({"PageDown"}, "PgDn", kNav + 2, kRow1 + 1);
    b.key({"Up"}, "Up", kNav + 1, kRow1 + 3);
    b.key({"Left"}, "Left", kNav, kRow1 + 4);
    b.key({"Down"}, "Down", kNav + 1, kRow1 + 4);
    b.key({"Right"}, "Right", kNav + 2, kRow1 + 4);

    b.key({"NumLock"}, "Num Lock", kPad, kRow1);
    b.key({"GreySlash"}, "/", kPad + 1, kRow1);
    b.key({"GreyStar"}, "*", kPad + 2, kRow1);
    b.key({"GreyMinus"}, "-", kPad + 3, kRow1);
    for (int i = 1; i <= 9; ++i) {
        const std::string digit = text::toString(i);
        // Digits count upwards from the bottom: 1 gives column 0 and row offset 3, 7 gives column
        // 0 and offset 1, 9 gives column 2 and offset 1.
        b.key({"NumPad" + digit}, digit, kPad + (i - 1) % 3, kRow1 + 3 - (i - 1) / 3);
    }
    b.key({"GreyPlus"}, "+", kPad + 3, kRow1 + 1, 1, 2);
    // The game does not tell the keypad's Enter from the main one.
    b.key({"Enter"}, "Enter", kPad + 3, kRow1 + 3, 1, 2);
    b.key({"NumPad0"}, "0", kPad, kRow1 + 4, 2);
    b.key({"NumPadPeriod"}, ".", kPad + 2, kRow1 + 4);

    // A three-button mouse seen from above, the wheel between the buttons,
    // the thumb buttons below on its left side, forward above back.
    constexpr double side = 1.25;
    b.key({"LeftMouse"}, "Left button", kMouse, 0, side, 3);
    // The wheel column takes what the two side buttons leave, 4 - 2 * 1.25 = 1.5 units.
    b.key({"MouseWheelUp"}, "Wheel up", kMouse + side, 0, kMouseWidth - 2 * side, 1);
    b.key({"MiddleMouse"}, "Middle button", kMouse + side, 1, kMouseWidth - 2 * side, 1);
    b.key({"MouseWheelDown"}, "Wheel down", kMouse + side, 2, kMouseWidth - 2 * side, 1);
    b.key({"RightMouse"}, "Right button", kMouse + kMouseWidth - side, 0, side, 3);
    b.key({"MouseButton5"}, "Button 5", kMouse, 3.5, 2, 1);
    b.key({"MouseButton4"}, "Button 4", kMouse, 4.5, 2, 1);
    return b.take();
}

// Accepts ASCII letters and digits only, whatever the locale; an empty name or one with brackets,
// dots or spaces is no key.
bool isKeyName(std::string_view name)
{
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return !name.empty();
}

// One reserved name is enough, so reserving a shared name refuses the caps on both sides.
bool isRefused(const KeyCap& cap, const gamekeys::ReservedKeys& reserved)
{
    return std::any_of(cap.names.begin(), cap.names.end(),
                       [&reserved](const std::string& name) { return reserved.find(name) != nullptr; });
}

// The text after the mapping's first word, trimmed.
std::string_view afterCommandWord(std::string_view mapping)
{
    // The result is a view into the caller's text and is empty when there is only one word.
    mapping = text::trimmed(mapping);
    size_t end = 0;
    while (end < mapping.size() && !text::isBlankOrControl(mapping[end]))
        ++end;
    return text::trimmed(mapping.substr(end));
}

// A value of a kind not listed here stays off the picture.
bool isShown(std::string_view value, const CheatSheetSections& sections)
{
    switch (MappingKindOf(value)) {
    case MappingKind::Speech:
        return sections.speech;
    case MappingKind::TeamMessage:
    case MappingKind::Message:
        return sections.messages;
    case MappingKind::Summon:
        return sections.summon;
    case MappingKind::AdminLogin:
    case MappingKind::Generic:
        return sections.generic;
    }
    return false;
}

// One key name's record. An empty value means that nothing is to be shown for it, while all may
// still hold entries; shown is set once a cap displays it.
struct FoundBinding
{
    std::string name; // as written
    std::string value;
    bool shown = false;
    std::vector<std::string> all; // every non-empty value of the name, passwords hidden
};

} // namespace

// Built on the first call; the reference stays valid until the program ends.
const std::vector<KeyCap>& KeyboardLayout()
{
    static const std::vector<KeyCap> layout = makeLayout();
    return layout;
}

// A speech value is cut to what follows its first semicolon, so "x y; Hello" gives "Hello";
// messages and summons lose their first word. When nothing remains, the whole mapping is the
// label.
std::string ShortBindingLabel(std::string_view value)
{
    // This string must outlive whole and rest, which are views into it; the return makes a copy.
    const std::string shown = HideAdminLoginPasswords(value);
    const std::string_view whole = text::trimmed(shown);
    std::string_view rest = afterCommandWord(whole);
    switch (MappingKindOf(whole)) {
    case MappingKind::Speech: {
        const size_t semicolon = whole.find(';');
        rest = semicolon == std::string_view::npos ? std::string_view()
                                                   : text::trimmed(whole.substr(semicolon + 1));
        break;
    }
    case MappingKind::TeamMessage:
        if (!rest.empty())
            return "Team: " + std::string(rest);
        break;
    case MappingKind::Message:
    case MappingKind::Summon:
        break;
    case MappingKind::AdminLogin:
    case MappingKind::Generic:
        // Emptied on purpose, so that the return below falls back to the whole mapping.
        rest = {};
        break;
    }
    return std::string(rest.empty() ? whole : rest);
}

BindingKind BindingKindOf(std::string_view value)
{
    // Blank values are settled before the mapping kind is asked for, so an unbound key never
    // counts as a game binding.
    if (text::trimmed(value).empty())
        return BindingKind::None;
    switch (MappingKindOf(value)) {
    case MappingKind::Speech:
        return BindingKind::Speech;
    case MappingKind::TeamMessage:
    case MappingKind::Message:
        return BindingKind::Message;
    case MappingKind::Summon:
        return BindingKind::Summon;
    case MappingKind::AdminLogin:
        return BindingKind::AdminLogin;
    case MappingKind::Generic:
        break;
    }
    return BindingKind::Game;
}

bool IsTessavoxKind(BindingKind kind)
{
    // Works by exclusion: a kind added to the enum counts as true here unless it is named.
    return kind != BindingKind::None && kind != BindingKind::Game;
}

KeyboardPicture BuildKeyboardPicture(const StringList& lines, const CheatSheetSections& sections,
                                     const gamekeys::ReservedKeys& reserved)
{
    std::vector<FoundBinding> found;
    std::unordered_map<std::string, size_t> byName; // upper-case name -> index in found
    iniparser::BindingLineTracker tracker;
    for (const std::string& line : lines) {
        // The tracker follows sections from line to line, so it has to see each line before
        // anything is skipped.
        if (!tracker.isBinding(line))
            continue;
        const iniparser::ParsedLine parsed =
            iniparser::parseLine(line, LineSpan{0, line.size(), line.size()});
        if (!isKeyName(parsed.name))
            continue;
        // The index stored is the place the record gets when it is pushed at the end of this pass;
        // nothing may skip that push once a name is new. For a repeated name, emplace changes
        // nothing and yields the first record.
        const auto [it, first] = byName.emplace(text::upperCase(parsed.name), found.size());
        const std::string_view whole = text::trimmed(parsed.value);
        if (!first) {
            // Later lines of a name only add to all; the first line alone decides the value shown.
            if (!whole.empty())
                found[it->second].all.push_back(HideAdminLoginPasswords(whole));
            continue;
        }
        // A binding the sheet leaves out is left off the picture as if the
        // key were free, so a shared name can show in its place.
        std::string value(parsed.value);
        // Only the value is cleared; the binding still goes into all below and so counts towards a
        // conflict.
        if (!value.empty() && !isShown(value, sections))
            value.clear();
        FoundBinding binding{std::string(parsed.name), std::move(value), false, {}};
        if (!whole.empty())
            binding.all.push_back(HideAdminLoginPasswords(whole));
        found.push_back(std::move(binding));
    }
    // Gives null for an unknown name and for one with an empty value alike. The pointers stay
    // valid because found no longer grows.
    const auto boundBinding = [&](const std::string& name) -> FoundBinding* {
        const auto it = byName.find(text::upperCase(name));
        return it == byName.end() || found[it->second].value.empty() ? nullptr : &found[it->second];
    };

    KeyboardPicture picture;
    for (const KeyCap& cap : KeyboardLayout()) {
        PictureKey key;
        key.cap = cap;
        for (const std::string& name : cap.names) {
            if (FoundBinding* binding = boundBinding(name)) {
                binding->shown = true;
                key.use = KeyUse::Bound;
                key.label = ShortBindingLabel(binding->value);
                key.boundName = binding->name;
                key.kind = BindingKindOf(binding->value);
                key.bindings = binding->all;
                break;
            }
        }
        // Checks every name of the cap, not just the one displayed. Two values for Shift mark both
        // Shift keys, but one for LShift and one for Shift are no conflict.
        key.conflict = std::any_of(cap.names.begin(), cap.names.end(), [&](const std::string& name) {
            const auto it = byName.find(text::upperCase(name));
            return it != byName.end() && found[it->second].all.size() > 1;
        });
        // Comes after the lookup so that it overrides Bound; the label and bindings found are
        // kept.
        if (isRefused(cap, reserved))
            key.use = KeyUse::Refused;
        // Grows the picture to the furthest right and bottom edges: the right mouse button reaches
        // 27.25, the lowest row 6.5.
        picture.width = std::max(picture.width, cap.x + cap.width);
        picture.height = std::max(picture.height, cap.y + cap.height);
        picture.keys.push_back(std::move(key));
    }
    // What is left are names without a cap and shared names passed over on both sides, such as
    // Shift when LShift and RShift are both bound. They are listed in the order of their first
    // lines.
    for (const FoundBinding& binding : found) {
        if (!binding.shown && !binding.value.empty())
            picture.elsewhere.push_back(binding.name + " = " + ShortBindingLabel(binding.value));
    }
    return picture;
}
