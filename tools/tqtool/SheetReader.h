#pragma once
// Reading a file of export's shape back, row by row: CSV or JSON, told by the file's extension. Each row
// comes out as the texts of its cells by column, so that import can compare them with what export writes.
#include "RecordColumns.h"

#include <array>
#include <functional>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tqtool {

/// A row (or a part of one) that import refuses: where it is, the column, the value and why.
struct Refusal {
    int line = 0;
    std::string column;
    std::string value;
    std::string reason;
};

/// A file that cannot be read on: a quote left open, a JSON syntax error, a header that names no column.
class SheetError : public std::runtime_error {
  public:
    SheetError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

struct SeasonCells {
    int line = 0;
    std::array<std::string, 4> cells; ///< Season, Club, Appearances, Goals
};

/// One record's row. A column absent from the file is nullopt.
struct SheetRow {
    int line = 0;
    /// The record cell; nullopt or empty for a row to append.
    std::optional<std::string> record;
    std::vector<std::optional<std::string>> cells; ///< by position in columnsOf(kind)
    std::optional<std::string> seasonCount;
    /// Histories: the season lines, nullopt when the file has no season columns.
    std::optional<std::vector<SeasonCells>> seasons;
};

/// How cells are written: CSV protects texts from formula evaluation, JSON holds them as they are.
enum class CellForm { Csv, Json };

/// Reads the file's rows in order and hands each to `onRow`. Rows with a fault of their own (a wrong width,
/// a value of the wrong type) go to `refused` and are not handed on; a fault after which nothing can be read
/// throws SheetError.
void readCsvSheet(std::istream& in, Kind kind, std::vector<Refusal>& refused,
                  const std::function<void(const SheetRow&)>& onRow);
void readJsonSheet(std::istream& in, Kind kind, std::vector<Refusal>& refused,
                   const std::function<void(const SheetRow&)>& onRow);

} // namespace tqtool
