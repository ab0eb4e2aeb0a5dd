/*
 * Carries out the file operations behind saving and locking, with one NativeOps for Windows and
 * one for POSIX, of which the preprocessor keeps one. Failures come back as error codes, not
 * exceptions, and a Handle is the system's own HANDLE or file descriptor stored as an integer,
 * which the caller must close. Two outcomes are reported as success and must be read from the
 * output argument: a missing file in status, and a lock held by someone else. Callers reach the
 * operations through fileOps(), which gives the native ones unless a ScopedFileOps has put others
 * in their place.
 */
#include "gamedata/FileOps.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace gamedata {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

// Call it straight after the failing function, before another system call can overwrite the
// thread's last error.
std::error_code lastError() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

HANDLE handleOf(FileOps::Handle h) {
    return reinterpret_cast<HANDLE>(h);
}

// The second code means that a folder on the way to the file is missing, which status treats like
// a missing file.
bool missingError(DWORD e) {
    return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
}

// `followed` says that the handle was opened through links, so what it describes is not reported
// as a link itself.
void fill(const BY_HANDLE_FILE_INFORMATION& i, bool followed, FileInfo& out) {
    if (i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        out.type = FileType::Directory;
    else if (!followed && (i.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        out.type = FileType::Symlink;
    else
        out.type = FileType::Regular;
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined;
    // high 1 and low 0 give 4294967296.
    out.size = (std::uint64_t{i.nFileSizeHigh} << 32) | i.nFileSizeLow;
    // Windows has no permission bits here, so the read-only attribute is expressed as a mode whose
    // 0200 bit setMode understands.
    out.mode = (i.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    out.id = {i.dwVolumeSerialNumber, (std::uint64_t{i.nFileIndexHigh} << 32) | i.nFileIndexLow};
    // Counts 100-nanosecond ticks, while the POSIX branch counts nanoseconds from another epoch;
    // compare these values only with each other on one system.
    out.modified = static_cast<std::int64_t>((std::uint64_t{i.ftLastWriteTime.dwHighDateTime} << 32) |
                                             i.ftLastWriteTime.dwLowDateTime);
}

// With the 10 ms sleep between attempts, openLockFile waits about one second in all before it
// gives up.
constexpr int kDeletePendingRetries = 100;

/// True when an open refused with `e` met a file that is removed but still held open elsewhere.
bool deletePending(const fs::path& path, DWORD e) {
    // This code is unambiguous; "access denied" can also be a plain lack of rights and needs the
    // second look below.
    if (e == ERROR_DELETE_PENDING) return true;
    if (e != ERROR_ACCESS_DENIED) return false;
    // A folder we may not write gives "not found" for a name that is not there; a pending deletion refuses
    // even to be looked at.
    if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD why = ::GetLastError();
    return why == ERROR_ACCESS_DENIED || why == ERROR_DELETE_PENDING;
}

// Attributes that make Windows refuse to replace or delete a file.
constexpr DWORD kBlocking = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

class NativeOps final : public FileOps {
  public:
    // Asks for no access rights, so a file that may not be read can still be described. Backup
    // semantics are needed to open a folder. A missing file returns no error and leaves `out` at
    // its defaults, so callers must look at `out` as well as the code.
    std::error_code status(const fs::path& path, bool followLinks, FileInfo& out) override {
        out = FileInfo{};
        const HANDLE h = ::CreateFileW(
            path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
            FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD e = ::GetLastError();
            return missingError(e) ? std::error_code()
                                   : std::error_code(static_cast<int>(e), std::system_category());
        }
        BY_HANDLE_FILE_INFORMATION i{};
        const bool ok = ::GetFileInformationByHandle(h, &i);
        // Taken before CloseHandle, which could replace the last error.
        const std::error_code ec = ok ? std::error_code() : lastError();
        ::CloseHandle(h);
        if (ok) fill(i, followLinks, out);
        return ec;
    }
    std::error_code status(Handle file, FileInfo& out) override {
        out = FileInfo{};
        BY_HANDLE_FILE_INFORMATION i{};
        if (!::GetFileInformationByHandle(handleOf(file), &i)) return lastError();
        fill(i, true, out);
        return {};
    }
    // canonical resolves the whole chain of links and fails when the final target does not exist.
    std::error_code resolveLink(const fs::path& link, fs::path& out) override {
        std::error_code ec;
        out = fs::canonical(link, ec);
        return ec;
    }
    // Others may read the file while the handle is open but not write, rename or delete it, so
    // close it before moving the file to its final name.
    std::error_code createExclusive(const fs::path& path, Handle& out) override {
        // CREATE_NEW fails on any existing name, a link included.
        const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return lastError();
        out = reinterpret_cast<Handle>(h);
        return {};
    }
    // Neither creates nor truncates: the old contents stay, and bytes beyond those written are
    // kept.
    std::error_code openExisting(const fs::path& path, Handle& out) override {
        const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return lastError();
        out = reinterpret_cast<Handle>(h);
        return {};
    }
    // OPEN_ALWAYS creates the file or opens the one already there, and the reparse flag opens a
    // link itself rather than its target. Opening takes no lock; tryLock or tryLockShared does
    // that.
    std::error_code openLockFile(const fs::path& path, Handle& out) override {
        // Read access is enough for LockFileEx, so another user who may write the folder can take the lock
        // too; sharing deletion lets the holder remove the file while others have it open (as unlink does).
        for (int attempt = 0;; ++attempt) {
            const HANDLE h = ::CreateFileW(
                path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
            if (h != INVALID_HANDLE_VALUE) {
                out = reinterpret_cast<Handle>(h);
                return {};
            }
            const DWORD e = ::GetLastError();
            // A lock file that its last holder removed stays "delete pending" (refusing every open) until the
            // programs still waiting on it have closed it, which they do at once.
            if (attempt >= kDeletePendingRetries || !deletePending(path, e))
                return {static_cast<int>(e), std::system_category()};
            ::Sleep(10);
        }
    }
    std::error_code write(Handle file, std::span<const std::byte> bytes) override {
        while (!bytes.empty()) {
            DWORD done = 0;
            // WriteFile takes a 32-bit count, so large buffers go in pieces of at most 1 GiB; 2.5
            // GiB takes three calls when each writes its full piece.
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            if (!::WriteFile(handleOf(file), bytes.data(), chunk, &done, nullptr)) return lastError();
            // Without this, a call that succeeds but writes nothing would repeat forever.
            if (done == 0) return std::make_error_code(std::errc::io_error);
            bytes = bytes.subspan(done);
        }
        return {};
    }
    // The OVERLAPPED only carries the position, split into two 32-bit halves: offset 0x100000010
    // becomes high 1, low 0x10. It is built anew on each pass because the offset advances with the
    // bytes written. WriteFile also moves the handle's own position, which pwrite does not, so do
    // not rely on where a later write continues.
    std::error_code writeAt(Handle file, std::uint64_t offset, std::span<const std::byte> bytes) override {
        while (!bytes.empty()) {
            OVERLAPPED at{};
            at.Offset = static_cast<DWORD>(offset);
            at.OffsetHigh = static_cast<DWORD>(offset >> 32);
            DWORD done = 0;
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            if (!::WriteFile(handleOf(file), bytes.data(), chunk, &done, &at)) return lastError();
            if (done == 0) return std::make_error_code(std::errc::io_error);
            bytes = bytes.subspan(done);
            offset += done;
        }
        return {};
    }
    // Does nothing, as fill sets no owner or group on Windows.
    std::error_code setOwner(Handle, std::int64_t, std::int64_t) override { return {}; }
    // Only the owner's write bit counts: 0644 clears read-only, 0444 sets it. The current
    // information is read first so that the other attributes and the times are written back as
    // they were.
    std::error_code setMode(Handle file, std::uint32_t mode) override {
        FILE_BASIC_INFO info{};
        if (!::GetFileInformationByHandleEx(handleOf(file), FileBasicInfo, &info, sizeof info))
            return lastError();
        if (mode & 0200)
            info.FileAttributes &= ~DWORD{FILE_ATTRIBUTE_READONLY};
        else
            info.FileAttributes |= FILE_ATTRIBUTE_READONLY;
        if (!::SetFileInformationByHandle(handleOf(file), FileBasicInfo, &info, sizeof info))
            return lastError();
        return {};
    }
    std::error_code freeAttributes(const fs::path& path, bool& changed) override {
        changed = false;
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        // A file whose attributes cannot be read counts as unchanged, not as an error.
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & kBlocking)) return {};
        if (!::SetFileAttributesW(path.c_str(), attributes & ~kBlocking)) return lastError();
        changed = true;
        return {};
    }
    std::error_code flush(Handle file) override {
        return ::FlushFileBuffers(handleOf(file)) ? std::error_code() : lastError();
    }
    std::error_code close(Handle file) override {
        return ::CloseHandle(handleOf(file)) ? std::error_code() : lastError();
    }
    std::error_code tryLock(Handle file, bool& busy) override {
        return lockNow(file, LOCKFILE_EXCLUSIVE_LOCK, busy);
    }
    std::error_code tryLockShared(Handle file, bool& busy) override { return lockNow(file, 0, busy); }
    // A lock held elsewhere is no error: the code is empty and `busy` is true, so the lock is held
    // only when both are clear. A `kind` of 0 asks for a shared lock.
    std::error_code lockNow(Handle file, DWORD kind, bool& busy) {
        OVERLAPPED whole{};
        busy = false;
        // The range starts at 0 and has the greatest length, so it covers the whole file; Windows
        // allows locking beyond the end, so an empty file works too.
        if (::LockFileEx(handleOf(file), kind | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
            return {};
        if (::GetLastError() == ERROR_LOCK_VIOLATION) {
            busy = true;
            return {};
        }
        return lastError();
    }
    std::error_code rename(const fs::path& from, const fs::path& to) override {
        // A read-only, hidden or system target refuses to be replaced; its attributes go only with the move.
        const DWORD attributes = ::GetFileAttributesW(to.c_str());
        const bool cleared = attributes != INVALID_FILE_ATTRIBUTES && (attributes & kBlocking) &&
                             ::SetFileAttributesW(to.c_str(), attributes & ~kBlocking);
        if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        // Saved before the attributes are put back, as that call could replace the error. After a
        // successful move nothing is restored, because the target is now the moved file with its
        // own attributes.
        const std::error_code ec = lastError();
        if (cleared) ::SetFileAttributesW(to.c_str(), attributes);
        return ec;
    }
    // Makes a hard link and fails when newName exists, so it cannot overwrite a file.
    // CreateHardLinkW takes the new name first, the reverse of this method's order.
    std::error_code link(const fs::path& existing, const fs::path& newName) override {
        return ::CreateHardLinkW(newName.c_str(), existing.c_str(), nullptr) ? std::error_code()
                                                                             : lastError();
    }
    // Deletes first and touches the attributes only after a refusal, so an ordinary file costs one
    // call.
    std::error_code remove(const fs::path& path) override {
        if (::DeleteFileW(path.c_str())) return {};
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kBlocking) &&
            ::SetFileAttributesW(path.c_str(), attributes & ~kBlocking) && ::DeleteFileW(path.c_str()))
            return {};
        return lastError();
    }
    std::error_code flushFolder(const fs::path&) override { return {}; } // renames are written through
    void pause(std::chrono::milliseconds how_long) override { std::this_thread::sleep_for(how_long); }
};

#else

// Read it before any other call can change errno. The generic category lets the codes be compared
// with std::errc.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

int fdOf(FileOps::Handle h) {
    return static_cast<int>(h);
}

// Symlink can come only from lstat; stat and fstat describe the target.
void fill(const struct stat& st, FileInfo& out) {
    if (S_ISREG(st.st_mode))
        out.type = FileType::Regular;
    else if (S_ISDIR(st.st_mode))
        out.type = FileType::Directory;
    else if (S_ISLNK(st.st_mode))
        out.type = FileType::Symlink;
    else
        out.type = FileType::Other;
    out.size = static_cast<std::uint64_t>(st.st_size);
    // Drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100644
    // becomes 0644.
    out.mode = static_cast<std::uint32_t>(st.st_mode & 07777);
    out.owner = st.st_uid;
    out.group = st.st_gid;
    // Device and inode together identify a file, so two hard links to it have equal ids.
    out.id = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    // Widened before multiplying so the product is 64-bit; 2 s and 5 ns give 2000000005.
    out.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Takes the result of open directly, so errno is still that of the open; on failure `out` is left
// alone.
std::error_code openResult(int fd, FileOps::Handle& out) {
    if (fd < 0) return lastError();
    out = fd;
    return {};
}

class NativeOps final : public FileOps {
  public:
    // ENOENT and ENOTDIR mean that there is no such file, which returns no error with `out` at its
    // defaults. Other failures, such as a folder that may not be searched, are errors, so they are
    // not mistaken for absence.
    std::error_code status(const fs::path& path, bool followLinks, FileInfo& out) override {
        out = FileInfo{};
        struct stat st {};
        if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0)
            return errno == ENOENT || errno == ENOTDIR ? std::error_code() : lastError();
        fill(st, out);
        return {};
    }
    // Describes the file that is open, even if its name has since been given to another; comparing
    // its id with that of the path form shows whether they are still the same file.
    std::error_code status(Handle file, FileInfo& out) override {
        out = FileInfo{};
        struct stat st {};
        if (::fstat(fdOf(file), &st) != 0) return lastError();
        fill(st, out);
        return {};
    }
    std::error_code resolveLink(const fs::path& link, fs::path& out) override {
        std::error_code ec;
        out = fs::canonical(link, ec);
        return ec;
    }
    // O_EXCL refuses any existing name, links included. Mode 0600 keeps the contents private to
    // the owner until setMode gives the final permissions, and O_CLOEXEC keeps the descriptor out
    // of programs started meanwhile.
    std::error_code createExclusive(const fs::path& path, Handle& out) override {
        return openResult(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600),
                          out);
    }
    // Without O_CREAT and O_TRUNC a missing file is an error and existing contents stay in place.
    // Links are followed.
    std::error_code openExisting(const fs::path& path, Handle& out) override {
        return openResult(::open(path.c_str(), O_WRONLY | O_CLOEXEC), out);
    }
    std::error_code openLockFile(const fs::path& path, Handle& out) override {
        // Read access is enough for flock, so another user who may write the folder can take the lock too.
        // O_NONBLOCK: a pipe planted under the name must not hang the open.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) return lastError();
        out = fd;
        // Readable by all whatever the umask, and, made by root, the folder owner's: whoever may save into
        // the folder can take over a lock that a killed save left behind.
        struct stat st {
        }, folder{};
        // Only an empty regular file owned by this user is adjusted; anything else under the name
        // keeps its permissions and owner.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size == 0) {
            if ((st.st_mode & 0444) != 0444) ::fchmod(fd, 0644);
            // A bare file name has an empty parent, which stat would reject, so the current folder
            // is named as ".".
            const fs::path parent = path.parent_path().empty() ? fs::path(".") : path.parent_path();
            if (::geteuid() == 0 && ::stat(parent.c_str(), &folder) == 0 && folder.st_uid != 0) {
                // The group argument of -1 leaves the group as it is. A failure is ignored because
                // the descriptor can still be locked.
                [[maybe_unused]] const int ignored = ::fchown(fd, folder.st_uid, static_cast<gid_t>(-1));
            }
        }
        return {};
    }
    // write may take only part of the buffer, so the loop goes on with the rest: 4 of 10 bytes
    // written leaves 6. A call interrupted by a signal before writing anything is repeated, and a
    // count of 0 becomes an error so that the loop ends.
    std::error_code write(Handle file, std::span<const std::byte> bytes) override {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fdOf(file), bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return lastError();
            if (n == 0) return std::make_error_code(std::errc::io_error);
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
        return {};
    }
    // The offset advances with each partial write: 4 bytes written at 100 puts the rest at 104.
    // pwrite leaves the descriptor's own position where it was.
    std::error_code writeAt(Handle file, std::uint64_t offset, std::span<const std::byte> bytes) override {
        while (!bytes.empty()) {
            const ssize_t n = ::pwrite(fdOf(file), bytes.data(), bytes.size(), static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return lastError();
            if (n == 0) return std::make_error_code(std::errc::io_error);
            bytes = bytes.subspan(static_cast<std::size_t>(n));
            offset += static_cast<std::uint64_t>(n);
        }
        return {};
    }
    // An owner or group of -1 converts to the value fchown reads as "leave unchanged". Call this
    // before setMode, since changing the owner can clear the setuid and setgid bits.
    std::error_code setOwner(Handle file, std::int64_t owner, std::int64_t group) override {
        return ::fchown(fdOf(file), static_cast<uid_t>(owner), static_cast<gid_t>(group)) == 0
                   ? std::error_code()
                   : lastError();
    }
    std::error_code setMode(Handle file, std::uint32_t mode) override {
        return ::fchmod(fdOf(file), static_cast<mode_t>(mode)) == 0 ? std::error_code() : lastError();
    }
    std::error_code copyExtendedAttributes(const fs::path& from, Handle to) override {
        std::vector<char> names(1024);
        ssize_t n;
        // ERANGE means the names did not fit, so the buffer grows fourfold, from 1024 to 4096
        // bytes and so on, until they do.
        while ((n = ::listxattr(from.c_str(), names.data(), names.size())) < 0 && errno == ERANGE)
            names.resize(names.size() * 4);
        // A file system without extended attributes, or a missing source, means there is nothing
        // to copy.
        if (n < 0) return errno == ENOTSUP || errno == ENOENT ? std::error_code() : lastError();
        std::vector<char> value;
        // The list is a run of zero-terminated names, so each step skips the name and its zero:
        // "user.a" takes 7 bytes.
        for (const char* name = names.data(); name < names.data() + n; name += std::strlen(name) + 1) {
            // A call with no buffer only asks for the value's length; the second call fetches the
            // value and its actual size. The first failure ends the copying, and attributes
            // already set on the target stay there.
            ssize_t size = ::getxattr(from.c_str(), name, nullptr, 0);
            if (size < 0) return lastError();
            value.resize(static_cast<std::size_t>(size));
            if ((size = ::getxattr(from.c_str(), name, value.data(), value.size())) < 0) return lastError();
            if (::fsetxattr(fdOf(to), name, value.data(), static_cast<std::size_t>(size), 0) != 0)
                return lastError();
        }
        return {};
    }
    std::error_code freeAttributes(const fs::path& path, bool& changed) override {
        changed = false;
        struct stat st {};
        // A file that cannot even be looked at is left to the reading that follows, which names the problem.
        if (::stat(path.c_str(), &st) != 0 || (st.st_mode & S_IWUSR)) return {};
        // Adds only the owner's write bit, so 0444 becomes 0644. Like stat above, chmod follows
        // links, so both act on the same file.
        if (::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) != 0) return lastError();
        changed = true;
        return {};
    }
    std::error_code flush(Handle file) override {
        return ::fsync(fdOf(file)) == 0 ? std::error_code() : lastError();
    }
#if defined(__linux__)
    // Starts writing out dirty pages, a length of 0 meaning to the end of the file, and does not
    // wait for them. It promises nothing about durability; flush is still needed and then has less
    // left to do.
    void startFlush(Handle file) override {
        ::sync_file_range(fdOf(file), 0, 0, SYNC_FILE_RANGE_WRITE);
    }
#endif
    // Not repeated on failure, since the descriptor may already be released and its number reused
    // by another thread.
    std::error_code close(Handle file) override {
        return ::close(fdOf(file)) == 0 ? std::error_code() : lastError();
    }
    std::error_code tryLock(Handle file, bool& busy) override {
        return flockNow(file, LOCK_EX, busy);
    }
    std::error_code tryLockShared(Handle file, bool& busy) override {
        return flockNow(file, LOCK_SH, busy);
    }
    // As on Windows, a lock held elsewhere gives an empty code with `busy` set. The lock belongs
    // to the open file, so closing its last descriptor releases it.
    std::error_code flockNow(Handle file, int kind, bool& busy) {
        busy = false;
        while (::flock(fdOf(file), kind | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno == EWOULDBLOCK) {
                busy = true;
                return {};
            }
            return lastError();
        }
        return {};
    }
    // Replaces an existing target in one step; the target's own permissions do not matter, only
    // those of the folders.
    std::error_code rename(const fs::path& from, const fs::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
    }
    // Fails when newName exists, so it can claim a name without replacing what is there.
    std::error_code link(const fs::path& existing, const fs::path& newName) override {
        return ::link(existing.c_str(), newName.c_str()) == 0 ? std::error_code() : lastError();
    }
    // A missing file is an error here, unlike in status.
    std::error_code remove(const fs::path& path) override {
        return ::unlink(path.c_str()) == 0 ? std::error_code() : lastError();
    }
    // A rename changes the folder, not the file, so it is sure to survive a crash only after the
    // folder itself is flushed.
    std::error_code flushFolder(const fs::path& folder) override {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return lastError();
        // Some file systems cannot flush a folder; their renames are as durable as they get.
        const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
        // Read before close, which could overwrite the errno left by fsync.
        const std::error_code ec = ok ? std::error_code() : lastError();
        ::close(fd);
        return ec;
    }
    void pause(std::chrono::milliseconds how_long) override {
        std::this_thread::sleep_for(how_long);
    }
};

#endif

// Not owned; null means that the native operations are in use. It is a plain global shared by all
// threads, so swap it only while no other thread is using fileOps().
FileOps* installed = nullptr;

} // namespace

// Built on first use, so it is ready even for calls made while other globals are being
// initialised.
FileOps& nativeFileOps() {
    static NativeOps ops;
    return ops;
}

// Ask again for each use rather than keeping the reference, which may outlive the ScopedFileOps
// that supplied it.
FileOps& fileOps() {
    return installed ? *installed : nativeFileOps();
}

// previous_ is saved before the pointer is overwritten, so scopes can nest. `ops` must outlive
// this object.
ScopedFileOps::ScopedFileOps(FileOps& ops) : previous_(installed) {
    installed = &ops;
}
// Puts back what was in place before, which is right only when nested scopes end in reverse order,
// as local variables do.
ScopedFileOps::~ScopedFileOps() {
    installed = previous_;
}

// "Access is denied.\r\n" becomes "Access is denied", ready to stand inside brackets or before a
// full stop; a message of only such characters becomes empty.
std::string errorText(const std::error_code& ec) {
    std::string text = ec.message();
    // Windows' messages end in a full stop and a line break; ours add their own.
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == '.' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace gamedata
