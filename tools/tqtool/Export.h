#pragma once
// tqtool export: one kind's records as CSV (one row a record, in file order) or JSON (one object a record).
#include "RecordColumns.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace tqtool {

enum class SheetFormat { Csv, Json };

/// "csv" or "json"; throws DataError for anything else.
SheetFormat sheetFormatNamed(const std::string& name);

/// Writes the records of FOLDER's kind to `out`, row by row: the column `record` (the table slot, 1 to the
/// count), then the columns of RecordColumns. Histories: CSV gives each season line a row of its own after
/// the record's row (only the four season cells filled); JSON gives each record a "Seasons" array.
void exportRecords(const std::filesystem::path& folder, Kind kind, SheetFormat format, std::ostream& out);

/// The same into a file, which appears only when it was written whole.
void exportRecordsToFile(const std::filesystem::path& folder, Kind kind, SheetFormat format,
                         const std::filesystem::path& file);

} // namespace tqtool
