#include "patcher/core/GameFile.h"

#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace patcher {

namespace fs = std::filesystem;
using gamedata::DataError;
using gamedata::displayName;

std::string fieldBytes(ClearKind clear, std::size_t clearWidth, std::string_view text) {
    std::string out(std::max(clearWidth, text.size()), clear == ClearKind::Spaces ? ' ' : '\0');
    std::copy(text.begin(), text.end(), out.begin());
    return out;
}

GameFile::GameFile(const fs::path& path, Mode mode) : path_(path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw DataError(displayName(path) + " does not exist.");
    fd_ = ::open(path.c_str(), (mode == Mode::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd_ < 0) {
        const std::string why = std::strerror(errno);
        throw DataError(displayName(path) +
                        (mode == Mode::ReadWrite ? " cannot be opened for writing ("
                                                 : " cannot be opened for reading (") +
                        why + ").");
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        ::close(fd_);
        throw DataError(displayName(path) + " cannot be read.");
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
}

GameFile::~GameFile() {
    if (fd_ >= 0) ::close(fd_);
}

void GameFile::require(std::uint64_t end) const {
    if (size_ < end)
        throw DataError(displayName(path_) + " is too short: it has " + std::to_string(size_) +
                        " bytes, and the patcher needs " + std::to_string(end) + ".");
}

std::string GameFile::read(std::uint32_t offset, std::size_t width) const {
    require(offset + static_cast<std::uint64_t>(width));
    std::string out(width, '\0');
    std::size_t done = 0;
    while (done < width) {
        const ssize_t n = ::pread(fd_, out.data() + done, width - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw DataError(displayName(path_) + " cannot be read.");
        done += static_cast<std::size_t>(n);
    }
    return out;
}

void GameFile::write(std::uint32_t offset, std::string_view bytes) {
    require(offset + static_cast<std::uint64_t>(bytes.size()));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw DataError(displayName(path_) + " cannot be written (" + std::strerror(errno) + ").");
        done += static_cast<std::size_t>(n);
    }
}

void applyWrites(const fs::path& path, std::span<const ByteWrite> writes) {
    GameFile file(path, GameFile::Mode::ReadWrite);
    std::uint64_t end = 0;
    for (const ByteWrite& w : writes)
        end = std::max(end, w.end());
    file.require(end);
    for (const ByteWrite& w : writes)
        file.write(w.offset, w.bytes);
}

std::string ReadFixedText(const fs::path& path, std::uint32_t offset, std::size_t width) {
    return GameFile(path, GameFile::Mode::Read).read(offset, width);
}

std::uint8_t ReadByte(const fs::path& path, std::uint32_t offset) {
    return static_cast<std::uint8_t>(ReadFixedText(path, offset, 1)[0]);
}

void WriteByte(const fs::path& path, std::uint32_t offset, std::uint8_t value) {
    WriteText(path, offset, std::string(1, static_cast<char>(value)));
}

void WriteText(const fs::path& path, std::uint32_t offset, std::string_view text) {
    const ByteWrite w{offset, std::string(text)};
    applyWrites(path, std::span(&w, 1));
}

void WriteField(const fs::path& path, std::uint32_t offset, ClearKind clear, std::size_t clearWidth,
                std::string_view text) {
    WriteText(path, offset, fieldBytes(clear, clearWidth, text));
}

std::string shownText(std::string_view value) {
    return std::string(value.substr(0, value.find('\0')));
}

} // namespace patcher
