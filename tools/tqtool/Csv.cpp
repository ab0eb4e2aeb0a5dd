/*
 * Turns rows of strings into CSV text and back. The writer builds a row in a reused buffer and
 * sends it with one write; the reader works straight on the stream buffer with one character of
 * look-ahead and counts lines for its errors. The formula protection is a separate step that
 * neither class calls, so a caller has to apply its two halves as a pair.
 */
#include "Csv.h"

namespace tqtool {

namespace {

bool needsQuotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos;
}

// Whether a spreadsheet would read the text, after its leading apostrophes, as a formula.
bool startsFormula(const std::string& text) {
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string::npos &&
           std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

} // namespace

std::string protectFormula(std::string text) {
    if (startsFormula(text)) text.insert(text.begin(), '\'');
    return text;
}

std::string unprotectFormula(std::string cell) {
    // Using the same test as protectFormula makes the pair exact: =1 becomes '=1 and comes back as
    // =1, '=1 becomes ''=1 and loses one apostrophe again, and 'abc passes both ways unchanged.
    if (!cell.empty() && cell.front() == '\'' && startsFormula(cell)) cell.erase(cell.begin());
    return cell;
}

void CsvWriter::row(std::span<const std::string> fields) {
    line_.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line_ += ',';
        const std::string& f = fields[i];
        if (!needsQuotes(f)) {
            line_ += f;
            continue;
        }
        line_ += '"';
        for (char c : f) {
            if (c == '"') line_ += '"';
            line_ += c;
        }
        line_ += '"';
    }
    line_ += "\r\n";
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

CsvReader::CsvReader(std::istream& in) : in_(*in.rdbuf()) {
    // Spreadsheets on Windows start UTF-8 CSV with a byte-order mark.
    static constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};
    for (unsigned char b : kBom) {
        if (in_.sgetc() != b) break;
        in_.sbumpc();
    }
}

int CsvReader::get() {
    const int c = in_.sbumpc();
    // Line numbers stay right only while next() takes its characters through here and not from the
    // buffer directly.
    if (c == '\n') ++line_;
    return c;
}

bool CsvReader::next(std::vector<std::string>& fields) {
    constexpr int eof = std::char_traits<char>::eof();
    fields.clear();
    // Empty lines are no rows.
    while (in_.sgetc() == '\r' || in_.sgetc() == '\n')
        get();
    if (in_.sgetc() == eof) return false;
    // Set after the empty lines are skipped, and kept while quoted fields run over several lines.
    rowLine_ = line_;
    std::string field;
    for (;;) {
        int c = in_.sgetc();
        if (c == '"') {
            get();
            for (;;) {
                c = get();
                if (c == eof) throw CsvError(rowLine_, "a quote opened here is never closed");
                if (c == '"') {
                    // Two quotes stand for one in the text, so "a""b" reads as a"b; a quote before
                    // anything else closes the field.
                    if (in_.sgetc() != '"') break;
                    get();
                }
                field += static_cast<char>(c);
            }
            c = in_.sgetc();
            if (c != ',' && c != '\r' && c != '\n' && c != eof)
                throw CsvError(line_, "text after a closing quote (a quote inside a field must be doubled)");
        } else {
            while (c != ',' && c != '\r' && c != '\n' && c != eof) {
                if (c == '"')
                    throw CsvError(line_, "a quote inside an unquoted field (enclose the field in quotes and "
                                          "double the quote)");
                field += static_cast<char>(get());
                c = in_.sgetc();
            }
        }
        fields.push_back(std::move(field));
        field.clear();
        // Takes the separator. After a comma the loop runs once more even at the end of the input,
        // so a row "a," has two fields, the second empty.
        c = get();
        if (c == ',') continue;
        if (c == '\r' && in_.sgetc() == '\n') get();
        return true;
    }
}

} // namespace tqtool
