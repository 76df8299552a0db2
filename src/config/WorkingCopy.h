#pragma once

#include "config/IniFile.h"
#include "config/StringList.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The working copy of the player's user configuration file: tempUser.ini in
// the program directory, held both as a line list and as an INI view. Writes
// through the view reach the line list only through ReloadLines; changes to
// the line list reach the file, and so the view, only through SaveLines.
// The file keeps the line ends of the player's file: both views leave the
// end of every line they do not change as it is, and the line list writes
// back what it read (StringList), so User.ini written back from it differs
// from the loaded file in the edited lines alone.
class WorkingCopy
{
public:
    explicit WorkingCopy(std::string programDirectory);

    std::string FileName() const { return m_programDirectory + "tempUser.ini"; }

    // Called where pending user-interface events may run (repaints), so a
    // long flow keeps the window alive; the window installs it.
    void setEventPump(std::function<void()> pump) { m_eventPump = std::move(pump); }

    // Opens the INI view on the working copy file: a file is loaded from now on.
    void open();
    // Releases the view and empties the line list: no file is loaded.
    void close();
    bool isLoaded() const { return m_iniFile != nullptr; }

    IniFile* iniFile() { return m_iniFile.get(); }
    const IniFile* iniFile() const { return m_iniFile.get(); }
    StringList& lines() { return m_lines; }
    const StringList& lines() const { return m_lines; }

    // Set while the window starts up: ReloadLines does nothing then.
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading) { m_loading = loading; }

    // True while the working copy holds changes not written back.
    bool IsModified() const { return m_modified; }
    void setModifiedFlag(bool modified) { m_modified = modified; }

    void ReloadLines();
    void SaveLines();

    // Deletes every [Engine.Input] binding of the kind named by its kind text
    // ("SPEECH ", "SAY ", ...) from the working copy. Any other text is a
    // caller's mistake: it raises an Error before anything is read or changed.
    void RemoveBindingsOfKind(std::string_view kindText);
    // RemoveBindingsOfKind (nothing is removed while loading) followed by
    // writing values into [Engine.Input] through the INI view, with one read
    // and one write of the file; the line list is reloaded by the next
    // ReloadLines, as after any write through the view.
    void ReplaceBindingsOfKind(std::string_view kindText,
                               const std::vector<std::pair<std::string, std::string>>& values);

private:
    void pumpEvents();
    void loadLines();

    std::string m_programDirectory;
    std::unique_ptr<IniFile> m_iniFile;
    StringList m_lines;
    bool m_loading = true;
    bool m_modified = false;
    std::function<void()> m_eventPump;
};
