#pragma once
#include "gamedata/FileIO.h"

#include <cstddef>
#include <filesystem>
#include <limits>
#include <span>
#include <string_view>

namespace tqtool {

/// A whole file's bytes for reading. On POSIX systems the file is mapped with its pages populated at once, so
/// reading it touches no freshly allocated memory (each new page of a buffer costs a page fault); elsewhere
/// it is read into a buffer. Throws DataError naming the file.
class MappedFile {
  public:
    /// A file longer than `maxSize` is refused before any of it is read (readFile's message).
    explicit MappedFile(const std::filesystem::path& path,
                        std::uint64_t maxSize = std::numeric_limits<std::uint64_t>::max(),
                        std::string_view limitText = {});
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile& operator=(MappedFile&&) = delete;

    std::span<const std::byte> bytes() const { return {data_, size_}; }

  private:
    const std::byte* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    gamedata::Bytes copy_;
};

} // namespace tqtool
