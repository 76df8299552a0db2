#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and crash-safe whole-file writes. Paths and contents are
// byte strings; nothing is converted.
namespace fileio {

bool fileExists(const std::string& path);

// Who may read a file that replaceFile writes. Default: a new file gets the
// system's usual permissions and a replaced one keeps its own. OwnerOnly, for
// files that hold a password in clear: the file is written readable and
// writable by its owner alone from the first byte on, and a replaced file
// loses any access by group or others (on Windows both are the default).
enum class Access
{
    Default,
    OwnerOnly
};

// How a replaced file reaches the disk.
// Fast: the new content is renamed over the target once written; the system
// writes it out in its own time, so a power cut just after may still lose it.
// For Tessavox's own files (working copy, voice map files), rewritten on
// every edit: bench/DurableWriteBench.cpp measured about 14 ms a synced
// write against 0.2 ms (ext4 on a virtual disk, User.ini or voice map
// size alike), and an edit that reaches every voice map file writes nine
// files or more. The working copy is made anew from User.ini at each load.
// Synced: for the player's files (User.ini, its backup). The temporary file is
// flushed to the device before it replaces anything, and the folder after
// the rename, so the rename itself is on the disk too. A target that a
// rename would cut off from the player is written in place instead, and
// flushed: a file with more than one hard link (a rename would leave the
// other names on the old content; the content is copied into the shared
// file rather than the write refused), and an existing writable file whose
// folder refuses the temporary file. Space for a larger content is reserved
// first where the system can (Linux), and a failed in-place write puts the
// old content back as far as the disk lets it; the caller keeps the content
// it wrote (the working copy) until the write succeeded.
enum class Durability
{
    Fast,
    Synced
};

// The name of the regular file in folder whose name equals name regardless of
// the letter case of A to Z, as the game's platform finds its files: name
// itself when that file exists, otherwise the first such name in byte order.
// Nothing when folder holds no such file. folder may end with a separator.
std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& name);

// Reads the whole file into out; false when it cannot be opened or read.
bool readFile(const std::string& path, std::string& out);

// Replaces the file's content by writing a temporary file in the same folder
// and renaming it over the target, so the target is always either the old or
// the new content. The replaced file keeps its permissions; a read-only
// target is refused rather than replaced by the rename. A link at path is
// followed: the file it points to is replaced and the link stays. Throws
// Error with errorText on any failure and leaves the target untouched.
void replaceFile(const std::string& path, std::string_view data, const std::string& errorText,
                 Access access = Access::Default, Durability durability = Durability::Fast);
// The same with the content given as pieces written one after another, so
// that an edit of a large file needs no second copy of it.
void replaceFile(const std::string& path, const std::vector<std::string_view>& pieces,
                 const std::string& errorText, Access access = Access::Default,
                 Durability durability = Durability::Fast);
// replaceFile with the permissions of the file at model (read, write and
// execute of owner, group and others) in place of path's own or the usual
// ones: for a copy that must be open to exactly whom the original is, such
// as the backup of a User.ini that may hold a password. The copy is never
// open to more than that, not even while it is written. On Windows a new
// file takes its folder's access list, as the original did.
void replaceFileLike(const std::string& model, const std::string& path, std::string_view data,
                     const std::string& errorText, Durability durability = Durability::Fast);

// Holds in memory, for one step of the program (one action of the player),
// the files that `holds` picks once the step has read them: a later read of
// such a file gives the content held, and replacing it replaces the held
// content only, after the checks replaceFile makes first (so a read-only or
// vanished file is refused where the step wrote it). commit() then writes
// each changed file once, with its last content, access and durability, in
// the order the files were first changed. A file the step had not read yet
// is written at once, as without a hold, and so is every file that `holds`
// does not pick. While a hold is open, a new one joins it: only the
// outermost holds and commits. One thread only.
class FileHold
{
public:
    using Selector = std::function<bool(const std::string& path)>;

    explicit FileHold(Selector holds);
    // What was not committed is dropped.
    ~FileHold();
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    // Ends the hold and writes every changed file. Each is tried; the error
    // of the first that failed is raised after the others were written.
    void commit();

private:
    bool m_owner = false;
};

} // namespace fileio
