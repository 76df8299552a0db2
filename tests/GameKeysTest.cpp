/*
 * Checks the key names the game knows, the names of its numeric key codes, and the keys set aside
 * for the game's menu, console and speech menu. The name tests come first because the rest builds
 * on them: a code must give a known name or an empty string, and reserved keys are made from two
 * such codes. Settings tests write real files into a fresh temporary folder and compare the
 * reserved names in order.
 */
#include "config/GameKeys.h"

#include "TempDir.h"
#include "config/IniFile.h"

#include <gtest/gtest.h>

using namespace gamekeys;

namespace {

// Keeps the order of keys(), so comparing the result also pins the order: menu, console, speech
// menu.
std::vector<std::string> reservedNames(const ReservedKeys& reserved)
{
    std::vector<std::string> names;
    for (const ReservedKey& key : reserved.keys())
        names.push_back(key.name);
    return names;
}

} // namespace

// The list is the game's own: every key of [Engine.Input] in its default
// file but the alias definitions, and nothing else.
TEST(GameKeysTest, TheNamesAreTheKeysOfTheDefaultFile)
{
    std::vector<std::string> keys;
    IniFile(sampleUserIniPath()).ReadSection("Engine.Input", keys);
    // The section also holds StrProperty entries, which name no key and would otherwise make the
    // comparison fail.
    std::erase_if(keys, [](const std::string& key) {
        return key.starts_with("Aliases[") || key.starts_with("StrProperty");
    });
    const std::vector<std::string_view>& names = GameKeyNames();
    // Compares whole vectors, so the names must also stand in the order of the file.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), keys);

    // Lookup ignores letter case but takes the name whole: "NumPad7" passes, while "NumPad" and
    // "Tilde " with its trailing blank do not.
    for (const char* known :
         {"Tilde", "tilde", "HOME", "NumPad7", "MouseWheelUp", "F24", "Y", "y", "Unknown5B"})
        EXPECT_TRUE(IsGameKeyName(known)) << known;
    for (const char* unknown :
         {"", "~", "<", "\xdf", "\xfc", "$", ")", "Aliases[0]", "F25", "NumPad", "Tilde "})
        EXPECT_FALSE(IsGameKeyName(unknown)) << unknown;
}

// Every code the game's settings may give a key by names a key the game
// knows; the key capture's names come back from their codes.
TEST(GameKeysTest, KeyCodesNameTheGamesKeys)
{
    // Starts below zero and runs past 0xFF, so codes outside one byte are tried too; an empty name
    // means the code has no key.
    for (int code = -1; code <= 0x110; ++code) {
        const std::string name = KeyNameOfCode(code);
        if (!name.empty()) {
            EXPECT_TRUE(IsGameKeyName(name)) << code << " " << name;
        }
    }
    const struct
    {
        int code;
        const char* name;
    } cases[] = {
        {0x56, "V"},
        {0xC0, "Tilde"},
        {0x1B, "Escape"},
        {0x7B, "F12"},
        {0x87, "F24"},
        {0x30, "0"},
        {0x39, "9"},
        {0x41, "A"},
        {0x60, "NumPad0"},
        {0x69, "NumPad9"},
        {0x6E, "NumPadPeriod"},
        {0x2C, "PrintScrn"},
        {0xBA, "Semicolon"},
        {0xDE, "SingleQuote"},
        {0x04, "MiddleMouse"},
        {0xED, "MouseWheelDown"},
        {0x5B, "Unknown5B"},
        {0x00, ""},
        {0x61 - 0x20, "A"},
        {0x15, ""},
        {0x100, ""},
        {-86, ""},
    };
    // 0x61 - 0x20 is 0x41 and gives "A", while 0x100 and -86 must give an empty name instead of
    // wrapping round to some other key.
    for (const auto& c : cases)
        EXPECT_EQ(KeyNameOfCode(c.code), c.name) << c.code;
    EXPECT_EQ(KeyLabel("Escape"), "Esc");
    EXPECT_EQ(KeyLabel("Tilde"), "~");
    EXPECT_EQ(KeyLabel("F12"), "F12");
}

// The console and speech menu keys come from the UnrealTournament.ini beside
// User.ini, whatever its letter case and however its values are written.
TEST(GameKeysTest, ReservedKeysFollowTheGamesSettings)
{
    // A missing or non-numeric value falls back to the default key, but a number without a name,
    // such as 0 or 4000, reserves nothing. 220 is 0xDC, Backslash; 27 is 0x1B, Escape, which is
    // then listed once.
    const struct
    {
        const char* what;
        const char* fileName; // nullptr: no such file
        const char* contents;
        std::vector<std::string> reserved;
    } cases[] = {
        {"no file", nullptr, "", {"Escape", "Tilde", "V"}},
        {"the game's defaults",
         "UnrealTournament.ini",
         "[UWindow.WindowConsole]\r\nConsoleKey=192\r\n[UTMenu.UTConsole]\r\nSpeechKey=86\r\n",
         {"Escape", "Tilde", "V"}},
        {"no keys",
         "UnrealTournament.ini",
         "[Engine.Engine]\r\nGameRenderDevice=x\r\n",
         {"Escape", "Tilde", "V"}},
        {"console moved to F12",
         "UnrealTournament.ini",
         "[UWindow.WindowConsole]\r\nConsoleKey=123\r\n",
         {"Escape", "F12", "V"}},
        {"both moved, names in other cases",
         "unrealtournament.INI",
         "[uwindow.windowconsole]\nconsolekey = 220\n[utmenu.utconsole]\nSPEECHKEY=66\n",
         {"Escape", "Backslash", "B"}},
        {"not a number",
         "UnrealTournament.ini",
         "[UWindow.WindowConsole]\r\nConsoleKey=F12\r\n[UTMenu.UTConsole]\r\nSpeechKey=\r\n",
         {"Escape", "Tilde", "V"}},
        {"codes with no name",
         "UnrealTournament.ini",
         "[UWindow.WindowConsole]\r\nConsoleKey=0\r\n[UTMenu.UTConsole]\r\nSpeechKey=4000\r\n",
         {"Escape"}},
        {"the same key twice",
         "UnrealTournament.ini",
         "[UWindow.WindowConsole]\r\nConsoleKey=27\r\n[UTMenu.UTConsole]\r\nSpeechKey=27\r\n",
         {"Escape"}},
        {"a mouse button",
         "UnrealTournament.ini",
         "[UTMenu.UTConsole]\r\nSpeechKey=4\r\n",
         {"Escape", "Tilde", "MiddleMouse"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        writeBytes(folder.file("User.ini"), "[Engine.Input]\r\nF12=Speech 0 1 0\r\n");
        if (c.fileName)
            writeBytes(folder.file(c.fileName), c.contents);
        // The path passed in is that of User.ini; the settings file is looked for in the same
        // folder.
        const ReservedKeys reserved = ReadReservedKeys(folder.file("User.ini"));
        EXPECT_EQ(reservedNames(reserved), c.reserved);
    }
}

TEST(GameKeysTest, ReservedKeysAreFoundWhateverTheCase)
{
    const ReservedKeys reserved(0x7B, 0x56);
    // Stops the test on null, since the next line dereferences the result of the same lookup.
    ASSERT_NE(reserved.find("f12"), nullptr);
    EXPECT_EQ(reserved.find("F12")->reason, "opening the system console dialog");
    EXPECT_EQ(reserved.find("v")->reason, "opening the Orders/Voice menu");
    EXPECT_EQ(reserved.find("ESCAPE")->reason, "opening the menu");
    // With the console on 0x7B (F12), its default key is free again.
    EXPECT_EQ(reserved.find("Tilde"), nullptr);
    EXPECT_EQ(ReservedKeys(), ReservedKeys(192, 86));
}
