#pragma once
// CSV as RFC 4180 writes it: comma-separated fields, rows ended by CR LF, a field holding a comma, a quote, a
// CR or an LF enclosed in quotes with its quotes doubled. Text is UTF-8.
#include <istream>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tqtool {

/// Writes rows to a stream as they come, so that an export of any size holds one row in memory.
class CsvWriter {
  public:
    explicit CsvWriter(std::ostream& out) : out_(out) {}
    void row(std::span<const std::string> fields);

  private:
    std::ostream& out_;
    std::string line_;
};

/// A malformed CSV file: the line where the row starts and what is wrong.
class CsvError : public std::runtime_error {
  public:
    CsvError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

/// Reads rows one at a time. Besides RFC 4180 it takes rows ended by LF alone (as spreadsheets write them on
/// Linux), skips a UTF-8 byte-order mark at the start and skips empty lines.
class CsvReader {
  public:
    explicit CsvReader(std::istream& in);

    /// The next row into `fields`; false at the end of the file. Throws CsvError for a quote left open, a
    /// quote inside an unquoted field or text after a closing quote.
    bool next(std::vector<std::string>& fields);
    /// The line on which the row last read starts (1 for the first).
    int line() const { return rowLine_; }

  private:
    int get();
    std::streambuf& in_;
    int line_ = 1;
    int rowLine_ = 0;
};

/// A text as a CSV cell that a spreadsheet shows as text: a text that would start with =, +, -, @, a tab or a
/// CR after its leading apostrophes gets one apostrophe more, so that no cell of ours runs as a formula.
std::string protectFormula(std::string text);
/// The text of a cell written by protectFormula.
std::string unprotectFormula(std::string cell);

} // namespace tqtool
