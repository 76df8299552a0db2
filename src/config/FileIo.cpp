#include "config/FileIo.h"

#include "config/Error.h"
#include "config/Text.h"
#include "platform/PathConversion.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <system_error>
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using platform::fromPath;
using platform::toPath;

namespace fileio {

namespace {

// readFile as it is without a hold.
bool readFromDisk(const std::string& path, std::string& out);

struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Who may use the file a write makes: by Access, or, where exact is set,
// exactly the permissions of another file (POSIX only).
struct Permissions
{
    Access access = Access::Default;
    std::optional<fs::perms> exact;
};

struct Target
{
    fs::path path;
    fs::file_status status;
};

// What a write replaces: the file a link points to, or the path itself.
Target resolvedTarget(const std::string& path)
{
    std::error_code ec;
    const fs::path p = toPath(path);
    const fs::file_status own = fs::symlink_status(p, ec);
    if (!fs::is_symlink(own))
        return {p, own};
    fs::path target = fs::weakly_canonical(p, ec);
    if (ec)
        target = p;
    const fs::file_status status = fs::status(target, ec);
    return {target, status};
}

bool isWritable([[maybe_unused]] const fs::path& p, fs::perms perms)
{
    constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((perms & anyWrite) == fs::perms::none)
        return false;
#ifndef _WIN32
    if (::access(p.c_str(), W_OK) != 0)
        return false;
#endif
    return true;
}

std::string temporaryNameFor(const fs::path& target)
{
    static std::mt19937_64 rng{std::random_device{}()};
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Built by appending only: GCC 12 at -O2 and above reports a false
    // -Wrestrict on a std::string concatenation that starts with a literal.
    std::string name(1, '.');
    name += fromPath(target.filename());
    name += ".tmp-";
    for (int i = 0; i < 8; ++i)
        name += digits[rng() % 36];
    return fromPath(target.parent_path() / toPath(name));
}

// Creates the temporary file, failing rather than writing through a file
// someone else put there; an owner-only file is never readable by others,
// not even while it is written.
std::FILE* createTemporary(const std::string& tempPath, const Permissions& permissions)
{
#ifdef _WIN32
    (void)permissions;
    return std::fopen(tempPath.c_str(), "wbx");
#else
    mode_t mode = permissions.access == Access::OwnerOnly ? 0600 : 0666;
    if (permissions.exact)
        mode = static_cast<mode_t>(*permissions.exact & fs::perms::all);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file)
        ::close(fd);
    return file;
#endif
}

// The one place where written bytes are pushed to the device.
bool syncFile(std::FILE* file)
{
    if (std::fflush(file) != 0)
        return false;
#ifdef _WIN32
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != 0;
#else
    return ::fsync(::fileno(file)) == 0;
#endif
}

// Puts a rename in folder on the disk. Best effort: the file is replaced by
// then, and some file systems cannot sync a folder. Windows has no folder
// to flush: NTFS logs the rename itself.
void syncFolder(const fs::path& folder)
{
#ifdef _WIN32
    (void)folder;
#else
    const std::string name = folder.empty() ? std::string(".") : fromPath(folder);
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#endif
}

// Writes the pieces where file stands and flushes them to the system.
bool writePieces(std::FILE* file, const std::vector<std::string_view>& pieces)
{
    bool ok = true;
    for (std::string_view piece : pieces)
        ok = ok && (piece.empty() || std::fwrite(piece.data(), 1, piece.size(), file) == piece.size());
    return std::fflush(file) == 0 && ok;
}

// Writes the temporary file, which it takes ownership of.
bool writeAll(std::FILE* raw, const std::vector<std::string_view>& pieces, Durability durability)
{
    // Small pieces between large ones share a write; large ones go straight
    // through. A buffer of our own also spares the library asking the file
    // system for one of the right size.
    constexpr size_t kBufferSize = 65536;
    const std::unique_ptr<char[]> buffer(new char[kBufferSize]);
    std::unique_ptr<std::FILE, FileCloser> file(raw);
    std::setvbuf(file.get(), buffer.get(), _IOFBF, kBufferSize);
    bool ok = writePieces(file.get(), pieces);
    if (ok && durability == Durability::Synced)
        ok = syncFile(file.get());
    return std::fclose(file.release()) == 0 && ok;
}

// Puts the written temporary file in the target's place in one step.
bool replaceTarget(const std::string& tempPath, const fs::path& target, bool exists)
{
#ifdef _WIN32
    // Windows refuses to rename over an existing file; its replace call swaps
    // the new content in. The target's attributes (hidden, archive...) go to
    // the new file first, since not every system's replace call keeps them.
    // A target that went away meanwhile is simply moved into.
    const std::string targetPath = fromPath(target);
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (const DWORD attributes = GetFileAttributesA(targetPath.c_str());
        exists && attributes != INVALID_FILE_ATTRIBUTES && (attributes & kKept) != 0)
        SetFileAttributesA(tempPath.c_str(), attributes & kKept);
    if (exists && ReplaceFileA(targetPath.c_str(), tempPath.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                               nullptr, nullptr))
        return true;
    if (exists && GetLastError() != ERROR_FILE_NOT_FOUND)
        return false;
    return MoveFileExA(tempPath.c_str(), targetPath.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    (void)exists;
    std::error_code ec;
    fs::rename(toPath(tempPath), target, ec);
    return !ec;
#endif
}

// The content over the file's own bytes, cut to its size and synced.
bool overwrite(std::FILE* file, const std::vector<std::string_view>& pieces, size_t size)
{
    std::rewind(file);
    if (!writePieces(file, pieces))
        return false;
#ifdef _WIN32
    const bool cut = _chsize_s(_fileno(file), static_cast<__int64>(size)) == 0;
#else
    const bool cut = ::ftruncate(::fileno(file), static_cast<off_t>(size)) == 0;
#endif
    return cut && syncFile(file);
}

// Writes the content into the target file itself: for a file whose other
// hard links must see it, or whose folder takes no temporary file. The disk
// space a larger content needs is reserved before the first byte changes
// where the system can; when a write fails half-way the old content is put
// back as far as the disk lets it.
void writeInPlace(const fs::path& target, const std::vector<std::string_view>& pieces,
                  const std::string& errorText, const Permissions& permissions)
{
    std::string old;
    const std::string targetPath = fromPath(target);
    if (!readFromDisk(targetPath, old))
        throw Error(errorText);
    size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(targetPath.c_str(), "r+b"));
    if (!file)
        throw Error(errorText);
#ifdef __linux__
    if (size > old.size() &&
        ::fallocate(::fileno(file.get()), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 &&
        (errno == ENOSPC || errno == EDQUOT))
        throw Error(errorText);
#endif
    if (!overwrite(file.get(), pieces, size)) {
        std::clearerr(file.get());
        overwrite(file.get(), {old}, old.size());
        throw Error(errorText);
    }
#ifndef _WIN32
    std::error_code ec;
    if (permissions.exact)
        fs::permissions(target, *permissions.exact, fs::perm_options::replace, ec);
    else if (permissions.access == Access::OwnerOnly)
        fs::permissions(target, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ec);
#else
    (void)permissions;
#endif
}

// The permissions a written file gets, or nothing where a new file's own
// are right.
std::optional<fs::perms> permissionsFor(const Permissions& permissions, bool exists, fs::perms target)
{
#ifndef _WIN32
    // The creation mode went through the umask: a copy gets the bits themselves.
    if (permissions.exact)
        return permissions.exact;
#endif
    if (!exists)
        return std::nullopt;
#ifndef _WIN32
    if (permissions.access == Access::OwnerOnly)
        return target & fs::perms::owner_all;
#else
    (void)permissions;
#endif
    return target;
}

void replaceWith(const std::string& path, const std::vector<std::string_view>& pieces,
                 const std::string& errorText, const Permissions& permissions, Durability durability)
{
    const auto [target, status] = resolvedTarget(path);
    std::error_code ec;
    const bool exists = fs::exists(status);
    if (exists && (!fs::is_regular_file(status) || !isWritable(target, status.permissions())))
        throw Error(errorText);
    const bool synced = durability == Durability::Synced;
    if (synced && exists && fs::hard_link_count(target, ec) > 1)
        return writeInPlace(target, pieces, errorText, permissions);

    const std::string tempPath = temporaryNameFor(target);
    std::FILE* temporary = createTemporary(tempPath, permissions);
    if (!temporary) {
        if (synced && exists)
            return writeInPlace(target, pieces, errorText, permissions);
        throw Error(errorText);
    }
    if (!writeAll(temporary, pieces, durability)) {
        fs::remove(toPath(tempPath), ec);
        throw Error(errorText);
    }
    if (const std::optional<fs::perms> perms = permissionsFor(permissions, exists, status.permissions()))
        fs::permissions(toPath(tempPath), *perms, fs::perm_options::replace, ec);
    if (!replaceTarget(tempPath, target, exists)) {
        fs::remove(toPath(tempPath), ec);
        throw Error(errorText);
    }
    if (synced)
        syncFolder(target.parent_path());
}

// What a hold keeps of one file.
struct HeldFile
{
    std::string path;
    std::string content;
    // 0 while unchanged, else the place of its first change in the step.
    size_t changeOrder = 0;
    std::string errorText;
    Access access = Access::Default;
    Durability durability = Durability::Fast;
};

struct HoldState
{
    FileHold::Selector holds;
    std::map<std::string, HeldFile> files;
    size_t changes = 0;
};

HoldState* g_hold = nullptr;

// One file, one key, however the step spelt the path; letter case counts
// only where the system's names keep it.
std::string holdKey(const std::string& path)
{
    std::string key = fromPath(toPath(path).lexically_normal());
#ifdef _WIN32
    key = text::upperCase(key);
#endif
    return key;
}

HeldFile* heldFile(const std::string& path)
{
    if (!g_hold || !g_hold->holds(path))
        return nullptr;
    const auto found = g_hold->files.find(holdKey(path));
    return found == g_hold->files.end() ? nullptr : &found->second;
}

} // namespace

FileHold::FileHold(Selector holds)
{
    if (g_hold)
        return;
    g_hold = new HoldState{std::move(holds), {}, 0};
    m_owner = true;
}

FileHold::~FileHold()
{
    if (m_owner && g_hold) {
        delete g_hold;
        g_hold = nullptr;
    }
}

void FileHold::commit()
{
    if (!m_owner || !g_hold)
        return;
    const std::unique_ptr<HoldState> state(g_hold);
    g_hold = nullptr;
    std::vector<HeldFile*> changed;
    for (auto& entry : state->files) {
        if (entry.second.changeOrder > 0)
            changed.push_back(&entry.second);
    }
    std::sort(changed.begin(), changed.end(),
              [](const HeldFile* a, const HeldFile* b) { return a->changeOrder < b->changeOrder; });
    std::optional<Error> firstError;
    for (HeldFile* file : changed) {
        try {
            replaceWith(file->path, {file->content}, file->errorText, Permissions{file->access, std::nullopt},
                        file->durability);
        } catch (const Error& e) {
            if (!firstError)
                firstError = e;
        }
    }
    if (firstError)
        throw *firstError;
}

bool fileExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(toPath(path), ec);
}

std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& name)
{
    const fs::path dir = toPath(folder.empty() ? std::string(".") : folder);
    std::error_code ec;
#ifndef _WIN32
    // Where letter case matters, a file of that very name is the one. Where
    // it does not, the folder is read for the name as it is written there.
    if (fs::is_regular_file(dir / toPath(name), ec))
        return name;
#endif
    std::optional<std::string> found;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = fromPath(it->path().filename());
        std::error_code typeError;
        if (text::equalsIgnoreCase(candidate, name) && it->is_regular_file(typeError) &&
            (!found || candidate < *found))
            found = std::move(candidate);
    }
    return found;
}

bool readFile(const std::string& path, std::string& out)
{
    if (!g_hold || !g_hold->holds(path))
        return readFromDisk(path, out);
    if (const HeldFile* held = heldFile(path)) {
        out = held->content;
        return true;
    }
    if (!readFromDisk(path, out))
        return false;
    HeldFile& held = g_hold->files[holdKey(path)];
    held.path = path;
    held.content = out;
    return true;
}

namespace {

bool readFromDisk(const std::string& path, std::string& out)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    // Sized once from the open file and read straight into place: no growing
    // copies, and a folder (which opens on some systems) is no file.
    size_t expected = 0;
#ifdef _WIN32
    struct _stat64 st;
    if (_fstat64(_fileno(file.get()), &st) != 0 || (st.st_mode & _S_IFMT) == _S_IFDIR)
        return false;
#else
    struct stat st;
    if (::fstat(::fileno(file.get()), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
#endif
    if (st.st_size > 0)
        expected = static_cast<size_t>(st.st_size);
    // One byte more than expected shows the end in the same read; files that
    // report no size (or grow meanwhile) are read on in chunks.
    size_t size = 0;
    out.resize(expected + 1);
    for (;;) {
        size += std::fread(out.data() + size, 1, out.size() - size, file.get());
        if (size < out.size())
            break;
        out.resize(out.size() + 65536);
    }
    out.resize(size);
    return !std::ferror(file.get());
}

} // namespace

void replaceFile(const std::string& path, std::string_view data, const std::string& errorText, Access access,
                 Durability durability)
{
    replaceFile(path, std::vector<std::string_view>{data}, errorText, access, durability);
}

void replaceFile(const std::string& path, const std::vector<std::string_view>& pieces,
                 const std::string& errorText, Access access, Durability durability)
{
    if (HeldFile* held = heldFile(path)) {
        // Refused where the step writes, as the write itself would refuse it.
        const auto [target, status] = resolvedTarget(path);
        if (fs::exists(status) && (!fs::is_regular_file(status) || !isWritable(target, status.permissions())))
            throw Error(errorText);
        // Built apart first: the pieces may be views of the held content.
        std::string content;
        for (std::string_view piece : pieces)
            content += piece;
        held->content = std::move(content);
        if (held->changeOrder == 0)
            held->changeOrder = ++g_hold->changes;
        held->errorText = errorText;
        held->access = access;
        held->durability = durability;
        return;
    }
    replaceWith(path, pieces, errorText, Permissions{access, std::nullopt}, durability);
}

void replaceFileLike(const std::string& model, const std::string& path, std::string_view data,
                     const std::string& errorText, Durability durability)
{
    Permissions permissions;
#ifndef _WIN32
    // A model whose permissions cannot be read may be the player's alone.
    std::error_code ec;
    const fs::file_status status = fs::status(toPath(model), ec);
    permissions.exact =
        ec ? fs::perms::owner_read | fs::perms::owner_write : status.permissions() & fs::perms::all;
#else
    (void)model;
#endif
    replaceWith(path, {data}, errorText, permissions, durability);
}

} // namespace fileio
