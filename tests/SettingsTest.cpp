/*
 * Checks the settings store against real INI files in a temporary folder, with a fake protection
 * in place of the platform's. The tests follow a value through typed reads and writes that take a
 * declared key, which carries its section, name and default. To tell what the store remembers from
 * what is on disk, they look at the file separately, through a fresh IniFile or as raw bytes.
 * Order matters in several tests, because the store keeps what it first read and a later change
 * from outside does not reach it.
 */
#include "config/Settings.h"

#include "FakeProtection.h"
#include "TempDir.h"
#include "config/Error.h"
#include "platform/DataProtection.h"

#include <gtest/gtest.h>

TEST(SettingsTest, FileNameComesFromTheExecutablesBaseName)
{
    EXPECT_EQ(SettingsFile::FileNameFor("/opt/tv/Tessavox.exe"), "/opt/tv/Tessavox.INI");
    // The name is cut at its first dot, not its last, so "Tessavox.beta.exe" and "Tessavox.exe"
    // share one settings file.
    EXPECT_EQ(SettingsFile::FileNameFor("/opt/tv/Tessavox.beta.exe"), "/opt/tv/Tessavox.INI");
    EXPECT_EQ(SettingsFile::FileNameFor("/opt/tv/My.Tool.exe"), "/opt/tv/My.INI");
    EXPECT_EQ(SettingsFile::FileNameFor("/opt/tv/tessavox"), "/opt/tv/tessavox.INI");
    // With the only dot in front, nothing is left before it and the name is the bare extension.
    EXPECT_EQ(SettingsFile::FileNameFor("/opt/tv/.hidden"), "/opt/tv/.INI");
    EXPECT_EQ(ProgramDirectory("/opt/tv/tessavox"), "/opt/tv/");
}

TEST(SettingsTest, MissingFileGivesEveryDefault)
{
    TempDir dir;
    FakeProtection protection;
    SettingsFile settings(dir.file("Tessavox.INI"), protection);
    EXPECT_TRUE(settings.readString(settings::UTSystemDir).empty());
    EXPECT_EQ(settings.readString(settings::UserIniFileName), "User.ini");
    // A default given in the call wins over the key's own, here "" over "User.ini".
    EXPECT_EQ(settings.readString(settings::UserIniFileName, ""), "");
    EXPECT_FALSE(settings.readString(settings::UserIniFilePath).empty());
    EXPECT_TRUE(settings.readBool(settings::showhints));
    EXPECT_TRUE(settings.readBool(settings::SyncCTFCommands));
    EXPECT_FALSE(settings.readBool(settings::SyncCustomMessageCommands));
    EXPECT_FALSE(settings.readBool(settings::LaunchUT));
    EXPECT_TRUE(settings.readBool(settings::ShowEntireINIFile));
    EXPECT_EQ(settings.readInteger(settings::FormTop), 10);
    EXPECT_EQ(settings.readInteger(settings::FormLeft), 10);
    EXPECT_EQ(settings.readInteger(settings::FormWidth), 0);
    EXPECT_EQ(settings.readPassword(), "");
    // Reading defaults must not create the file; the first write below does.
    EXPECT_FALSE(exists(dir.file("Tessavox.INI")));

    settings.writeDateTime(settings::LastRunDate, 1700000000);
    EXPECT_TRUE(exists(dir.file("Tessavox.INI")));
}

TEST(SettingsTest, ValuesGoToTheirSectionsAndNonNumbersGiveTheDefault)
{
    TempDir dir;
    FakeProtection protection;
    const std::string path = dir.file("Tessavox.INI");
    // "no" and "abc" are not numbers, so showhints falls back to true and FormTop to 10, while 0x1
    // is read as hexadecimal 1 and turns LaunchUT on.
    writeBytes(path, "[Tessavox]\r\nshowhints=no\r\nLaunchUT=0x1\r\n[Tessavox_MAIN_FORM]\r\nFormTop=abc\r\n");
    SettingsFile settings(path, protection);
    EXPECT_TRUE(settings.readBool(settings::showhints));
    EXPECT_TRUE(settings.readBool(settings::LaunchUT));
    EXPECT_EQ(settings.readInteger(settings::FormTop), 10);

    settings.writeInteger(settings::FormWidth, 640);
    settings.writeBool(settings::EasterEggFound, true);
    settings.writeString(settings::UTGameServerIP, "");
    // A new IniFile reads from disk, so this shows that the value reached the section its key
    // declares, not just the store's memory.
    EXPECT_EQ(IniFile(path).ReadString("Tessavox_MAIN_FORM", "FormWidth", ""), "640");
    EXPECT_EQ(IniFile(path).ReadString("Tessavox", "EasterEggFound", ""), "1");
    EXPECT_EQ(settings.readString(settings::UTGameServerIP), "");
}

TEST(SettingsTest, EveryKeyIsDeclaredOnceWithAKnownSection)
{
    for (const SettingKey* key : settings::kAll) {
        EXPECT_TRUE(key->section == settings::kProgramSection || key->section == settings::kWindowSection);
        int same = 0;
        for (const SettingKey* other : settings::kAll)
            same += other->name == key->name;
        EXPECT_EQ(same, 1) << key->name;
    }
    // Adding or removing a key in kAll means changing this number too.
    EXPECT_EQ(std::size(settings::kAll), 27u);
}

TEST(SettingsTest, PasswordIsStoredProtectedAndAPlainValueIsTakenAsIs)
{
    TempDir dir;
    FakeProtection protection;
    const std::string path = dir.file("Tessavox.INI");
    writeBytes(path, "[Tessavox]\r\nGameServerPW=typed by hand\r\n");
    SettingsFile settings(path, protection);
    EXPECT_EQ(settings.readPassword(), "typed by hand");

    settings.writePassword("s3cret");
    EXPECT_EQ(IniFile(path).ReadString("Tessavox", "GameServerPW", ""), "P:s3cret");
    EXPECT_EQ(settings.readPassword(), "s3cret");
    // The fake's stored form still contains the password after its "P:" mark, so the search
    // includes the equals sign to match only an unprotected value.
    EXPECT_EQ(readBytes(path).find("=s3cret"), std::string::npos);
}

// The file is read once; writes go to it at once, made from the settings as
// kept, and what they wrote is what is read after them.
TEST(SettingsTest, TheFileIsReadOnceAndEveryWriteGoesToItAtOnce)
{
    TempDir dir;
    FakeProtection protection;
    const std::string path = dir.file("Tessavox.INI");
    writeBytes(path, "; mine\r\n[Tessavox]\r\nLaunchUT=1\r\nUTGameServerIP=10.0.0.5\r\n");
    SettingsFile settings(path, protection);
    EXPECT_TRUE(settings.readBool(settings::LaunchUT));

    // Changed behind the program's back: it keeps what it read.
    writeBytes(path, "[Tessavox]\r\nLaunchUT=0\r\n");
    EXPECT_TRUE(settings.readBool(settings::LaunchUT));
    EXPECT_EQ(settings.readString(settings::UTGameServerIP), "10.0.0.5");

    settings.writeString(settings::UTGameServerIP, "10.0.0.6");
    settings.writeInteger(settings::FormWidth, 640);
    // The kept LaunchUT=1 replaces the 0 written from outside, the comment line survives, and the
    // section that was not there yet is added at the end.
    EXPECT_EQ(readBytes(path), "; mine\r\n[Tessavox]\r\nLaunchUT=1\r\nUTGameServerIP=10.0.0.6\r\n"
                               "[Tessavox_MAIN_FORM]\r\nFormWidth=640\r\n");
    EXPECT_EQ(settings.readString(settings::UTGameServerIP), "10.0.0.6");
    EXPECT_EQ(settings.readInteger(settings::FormWidth), 640);
}

TEST(SettingsTest, AWriteThatFailsChangesNeitherTheFileNorTheSettings)
{
    TempDir dir;
    FakeProtection protection;
    const std::string path = dir.file("Tessavox.INI");
    writeBytes(path, "[Tessavox]\r\nUTGameServerIP=10.0.0.5\r\n");
    SettingsFile settings(path, protection);
    // A line break inside a value would start a new line in the file, and "[Other]" would then
    // read as a section, so the write must throw.
    EXPECT_THROW(settings.writeString(settings::UTGameServerIP, "a\r\n[Other]"), Error);

    // A folder in the file's place: the write cannot replace it.
    SettingsFile blocked(dir.file("Blocked.INI"), protection);
    // Read before the folder is made, so the store already holds its empty settings and only the
    // write meets the obstacle.
    EXPECT_EQ(blocked.readString(settings::UTGameServerIP), "");
    makeFolders(dir.file("Blocked.INI"));
    EXPECT_THROW(blocked.writeString(settings::UTGameServerIP, "10.0.0.7"), Error);
    // The refused address must not linger in memory, or reads would differ from the disk.
    EXPECT_EQ(blocked.readString(settings::UTGameServerIP), "");
    EXPECT_EQ(readBytes(path), "[Tessavox]\r\nUTGameServerIP=10.0.0.5\r\n");
    EXPECT_EQ(settings.readString(settings::UTGameServerIP), "10.0.0.5");
}
