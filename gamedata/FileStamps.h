#pragma once
// What a window program read, so that its save can tell whether another program changed a file meanwhile.
#include "gamedata/FileOps.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <vector>

namespace gamedata {

/// The files a program read, each as it was then: identity, size, modification time and, for a small file,
/// a digest of its bytes (a change within the clock's resolution keeps size and time). A program that keeps
/// a folder open while the user edits records its files when it reads them and hands the stamps to its save,
/// which checks them under the folder's lock and refuses to overwrite another program's change.
class FileStamps {
  public:
    /// Files up to this size are also compared by their bytes.
    static constexpr std::uint64_t kDigestLimit = std::uint64_t{64} << 10;

    /// Records the file as it is now (a link as the file it leads to); a missing file is recorded as missing.
    void record(const std::filesystem::path& file);
    /// As record, for each file.
    void record(std::span<const std::filesystem::path> files);
    void clear() { stamps_.clear(); }
    bool empty() const { return stamps_.empty(); }

    /// Throws SaveError naming the first of `files` that was recorded and is no longer as recorded.
    void requireUnchanged(std::span<const std::filesystem::path> files) const;
    /// True when the file was recorded and is still as recorded (or was not recorded at all).
    bool unchanged(const std::filesystem::path& file) const;

  private:
    struct Stamp {
        FileType type = FileType::Missing;
        FileId id;
        std::uint64_t size = 0;
        std::int64_t modified = 0;
        std::uint64_t digest = 0;
    };
    static Stamp stampOf(const std::filesystem::path& file);
    std::map<std::filesystem::path, Stamp> stamps_;
};

/// "F was changed by another program since it was read; ..." (the refusal of a save).
std::string changedSinceReadMessage(const std::filesystem::path& file);

} // namespace gamedata
