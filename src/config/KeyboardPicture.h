#pragma once

#include "config/CheatSheet.h"
#include "config/GameKeys.h"

#include <string>
#include <string_view>
#include <vector>

class StringList;

// The drawing of a keyboard and mouse that ends the cheat sheet: every key
// with what it is bound to, so that a player sees the layout at a glance.

enum class KeyUse
{
    Free,
    Bound,
    Refused // the game keeps the key for itself (Esc, its console and speech menu keys): never bound here
};

// One key of the drawing, in key units (1.0 = one standard letter key).
struct KeyCap
{
    std::vector<std::string>
        names; // the game's key names this cap stands for, first is its own ("LShift", then "Shift")
    std::string caption; // what is printed on the key ("Shift", "F1", "Wheel up", ...)
    double x = 0, y = 0, width = 0, height = 0;
};

// Whose command a bound key carries: the game's own (movement, weapons, any
// other command) or one of the kinds Tessavox binds from its pages.
enum class BindingKind
{
    None, // free, or a kind the picture leaves out
    Game,
    Speech,
    Message, // Say and TeamSay
    Summon,
    AdminLogin
};

struct PictureKey
{
    KeyCap cap;
    KeyUse use = KeyUse::Free;
    std::string label;     // short form of the binding, empty when free
    std::string boundName; // the name whose binding the label shows, as written in the file; empty when free
    BindingKind kind = BindingKind::None;
    // Every value boundName has in [Engine.Input], trimmed and without
    // passwords, in file order: the first is the one the game uses.
    std::vector<std::string> bindings;
    // Some name of the cap is bound on more than one line: which of them
    // the game takes is easily not what the player meant.
    bool conflict = false;
};

struct KeyboardPicture
{
    std::vector<PictureKey> keys; // keyboard then mouse, in drawing order
    double width = 0, height = 0; // extent of the keys in key units
    // Bound keys whose binding no key of the drawing shows, as "Key = label",
    // in file order: joystick, F13 to F24, Unknown.., and a shared name
    // ("Shift") when both caps that carry it have a binding of their own.
    std::vector<std::string> elsewhere;
};

// The key caps of the drawing without bindings: a US (ANSI) 104-key keyboard
// (function row, main block, navigation block, arrows, numeric keypad) and a
// mouse to its right. The Windows and menu keys carry the names the game
// gives their key codes (Unknown5B, Unknown5C, Unknown5D).
const std::vector<KeyCap>& KeyboardLayout();

// The picture for the [Engine.Input] key lines among lines. Other sections,
// ";" comments and lines with an empty value hold no binding, and neither do
// the alias definitions ("Aliases[0]=..."): a key name is made of letters and
// digits only. Names are compared without regard to letter case; the first
// line for a name is the one that counts. A cap with several names takes the
// binding of the first of them that is bound. Labels and the elsewhere lines
// never show an adminlogin password.
// Only the kinds of binding whose cheat sheet section is on are shown (by the
// binding's first word): speech; Say and TeamSay for messages; summon; and
// for the generic section adminlogin and every other command. A binding of
// a kind that is off counts as no binding at all.
// A key that the game keeps for itself (any of a cap's names) is drawn as
// refused, whatever it is bound to. A name with a value on more than one
// key line marks its cap as a conflict, whichever kinds are shown.
KeyboardPicture BuildKeyboardPicture(const StringList& lines, const CheatSheetSections& sections = {},
                                     const gamekeys::ReservedKeys& reserved = {});

// The short form of a binding's value as shown on a key, after every
// adminlogin password is taken out:
// - a speech binding ("Speech 2 0 0   ;Nice catch"): the phrase text after the first ";";
// - "Say <message>": the message;
// - "TeamSay <message>": "Team: " and the message;
// - "Summon <target>": the target ("Botpack.Redeemer");
// - anything else, or one of the above without its text: the value, trimmed.
std::string ShortBindingLabel(std::string_view value);

// The kind of a binding's value; None for an empty value.
BindingKind BindingKindOf(std::string_view value);
// Whether the kind is one that Tessavox's own pages bind and clear.
bool IsTessavoxKind(BindingKind kind);
