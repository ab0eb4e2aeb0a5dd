#pragma once
// The game's files as the patcher changes them: read whole into memory, patched there, and saved back through
// the suite's atomic replace (gamedata::replaceFilesAtomically), so that a failure at any point leaves the
// file as it was. A game file is never created or extended: every write is checked against its size first.
#include "gamedata/BackupCopy.h"
#include "gamedata/FileStamps.h"

#include <cstdint>
#include <exception>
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

/// The largest game file the patcher reads (the executable is about 1.5 MB).
inline constexpr std::uint64_t kGameFileMaxSize = 64u << 20;

class GameFile {
  public:
    /// Reads the whole file; throws gamedata::DataError naming the file when it is missing, not a regular
    /// file, or longer than `maxSize`.
    explicit GameFile(const std::filesystem::path& path, std::uint64_t maxSize = kGameFileMaxSize);
    /// A file's bytes already in memory (`path` names it in messages and is where save() puts it).
    GameFile(const std::filesystem::path& path, std::vector<std::byte> bytes)
        : path_(path), bytes_(std::move(bytes)) {}

    std::uint64_t size() const { return bytes_.size(); }
    const std::filesystem::path& path() const { return path_; }

    /// Throws DataError unless the file holds at least `end` bytes.
    void require(std::uint64_t end) const;

    /// `width` bytes at `offset`, every byte taken over unchanged (zero bytes included).
    std::string read(std::uint32_t offset, std::size_t width) const;
    /// Changes the bytes at `offset` in memory; refuses (DataError) to write past the end of the file.
    void write(std::uint32_t offset, std::string_view bytes);
    /// Puts the bytes in memory in the file's place, atomically; with `unchangedSince`, only when the file is
    /// still as the program read it (gamedata::FileStamps).
    void save(gamedata::FileStamps* unchangedSince = nullptr) const;

  private:
    std::filesystem::path path_;
    std::vector<std::byte> bytes_;
};

/// Reads the file, checks that it is long enough for every write, makes them in memory in order and saves it
/// atomically. `backup`, when given, keeps the file as it was before the run first replaces it (after the
/// checks, before the save). On any refusal or failure (a backup that cannot be made included) the file is
/// unchanged.
void applyWrites(const std::filesystem::path& path, std::span<const ByteWrite> writes,
                 gamedata::BackupCopy* backup = nullptr, gamedata::FileStamps* unchangedSince = nullptr);

// The primitives, each one read and (for the writes) one atomic save of the file.
std::string ReadFixedText(const std::filesystem::path& path, std::uint32_t offset, std::size_t width);
std::uint8_t ReadByte(const std::filesystem::path& path, std::uint32_t offset);
void WriteByte(const std::filesystem::path& path, std::uint32_t offset, std::uint8_t value);
/// Writes the text's bytes at `offset`: no length prefix, no terminator.
void WriteText(const std::filesystem::path& path, std::uint32_t offset, std::string_view text);
void WriteField(const std::filesystem::path& path, std::uint32_t offset, ClearKind clear,
                std::size_t clearWidth, std::string_view text);

/// The message for a command that did not write `file`: a refusal gets "Nothing was written to FILE."; a
/// failed save already says what it changed.
std::string notWrittenMessage(const std::exception& e, std::string_view file);

/// The text as a box shows it: the characters before the first zero character.
std::string shownText(std::string_view value);

} // namespace patcher
