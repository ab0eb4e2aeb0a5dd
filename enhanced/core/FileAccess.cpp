#include "enhanced/core/FileAccess.h"

#include "gamedata/DataError.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace enhanced {

namespace fs = std::filesystem;
using gamedata::DataError;
using gamedata::displayName;

namespace {

[[noreturn]] void fail(const fs::path& path, const std::string& what) {
    throw DataError(displayName(path) + ": " + what);
}

std::string systemError() {
    return std::strerror(errno);
}

std::string endsBefore(std::uint64_t size, std::uint64_t end) {
    return "has " + std::to_string(size) + " bytes; the record to be written ends at byte " +
           std::to_string(end) + ". Nothing was written.";
}

#ifndef _WIN32
// Closes the descriptor however the function that opened it ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};
#endif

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
    const std::uint64_t size = fileSize(path);
    if (size < offset + count)
        fail(path, "ends before byte " + std::to_string(offset + count) +
                       "; it has become shorter since it was opened.");
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot be opened for reading (" + systemError() + ").");
    gamedata::Bytes out(count);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
    if (static_cast<std::size_t>(in.gcount()) != count) fail(path, "cannot be read.");
    return out;
}

void requireWritable(const fs::path& path) {
    (void)fileSize(path);
    // Opened for reading and writing, which neither creates nor truncates it.
    std::fstream probe(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!probe) fail(path, "cannot be opened for writing (" + systemError() + ").");
}

void writeInPlace(const fs::path& path, std::uint64_t offset, std::span<const std::byte> bytes) {
    requireWritable(path);
#ifdef _WIN32
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file) fail(path, "cannot be opened for writing (" + systemError() + ").");
    file.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(file.tellg());
    if (size < offset + bytes.size()) fail(path, endsBefore(size, offset + bytes.size()));
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    if (!file) fail(path, "cannot be written (" + systemError() + ").");
#else
    // No O_CREAT: a file that vanished since the check is not made anew.
    const Descriptor file{::open(path.c_str(), O_WRONLY | O_CLOEXEC)};
    if (file.fd < 0) fail(path, "cannot be opened for writing (" + systemError() + ").");
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) fail(path, "cannot be read (" + systemError() + ").");
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size < offset + bytes.size()) fail(path, endsBefore(size, offset + bytes.size()));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(file.fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(path, "cannot be written (" + systemError() + ").");
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(file.fd) != 0) fail(path, "cannot be written (" + systemError() + ").");
#endif
}

void replaceWhole(const fs::path& path, const gamedata::Bytes& bytes) {
    const gamedata::PendingFile file{path, bytes};
    gamedata::replaceFilesAtomically(std::span(&file, 1));
}

} // namespace enhanced
