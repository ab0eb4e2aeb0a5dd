#pragma once
// Random access to the game's files, in place. A game file is opened for one command and closed at its end;
// it is never created or extended: every write is checked against the file's size first.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace patcher {

/// How WriteField blanks a span before writing a text into it.
enum class ClearKind { Spaces, Zeros };

/// One write of raw bytes at a byte offset from the start of a file.
struct ByteWrite {
    std::uint32_t offset = 0;
    std::string bytes;
    std::uint64_t end() const { return offset + static_cast<std::uint64_t>(bytes.size()); }
};

/// The bytes WriteField leaves at its offset: clear-width bytes of the clear kind, overlaid by the text.
std::string fieldBytes(ClearKind clear, std::size_t clearWidth, std::string_view text);

class GameFile {
  public:
    enum class Mode { Read, ReadWrite };

    /// Opens an existing file; throws gamedata::DataError naming the file when it is missing or, for
    /// ReadWrite, cannot be opened for writing.
    GameFile(const std::filesystem::path& path, Mode mode);
    ~GameFile();
    GameFile(const GameFile&) = delete;
    GameFile& operator=(const GameFile&) = delete;

    std::uint64_t size() const { return size_; }
    const std::filesystem::path& path() const { return path_; }

    /// Throws DataError unless the file holds at least `end` bytes.
    void require(std::uint64_t end) const;

    /// `width` bytes at `offset`, every byte taken over unchanged (zero bytes included).
    std::string read(std::uint32_t offset, std::size_t width) const;
    /// Writes the bytes at `offset`; refuses (DataError) to write past the end of the file.
    void write(std::uint32_t offset, std::string_view bytes);

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

/// Checks that the file exists, is writable and is long enough for every write, and only then writes them
/// in order. On a refusal nothing is written.
void applyWrites(const std::filesystem::path& path, std::span<const ByteWrite> writes);

// The primitives, each opening the file for one operation.
std::string ReadFixedText(const std::filesystem::path& path, std::uint32_t offset, std::size_t width);
std::uint8_t ReadByte(const std::filesystem::path& path, std::uint32_t offset);
void WriteByte(const std::filesystem::path& path, std::uint32_t offset, std::uint8_t value);
/// Writes the text's bytes at `offset`: no length prefix, no terminator.
void WriteText(const std::filesystem::path& path, std::uint32_t offset, std::string_view text);
void WriteField(const std::filesystem::path& path, std::uint32_t offset, ClearKind clear,
                std::size_t clearWidth, std::string_view text);

/// The text as a box shows it: the characters before the first zero character.
std::string shownText(std::string_view value);

} // namespace patcher
