#pragma once
#include "gamedata/SafeSave.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

using Bytes = std::vector<std::byte>;

/// The file `name` in `folder`, matched without regard to letter case; nullopt when there is none.
/// Throws DataError when two names in the folder differ only in letter case (which one is meant cannot be
/// told), when the name found is not a regular file (a folder, a pipe, a link to nothing) and when the folder
/// cannot be listed.
std::optional<std::filesystem::path> findFile(const std::filesystem::path& folder, std::string_view name);

/// A folder's names read once, for several look-ups as findFile makes them (a game folder holds hundreds).
class FolderListing {
  public:
    /// A folder that does not exist lists nothing; one that cannot be read (permissions, an I/O error) throws
    /// DataError naming it.
    explicit FolderListing(const std::filesystem::path& folder);
    /// As findFile(folder, name), against the names read.
    std::optional<std::filesystem::path> find(std::string_view name) const;

  private:
    std::filesystem::path folder_;
    std::vector<std::string> names_;
};

/// The whole file; throws DataError naming the file when it cannot be read, is not a regular file, or is
/// longer than `maxSize` (checked before any memory is taken; `limitText` says what the limit is, as in
/// "the team file holds at most 2300 records").
Bytes readFile(const std::filesystem::path& path,
               std::uint64_t maxSize = std::numeric_limits<std::uint64_t>::max(),
               std::string_view limitText = {});

/// A file read front to back in pieces, so that a file decoded as it is read never takes memory of its whole
/// size; opened with readFile's checks and messages.
class PieceReader {
  public:
    explicit PieceReader(const std::filesystem::path& path,
                         std::uint64_t maxSize = std::numeric_limits<std::uint64_t>::max(),
                         std::string_view limitText = {});
    ~PieceReader();
    PieceReader(const PieceReader&) = delete;
    PieceReader& operator=(const PieceReader&) = delete;
    /// The file's length when it was opened.
    std::uint64_t size() const { return size_; }
    /// Fills `out` with the next bytes; returns how many there were (fewer only at the end of the file).
    /// Throws DataError naming the file when it cannot be read.
    std::size_t read(std::span<std::byte> out);

  private:
    std::filesystem::path path_;
    std::unique_ptr<std::ifstream> in_;
    std::uint64_t size_ = 0;
};

/// Throws readFile's DataError when a file of `size` bytes is longer than `maxSize`.
void requireSizeAtMost(const std::filesystem::path& path, std::uint64_t size, std::uint64_t maxSize,
                       std::string_view limitText);

/// At most `count` bytes from the start of the file; throws DataError naming the file.
Bytes readFilePrefix(const std::filesystem::path& path, std::size_t count);

/// Clears the read-only, hidden and system attributes on Windows; on POSIX makes the file writable for its
/// owner (the stand-in for those attributes). True when it had to change something. Throws DataError naming
/// the file when the attributes cannot be cleared.
bool freeAttributes(const std::filesystem::path& path);

/// What a file whose attributes cannot be cleared "is", after its name.
#ifdef _WIN32
inline constexpr const char* kWriteNotRestored =
    "is read-only, hidden or a system file, and these attributes cannot be cleared";
#else
inline constexpr const char* kWriteNotRestored = "is read-only, and its write permission cannot be restored";
#endif

/// "name" of a path, for messages.
std::string displayName(const std::filesystem::path& path);

} // namespace gamedata
