#pragma once

#include <string>

// Folders that fail writes the way a player's system can, for the fault
// tests. Each undoes itself when destroyed; when the system does not let the
// test make it, ready() is false and why() says what is missing, for the
// test's skip message.

// What every fault folder has: whether the system let the test make it,
// and what was missing when it did not.
class FaultFolder
{
public:
    FaultFolder() = default;
    FaultFolder(const FaultFolder&) = delete;
    FaultFolder& operator=(const FaultFolder&) = delete;

    bool ready() const { return m_ready; }
    const std::string& why() const { return m_why; }

protected:
    ~FaultFolder() = default;

    bool m_ready = false;
    std::string m_why;
};

// A small tmpfs of the given size mounted on a fresh folder: a disk that
// fills up. Needs root.
class SmallDisk : public FaultFolder
{
public:
    explicit SmallDisk(const std::string& sizeOption = "64k");
    ~SmallDisk();

    // The mounted folder, with a trailing separator.
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + name; }
    // Writes a filler file until the disk is full.
    void fill() const;

private:
    std::string m_path;
};

// A folder that takes no new file while the files in it stay writable: its
// write permission taken away, or, for root (whom permissions do not stop),
// the immutable attribute set on it.
class FolderRefusingNewFiles : public FaultFolder
{
public:
    explicit FolderRefusingNewFiles(const std::string& folder);
    ~FolderRefusingNewFiles();

private:
    std::string m_folder;
    bool m_immutable = false;
};

// A folder made read-only as a whole, its files with it: bound read-only
// onto itself for root, its and its files' write permissions taken away
// otherwise.
class ReadOnlyFolder : public FaultFolder
{
public:
    explicit ReadOnlyFolder(const std::string& folder);
    ~ReadOnlyFolder();

private:
    std::string m_folder;
    bool m_mounted = false;
};
