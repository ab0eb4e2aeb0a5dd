#include "gamedata/BackupCopy.h"

#include "gamedata/DataError.h"

#include <string_view>
#include <vector>

namespace gamedata {

namespace fs = std::filesystem;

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
        if (fs::exists(fs::symlink_status(backup, ec))) continue; // never replaced: it holds the oldest state
        try {
            // The copy is written whole and flushed under a temporary name, then renamed.
            const PendingFile copy{backup, readFile(file)};
            replaceFilesAtomically(backup.parent_path(), std::span(&copy, 1));
            fs::permissions(backup, fs::status(file, ec).permissions(), ec);
        } catch (const DataError& e) {
            seen_.erase(key);
            // "nothing was saved" says what the save layer's closing "No file was changed." says.
            std::string why = e.what();
            constexpr std::string_view kUnchanged = " No file was changed.";
            if (why.ends_with(kUnchanged)) why.resize(why.size() - kUnchanged.size());
            throw DataError(why + " The backup " + backup.filename().string() +
                            " could not be made, so nothing was saved.");
        }
    }
}

void BackupCopy::keep(std::span<const PendingFile> files) {
    std::vector<fs::path> paths;
    paths.reserve(files.size());
    for (const PendingFile& f : files) paths.push_back(f.target);
    keep(paths);
}

} // namespace gamedata
