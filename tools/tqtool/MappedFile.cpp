/*
 * Gives read access to a whole file, through mmap on POSIX systems and through readFile into a
 * buffer on Windows. Either way data_ and size_ describe the bytes, and mapped_ tells the POSIX
 * destructor whether there is a mapping to release.
 */
#include "MappedFile.h"

#include "gamedata/DataError.h"

#if !defined(_WIN32)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tqtool {

#if defined(_WIN32)

MappedFile::MappedFile(const std::filesystem::path& path, std::uint64_t maxSize, std::string_view limitText)
    : copy_(gamedata::readFile(path, maxSize, limitText)) {
    data_ = copy_.data();
    size_ = copy_.size();
}

MappedFile::~MappedFile() = default;

#else

namespace {
[[noreturn]] void fail(const std::filesystem::path& path, const std::string& what) {
    throw gamedata::DataError(gamedata::displayName(path) + ": " + what);
}
} // namespace

MappedFile::MappedFile(const std::filesystem::path& path, std::uint64_t maxSize, std::string_view limitText) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(path, std::string("cannot be opened for reading (") + std::strerror(errno) + ").");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(path, "is not a file.");
    }
    // The descriptor is a plain int with no owner, so each way out has to close it by hand.
    try {
        gamedata::requireSizeAtMost(path, static_cast<std::uint64_t>(st.st_size), maxSize, limitText);
    } catch (...) {
        ::close(fd);
        throw;
    }
    size_ = static_cast<std::size_t>(st.st_size);
    // mmap refuses a length of zero, so an empty file keeps the null pointer and size 0.
    if (size_ > 0) {
        void* p = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (p == MAP_FAILED) {
            // Taken before close, which may change errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            fail(path, "cannot be read (" + why + ").");
        }
        data_ = static_cast<const std::byte*>(p);
        mapped_ = true;
    }
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (mapped_) ::munmap(const_cast<std::byte*>(data_), size_);
}

#endif

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(other.data_), size_(other.size_), mapped_(other.mapped_), copy_(std::move(other.copy_)) {
    // Points at this object's own buffer after the move; a mapping has an empty copy_ and keeps
    // its address.
    if (!copy_.empty()) data_ = copy_.data();
    // Without this both destructors would unmap the same pages.
    other.mapped_ = false;
    other.data_ = nullptr;
    other.size_ = 0;
}

} // namespace tqtool
