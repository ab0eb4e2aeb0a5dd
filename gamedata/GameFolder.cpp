#include "gamedata/GameFolder.h"

#include "gamedata/DataError.h"
#include "gamedata/SafeSave.h"

namespace gamedata {

namespace fs = std::filesystem;

namespace {

/// True when the folder holds anything an interrupted save leaves (the lock aside): only then does opening
/// need the lock alone.
bool holdsSaveLeftovers(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (isSaveLayerFile(file) && file != kLockFileName) return true;
    }
    return false;
}

[[noreturn]] void refuse(const FolderLock& lock) {
    throw DataError(lock.problem() + " No file was changed.");
}

/// Whether a lock that could not be taken still lets the folder be read: a folder nobody may write cannot be
/// saved into either, so there is no save to keep out.
bool readableWithout(const FolderLock& lock) {
    return lock.state() == FolderLock::State::Unavailable && folderWriteRefused(lock.error());
}

} // namespace

GameFolder::GameFolder(const fs::path& folder, Access access, std::chrono::milliseconds wait)
    : folder_(folder) {
    std::error_code ec;
    const fs::file_status st = fs::status(folder, ec);
    if (st.type() == fs::file_type::not_found) throw DataError(displayName(folder) + ": no such folder.");
    if (ec)
        throw DataError("The folder " + displayName(folder) + " cannot be examined (" + errorText(ec) + ").");
    if (st.type() != fs::file_type::directory) throw DataError(displayName(folder) + " is not a folder.");

    if (access == Access::Write) {
        lock_ = std::make_unique<FolderLock>(folder, wait, FolderLock::Mode::Exclusive, true);
        if (!lock_->held() && !readableWithout(*lock_)) refuse(*lock_);
        if (lock_->held()) blocked_ = !recoverLockedFolder(folder, notices_);
        // A command that is to write cannot: say so before anything is read.
        if (blocked_) {
            std::string all;
            for (const std::string& n : notices_)
                all += (all.empty() ? "" : " ") + n;
            throw DataError(all);
        }
    } else if (FolderLock::heldForRun(folder)) {
        // Opened again inside a command that holds the folder: that opening recovered it.
    } else if (holdsSaveLeftovers(folder)) {
        // Recovery renames and removes: it needs the folder alone, for as long as it takes.
        const FolderLock alone(folder, wait);
        if (alone.held()) {
            blocked_ = !recoverLockedFolder(folder, notices_);
        } else if (!readableWithout(alone)) {
            refuse(alone);
        } else if (fs::exists(fs::symlink_status(folder / kJournalFileName, ec))) {
            blocked_ = true;
            notices_.push_back(
                "The folder " + displayName(folder) +
                " holds an interrupted save that can be neither finished nor undone now: " + alone.problem());
        }
    }
    if (access == Access::Read) {
        lock_ = std::make_unique<FolderLock>(folder, wait, FolderLock::Mode::Shared, true);
        if (!lock_->held() && !readableWithout(*lock_)) refuse(*lock_);
    }
    listing_ = std::make_unique<FolderListing>(folder);
}

GameFolder::~GameFolder() = default;

} // namespace gamedata
