#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A program folder and a game folder holding a User.ini and its backup,
// remembered by the settings file as a later run's, so that the real window
// starts without a dialog. The User.ini is the sample with 40 speech
// bindings, or the file given, and, when voice is given, that voice, so that
// start-up fills the speech pages.
class Installation
{
public:
    // With summonUnlocked the Summon page was unlocked in an earlier run: its
    // control file is there and the page is built at every switch.
    explicit Installation(const std::string& voice = {}, bool summonUnlocked = false,
                          const std::optional<std::string>& userIni = std::nullopt);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // The path the window takes for its executable: its folder is the
    // program folder.
    std::string executable() const { return (m_root / "prog" / "tessavox").string(); }

private:
    std::filesystem::path m_root;
};
