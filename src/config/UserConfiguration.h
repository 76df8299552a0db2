#pragma once

#include "config/StringList.h"

#include <optional>
#include <string>
#include <vector>

class WorkingCopy;

// The player's user configuration file (User.ini) without the window: the
// check before it is loaded, its one-time backup, and the update's
// write-back, planned first and committed after the player's answers.
namespace userconfig {

enum class Validity
{
    Valid,
    Missing,      // no file at the path
    InvalidFormat // no [DefaultPlayer] or no [Engine.Input] section
};

Validity CheckUserConfiguration(const std::string& path);

// The file's bytes as loaded: the update compares the file on disk with them,
// and they are the base of a merge. Raises "Cannot open file %s".
std::string ReadUserConfiguration(const std::string& path);

// Makes the working copy from the bytes as loaded (every line keeps its
// bytes, line end included) and opens its INI view. A file that names no
// voice gets the default one; gives the voice.
std::string MakeWorkingCopy(WorkingCopy& workingCopy, const std::string& bytesAsLoaded);

// Makes the backup "backup-" + the file's name beside the file, once: the
// very bytes as loaded, open to whom the file itself is (it may hold the
// admin login's password), on the disk before anything else is written.
// An existing backup, in any letter case, is never replaced. Gives the
// backup's file name, and whether this call made it.
struct Backup
{
    std::string fileName;
    bool made = false;
};
Backup MakeBackupOnce(const std::string& path, const std::string& bytesAsLoaded);

// What the update button would do to the file at path.
struct WriteBackPlan
{
    enum class Kind
    {
        Overwrite,  // the file is as loaded: the working copy replaces it
        Merge,      // the file changed since it was loaded: ours go into it
        KeepTheirs, // it changed, and Tessavox has nothing to add to it
        FileGone    // it was removed since it was loaded: nothing to write
    };
    Kind kind = Kind::Overwrite;
    // What goes to disk (Overwrite, Merge), or what the working copy takes
    // (KeepTheirs).
    StringList lines;
    // The file as it is on disk now (Merge, KeepTheirs).
    std::string onDisk;
    // For a merge, the keys both sides changed, as "[Section] Key".
    std::vector<std::string> changedOnBothSides;
};

// Compares the file on disk with the bytes as loaded: the game rewrites it
// whole when it exits. Only the bytes count; a file touched but not changed
// is overwritten. Raises "Cannot open file %s" for a file that is there but
// cannot be read.
WriteBackPlan PlanWriteBack(const std::string& path, const std::string& bytesAsLoaded,
                            const StringList& workingLines);

// Writes an Overwrite or Merge plan's lines over the file, synced to the
// disk; gives the bytes written, the file as loaded from now on. Raises
// "Cannot create file %s" and the like; the file stays as it was.
std::string CommitWriteBack(const std::string& path, const WriteBackPlan& plan);

} // namespace userconfig
