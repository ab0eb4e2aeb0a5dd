/*
 * Checks the CSV writer and reader against literal texts, and the marking of cells that a
 * spreadsheet would take for formulas. Tables of cases give a text with the rows, the fault or the
 * protected cell expected from it, and each failure prints its case. Everything runs on string
 * streams, without files.
 */
#include "Csv.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using tqtool::CsvError;
using tqtool::CsvReader;
using tqtool::CsvWriter;
using Rows = std::vector<std::vector<std::string>>;

// Reads until next() returns false. A CsvError is not caught here and would fail the calling test.
Rows readAll(const std::string& text) {
    std::istringstream in(text);
    CsvReader reader(in);
    Rows rows;
    std::vector<std::string> row;
    while (reader.next(row))
        rows.push_back(row);
    return rows;
}

TEST(Csv, WriterQuotesOnlyWhatNeedsIt) {
    std::ostringstream out;
    CsvWriter writer(out);
    // A comma, a quote or a line break puts a cell in quotes, and inner quotes are doubled; the
    // empty cell and the umlaut stay bare.
    writer.row(std::vector<std::string>{"plain", "a,b", "say \"hi\"", "two\r\nlines", "", "Müller"});
    EXPECT_EQ(out.str(), "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",,Müller\r\n");
}

TEST(Csv, ReaderTakesWhatSpreadsheetsWrite) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"CR LF rows", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"LF rows, no final line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"quoted comma, quote and line break",
         "\"a,1\",\"x\"\"y\",\"l1\r\nl2\"\r\n",
         {{"a,1", "x\"y", "l1\r\nl2"}}},
        {"empty cells", ",,\r\n", {{"", "", ""}}},
        {"an empty quoted cell", "\"\",x\n", {{"", "x"}}},
        {"byte-order mark", "\xEF\xBB\xBFrecord,x\n", {{"record", "x"}}},
        {"empty lines are no rows", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readAll(c.text), c.rows) << c.name;
}

TEST(Csv, ReaderNamesTheLineOfEachRowAndOfAFault) {
    std::istringstream in("h\n\"two\nlines\"\nthird\n");
    CsvReader reader(in);
    std::vector<std::string> row;
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(reader.line(), 1);
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(reader.line(), 2);
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(reader.line(), 4);

    struct Case {
        const char* text;
        int line;
        const char* what;
    };
    const Case faults[] = {
        {"a\nb,\"open\nc\n", 2, "never closed"},
        {"a\n\"x\"y,b\n", 2, "after a closing quote"},
        {"a\nx\"y\n", 2, "quote inside an unquoted field"},
    };
    for (const Case& f : faults) {
        std::istringstream bad(f.text);
        CsvReader r(bad);
        try {
            // The first row is good, so the loop has to read on to reach the fault; getting past
            // the loop means nothing was thrown.
            while (r.next(row)) {
            }
            ADD_FAILURE() << f.text;
        } catch (const CsvError& e) {
            EXPECT_EQ(e.line(), f.line) << f.text;
            EXPECT_NE(std::string(e.what()).find(f.what), std::string::npos) << e.what();
        }
    }
}

TEST(Csv, FormulaProtectionRoundTrips) {
    struct Case {
        const char* text;
        const char* cell;
    };
    // A text that already looks protected, "'=x", gets a second apostrophe, as unprotecting would
    // otherwise turn it into "=x". In "'t Hart" no formula character follows the apostrophe, so
    // both directions leave it alone.
    const Case cases[] = {
        {"=SUM(A1)", "'=SUM(A1)"}, {"+1", "'+1"},          {"-", "'-"},          {"@home", "'@home"},
        {"'=x", "''=x"},           {"'t Hart", "'t Hart"}, {"Müller", "Müller"}, {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tqtool::protectFormula(c.text), c.cell) << c.text;
        EXPECT_EQ(tqtool::unprotectFormula(c.cell), c.text) << c.cell;
    }
}

} // namespace
