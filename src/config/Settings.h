#pragma once

#include "config/IniFile.h"
#include "config/IniSnapshot.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
// A forward declaration is enough here because the class below only keeps a reference.
class DataProtection;
}

// The program's own settings: one INI file beside the executable, named after
// its base name. Every key is declared once below with its section, type and
// default; callers read and write through SettingsFile by naming the key.
enum class SettingType
{
    Boolean,
    Integer,
    Text,
    // SettingsFile has a writer for this type but no typed reader; readString, which checks no
    // type, returns the stored text.
    DateTime,
    // The generic writers all assert another type, so a value of this type is written through
    // writePassword.
    ProtectedText
};

// Describes one entry of the file. The views do not own their text, so they must point at string
// literals or other storage that lives as long as the key. Pass the declared objects by reference
// and do not copy them, because defaultOf compares addresses. A new key must also be added to kAll
// by hand.
struct SettingKey
{
    std::string_view section;
    std::string_view name;
    SettingType type;
    std::string_view defaultValue; // decimal for booleans and integers
};

namespace settings {

// Section names are part of the file format: after a change here, values saved under the old name
// are no longer found and the defaults apply.
inline constexpr std::string_view kProgramSection = "Tessavox";
inline constexpr std::string_view kWindowSection = "Tessavox_MAIN_FORM";

// clang-format off
inline constexpr SettingKey LastRunDate                       {kProgramSection, "LastRunDate",                       SettingType::DateTime,      ""};
inline constexpr SettingKey UTSystemDir                       {kProgramSection, "UTSystemDir",                       SettingType::Text,          ""};
// The default at start-up is the system's usual game folder (see
// SettingsFile::defaultOf); re-opening passes an empty default instead.
inline constexpr SettingKey UserIniFilePath                   {kProgramSection, "UserIniFilePath",                   SettingType::Text,          ""};
inline constexpr SettingKey UserIniFileName                   {kProgramSection, "UserIniFileName",                   SettingType::Text,          "User.ini"};
inline constexpr SettingKey BackupFileName                    {kProgramSection, "BackupFileName",                    SettingType::Text,          ""};
inline constexpr SettingKey EasterEggFound                    {kProgramSection, "EasterEggFound",                    SettingType::Boolean,       "0"};
inline constexpr SettingKey showhints                         {kProgramSection, "showhints",                         SettingType::Boolean,       "1"};
inline constexpr SettingKey SyncCTFCommands                   {kProgramSection, "SyncCTFCommands",                   SettingType::Boolean,       "1"};
inline constexpr SettingKey SyncCustomMessageCommands         {kProgramSection, "SyncCustomMessageCommands",         SettingType::Boolean,       "0"};
inline constexpr SettingKey ShowCustomMessagePage             {kProgramSection, "ShowCustomMessagePage",             SettingType::Boolean,       "1"};
inline constexpr SettingKey ShowKeyboardPage                  {kProgramSection, "ShowKeyboardPage",                  SettingType::Boolean,       "1"};
inline constexpr SettingKey AllowPrintOfSpeechBindings        {kProgramSection, "AllowPrintOfSpeechBindings",        SettingType::Boolean,       "1"};
inline constexpr SettingKey AllowPrintOfSummonBindings        {kProgramSection, "AllowPrintOfSummonBindings",        SettingType::Boolean,       "1"};
inline constexpr SettingKey AllowPrintOfCustomMessageBindings {kProgramSection, "AllowPrintOfCustomMessageBindings", SettingType::Boolean,       "1"};
inline constexpr SettingKey AllowPrintOfGenericBindings       {kProgramSection, "AllowPrintOfGenericBindings",       SettingType::Boolean,       "1"};
inline constexpr SettingKey AllowPrintOfKeyboardPicture       {kProgramSection, "AllowPrintOfKeyboardPicture",       SettingType::Boolean,       "1"};
inline constexpr SettingKey LaunchUT                          {kProgramSection, "LaunchUT",                          SettingType::Boolean,       "0"};
inline constexpr SettingKey UTGameServerIP                    {kProgramSection, "UTGameServerIP",                    SettingType::Text,          ""};
inline constexpr SettingKey AutoConnectToGameServer           {kProgramSection, "AutoConnectToGameServer",           SettingType::Boolean,       "0"};
inline constexpr SettingKey ShowIniViewingPage                {kProgramSection, "ShowIniViewingPage",                SettingType::Boolean,       "0"};
inline constexpr SettingKey ShowSpeechBindingsOnly            {kProgramSection, "ShowSpeechBindingsOnly",            SettingType::Boolean,       "0"};
inline constexpr SettingKey ShowEntireINIFile                 {kProgramSection, "ShowEntireINIFile",                 SettingType::Boolean,       "1"};
// The one ProtectedText key. Use readPassword and writePassword for it, since readString would
// return the stored, protected form.
inline constexpr SettingKey GameServerPW                      {kProgramSection, "GameServerPW",                      SettingType::ProtectedText, ""};

// The window keys hold decimal text that readInteger parses on each call, so "10" here becomes the
// number 10 when the entry is missing.
inline constexpr SettingKey FormTop                           {kWindowSection,  "FormTop",                           SettingType::Integer,       "10"};
inline constexpr SettingKey FormLeft                          {kWindowSection,  "FormLeft",                          SettingType::Integer,       "10"};
// Without a stored entry the width and height read as 0, so a caller must be ready for that value
// and not take it for a size saved earlier.
inline constexpr SettingKey FormWidth                         {kWindowSection,  "FormWidth",                         SettingType::Integer,       "0"};
inline constexpr SettingKey FormHeight                        {kWindowSection,  "FormHeight",                        SettingType::Integer,       "0"};
// clang-format on

inline constexpr const SettingKey* kAll[] = {
    &LastRunDate,
    &UTSystemDir,
    &UserIniFilePath,
    &UserIniFileName,
    &BackupFileName,
    &EasterEggFound,
    &showhints,
    &SyncCTFCommands,
    &SyncCustomMessageCommands,
    &ShowCustomMessagePage,
    &ShowKeyboardPage,
    &AllowPrintOfSpeechBindings,
    &AllowPrintOfSummonBindings,
    &AllowPrintOfCustomMessageBindings,
    &AllowPrintOfGenericBindings,
    &AllowPrintOfKeyboardPicture,
    &LaunchUT,
    &UTGameServerIP,
    &AutoConnectToGameServer,
    &ShowIniViewingPage,
    &ShowSpeechBindingsOnly,
    &ShowEntireINIFile,
    &GameServerPW,
    &FormTop,
    &FormLeft,
    &FormWidth,
    &FormHeight,
};

} // namespace settings

// The directory of the executable with a trailing separator.
std::string ProgramDirectory(const std::string& executablePath);
// The executable's file name up to its first ".".
std::string ProgramBaseName(const std::string& executablePath);

// The program's settings file. It is read once, at the first read, and kept
// in memory; every write still goes to the file at once, made from the
// settings as kept, and the kept settings follow it once it is written.
class SettingsFile
{
public:
    // The protection is used for GameServerPW only and must outlive the file.
    SettingsFile(std::string path, const platform::DataProtection& protection);

    // Static, so that the path can be worked out before there is an object to construct with it:
    // "C:\Games\app.exe" gives "C:\Games\app.INI".
    static std::string FileNameFor(const std::string& executablePath);

    const std::string& fileName() const { return m_view.FileName(); }

    // Gives the declared default for each key except UserIniFilePath, whose default is asked of
    // the platform at run time.
    static std::string defaultOf(const SettingKey& key);

    std::string readString(const SettingKey& key) const;
    // The default given here replaces the declared one for this call only, for example an empty
    // path in place of the usual game folder.
    std::string readString(const SettingKey& key, const std::string& defaultValue) const;
    // The key must be declared Boolean, and readInteger likewise needs an Integer key; a mismatch
    // stops at an assertion where assertions are compiled in.
    bool readBool(const SettingKey& key) const;
    int readInteger(const SettingKey& key) const;

    void writeString(const SettingKey& key, const std::string& value);
    void writeBool(const SettingKey& key, bool value);
    void writeInteger(const SettingKey& key, int value);
    void writeDateTime(const SettingKey& key, std::time_t value);

    // The game server password: a stored value that does not unprotect is
    // taken as the password itself; writing always stores the protected form.
    std::string readPassword() const;
    void writePassword(const std::string& password);

    void UpdateFile() { m_view.UpdateFile(); }

private:
    const IniSnapshot& kept() const;
    void write(std::string_view section, std::string_view name, const std::string& value);

    IniFile m_view;
    const platform::DataProtection& m_protection;
    mutable std::optional<IniSnapshot> m_kept;
    // The file exists but could not be read: writes are refused rather than
    // replace it by the few lines written.
    mutable bool m_unreadable = false;
};
