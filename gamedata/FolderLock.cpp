#include "gamedata/FolderLock.h"

#include "gamedata/FileIO.h"

#include <map>

namespace gamedata {

namespace fs = std::filesystem;

namespace {
constexpr std::chrono::milliseconds kRetry{50};

struct RunHolding {
    FolderLock::Mode mode;
    int count = 0;
};

/// The folders this process holds a run's lock on, by identity (a folder has many spellings). The programs
/// run on one thread; the map is touched only from it.
std::map<std::pair<std::uint64_t, std::uint64_t>, RunHolding>& runLocks() {
    static std::map<std::pair<std::uint64_t, std::uint64_t>, RunHolding> held;
    return held;
}

FileId folderId(const fs::path& folder) {
    FileInfo info;
    if (fileOps().status(folder.empty() ? fs::path(".") : folder, true, info) ||
        info.type != FileType::Directory)
        return {};
    return info.id;
}
} // namespace

bool FolderLock::heldForRun(const fs::path& folder) {
    if (runLocks().empty()) return false;
    const FileId id = folderId(folder);
    return id.valid() && runLocks().count({id.volume, id.index}) != 0;
}

bool folderWriteRefused(const std::error_code& ec) {
    return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
           ec == std::errc::read_only_file_system;
}

std::string folderNotWritableMessage(const fs::path& folder, const std::error_code& ec) {
    return "The folder " + displayName(folder) + " cannot be written (" + errorText(ec) +
           "). A safe save needs to create files there: it writes the new contents of each file beside the "
           "file "
           "first, and only then puts them in its place. Give yourself write permission on the folder, or "
           "copy "
           "the files to a folder you can write.";
}

FolderLock::FolderLock(const fs::path& folder, std::chrono::milliseconds wait, Mode mode, bool forTheRun)
    : folder_(folder), file_(folder / kLockFileName), mode_(mode) {
    const FileId id = forTheRun || !runLocks().empty() ? folderId(folder) : FileId{};
    if (id.valid()) {
        const auto it = runLocks().find({id.volume, id.index});
        // A save inside a command that holds the folder for its run: the command's lock covers it.
        if (it != runLocks().end() && (it->second.mode == Mode::Exclusive || mode == Mode::Shared)) {
            borrowed_ = true;
            state_ = State::Held;
            return;
        }
    }
    take(wait);
    if (forTheRun && held() && id.valid()) {
        runKey_ = id;
        runLocks()[{id.volume, id.index}] = RunHolding{mode, 1};
    }
}

void FolderLock::take(std::chrono::milliseconds wait) {
    FileOps& ops = fileOps();
    const long long attempts = wait / kRetry + 1;
    for (long long attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) ops.pause(kRetry);
        FileOps::Handle h = -1;
        if ((error_ = ops.openLockFile(file_, h))) {
            state_ = State::Unavailable;
            return;
        }
        // Only a regular file is a lock: a pipe or device planted under the name would hang or mislead.
        FileInfo byHandle;
        if ((error_ = ops.status(h, byHandle)) || byHandle.type != FileType::Regular) {
            ops.close(h);
            notRegular_ = !error_;
            state_ = State::Unavailable;
            return;
        }
        bool busy = false;
        error_ = mode_ == Mode::Shared ? ops.tryLockShared(h, busy) : ops.tryLock(h, busy);
        if (error_) {
            ops.close(h);
            state_ = State::Unavailable;
            return;
        }
        if (busy) {
            ops.close(h);
            state_ = State::Busy;
            continue;
        }
        // The holder before us may have removed the file between our open and our lock: then the lock is on a
        // file nobody else will find, and we start again.
        FileInfo byName;
        if (!ops.status(file_, false, byName) && byName.type != FileType::Missing &&
            byName.id == byHandle.id) {
            handle_ = h;
            state_ = State::Held;
            return;
        }
        ops.close(h);
        state_ = State::Busy;
    }
}

FolderLock::~FolderLock() {
    if (state_ != State::Held || borrowed_) return;
    if (runKey_.valid()) runLocks().erase({runKey_.volume, runKey_.index});
    FileOps& ops = fileOps();
    // Removed while still locked exclusively, so that a waiting program finds it gone and opens a new one (on
    // Windows the name goes once every program has closed it; the lock file was opened sharing deletion for
    // this). A reader removes it only when it can have it alone.
    bool busy = mode_ == Mode::Shared;
#ifndef _WIN32
    if (busy && ops.tryLock(handle_, busy)) busy = true;
#endif
    if (!busy) ops.remove(file_);
    ops.close(handle_);
}

std::string FolderLock::problem() const {
    switch (state_) {
    case State::Held:
        return {};
    case State::Busy:
        return "The folder " + displayName(folder_) +
               " is being saved by another program (or another window of this one). Wait until that save has "
               "finished, then try again.";
    case State::Unavailable:
        if (notRegular_ || error_ == std::errc::too_many_symbolic_link_levels ||
            error_ == std::errc::is_a_directory)
            return "The folder " + displayName(folder_) + " cannot be locked for saving: its lock file " +
                   displayName(file_) + " is not a regular file. Remove it, then try again.";
        if (folderWriteRefused(error_)) return folderNotWritableMessage(folder_, error_);
        return "The folder " + displayName(folder_) + " cannot be locked for saving (" + errorText(error_) +
               ").";
    }
    return {};
}

} // namespace gamedata
