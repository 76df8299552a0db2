/*
 * Maps declared setting keys onto entries of one INI file and derives that file's path from the
 * executable's path. Reads pass the key's default along, converted to the wanted type, and the
 * typed writers assert the key's type before they write. The password has its own pair of methods,
 * which go through the data protection object.
 */
#include "config/Settings.h"

#include "config/Text.h"
#include "config/unitGlobals.h"
#include "platform/DataProtection.h"
#include "platform/Paths.h"

#include <cassert>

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

std::string ProgramBaseName(const std::string& executablePath)
{
    const std::string name = ExtractFileName(executablePath);
    // "my.tool.exe" gives "my"; without a dot, find returns npos and substr keeps the whole name.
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
    // The key is recognised by its address, so a copy of it would get the empty default of the
    // declaration instead.
    if (&key == &settings::UserIniFilePath)
        return platform::defaultGameSystemDirectory();
    return str(key.defaultValue);
}

std::string SettingsFile::readString(const SettingKey& key) const
{
    return readString(key, defaultOf(key));
}

std::string SettingsFile::readString(const SettingKey& key, const std::string& defaultValue) const
{
    return m_view.ReadString(str(key.section), str(key.name), defaultValue);
}

bool SettingsFile::readBool(const SettingKey& key) const
{
    assert(key.type == SettingType::Boolean);
    // Any default text other than "0" counts as true, so boolean keys must be declared with "0" or
    // "1".
    return m_view.ReadBool(str(key.section), str(key.name), key.defaultValue != "0");
}

int SettingsFile::readInteger(const SettingKey& key) const
{
    assert(key.type == SettingType::Integer);
    long long fallback = 0;
    text::parseDecimal(key.defaultValue, fallback);
    return m_view.ReadInteger(str(key.section), str(key.name), static_cast<int>(fallback));
}

void SettingsFile::writeString(const SettingKey& key, const std::string& value)
{
    // In builds with assertions this stops the ProtectedText key, which belongs to writePassword.
    assert(key.type == SettingType::Text);
    m_view.WriteString(str(key.section), str(key.name), value);
}

void SettingsFile::writeBool(const SettingKey& key, bool value)
{
    assert(key.type == SettingType::Boolean);
    m_view.WriteBool(str(key.section), str(key.name), value);
}

void SettingsFile::writeInteger(const SettingKey& key, int value)
{
    assert(key.type == SettingType::Integer);
    m_view.WriteInteger(str(key.section), str(key.name), value);
}

void SettingsFile::writeDateTime(const SettingKey& key, std::time_t value)
{
    assert(key.type == SettingType::DateTime);
    m_view.WriteDateTime(str(key.section), str(key.name), value);
}

std::string SettingsFile::readPassword() const
{
    const std::string stored =
        m_view.ReadString(str(settings::GameServerPW.section), str(settings::GameServerPW.name), "");
    // An empty entry means no password and is returned without asking the protection.
    if (stored.empty())
        return stored;
    // Text that does not unprotect, such as a password typed into the file by hand, is returned as
    // it stands.
    return m_protection.unprotect(stored).value_or(stored);
}

void SettingsFile::writePassword(const std::string& password)
{
    m_view.WriteString(str(settings::GameServerPW.section), str(settings::GameServerPW.name),
                       m_protection.protect(password));
}
