#pragma once
// The one way into a game folder for every program and command of the suite.
#include "gamedata/FileIO.h"
#include "gamedata/FolderLock.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

/// Opens a game folder: takes its lock, finishes or undoes a save of it that was interrupted (saying which),
/// and lists it once. Whatever reads the folder's files opens it through this first, so that nothing reads a
/// save half done or writes its stale reading back over a recovered one.
class GameFolder {
  public:
    enum class Access {
        Read,  ///< a command that only reads: the lock is shared with other readers until the object goes
        Write, ///< a command that writes: the lock is held alone from the first read to the last write
        Browse ///< a window program: the lock is held only while opening (the user edits for hours)
    };

    /// Throws DataError naming the folder when it is not a folder, cannot be listed, or is being saved by
    /// another program for longer than the wait; naming the lock file when that is not a regular file; and,
    /// for Write, when an interrupted save is left that could not be resolved.
    explicit GameFolder(const std::filesystem::path& folder, Access access = Access::Read,
                        std::chrono::milliseconds wait = kSaveLockWait);
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    /// A sentence for each thing the user should know: an interrupted save finished or undone, or one that
    /// could not be and now stops every save into the folder.
    const std::vector<std::string>& notices() const { return notices_; }
    /// True when an interrupted save is left unresolved (its notice says what to do).
    bool saveBlocked() const { return blocked_; }
    /// The folder's names, read once after recovery.
    const FolderListing& listing() const { return *listing_; }
    std::optional<std::filesystem::path> find(std::string_view name) const { return listing_->find(name); }

  private:
    std::filesystem::path folder_;
    std::vector<std::string> notices_;
    bool blocked_ = false;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<FolderListing> listing_;
};

} // namespace gamedata
