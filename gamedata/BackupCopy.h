#pragma once
#include "gamedata/FileIO.h"
#include "gamedata/SafeSave.h"

#include <filesystem>
#include <set>
#include <span>

namespace gamedata {

/// The backups of one program run: before the run first replaces a game file, the file as it was is kept
/// beside it as FILE.bak ("pldata1.db1.bak"). An existing .bak is never replaced, so it keeps the file as it
/// was before the first change of all. One object a run; keep() is called just before files are replaced.
class BackupCopy {
  public:
    explicit BackupCopy(bool enabled = true) : enabled_(enabled) {}

    /// Backups on or off (the programs' option); files seen while off are not kept later in the run.
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    /// Keeps each existing file that this run has not yet replaced and that has no .bak, before any of them
    /// is replaced. Throws DataError naming the backup when one cannot be written; then no file may be
    /// replaced (the backups already written stay: they are copies of untouched files).
    void keep(std::span<const std::filesystem::path> files);
    void keep(std::span<const PendingFile> files);

    /// The name of a file's backup: the file's name followed by ".bak", in the same folder.
    static std::filesystem::path backupOf(const std::filesystem::path& file);

  private:
    bool enabled_;
    std::set<std::filesystem::path> seen_;
};

} // namespace gamedata
