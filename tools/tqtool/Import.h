#pragma once
// tqtool import: a file of export's shape back into the data set, each changed row checked by the rules of
// the database editor's Apply, all or nothing.
#include "RecordColumns.h"

#include "gamedata/DataError.h"

#include <filesystem>
#include <ostream>

namespace gamedata {
class BackupCopy;
}

namespace tqtool {

struct ImportOptions {
    /// Report what would change and write nothing.
    bool dryRun = false;
    /// Take values outside the ranges of the editor's range question (as a Yes to it would).
    bool acceptOutOfRange = false;
};

/// Refused rows: the message lists every one (line, column, value, reason); nothing was written.
class ImportRefused : public gamedata::DataError {
  public:
    using gamedata::DataError::DataError;
};

/// Reads FILE (CSV or JSON by its extension) into FOLDER's kind. Each row changes the record named by its
/// `record` cell, a row without one appends a record; columns absent from the file and cells equal to what
/// export writes keep the record's values. Rows that change something are checked as Apply checks a page;
/// any refusal throws ImportRefused and writes nothing. Otherwise the kind's files are saved through the
/// editor's save, `backup` (when given) keeping each file once before it is first replaced.
void importRecords(const std::filesystem::path& folder, Kind kind, const std::filesystem::path& file,
                   const ImportOptions& options, std::ostream& out, gamedata::BackupCopy* backup);

} // namespace tqtool
