#include "gamedata/FolderLock.h"

#include "gamedata/FileIO.h"

namespace gamedata {

namespace fs = std::filesystem;

namespace {
constexpr std::chrono::milliseconds kRetry{50};
} // namespace

bool folderWriteRefused(const std::error_code& ec) {
    return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
           ec == std::errc::read_only_file_system;
}

std::string folderNotWritableMessage(const fs::path& folder, const std::error_code& ec) {
    return "The folder " + displayName(folder) + " cannot be written (" + errorText(ec) +
           "). A safe save needs to create files there: it writes the new contents of each file beside the file "
           "first, and only then puts them in its place. Give yourself write permission on the folder, or copy "
           "the files to a folder you can write.";
}

FolderLock::FolderLock(const fs::path& folder, std::chrono::milliseconds wait)
    : folder_(folder), file_(folder / kLockFileName) {
    FileOps& ops = fileOps();
    const long long attempts = wait / kRetry + 1;
    for (long long attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) ops.pause(kRetry);
        FileOps::Handle h = -1;
        if ((error_ = ops.openLockFile(file_, h))) {
            state_ = State::Unavailable;
            return;
        }
        bool busy = false;
        error_ = ops.tryLock(h, busy);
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
        FileInfo byName, byHandle;
        if (!ops.status(file_, false, byName) && !ops.status(h, byHandle) && byName.type != FileType::Missing &&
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
    if (state_ != State::Held) return;
    FileOps& ops = fileOps();
    // Removed while still locked, so that a waiting program finds it gone and opens a new one (on Windows the
    // name goes once every program has closed it; the lock file was opened sharing deletion for this).
    ops.remove(file_);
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
        if (folderWriteRefused(error_)) return folderNotWritableMessage(folder_, error_);
        return "The folder " + displayName(folder_) + " cannot be locked for saving (" + errorText(error_) + ").";
    }
    return {};
}

} // namespace gamedata
