/*
 * Reads and writes the program's settings through one in-memory snapshot of the INI file. The read
 * methods go through kept(), which loads the file on first use, and the typed writers hand their
 * text to write(), which splices one value into the kept contents, replaces the file and then
 * renews the snapshot. A change made to the file by another program after that first load is
 * therefore not seen by this object. The password takes the same path, with the protection object
 * converting it on the way in and out.
 */
#include "config/Settings.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/IniParser.h"
#include "config/Text.h"
#include "config/unitGlobals.h"
#include "platform/DataProtection.h"
#include "platform/PathConversion.h"
#include "platform/Paths.h"

#include <cassert>
#include <filesystem>
#include <system_error>

namespace {

std::string str(std::string_view s)
{
    return std::string(s);
}

} // namespace

std::string ProgramDirectory(const std::string& executablePath)
{
    return executablePath.substr(0, executablePath.size() - ExtractFileName(executablePath).size());
}

// With no "." in the name, find gives npos and substr keeps the whole name; "Tessavox.old.exe"
// gives "Tessavox".
std::string ProgramBaseName(const std::string& executablePath)
{
    const std::string name = ExtractFileName(executablePath);
    return name.substr(0, name.find('.'));
}

SettingsFile::SettingsFile(std::string path, const platform::DataProtection& protection)
    : m_view(std::move(path)), m_protection(protection)
{}

std::string SettingsFile::FileNameFor(const std::string& executablePath)
{
    return ProgramDirectory(executablePath) + ProgramBaseName(executablePath) + ".INI";
}

std::string SettingsFile::defaultOf(const SettingKey& key)
{
    // The key is recognised by its address, so callers must pass settings::UserIniFilePath itself:
    // a copy of it would get the empty default from the table.
    if (&key == &settings::UserIniFilePath)
        return platform::defaultGameSystemDirectory();
    return str(key.defaultValue);
}

std::string SettingsFile::readString(const SettingKey& key) const
{
    // A default may take a search of the disk (the game's folder): it is
    // only looked for when the file has no value. No value holds a line break.
    const std::string absent(1, '\n');
    std::string value = readString(key, absent);
    return value == absent ? defaultOf(key) : value;
}

const IniSnapshot& SettingsFile::kept() const
{
    if (!m_kept) {
        std::string contents;
        if (!fileio::readFile(fileName(), contents)) {
            contents.clear();
            std::error_code ec;
            const std::filesystem::file_status status =
                std::filesystem::status(platform::toPath(fileName()), ec);
            // A file that does not exist leaves this false, so the first write can create it. The
            // flag is set only during the load, so a file that existed but could not be read
            // blocks writes for the life of this object.
            m_unreadable = std::filesystem::exists(status) && !std::filesystem::is_directory(status);
        }
        m_kept.emplace(IniSnapshot::Contents{std::move(contents)});
    }
    return *m_kept;
}

void SettingsFile::write(std::string_view section, std::string_view name, const std::string& value)
{
    // A line break would end the line early and make the rest lines of
    // their own: keys or sections nobody meant to write.
    if (std::string_view(value).find_first_of("\r\n") != std::string_view::npos)
        throw Error("Unable to write to " + fileName());
    // kept() has to run before m_unreadable is tested, because the load is what sets the flag.
    const std::string& contents = kept().contents();
    if (m_unreadable)
        throw Error("Cannot open file " + fileName());
    // Writing the value the line already holds changes nothing: spare the disk.
    std::optional<iniparser::Splice> splice = iniparser::valueSplice(contents, section, name, value);
    if (!splice)
        return;
    const std::vector<iniparser::Splice> splices{std::move(*splice)};
    const std::vector<std::string_view> pieces = iniparser::splicedPieces(contents, splices);
    fileio::replaceFile(fileName(), pieces, "Unable to write to " + fileName(), m_view.access());
    // The pieces are views, so they are joined into a string of their own before emplace destroys
    // the snapshot that contents refers to. If replacing the file throws, this is not reached and
    // the old snapshot stays.
    std::string written;
    for (std::string_view piece : pieces)
        written += piece;
    m_kept.emplace(IniSnapshot::Contents{std::move(written)});
}

std::string SettingsFile::readString(const SettingKey& key, const std::string& defaultValue) const
{
    return kept().ReadString(str(key.section), str(key.name), defaultValue);
}

bool SettingsFile::readBool(const SettingKey& key) const
{
    assert(key.type == SettingType::Boolean);
    // Any default other than "0" counts as true.
    return kept().ReadBool(str(key.section), str(key.name), key.defaultValue != "0");
}

int SettingsFile::readInteger(const SettingKey& key) const
{
    assert(key.type == SettingType::Integer);
    long long fallback = 0;
    text::parseDecimal(key.defaultValue, fallback);
    return kept().ReadInteger(str(key.section), str(key.name), static_cast<int>(fallback));
}

void SettingsFile::writeString(const SettingKey& key, const std::string& value)
{
    assert(key.type == SettingType::Text);
    write(key.section, key.name, value);
}

void SettingsFile::writeBool(const SettingKey& key, bool value)
{
    assert(key.type == SettingType::Boolean);
    write(key.section, key.name, value ? "1" : "0");
}

void SettingsFile::writeInteger(const SettingKey& key, int value)
{
    assert(key.type == SettingType::Integer);
    write(key.section, key.name, text::toString(value));
}

void SettingsFile::writeDateTime(const SettingKey& key, std::time_t value)
{
    assert(key.type == SettingType::DateTime);
    write(key.section, key.name, FormatDateTime(value));
}

std::string SettingsFile::readPassword() const
{
    const std::string stored =
        kept().ReadString(str(settings::GameServerPW.section), str(settings::GameServerPW.name), "");
    // An empty value means no password is stored and never reaches unprotect.
    if (stored.empty())
        return stored;
    return m_protection.unprotect(stored).value_or(stored);
}

void SettingsFile::writePassword(const std::string& password)
{
    // Calls write directly, since writeString asserts a Text key and this one is ProtectedText.
    write(settings::GameServerPW.section, settings::GameServerPW.name, m_protection.protect(password));
}
