#pragma once
// The file-system calls the save layer makes, one virtual function each, so that a test can make any one of
// them fail (or stop every call after it, as a crash would) without touching the code that saves.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace gamedata {

/// The identity of a file on its volume (device and inode; volume serial and file index on Windows).
struct FileId {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    bool operator==(const FileId&) const = default;
    bool valid() const { return volume != 0 || index != 0; }
};

enum class FileType : std::uint8_t { Missing, Regular, Directory, Symlink, Other };

struct FileInfo {
    FileType type = FileType::Missing;
    std::uint64_t size = 0;
    std::uint32_t mode = 0; ///< permission bits (07777); on Windows 0444 for a read-only file, else 0666
    std::int64_t owner = -1;
    std::int64_t group = -1;
    FileId id;
    std::int64_t modified = 0; ///< last modification, in the system's own ticks (ns on POSIX)
};

class FileOps {
  public:
    /// A descriptor (POSIX) or a HANDLE (Windows).
    using Handle = std::intptr_t;

    virtual ~FileOps() = default;

    /// The file's type, size, mode, owner and identity; a missing file is type Missing and no error.
    virtual std::error_code status(const std::filesystem::path& path, bool followLinks, FileInfo& out) = 0;
    virtual std::error_code status(Handle file, FileInfo& out) = 0;
    /// The final target of a symbolic link (every link on the way followed).
    virtual std::error_code resolveLink(const std::filesystem::path& link, std::filesystem::path& out) = 0;

    /// Creates a new file for writing that nobody else can have opened: fails when the name exists, even as a
    /// link (O_CREAT | O_EXCL | O_NOFOLLOW). Its mode is 0600 until setMode.
    virtual std::error_code createExclusive(const std::filesystem::path& path, Handle& out) = 0;
    /// Opens an existing file for writing, following links, never creating or truncating it.
    virtual std::error_code openExisting(const std::filesystem::path& path, Handle& out) = 0;
    /// Opens or creates the folder's lock file: never through a link, never waiting on a pipe or device
    /// (the caller checks that it is a regular file).
    virtual std::error_code openLockFile(const std::filesystem::path& path, Handle& out) = 0;

    /// Writes every byte at the current position, or at `offset`.
    virtual std::error_code write(Handle file, std::span<const std::byte> bytes) = 0;
    virtual std::error_code writeAt(Handle file, std::uint64_t offset, std::span<const std::byte> bytes) = 0;
    virtual std::error_code setOwner(Handle file, std::int64_t owner, std::int64_t group) = 0;
    virtual std::error_code setMode(Handle file, std::uint32_t mode) = 0;
    /// Gives the open file every extended attribute of `from` (access control lists among them, following
    /// links); a file system that holds none for `from` is no error. Where none exist (Windows) nothing to
    /// do.
    virtual std::error_code copyExtendedAttributes(const std::filesystem::path&, Handle) { return {}; }
    /// Lets the owner write a file again, following links: on Windows clears the read-only, hidden and system
    /// attributes, on POSIX adds the owner's write permission. `changed` tells that something had to change.
    virtual std::error_code freeAttributes(const std::filesystem::path& path, bool& changed) = 0;
    /// Flushes the file's data to the disk.
    virtual std::error_code flush(Handle file) = 0;
    /// Starts writing what was written so far to the disk without waiting, so that the disk works while the
    /// program goes on and the flush that follows has less to wait for. Only a hint: its errors show at
    /// flush.
    virtual void startFlush(Handle) {}
    virtual std::error_code close(Handle file) = 0;
    /// An exclusive lock without waiting; `busy` tells that another holder has it.
    virtual std::error_code tryLock(Handle file, bool& busy) = 0;
    /// A shared lock without waiting (readers of a folder); `busy` tells that an exclusive holder has it.
    /// Where a file system has none, the exclusive lock stands in.
    virtual std::error_code tryLockShared(Handle file, bool& busy) { return tryLock(file, busy); }

    /// Renames over an existing target in one step.
    virtual std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// A second name for an existing file (a hard link); fails when `newName` exists.
    virtual std::error_code link(const std::filesystem::path& existing,
                                 const std::filesystem::path& newName) = 0;
    virtual std::error_code remove(const std::filesystem::path& path) = 0;
    /// Flushes a folder's entries (the renames in it) to the disk.
    virtual std::error_code flushFolder(const std::filesystem::path& folder) = 0;

    virtual void pause(std::chrono::milliseconds how_long) = 0;
};

/// The operating system's own calls.
FileOps& nativeFileOps();

/// The calls the save layer makes: the native ones unless a test installed others.
FileOps& fileOps();

/// Installs other calls for the scope of the object (tests only).
class ScopedFileOps {
  public:
    explicit ScopedFileOps(FileOps& ops);
    ~ScopedFileOps();
    ScopedFileOps(const ScopedFileOps&) = delete;
    ScopedFileOps& operator=(const ScopedFileOps&) = delete;

  private:
    FileOps* previous_;
};

/// The text of an error code for a message ("Permission denied").
std::string errorText(const std::error_code& ec);

} // namespace gamedata
