/*
 * Produces real write failures through mounts, inode flags and permission bits. Each constructor
 * picks its means by the effective user id, then sets m_ready or leaves the reason in m_why. The
 * destructors read m_ready, m_mounted and m_immutable to undo only the steps that were reached, so
 * a flag has to be set right after the step it stands for.
 */
#include "FaultFolders.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/fs.h>
#include <random>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The random number gives each call a folder of its own, and the closing separator lets file()
// append a name directly.
std::string freshFolder()
{
    std::random_device random;
    const fs::path path = fs::temp_directory_path() / ("tessavox-disk-" + std::to_string(random()));
    fs::create_directories(path);
    return path.string() + "/";
}

// Turns "/tmp/x/" into "/tmp/x", but leaves a lone "/" alone, which would otherwise become an
// empty path.
std::string withoutSeparator(const std::string& folder)
{
    return folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
}

bool setImmutable(const std::string& folder, bool on)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The flags are read first and written back with one bit changed, so the folder's other
    // attributes survive.
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

// The folder exists before the checks below, so the destructor removes it even when nothing was
// mounted.
SmallDisk::SmallDisk(const std::string& sizeOption) : m_path(freshFolder())
{
    if (::geteuid() != 0) {
        m_why = "mounting a small tmpfs needs root";
        return;
    }
    const std::string options = "size=" + sizeOption + ",mode=0755";
    if (::mount("tessavox-test", withoutSeparator(m_path).c_str(), "tmpfs", 0, options.c_str()) != 0) {
        m_why = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        return;
    }
    m_ready = true;
}

SmallDisk::~SmallDisk()
{
    // Unmounting comes first because a mount point cannot be removed while it is in use.
    // MNT_DETACH takes the mount out of the tree at once, even if a file on it is still open.
    if (m_ready)
        ::umount2(withoutSeparator(m_path).c_str(), MNT_DETACH);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

void SmallDisk::fill() const
{
    std::ofstream filler(file("filler"), std::ios::binary);
    const std::string block(1024, 'x');
    // Each block is flushed because the stream buffers its output: a write may succeed in memory,
    // and the full disk shows only when the data is passed on.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
    // What is left is less than a block: byte by byte to the last one.
    filler.clear();
    while (filler.put('x') && filler.flush()) {
    }
}

FolderRefusingNewFiles::FolderRefusingNewFiles(const std::string& folder) : m_folder(withoutSeparator(folder))
{
    if (::geteuid() != 0) {
        std::error_code ec;
        // Only the folder's own write bits go, for example 0755 becomes 0555; the files inside
        // keep theirs.
        fs::permissions(m_folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, ec);
        m_ready = !ec;
        if (ec)
            m_why = "cannot take the folder's write permission away: " + ec.message();
        return;
    }
    m_immutable = setImmutable(m_folder, true);
    m_ready = m_immutable;
    if (!m_ready)
        m_why = std::string("running as root, and the file system takes no immutable attribute: ") +
                std::strerror(errno);
}

FolderRefusingNewFiles::~FolderRefusingNewFiles()
{
    // m_immutable tells root's way from the other one, as m_ready is true after either.
    if (m_immutable)
        setImmutable(m_folder, false);
    else if (m_ready)
        fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add);
}

ReadOnlyFolder::ReadOnlyFolder(const std::string& folder) : m_folder(withoutSeparator(folder))
{
    if (::geteuid() == 0) {
        // Binding the folder onto itself makes it a mount of its own, so it can become read-only
        // without touching the file system around it. It takes two calls because a bind mount
        // ignores MS_RDONLY until it is remounted.
        if (::mount(m_folder.c_str(), m_folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            m_why = std::string("cannot bind the folder onto itself: ") + std::strerror(errno);
            return;
        }
        // Set before the remount, so that the destructor takes the bind away even if the second
        // call fails and m_ready stays false.
        m_mounted = true;
        if (::mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            m_why = std::string("cannot make the bound folder read-only: ") + std::strerror(errno);
            return;
        }
        m_ready = true;
        return;
    }
    constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Only the direct entries are changed; files in deeper folders keep their permissions.
    for (const auto& entry : fs::directory_iterator(m_folder))
        fs::permissions(entry.path(), anyWrite, fs::perm_options::remove);
    fs::permissions(m_folder, anyWrite, fs::perm_options::remove);
    m_ready = true;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_mounted) {
        ::umount2(m_folder.c_str(), MNT_DETACH);
        return;
    }
    if (!m_ready)
        return;
    fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add);
    for (const auto& entry : fs::directory_iterator(m_folder))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}
