#include "enhanced/core/FileAccess.h"

#include "gamedata/DataError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace enhanced {

namespace fs = std::filesystem;
using gamedata::DataError;
using gamedata::displayName;

namespace {

[[noreturn]] void fail(const fs::path& path, const std::string& what) {
    throw DataError(displayName(path) + ": " + what);
}

std::string systemError() { return std::strerror(errno); }

// Closes the descriptor however the function that opened it ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::uint64_t sizeOf(int fd, const fs::path& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail(path, "cannot be read (" + systemError() + ").");
    if (!S_ISREG(st.st_mode)) fail(path, "is not a file.");
    return static_cast<std::uint64_t>(st.st_size);
}

} // namespace

std::uint64_t fileSize(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) fail(path, "does not exist.");
    if (!fs::is_regular_file(path, ec)) fail(path, "is not a file.");
    const auto size = fs::file_size(path, ec);
    if (ec) fail(path, "cannot be read (" + ec.message() + ").");
    return size;
}

gamedata::Bytes readAt(const fs::path& path, std::uint64_t offset, std::size_t count) {
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) fail(path, "cannot be opened for reading (" + systemError() + ").");
    if (sizeOf(file.fd, path) < offset + count)
        fail(path, "ends before byte " + std::to_string(offset + count) + "; it has become shorter since it was opened.");
    gamedata::Bytes out(count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(file.fd, out.data() + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(path, "cannot be read (" + systemError() + ").");
        if (n == 0) fail(path, "ends before byte " + std::to_string(offset + count) + ".");
        done += static_cast<std::size_t>(n);
    }
    return out;
}

void requireWritable(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) fail(path, "does not exist.");
    if (!fs::is_regular_file(path, ec)) fail(path, "is not a file.");
    if (::access(path.c_str(), W_OK) != 0) fail(path, "cannot be opened for writing (" + systemError() + ").");
}

void writeInPlace(const fs::path& path, std::uint64_t offset, std::span<const std::byte> bytes) {
    requireWritable(path);
    // No O_CREAT: a file that vanished since the check is not made anew.
    const Descriptor file{::open(path.c_str(), O_WRONLY | O_CLOEXEC)};
    if (file.fd < 0) fail(path, "cannot be opened for writing (" + systemError() + ").");
    const std::uint64_t size = sizeOf(file.fd, path);
    if (size < offset + bytes.size())
        fail(path, "has " + std::to_string(size) + " bytes; the record to be written ends at byte " +
                       std::to_string(offset + bytes.size()) + ". Nothing was written.");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(file.fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(path, "cannot be written (" + systemError() + ").");
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(file.fd) != 0) fail(path, "cannot be written (" + systemError() + ").");
}

void replaceWhole(const fs::path& path, const gamedata::Bytes& bytes) {
    const gamedata::PendingFile file{path, bytes};
    gamedata::replaceFilesAtomically(path.parent_path(), std::span(&file, 1));
}

} // namespace enhanced
