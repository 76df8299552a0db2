/*
 * Checks how bindings from the game's input section are turned into a drawing of the keyboard and
 * mouse. Label and layout tests cover the two building blocks; the others feed lines to
 * BuildKeyboardPicture and look keys up by the first name on their cap. A cap can carry a second,
 * shared name, such as Shift on LShift, and much of the checking is about which of the two
 * supplies the binding. Bindings for keys that are not drawn are expected in the elsewhere list,
 * and passwords must not appear in either place.
 */
#include "config/KeyboardPicture.h"

#include "Lines.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// The keys whose own name is name, left to right.
std::vector<PictureKey> keysNamed(const KeyboardPicture& picture, const std::string& name)
{
    std::vector<PictureKey> keys;
    // Looks at the front name alone, so asking for "Shift" does not find the LShift cap, which
    // carries it second.
    for (const PictureKey& key : picture.keys) {
        if (key.cap.names.front() == name)
            keys.push_back(key);
    }
    return keys;
}

// For names that stand first on exactly one cap. "Alt" and "Enter" are on two caps, so a test that
// needs those has to call keysNamed.
PictureKey keyNamed(const KeyboardPicture& picture, const std::string& name)
{
    const std::vector<PictureKey> keys = keysNamed(picture, name);
    EXPECT_EQ(keys.size(), 1u) << name;
    // EXPECT_EQ lets the test go on after a failure, so an empty list gets a default key here
    // instead of a front() on nothing.
    return keys.empty() ? PictureKey{} : keys.front();
}

} // namespace

// The text after the first semicolon is the caption and wins over the command; an empty caption
// leaves the value as it is. Without a caption, a leading Say or summon is dropped and TeamSay
// becomes "Team: ", but only when something follows the word. Hiding the password comes first and
// cuts up to the next bar or the end, so in "Speech 2 0 0 | adminlogin s3cret ;Ready" the caption
// goes with it and the command is shown.
TEST(KeyboardPictureTest, ShortLabels)
{
    const struct
    {
        const char* value;
        const char* label;
    } cases[] = {
        {"Speech 2 0 0   ;Nice catch", "Nice catch"},
        {"Speech 1 3 0  |  taunt victory1   ;Affirmative", "Affirmative"},
        {"speech 0 2 -1    ;Defend the base; now", "Defend the base; now"},
        {"Speech 2 0 0", "Speech 2 0 0"},
        {"Speech 2 0 0   ;", "Speech 2 0 0   ;"},
        {"Say hello", "hello"},
        {"SAY   Nice shot!  ", "Nice shot!"},
        {"Say", "Say"},
        {"TeamSay Defend the flag", "Team: Defend the flag"},
        {"teamsay  Incoming  ", "Team: Incoming"},
        {"TeamSay", "TeamSay"},
        {"summon Botpack.Redeemer", "Botpack.Redeemer"},
        {"Summon", "Summon"},
        {"MoveForward", "MoveForward"},
        {"  Fire  ", "Fire"},
        {"Jump | Use", "Jump | Use"},
        {"SwitchWeapon 10", "SwitchWeapon 10"},
        // The word alone decides: a message that names another command stays a message.
        {"Say summon Botpack.Redeemer", "summon Botpack.Redeemer"},
        {"Sayonara", "Sayonara"},
        // Passwords go before anything else is looked at.
        {"adminlogin s3cret", "adminlogin"},
        {"AdminLogin s3cret | Say hi", "AdminLogin | Say hi"},
        {"Say hi | adminlogin s3cret", "hi | adminlogin"},
        {"Speech 2 0 0 | adminlogin s3cret ;Ready", "Speech 2 0 0 | adminlogin"},
        // Only a command takes a password: in a message or a caption the word is text.
        {"Speech 2 0 0 ;adminlogin for beginners", "adminlogin for beginners"},
        {"Say type adminlogin then your pw", "type adminlogin then your pw"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortBindingLabel(c.value), c.label) << c.value;
}

TEST(KeyboardPictureTest, LayoutHasEveryGameKeyOnceWithoutOverlaps)
{
    // Shared names stand here beside the sided ones, since a binding may use either: "Shift" as
    // well as "LShift" and "RShift".
    std::vector<std::string> names = {
        "Escape",       "PrintScrn",   "ScrollLock",  "Pause",        "Tilde",        "Minus",
        "Equals",       "Backspace",   "Tab",         "LeftBracket",  "RightBracket", "Backslash",
        "CapsLock",     "Semicolon",   "SingleQuote", "Enter",        "LShift",       "RShift",
        "Shift",        "LControl",    "RControl",    "Ctrl",         "Alt",          "Space",
        "Insert",       "Home",        "PageUp",      "Delete",       "End",          "PageDown",
        "Up",           "Down",        "Left",        "Right",        "NumLock",      "GreySlash",
        "GreyStar",     "GreyMinus",   "GreyPlus",    "NumPadPeriod", "Comma",        "Period",
        "Slash",        "LeftMouse",   "RightMouse",  "MiddleMouse",  "MouseWheelUp", "MouseWheelDown",
        "MouseButton4", "MouseButton5"};
    for (int i = 1; i <= 12; ++i)
        names.push_back("F" + std::to_string(i));
    for (int i = 0; i <= 9; ++i) {
        names.push_back(std::to_string(i));
        names.push_back("NumPad" + std::to_string(i));
    }
    for (char c = 'A'; c <= 'Z'; ++c)
        names.push_back(std::string(1, c));

    const std::vector<KeyCap>& layout = KeyboardLayout();
    for (const std::string& name : names) {
        int caps = 0;
        // The comparison adds 0 or 1 for each cap, so a name repeated within one cap still counts
        // as one.
        for (const KeyCap& cap : layout)
            caps += std::count(cap.names.begin(), cap.names.end(), name) > 0;
        // Both sides' Shift, Ctrl and Alt carry the shared name; Enter is on the keypad too.
        const int expected = name == "Shift" || name == "Ctrl" || name == "Alt" || name == "Enter" ? 2 : 1;
        EXPECT_EQ(caps, expected) << name;
    }
    // The name checks above cannot notice a surplus cap whose names are not in the list; the total
    // does.
    EXPECT_EQ(layout.size(), 104u + 7u); // the keyboard and the mouse's buttons and wheel turns
    for (size_t i = 0; i < layout.size(); ++i) {
        const KeyCap& a = layout[i];
        // Starting at i + 1 tests each pair once and keeps a cap from being compared with itself.
        for (size_t j = i + 1; j < layout.size(); ++j) {
            const KeyCap& b = layout[j];
            // Two caps are apart if one ends at or before the start of the other on either axis.
            // Touching edges pass: a cap at x 0 with width 1 and its neighbour at x 1 do not
            // overlap.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.caption << " overlaps " << b.caption;
        }
    }
}

TEST(KeyboardPictureTest, BindingsOfTheInputSectionOnly)
{
    // Decoys surround the real bindings: lines of other sections, commented lines, empty values,
    // an alias and a second line for T in lower case. The passwords contain "pw" or "s3cret" so
    // that the loop at the end can search the labels for them.
    const StringList lines = linesOf({
        "[Engine.PlayerPawn]",
        "Q=Say not a binding",
        "[Engine.Input]",
        "Aliases[0]=(Command=\"adminlogin aliaspw\",Alias=\"Login\")",
        "; W=Say commented out",
        "   ;E=Say commented out too",
        "home=Say lower-case name",
        "f=Feigndeath",
        "G=",
        "R=Speech 2 0 0   ;Nice catch",
        "T=Speech 2 0 0   ;First line for the key",
        "Joy1=Fire",
        "LShift=",
        "Shift=Walking",
        "LControl=Duck",
        "Ctrl=Jump",
        "RControl=AltFire",
        "Escape=ShowMenu",
        "V=TeamSay hi | adminlogin votepw",
        "F5=adminlogin s3cret",
        "F13=adminlogin f13pw",
        "MouseButton8=summon Botpack.Redeemer",
        "UnknownF5=",
        "t=Say later line for the same key",
        "[Engine.GameInfo]",
        "Y=Say not a binding either",
    });
    const KeyboardPicture picture = BuildKeyboardPicture(lines);

    const PictureKey home = keyNamed(picture, "Home");
    EXPECT_EQ(home.use, KeyUse::Bound);
    EXPECT_EQ(home.label, "lower-case name");
    // boundName keeps the spelling of the file, while the cap keeps its own "Home".
    EXPECT_EQ(home.boundName, "home");
    EXPECT_EQ(keyNamed(picture, "F").label, "Feigndeath");
    EXPECT_EQ(keyNamed(picture, "R").label, "Nice catch");
    // T and t are the same key, and the label comes from the earlier line.
    EXPECT_EQ(keyNamed(picture, "T").label, "First line for the key");
    // Q and Y are bound only outside the section, W and E only in comments, and G to nothing.
    // Tilde has no binding either, but it is the default console key and so is refused instead of
    // free.
    for (const char* free : {"Q", "W", "E", "G", "Y", "Tilde"}) {
        EXPECT_EQ(keyNamed(picture, free).use, free == std::string("Tilde") ? KeyUse::Refused : KeyUse::Free)
            << free;
        EXPECT_EQ(keyNamed(picture, free).label, "") << free;
    }

    // Two-name caps: the own name first, the shared one when the own is free.
    const PictureKey leftShift = keyNamed(picture, "LShift");
    EXPECT_EQ(leftShift.label, "Walking");
    // "LShift=" is empty and counts as free, so the cap falls back to the shared name, and
    // boundName tells which name supplied the label.
    EXPECT_EQ(leftShift.boundName, "Shift");
    EXPECT_EQ(keyNamed(picture, "RShift").label, "Walking");
    EXPECT_EQ(keyNamed(picture, "LControl").label, "Duck");
    EXPECT_EQ(keyNamed(picture, "RControl").label, "AltFire");
    // Both caps have "Alt" as their own name. The size is asserted first because the loop below
    // would pass unnoticed on an empty list.
    ASSERT_EQ(keysNamed(picture, "Alt").size(), 2u);
    for (const PictureKey& alt : keysNamed(picture, "Alt"))
        EXPECT_EQ(alt.use, KeyUse::Free);

    // Refused keys stay refused, with what they are bound to.
    const PictureKey escape = keyNamed(picture, "Escape");
    EXPECT_EQ(escape.use, KeyUse::Refused);
    EXPECT_EQ(escape.label, "ShowMenu");
    EXPECT_EQ(keyNamed(picture, "V").use, KeyUse::Refused);
    // Refused keys go through the same label rules: TeamSay is shortened and the password is gone.
    EXPECT_EQ(keyNamed(picture, "V").label, "Team: hi | adminlogin");
    EXPECT_EQ(keyNamed(picture, "F5").label, "adminlogin");

    // Ctrl is hidden behind both sides' own bindings, so it is listed with
    // the keys the drawing lacks.
    const std::vector<std::string> elsewhere = {"Joy1 = Fire", "Ctrl = Jump", "F13 = adminlogin",
                                                "MouseButton8 = Botpack.Redeemer"};
    // Entries keep the order of the file and use the short label. "UnknownF5=" binds nothing and
    // is left out, and Shift is missing because the Shift caps already show it.
    EXPECT_EQ(picture.elsewhere, elsewhere);

    for (const PictureKey& key : picture.keys) {
        EXPECT_EQ(key.label.find("pw"), std::string::npos) << key.label;
        EXPECT_EQ(key.label.find("s3cret"), std::string::npos) << key.label;
        EXPECT_EQ(key.label.find("not a binding"), std::string::npos) << key.label;
        EXPECT_EQ(key.label.find("later line"), std::string::npos) << key.label;
        // Elsewhere a label and KeyUse::Bound go together. Refused keys are exempt because they
        // may have a label, like Escape, or none, like Tilde.
        if (key.use != KeyUse::Refused) {
            EXPECT_EQ(key.use == KeyUse::Bound, !key.label.empty()) << key.cap.caption;
        }
    }
}

// Runs the same code on the whole sample file, which pins the drawing's size and some well-known
// bindings.
TEST(KeyboardPictureTest, TheGamesDefaultFile)
{
    StringList lines;
    lines.LoadFromFile(sampleUserIniPath());
    const KeyboardPicture picture = BuildKeyboardPicture(lines);

    // Exact comparison of fractions works here because 27.25 and 6.5 have exact binary forms.
    EXPECT_EQ(picture.width, 27.25);
    EXPECT_EQ(picture.height, 6.5);
    EXPECT_EQ(keyNamed(picture, "W").label, "MoveForward");
    EXPECT_EQ(keyNamed(picture, "W").use, KeyUse::Bound);
    EXPECT_EQ(keyNamed(picture, "LeftMouse").label, "Fire");
    EXPECT_EQ(keyNamed(picture, "MouseWheelDown").label, "NextWeapon");
    EXPECT_EQ(keyNamed(picture, "LShift").label, "Walking");
    EXPECT_EQ(keyNamed(picture, "F").label, "Feigndeath");
    EXPECT_EQ(keyNamed(picture, "Escape").use, KeyUse::Refused);
    EXPECT_EQ(keyNamed(picture, "Escape").label, "ShowMenu");
    EXPECT_EQ(keyNamed(picture, "Tilde").use, KeyUse::Refused);
    EXPECT_EQ(keyNamed(picture, "Tilde").label, "");
    EXPECT_EQ(keyNamed(picture, "Up").use, KeyUse::Free);

    // A game whose console is on F12 and speech menu on the Shift keys.
    const KeyboardPicture moved = BuildKeyboardPicture(lines, {}, gamekeys::ReservedKeys(0x7B, 0x10));
    EXPECT_EQ(keyNamed(moved, "Tilde").use, KeyUse::Free);
    EXPECT_EQ(keyNamed(moved, "V").use, KeyUse::Free);
    EXPECT_EQ(keyNamed(moved, "Escape").use, KeyUse::Refused);
    EXPECT_EQ(keyNamed(moved, "F12").use, KeyUse::Refused);
    // The reserved name is the shared "Shift", which neither cap has as its own name, yet both
    // must be refused.
    EXPECT_EQ(keysNamed(moved, "LShift").front().use, KeyUse::Refused);
    EXPECT_EQ(keysNamed(moved, "RShift").front().use, KeyUse::Refused);
    ASSERT_FALSE(picture.elsewhere.empty());
    EXPECT_EQ(picture.elsewhere.front(), "MouseX = Axis aMouseX Speed=6.0");
    EXPECT_EQ(picture.elsewhere.back(), "JoyPovDown = SwitchWeapon 5");
    // The counts follow the order of the groups named behind them and add up to 23 entries.
    EXPECT_EQ(picture.elsewhere.size(), 2u + 13u + 4u + 4u); // mouse axes, joystick buttons, axes and hat
}

TEST(KeyboardPictureTest, ShowsOnlyTheKindsWhoseSectionIsOn)
{
    // LShift has a binding of its own of one kind and the shared Shift one of another, so
    // switching kinds on and off changes which of them the left cap shows.
    const StringList lines = linesOf({
        "[Engine.Input]",
        "F1=Speech 2 0 0   ;Nice catch",
        "F2=Say Hello all",
        "F3=TeamSay Defend the flag",
        "F4=summon Botpack.Redeemer",
        "F5=adminlogin s3cret",
        "F6=Jump",
        "LShift=Speech 0 1 0   ;Affirmative",
        "Shift=summon Botpack.Translocator",
        "F13=Say Good game",
        "Escape=Say Bye",
    });
    struct Case
    {
        const char* name;
        CheatSheetSections sections;
        std::vector<std::string> labelled; // keys with a label, in drawing order
        std::vector<std::string> elsewhere;
    };
    // Takes a pointer to one of the four flags, so each case turns on a single kind with the other
    // three off.
    const auto only = [](bool CheatSheetSections::*section) {
        CheatSheetSections sections{false, false, false, false};
        sections.*section = true;
        return sections;
    };
    // Default sections show everything. The admin login on F5 belongs to the generic kind, and
    // Escape keeps its message label although the key is refused. The filter also applies to keys
    // that are not drawn: F13 is a message, so it is listed in the first and third cases only.
    const Case cases[] = {
        {"all", {}, {"Escape", "F1", "F2", "F3", "F4", "F5", "F6", "LShift", "RShift"}, {"F13 = Good game"}},
        {"speech", only(&CheatSheetSections::speech), {"F1", "LShift"}, {}},
        {"messages", only(&CheatSheetSections::messages), {"Escape", "F2", "F3"}, {"F13 = Good game"}},
        // LShift's own binding is left out, so the shared Shift shows on it.
        {"summon", only(&CheatSheetSections::summon), {"F4", "LShift", "RShift"}, {}},
        {"generic", only(&CheatSheetSections::generic), {"F5", "F6"}, {}},
    };
    for (const Case& c : cases) {
        const KeyboardPicture picture = BuildKeyboardPicture(lines, c.sections);
        std::vector<std::string> labelled;
        for (const PictureKey& key : picture.keys) {
            if (!key.label.empty())
                labelled.push_back(key.cap.names.front());
            // A key whose binding is filtered out must turn free, not stay bound with an empty
            // label.
            if (key.use != KeyUse::Refused) {
                EXPECT_EQ(key.use == KeyUse::Bound, !key.label.empty()) << c.name << " " << key.cap.caption;
            }
        }
        EXPECT_EQ(labelled, c.labelled) << c.name;
        EXPECT_EQ(picture.elsewhere, c.elsewhere) << c.name;
    }
    // The list above tells only that LShift has a label; this tells that the text is the shared
    // name's.
    EXPECT_EQ(keyNamed(BuildKeyboardPicture(lines, only(&CheatSheetSections::summon)), "LShift").label,
              "Botpack.Translocator");
}

TEST(KeyboardPictureTest, KindsAndConflictsOfTheKeys)
{
    // The input section appears twice with another section between, and J shows that both parts
    // are read while the line in between is not.
    const StringList lines = linesOf({
        "[Engine.Input]",
        "F1=Speech 2 0 0   ;Nice catch",
        "F2=Say Hello all",
        "F3=TeamSay Defend the flag",
        "F4=summon Botpack.Redeemer",
        "F5=adminlogin s3cret",
        "F6=Jump",
        // Duplicate lines as real files have them: the first one counts.
        "G=Say First",
        "g=adminlogin other",
        "H=Fire",
        "H=",
        "Shift=Walking",
        "Shift=Duck",
        "[Other]",
        "J=Jump",
        "[Engine.Input]",
        "J=Say Again",
    });
    const KeyboardPicture picture = BuildKeyboardPicture(lines);
    struct Case
    {
        const char* key;
        BindingKind kind;
        std::vector<std::string> bindings;
        bool conflict;
    };
    // The kind comes from the first line that binds the key, while bindings collects every
    // non-empty one. These texts are the full values, captions and command words included, with
    // only passwords removed. A conflict needs two non-empty lines: G has "Say First" and
    // "adminlogin", but H has "Fire" and an empty line, which is none.
    const Case cases[] = {
        {"F1", BindingKind::Speech, {"Speech 2 0 0   ;Nice catch"}, false},
        {"F2", BindingKind::Message, {"Say Hello all"}, false},
        {"F3", BindingKind::Message, {"TeamSay Defend the flag"}, false},
        {"F4", BindingKind::Summon, {"summon Botpack.Redeemer"}, false},
        {"F5", BindingKind::AdminLogin, {"adminlogin"}, false},
        {"F6", BindingKind::Game, {"Jump"}, false},
        {"G", BindingKind::Message, {"Say First", "adminlogin"}, true},
        // An empty duplicate binds nothing more.
        {"H", BindingKind::Game, {"Fire"}, false},
        // A line of another section is no binding.
        {"J", BindingKind::Message, {"Say Again"}, false},
        {"K", BindingKind::None, {}, false},
        // The shared name bound twice marks both caps that carry it.
        {"LShift", BindingKind::Game, {"Walking", "Duck"}, true},
        {"RShift", BindingKind::Game, {"Walking", "Duck"}, true},
    };
    for (const Case& c : cases) {
        const PictureKey key = keyNamed(picture, c.key);
        EXPECT_EQ(key.kind, c.kind) << c.key;
        EXPECT_EQ(key.bindings, c.bindings) << c.key;
        EXPECT_EQ(key.conflict, c.conflict) << c.key;
    }
    // The admin login counts as one of the program's own kinds here, although the sections filter
    // shows it among the generic bindings.
    EXPECT_TRUE(IsTessavoxKind(BindingKind::AdminLogin));
    EXPECT_FALSE(IsTessavoxKind(BindingKind::Game));
    EXPECT_FALSE(IsTessavoxKind(BindingKind::None));
}
