#pragma once
#include "gamedata/FileOps.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace gamedata {

/// How long a save waits for another program's save of the same folder to end before it refuses.
inline constexpr std::chrono::milliseconds kSaveLockWait{3000};

/// The name of the lock file a save holds in its folder.
inline constexpr const char* kLockFileName = ".tq-save.lock";

/// A lock on a folder, shared by every program of the suite: a lock file in the folder, locked with flock
/// (LockFileEx on Windows) and removed by the last holder. A save holds it exclusively; a command that only
/// reads holds it shared, so that it never reads a save half done while other readers go on.
class FolderLock {
  public:
    enum class State {
        Held,
        Busy,       ///< another program held it for the whole wait
        Unavailable ///< the lock file cannot be made or is not a regular file (see problem())
    };
    enum class Mode { Exclusive, Shared };

    /// `forTheRun`: the lock is the one a command holds from its first read to its last write; the saves it
    /// makes meanwhile (in this process) take it over instead of waiting for it.
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait = kSaveLockWait,
               Mode mode = Mode::Exclusive, bool forTheRun = false);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// True when this process holds a run's lock on the folder (then the opening that took it has recovered
    /// the folder already).
    static bool heldForRun(const std::filesystem::path& folder);

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    const std::error_code& error() const { return error_; }
    /// Why the lock is not held, as a sentence naming the folder ("... is being saved by another program
    /// ...").
    std::string problem() const;

  private:
    void take(std::chrono::milliseconds wait);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    FileOps::Handle handle_ = -1;
    State state_ = State::Unavailable;
    Mode mode_;
    std::error_code error_;
    bool notRegular_ = false;
    FileId runKey_;         ///< the folder, when this is a run's lock
    bool borrowed_ = false; ///< held through this process's run lock
};

/// True for the errors that say a folder cannot be written (permission, read-only file system).
bool folderWriteRefused(const std::error_code& ec);

/// "The folder F cannot be written (why). A safe save needs to create files there: ..."
std::string folderNotWritableMessage(const std::filesystem::path& folder, const std::error_code& ec);

} // namespace gamedata
