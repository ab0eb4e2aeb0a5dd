#pragma once
// Every write of the suite's programs into a user's files goes through here.
#include "gamedata/FolderLock.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace gamedata {

class FileStamps;

using Bytes = std::vector<std::byte>;

/// A file's new contents, to be put in place by replaceFilesAtomically.
struct PendingFile {
    std::filesystem::path target;
    Bytes bytes;
    /// When it points somewhere, the contents are these bytes instead of `bytes` (a file written back exactly
    /// as it was read, from the load's own copy, which outlives the save).
    std::span<const std::byte> view{};
    /// When set, the contents are what this writes, as it produces them (an output too large to hold).
    std::function<void(std::ostream&)> produce{};

    /// For a file the save creates: the file whose owner, group and mode it takes (a backup takes its
    /// original's). The owner is given where the system allows it; elsewhere the file stays the saver's.
    std::filesystem::path attributesFrom{};

    std::span<const std::byte> contents() const {
        return view.data() ? view : std::span<const std::byte>(bytes);
    }
};

struct ReplaceOptions {
    /// Makes the new files writable for their owner (the POSIX stand-in for clearing read-only, hidden and
    /// system), as the database editor's detection does. Without it a read-only file is refused.
    bool clearAttributes = false;
    std::chrono::milliseconds lockWait = kSaveLockWait;
    /// Receives a sentence for anything the save did besides its own files (an earlier interrupted save of
    /// the folder that it first finished or undid).
    std::vector<std::string>* notices = nullptr;
    /// The files as a program read them: a target that another program changed since is named and nothing
    /// is written (checked under the folder's lock). The saved files are recorded anew once in place.
    FileStamps* unchangedSince = nullptr;
};

/// Replaces the files of a save of `folder` together, all or nothing, across a crash too:
/// - holds the folder's lock for the whole save (another program's save waits, then is refused);
/// - writes each file's new contents to a uniquely named temporary file beside it (created exclusively, never
///   through a link), gives it the old file's owner, group and mode on the open file (refusing when the
///   owner cannot be kept), and flushes it;
/// - with more than one file, writes and flushes a journal of the renames before the first one, so that
///   opening the folder after a crash finishes or undoes the save (GameFolder);
/// - renames over the targets, flushes the folder, and only then lets go of the old copies.
/// A target that is a symbolic link is replaced at the file it points to, in that file's folder.
/// On failure DataError names the user's file or folder (never a temporary name) and says what was changed:
/// nothing, or, when even putting the old files back failed, which files are new and where the old ones are.
void replaceFilesAtomically(const std::filesystem::path& folder, std::span<const PendingFile> files,
                            const ReplaceOptions& options = {});

/// For GameFolder, which holds the folder's lock exclusively: finishes a save of the folder that was
/// interrupted (when all its new files had been written) or undoes it, removes what an interrupted save left
/// behind, and appends a sentence for each thing the user should know to `messages`. False when an
/// interrupted save is left that could not be resolved (refused, unreadable or stuck; `messages` says why):
/// until it is resolved, every save into the folder is refused.
bool recoverLockedFolder(const std::filesystem::path& folder, std::vector<std::string>& messages);

/// The in-place editor's write: checks that the file exists, is a regular file and is long enough for
/// `offset + bytes.size()`, then writes the bytes at `offset` in one positioned write and flushes the file.
/// Never creates or extends a file. Throws DataError naming the file. With `expected`, the bytes at `offset`
/// must still be those (what the program showed) under the folder's lock; otherwise ChangedOnDisk is thrown
/// and nothing is written.
void writeInPlace(const std::filesystem::path& file, std::uint64_t offset, std::span<const std::byte> bytes,
                  std::span<const std::byte> expected = {});

/// An output file of a command (an export): a regular file (or a new name) is replaced atomically; anything
/// else that takes writes (/dev/stdout, a pipe, a terminal) is written through. Throws DataError naming it.
void writeOutputFile(const std::filesystem::path& file, std::span<const std::byte> bytes);
/// The same for an output written as it is produced, so that it never has to be held whole: `write` puts the
/// contents into the stream it is given. Anything `write` throws leaves the file as it was.
void writeOutputFile(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write);

/// Names the save layer gives its own files in a folder: the journal, the lock and the temporary and old
/// copies (".NAME.tq-new-XXXXXX", ".NAME.tq-old-XXXXXX").
inline constexpr const char* kJournalFileName = ".tq-save-journal";
bool isSaveLayerFile(const std::string& fileName);

} // namespace gamedata
