#pragma once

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
// target is refused rather than replaced by the rename. Throws Error with
// errorText on any failure and leaves the target untouched.
void replaceFile(const std::string& path, std::string_view data, const std::string& errorText,
                 Access access = Access::Default);
// The same with the content given as pieces written one after another, so
// that an edit of a large file needs no second copy of it.
void replaceFile(const std::string& path, const std::vector<std::string_view>& pieces,
                 const std::string& errorText, Access access = Access::Default);

} // namespace fileio
