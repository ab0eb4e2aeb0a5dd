/*
 * Fingerprints files and later compares them with the disk, so that a save can refuse to overwrite
 * another program's change. Recording and checking both go through stampOf, which makes their
 * results comparable field by field. The check must run before the save's first write, since its
 * message says no file was changed.
 */
#include "gamedata/FileStamps.h"

#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"

namespace gamedata {

namespace fs = std::filesystem;

namespace {

fs::path keyOf(const fs::path& file) {
    // Purely textual: "a/./b" and "a/b" share one key, but a relative and an absolute path to one
    // file do not.
    return file.lexically_normal();
}

std::uint64_t fnv1a(std::span<const std::byte> bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::byte b : bytes)
        h = (h ^ std::to_integer<std::uint64_t>(b)) * 1099511628211ull;
    return h;
}

} // namespace

FileStamps::Stamp FileStamps::stampOf(const fs::path& file) {
    Stamp s;
    FileInfo info;
    if (fileOps().status(file, true, info)) return s;
    s.type = info.type;
    s.id = info.id;
    s.size = info.size;
    s.modified = info.modified;
    // A file of 65536 bytes is still digested; at 65537 the digest stays 0 and only type,
    // identity, size and time can differ.
    if (info.type == FileType::Regular && info.size <= kDigestLimit) {
        try {
            s.digest = fnv1a(readFile(file, kDigestLimit));
        } catch (const DataError&) {
            s.type = FileType::Other; // unreadable now: never taken for unchanged
        }
    }
    return s;
}

void FileStamps::record(const fs::path& file) {
    // Recording again replaces the earlier stamp, which makes the file's present state the new
    // baseline.
    stamps_[keyOf(file)] = stampOf(file);
}

void FileStamps::record(std::span<const fs::path> files) {
    for (const fs::path& f : files)
        record(f);
}

bool FileStamps::unchanged(const fs::path& file) const {
    const auto it = stamps_.find(keyOf(file));
    if (it == stamps_.end()) return true;
    const Stamp now = stampOf(file), &then = it->second;
    return now.type == then.type && now.id == then.id && now.size == then.size &&
           now.modified == then.modified && now.digest == then.digest;
}

void FileStamps::requireUnchanged(std::span<const fs::path> files) const {
    for (const fs::path& f : files)
        if (!unchanged(f)) throw SaveError(changedSinceReadMessage(f));
}

std::string changedSinceReadMessage(const fs::path& file) {
    return displayName(file) + " was changed by another program since it was read, and saving would "
                               "overwrite that change. No file "
                               "was changed. Open the folder again to see the other program's change (your "
                               "unsaved edits are then "
                               "dropped), or keep editing and save later.";
}

} // namespace gamedata
