#include "enhanced/core/FileAccess.h"

#include "gamedata/DataError.h"
#include "gamedata/FileOps.h"
#include "platform/BackupCaption.h"

#include <fstream>

namespace enhanced {

namespace fs = std::filesystem;
using gamedata::DataError;
using gamedata::displayName;

namespace {

[[noreturn]] void fail(const fs::path& path, const std::string& what) {
    throw DataError(displayName(path) + ": " + what);
}

void requireRegular(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) fail(path, "does not exist.");
    if (!fs::is_regular_file(path, ec)) fail(path, "is not a file.");
}

} // namespace

std::uint64_t fileSize(const fs::path& path) {
    requireRegular(path);
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) fail(path, "cannot be read (" + ec.message() + ").");
    return size;
}

gamedata::Bytes readAt(const fs::path& path, std::uint64_t offset, std::size_t count) {
    if (fileSize(path) < offset + count)
        fail(path, "ends before byte " + std::to_string(offset + count) +
                       "; it has become shorter since it was opened.");
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot be opened for reading.");
    gamedata::Bytes out(count);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
    if (in.gcount() != static_cast<std::streamsize>(count))
        fail(path, "ends before byte " + std::to_string(offset + count) + ".");
    return out;
}

void requireWritable(const fs::path& path) {
    requireRegular(path);
    // Opening for update neither creates nor truncates: it only asks whether writing would be allowed.
    std::fstream probe(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!probe) fail(path, "cannot be opened for writing.");
}

void writeInPlace(const fs::path& path, std::uint64_t offset, std::span<const std::byte> bytes,
                  gamedata::BackupCopy* backup, std::span<const std::byte> shown) {
    requireWritable(path);
    const std::uint64_t size = fileSize(path);
    if (size < offset + bytes.size())
        fail(path, "has " + std::to_string(size) + " bytes; the record to be written ends at byte " +
                       std::to_string(offset + bytes.size()) + ". Nothing was written.");
    // The backup is made before the folder's save lock is taken, since it is a save of its own.
    try {
        if (backup) backup->keep(std::span(&path, 1));
    } catch (const gamedata::FolderNotWritable& e) {
        // The change itself is written into the file, so only the backup needs the folder.
        throw DataError(
            "The folder " + displayName(e.folder()) + " cannot be written (" + gamedata::errorText(e.why()) +
            "). Changes are written into " + path.filename().string() +
            " itself, which needs no new file; only its backup " +
            gamedata::BackupCopy::backupOf(path).filename().string() +
            " must be created in the folder. Give yourself write permission on the folder, or turn off "
            "Options > \"" +
            std::string(platform::kBackupCaption) + "\" to save without a backup.");
    }
    // One positioned write and a flush, under the folder's save lock; never creates or extends the file.
    gamedata::writeInPlace(path, offset, bytes, shown);
}

void replaceWhole(const fs::path& path, const gamedata::Bytes& bytes) {
    const gamedata::PendingFile file{path, bytes};
    gamedata::replaceFilesAtomically(path.parent_path(), std::span(&file, 1));
}

} // namespace enhanced
