#include "gamedata/BackupCopy.h"

#include "gamedata/DataError.h"

#include <string_view>
#include <vector>

namespace gamedata {

namespace fs = std::filesystem;

namespace {
std::string notABackup(const fs::file_status& st) {
    switch (st.type()) {
    case fs::file_type::symlink:
        return "a link";
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::regular:
        return "empty";
    default:
        return "not a regular file";
    }
}
} // namespace

fs::path BackupCopy::backupOf(const fs::path& file) {
    fs::path backup = file;
    backup += ".bak";
    return backup;
}

void BackupCopy::keep(std::span<const fs::path> files) {
    for (const fs::path& file : files) {
        std::error_code ec;
        // A file that is a link is kept as the file it leads to, under the link's name.
        fs::path key = fs::weakly_canonical(file, ec);
        if (ec) key = file;
        if (!seen_.insert(key).second) continue; // replaced before in this run: no longer the original
        if (!enabled_ || !fs::exists(file, ec)) continue;
        const fs::path backup = backupOf(file);
        if (const fs::file_status there = fs::symlink_status(backup, ec); fs::exists(there)) {
            // Never replaced: it holds the oldest state. Only a regular file holding bytes can, though;
            // anything else passing for one would let the original be overwritten with no copy anywhere.
            if (there.type() == fs::file_type::regular &&
                (fs::file_size(backup, ec) > 0 || fs::file_size(file, ec) == 0))
                continue;
            seen_.erase(key);
            throw DataError("The backup " + displayName(backup) + " is " + notABackup(there) +
                            ", so it cannot keep " + file.filename().string() +
                            " as it was, and nothing was saved. Move it away, or turn off the backups.");
        }
        try {
            // The copy is written whole and flushed under a temporary name, then renamed; it takes the
            // original's owner, group and mode.
            PendingFile copy{backup, readFile(file)};
            copy.attributesFrom = file;
            replaceFilesAtomically(backup.parent_path(), std::span(&copy, 1));
        } catch (const DataError& e) {
            seen_.erase(key);
            // "nothing was saved" says what the save layer's closing "No file was changed." says.
            std::string why = e.what();
            constexpr std::string_view kUnchanged = " No file was changed.";
            if (why.ends_with(kUnchanged)) why.resize(why.size() - kUnchanged.size());
            why += " The backup " + backup.filename().string() + " could not be made, so nothing was saved.";
            if (const auto* refused = dynamic_cast<const FolderNotWritable*>(&e))
                throw FolderNotWritable(why, refused->folder(), refused->why());
            throw DataError(why);
        }
    }
}

void BackupCopy::keep(std::span<const PendingFile> files) {
    std::vector<fs::path> paths;
    paths.reserve(files.size());
    for (const PendingFile& f : files)
        paths.push_back(f.target);
    keep(paths);
}

} // namespace gamedata
