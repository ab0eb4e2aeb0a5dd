/*
 * Turns ExeData into a flat text, one value after another, and back. Both directions walk the same
 * sequence: the catalog fields before the World Cup table, the table team by team, then the
 * remaining fields. Nothing in the text says which value is which, so exportText and importText
 * must change together. Import drives a Reader, which holds one position in the text, moves it on
 * item by item and throws ExeTextError at the first item that does not fit. ExportExeData and
 * ImportExeData put the disk access around these two.
 */
#include "patcher/core/ExeText.h"

#include "patcher/core/FieldCaptions.h"

#include "gamedata/FileIO.h"

#include <algorithm>
#include <charconv>

namespace patcher {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Positions in kExeCatalog of the lines before and after the World Cup table.
constexpr std::size_t kFieldsBeforeWc = kWcFirstLine - 1;

// Reads the file value by value. Only the about text may span line breaks (it holds some), so the reader
// tracks the physical line for its messages and counts values apart from lines.
class Reader {
  public:
    // Keeps a view, not a copy, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    // Between two items this is the line on which the next item starts, since endLine has already
    // counted the previous one.
    int line() const { return line_; }
    bool atEnd() const { return pos_ >= text_.size(); }

    // Takes the next value as a text of this field. Between quotes the blanks are kept; without
    // quotes they are trimmed and one trailing comma is dropped, so an unquoted line of Arsenal
    // followed by a comma gives Arsenal, and an empty line gives an empty text.
    std::string textItem(const ExeField& field) {
        startItem(fieldCaption(field));
        std::string value;
        std::size_t quote = pos_;
        while (quote < text_.size() && (text_[quote] == ' ' || text_[quote] == '\t'))
            ++quote;
        if (quote < text_.size() && text_[quote] == '"') {
            pos_ = quote;
            const std::size_t close = closingQuote(field.name == "AboutText");
            if (close == std::string_view::npos) fail("the closing double quote is missing");
            value = std::string(text_.substr(pos_ + 1, close - pos_ - 1));
            // Line breaks inside the value are counted before the checks below, so their messages
            // name the line the closing quote stands on; endLine then adds the one break after it.
            line_ += static_cast<int>(std::count(value.begin(), value.end(), '\n'));
            pos_ = close + 1;
            // Only blanks may follow the quote. restOfLine also moves the position up to the line
            // break, where endLine expects it.
            if (!trim(restOfLine()).empty()) fail("there is more after the closing double quote");
        } else {
            std::string_view rest = restOfLine();
            const std::size_t comma = rest.find(',');
            if (comma != std::string_view::npos && !trim(rest.substr(comma + 1)).empty())
                fail("there is more than one value");
            value = std::string(trim(rest.substr(0, comma)));
        }
        if (value.size() > field.readWidth)
            fail("the text has " + std::to_string(value.size()) + " characters; the field holds at most " +
                 std::to_string(field.readWidth));
        endLine();
        return value;
    }

    // Takes the next line as a whole number; what is the caption used in messages. The parse must
    // use up every character: 12 is accepted, while 12a and 3.5 stop early and are refused, as is
    // a number too large for an int. A value of -1 parses but then fails the range check.
    std::int16_t numberItem(const std::string& what) {
        startItem(what);
        const std::string_view digits = trim(restOfLine());
        int value = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size())
            fail("'" + std::string(digits) + "' is not a valid integer value");
        if (value < 0 || value > 255) fail(std::to_string(value) + " is not a number from 0 to 255");
        endLine();
        return static_cast<std::int16_t>(value);
    }

    /// Blank lines after the last value are allowed; anything else is not.
    void expectEnd() {
        while (!atEnd()) {
            if (!trim(restOfLine()).empty())
                throw ExeTextError("Line " + std::to_string(line_) + ": the file holds more than the " +
                                   std::to_string(kExportValueCount) + " values.");
            endLine();
        }
    }

  private:
    // Has to run before an item is read: it sets the name that fail puts into messages and counts
    // the item. The count goes up only after the end check, so a text that stops after 408 values
    // is reported as holding 408.
    void startItem(std::string what) {
        current_ = std::move(what);
        if (atEnd())
            throw ExeTextError("Line " + std::to_string(line_) + ": the file holds " +
                               std::to_string(values_) + " of the " + std::to_string(kExportValueCount) +
                               " values; " + current_ + " and the values after it are missing.");
        ++values_;
    }

    // The quote that closes the one at pos_: on the same line, or for the about text the first quote that
    // ends a line (a value never holds a quote, so a quote with more after it opens the next line's value).
    std::size_t closingQuote(bool spansLines) const {
        // The search takes the first quote after the opening one and never tries a later one. With
        // no quote left, npos makes the caller report a missing closing quote.
        const std::size_t close = text_.find('"', pos_ + 1);
        if (close == std::string_view::npos) return close;
        const std::size_t lineEnd = text_.find('\n', pos_);
        // A single-line value whose next quote lies beyond the line break is unclosed; without
        // this test it would swallow the following lines up to the next value's opening quote.
        if (!spansLines)
            return lineEnd != std::string_view::npos && close > lineEnd ? std::string_view::npos : close;
        std::size_t after = close + 1;
        while (after < text_.size() && (text_[after] == ' ' || text_[after] == '\t' || text_[after] == '\r'))
            ++after;
        // A quote on the opening line is returned even when more follows it, so that textItem can
        // report the surplus text. On a later line, a quote with more after it means the about
        // text was never closed.
        return after == text_.size() || text_[after] == '\n' || lineEnd == std::string_view::npos ||
                       close < lineEnd
                   ? close
                   : std::string_view::npos;
    }

    // Returns the text up to the line break and stops in front of it, leaving a CR as well as the
    // LF for endLine. A CR elsewhere in the line stays part of the result.
    std::string_view restOfLine() {
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view rest = text_.substr(pos_, end - pos_);
        if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
        pos_ += rest.size();
        return rest;
    }

    // Both characters are optional, so CR LF, LF alone and a last line without a break all work.
    // The position must already be at the break, because nothing else is skipped here.
    void endLine() {
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        ++line_;
    }

    static std::string_view trim(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
            s.remove_suffix(1);
        return s;
    }

    [[noreturn]] void fail(const std::string& why) const {
        throw ExeTextError("Line " + std::to_string(line_) + ", " + current_ + ": " + why + ".");
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int values_ = 0; ///< values read so far
    std::string current_;
};

} // namespace

// Builds the whole text in memory. A value with a double quote throws from inside the loops and
// the part built so far is dropped.
std::string exportText(const ExeData& data) {
    std::string out;
    auto textLine = [&](std::size_t i) {
        if (data.values[i].find('"') != std::string::npos)
            throw ExeTextError(
                fieldCaption(kExeCatalog[i]) +
                " holds a double quote, which the text file cannot carry. Nothing was written.");
        out += '"';
        out += data.values[i];
        out += '"';
        out += kCrLf;
    };
    for (std::size_t i = 0; i < kFieldsBeforeWc; ++i)
        textLine(i);
    // Teams form the outer loop although the array is indexed by column first: all columns of team
    // 0 come out, then those of team 1. importText relies on this order.
    for (int t = 0; t < kWcTeams; ++t)
        for (int c = 0; c < kWcColumns; ++c) {
            out += std::to_string(data.wc.values[c][t]);
            out += kCrLf;
        }
    for (std::size_t i = kFieldsBeforeWc; i < kExeFieldCount; ++i)
        textLine(i);
    return out;
}

ExeData importText(std::string_view text, const ExeData& base) {
    // Works on a copy, so base is never changed and a throw halfway leaves the caller with its old
    // values.
    ExeData out = base;
    Reader reader(text);
    for (std::size_t i = 0; i < kFieldsBeforeWc; ++i)
        out.values[i] = reader.textItem(kExeCatalog[i]);
    constexpr int wins = static_cast<int>(WcColumn::Wins);
    for (int t = 0; t < kWcTeams; ++t) {
        int winsLine = 0;
        for (int c = 0; c < kWcColumns; ++c) {
            // Noted before the number is read, because numberItem moves on to the next line; the
            // points check runs after the whole row and still has to name the Wins line.
            if (c == wins) winsLine = reader.line();
            out.wc.values[c][t] = reader.numberItem(wcCaption(t, c));
        }
        // The points byte is computed on save; a table that cannot be saved is not loaded either.
        const int points = 3 * out.wc.at(WcColumn::Wins, t) + out.wc.at(WcColumn::Draws, t);
        // Values that each fit in a byte can still fail together: 85 wins and 0 draws make 255 and
        // pass, 85 wins and 1 draw make 256 and are refused.
        if (points > 255)
            throw ExeTextError("Line " + std::to_string(winsLine) + ", " + wcCaption(t, wins) + ": " +
                               std::to_string(points) +
                               " points (3 x Wins + Draws) do not fit in a byte (0 to 255).");
    }
    for (std::size_t i = kFieldsBeforeWc; i < kExeFieldCount; ++i)
        out.values[i] = reader.textItem(kExeCatalog[i]);
    reader.expectEnd();
    return out;
}

void ExportExeData(const ExeData& data, const std::filesystem::path& file) {
    // The text is finished before the file is touched, so a value that cannot be exported leaves
    // an existing file as it was.
    const std::string text = exportText(data);
    gamedata::writeOutputFile(file, std::as_bytes(std::span(text)));
}

void ImportExeData(const std::filesystem::path& file, ExeData& data) {
    // An export is about 20 KB; anything far larger is not one and is not read into memory.
    const gamedata::Bytes bytes = gamedata::readFile(file, 1u << 20, "an exported text file is about 20 KB");
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The assignment happens only once importText has returned; if it throws, data keeps its
    // former values.
    data = importText(text, data);
}

} // namespace patcher
