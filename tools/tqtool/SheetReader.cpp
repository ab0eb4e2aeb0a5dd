/*
 * Reads a sheet in CSV or JSON and hands it on record by record as SheetRow values through onRow.
 * Trouble with the file as a whole (header, syntax, outer shape) throws SheetError, while trouble
 * with a single row or value is added to refused and reading goes on. The CSV side maps the header
 * once, then gathers a history's season lines into the record before them. The JSON side builds
 * one array element at a time from parser events and turns it into a row. Rows are handed on
 * during reading, so a caller may have received some before a SheetError comes.
 */
#include "SheetReader.h"

#include "Csv.h"
#include "SheetRows.h"

#include <nlohmann/json.hpp>

#include <iterator>

namespace tqtool {

namespace {

// ---- CSV ------------------------------------------------------------------------------------------------

// Where each column of the kind sits in the file's header (-1: absent).
struct HeaderMap {
    int record = -1;
    int seasonCount = -1;
    std::vector<int> columns;
    // In the order of seasonColumns(), which seasonOf relies on when it fills the cells.
    std::array<int, 4> seasons{-1, -1, -1, -1};
    std::size_t width = 0;

    // Testing the first is enough, because mapHeader accepts all four season columns or none.
    bool hasSeasons() const { return seasons[0] >= 0; }
};

HeaderMap mapHeader(Kind kind, const std::vector<std::string>& header) {
    HeaderMap map;
    map.width = header.size();
    const auto columns = columnsOf(kind);
    const auto seasonCols = seasonColumns();
    map.columns.assign(columns.size(), -1);
    // slot refers into the map, so a value already set there means the name came up before.
    auto place = [&](int& slot, const std::string& name, int at) {
        if (slot >= 0) throw SheetError(1, "the header names the column '" + name + "' twice.");
        slot = at;
    };
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string& name = header[i];
        const int at = static_cast<int>(i);
        bool known = false;
        if (name == kRecordColumn) {
            place(map.record, name, at);
            known = true;
        }
        for (std::size_t c = 0; c < columns.size() && !known; ++c)
            if (columns[c].name == name) place(map.columns[c], name, at), known = true;
        // Season names are looked up for histories only; for other kinds they fall through to the
        // unknown-column error.
        if (kind == Kind::Histories && !known) {
            if (name == kSeasonCountColumn) place(map.seasonCount, name, at), known = true;
            for (std::size_t c = 0; c < seasonCols.size() && !known; ++c)
                if (seasonCols[c].name == name) place(map.seasons[c], name, at), known = true;
        }
        // A file saved with semicolons reads as a single cell such as "record;Season", so this
        // case gets a more helpful message than an unknown column.
        if (!known && header.size() == 1 && name.find(';') != std::string::npos)
            throw SheetError(
                1, "the columns are separated by semicolons; save the file with commas as separators.");
        if (!known)
            throw SheetError(1, "the header names the column '" + name + "', which " + kindName(kind) +
                                    " do not have (see the header of an export).");
    }
    if (map.record < 0)
        throw SheetError(1, "the header has no column 'record' (the record each row changes).");
    // Each found column adds 1, so any sum from 1 to 3 is an incomplete set.
    int seasonColumnsFound = 0;
    for (int s : map.seasons)
        seasonColumnsFound += s >= 0;
    if (seasonColumnsFound != 0 && seasonColumnsFound != 4)
        throw SheetError(
            1, "the header has only some of the season columns Season, Club, Appearances and Goals: "
               "give all four or none.");
    return map;
}

bool allEmpty(const std::vector<std::string>& fields) {
    for (const auto& f : fields)
        if (!f.empty()) return false;
    return true;
}

// A season line's row: every cell outside the season columns is empty.
bool isSeasonRow(const HeaderMap& map, const std::vector<std::string>& fields) {
    // Without season columns no row can be a season line; this also covers the kinds other than
    // histories.
    if (!map.hasSeasons()) return false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int at = static_cast<int>(i);
        const bool seasonCell = std::find(map.seasons.begin(), map.seasons.end(), at) != map.seasons.end();
        if (!seasonCell && !fields[i].empty()) return false;
    }
    return true;
}

// fields must be as wide as the header, which readCsvSheet checks first, since the mapped
// positions index it directly.
SheetRow rowOf(const HeaderMap& map, const std::vector<std::string>& fields, int line) {
    SheetRow row;
    row.line = line;
    row.record = fields[static_cast<std::size_t>(map.record)];
    // Cells are indexed by the kind's column order, not the file's: if the kind's column 0 stands
    // third in the file, cells[0] takes fields[2]. A column absent from the header leaves its cell
    // as resize made it.
    row.cells.resize(map.columns.size());
    for (std::size_t c = 0; c < map.columns.size(); ++c)
        if (map.columns[c] >= 0) row.cells[c] = fields[static_cast<std::size_t>(map.columns[c])];
    if (map.seasonCount >= 0) row.seasonCount = fields[static_cast<std::size_t>(map.seasonCount)];
    // The list exists, still empty, as soon as the header has season columns; readCsvSheet appends
    // to it without checking.
    if (map.hasSeasons()) row.seasons.emplace();
    return row;
}

// Called only for rows isSeasonRow accepted, so all four positions are valid indexes.
SeasonCells seasonOf(const HeaderMap& map, const std::vector<std::string>& fields, int line) {
    SeasonCells s;
    s.line = line;
    for (std::size_t c = 0; c < 4; ++c)
        s.cells[c] = fields[static_cast<std::size_t>(map.seasons[c])];
    return s;
}

// ---- JSON -----------------------------------------------------------------------------------------------

// Counts the lines the parser has read, so that each object can be named by the line it starts on.
class LineCountingIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    // The default value is the end of the input, as with istreambuf_iterator.
    LineCountingIterator() = default;
    LineCountingIterator(std::istreambuf_iterator<char> it, int* line) : it_(it), line_(line) {}
    char operator*() const { return *it_; }
    LineCountingIterator& operator++() {
        // The line goes up when the iterator moves past the newline, so a character is still
        // counted on the line it stands on. The counter is reached by pointer because the parser
        // may copy the iterator, and all copies must share one count.
        if (*it_ == '\n') ++*line_;
        ++it_;
        return *this;
    }
    bool operator==(const LineCountingIterator& other) const { return it_ == other.it_; }
    bool operator!=(const LineCountingIterator& other) const { return it_ != other.it_; }

  private:
    std::istreambuf_iterator<char> it_;
    int* line_ = nullptr;
};

constexpr const char* kShape =
    "the file must hold one JSON array of objects, one a record, as export writes it.";

// Builds one element of the top-level array at a time, so that a file of any size is read in little memory.
class ElementSax {
  public:
    using json = nlohmann::json;
    // line is kept as a reference, so line_ shows the reader's current line at each event; the
    // counter must outlive this object.
    ElementSax(const int& line, std::function<void(const json&, int)> onElement)
        : line_(line), onElement_(std::move(onElement)) {}

    bool null() { return value(json(nullptr)); }
    bool boolean(bool b) { return value(json(b)); }
    bool number_integer(json::number_integer_t v) { return value(json(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return value(json(v)); }
    bool number_float(json::number_float_t v, const std::string&) { return value(json(v)); }
    bool string(std::string& s) { return value(json(std::move(s))); }
    bool binary(json::binary_t&) { return value(json()); }
    bool start_object(std::size_t) { return open(json::object()); }
    // The key is held until its value or container arrives; insert uses it at once, so keys of a
    // nested object can overwrite it.
    bool key(std::string& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_array() { return close(); }
    // Throwing here ends the parse, which is why readJsonSheet does not need the result of
    // sax_parse.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." reads better without its
        // id.
        if (const auto at = what.find("] "); at != std::string::npos) what.erase(0, at + 2);
        throw SheetError(line_, "not valid JSON: " + what);
    }

  private:
    // Adds v to the innermost open container and returns its place there. That pointer can go on
    // the stack: while a child is open nothing is added to its parent, so the child does not move.
    json* insert(json v) {
        json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        // A key given twice in one object keeps the last value.
        return &(parent[key_] = std::move(v));
    }
    // Depth 0 is outside the top array, 1 is inside it, and 2 or more is inside an element. In
    // [{"Seasons":[{}]}] the four opening brackets are met at depths 0, 1, 2 and 3.
    bool open(json container) {
        if (depth_ == 0) {
            if (!container.is_array()) throw SheetError(line_, kShape);
        } else if (depth_ == 1) {
            // A new element replaces the one before it, which onElement_ has already dealt with.
            // Its starting line is kept, since line_ has moved on by the time it closes.
            root_ = std::move(container);
            stack_.assign(1, &root_);
            rootLine_ = line_;
        } else {
            stack_.push_back(insert(std::move(container)));
        }
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        // The top array was never put on the stack, so there is nothing to pop for it.
        if (depth_ == 0) return true;
        stack_.pop_back();
        if (depth_ == 1) onElement_(root_, rootLine_);
        return true;
    }
    bool value(json v) {
        if (depth_ == 0) throw SheetError(line_, kShape);
        // A bare value in the top array, such as a number, is passed on as well, so that the
        // callback can refuse it and reading continues.
        if (depth_ == 1)
            onElement_(v, line_);
        else
            insert(std::move(v));
        return true;
    }

    const int& line_;
    std::function<void(const json&, int)> onElement_;
    int depth_ = 0;
    int rootLine_ = 0;
    json root_;
    std::vector<json*> stack_;
    std::string key_;
};

// A JSON value as the text of a cell: texts as they are, whole numbers in decimal, null as an empty cell.
std::optional<std::string> cellText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    // True for signed and unsigned integers; 3.0 is a float and ends up as nullopt, as do
    // booleans, arrays and objects.
    if (v.is_number_integer()) return v.dump();
    if (v.is_null()) return std::string();
    return std::nullopt;
}

constexpr const char* kWrongType = "a value of the wrong type (give a text or a whole number)";

// Turns one array element into a row. It goes through all keys even after a refusal, so that one
// run reports everything wrong with the object; a row with refusals comes back with line -1, which
// readJsonSheet drops.
SheetRow rowOfObject(Kind kind, const nlohmann::json& object, int line, std::vector<Refusal>& refused) {
    SheetRow row;
    row.line = line;
    const auto columns = columnsOf(kind);
    row.cells.resize(columns.size());
    // refused also holds entries of earlier records, so only growth from here on counts against
    // this one.
    const std::size_t before = refused.size();
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        auto refuse = [&](const std::string& reason) {
            refused.push_back({line, key, value.dump(), reason});
        };
        if (key == kRecordColumn) {
            if (auto text = cellText(value))
                row.record = std::move(*text);
            else
                refuse(kWrongType);
            continue;
        }
        if (kind == Kind::Histories && key == kSeasonCountColumn) {
            if (auto text = cellText(value))
                row.seasonCount = std::move(*text);
            else
                refuse(kWrongType);
            continue;
        }
        if (kind == Kind::Histories && key == kSeasonsKey) {
            if (!value.is_array()) {
                refuse("Seasons must be an array of season objects");
                continue;
            }
            // An empty array leaves an empty list, which differs from a missing key, where no list
            // is set.
            row.seasons.emplace();
            for (const auto& season : value) {
                SeasonCells s;
                // Seasons carry the line their record starts on, because lines inside an element
                // are not kept.
                s.line = line;
                if (!season.is_object()) {
                    refuse("Seasons must be an array of season objects");
                    continue;
                }
                for (const auto& seasonItem : season.items()) {
                    const std::string& seasonKey = seasonItem.key();
                    const nlohmann::json& seasonValue = seasonItem.value();
                    const auto cols = seasonColumns();
                    const auto it = std::find_if(cols.begin(), cols.end(),
                                                 [&](const Column& c) { return c.name == seasonKey; });
                    auto text = cellText(seasonValue);
                    if (it == cols.end())
                        refused.push_back(
                            {line, seasonKey, seasonValue.dump(), "no season field has this name"});
                    else if (!text)
                        refused.push_back({line, seasonKey, seasonValue.dump(), kWrongType});
                    else
                        s.cells[static_cast<std::size_t>(it - cols.begin())] = std::move(*text);
                }
                row.seasons->push_back(std::move(s));
            }
            continue;
        }
        const auto it =
            std::find_if(columns.begin(), columns.end(), [&](const Column& c) { return c.name == key; });
        if (it == columns.end()) {
            refuse(std::string("no field of ") + kindName(kind) + " has this name");
            continue;
        }
        if (auto text = cellText(value))
            row.cells[static_cast<std::size_t>(it - columns.begin())] = std::move(*text);
        else
            refuse(kWrongType);
    }
    if (refused.size() != before) row.line = -1; // refused: not handed on
    return row;
}

} // namespace

// Each data row is a blank row to skip, a season line for the record before it, or a new record.
void readCsvSheet(std::istream& in, Kind kind, std::vector<Refusal>& refused,
                  const std::function<void(const SheetRow&)>& onRow) {
    CsvReader csv(in);
    std::vector<std::string> fields;
    // Turns the CSV reader's own error into SheetError, keeping its line, so that callers have one
    // type to catch.
    auto next = [&] {
        try {
            return csv.next(fields);
        } catch (const CsvError& e) {
            throw SheetError(e.line(), e.what());
        }
    };
    if (!next()) throw SheetError(1, "the file is empty; it needs the header row of an export.");
    const HeaderMap map = mapHeader(kind, fields);
    // A record waits here because its season lines come after it; it is handed on when the next
    // record begins or the file ends.
    std::optional<SheetRow> pending;
    auto flush = [&] {
        if (pending) onRow(*pending);
        pending.reset();
    };
    while (next()) {
        const int line = csv.line();
        // This check comes before the others because rowOf and seasonOf index the cells by header
        // position.
        if (fields.size() != map.width) {
            refused.push_back({line, "", "",
                               "the row has " + std::to_string(fields.size()) + " cells; the header has " +
                                   std::to_string(map.width)});
            continue;
        }
        // Must come before the season test: a row of empty cells would pass as a season line and
        // add an empty season.
        if (allEmpty(fields)) continue;
        if (isSeasonRow(map, fields)) {
            if (pending)
                pending->seasons->push_back(seasonOf(map, fields, line));
            else
                refused.push_back({line, "", "", "a season line before any history record"});
            continue;
        }
        flush();
        pending = rowOf(map, fields, line);
    }
    // No further record follows to push out the last one.
    flush();
}

void readJsonSheet(std::istream& in, Kind kind, std::vector<Refusal>& refused,
                   const std::function<void(const SheetRow&)>& onRow) {
    // Declared before sax and the iterators, which both refer to it.
    int line = 1;
    ElementSax sax(line, [&](const nlohmann::json& element, int at) {
        if (!element.is_object()) {
            refused.push_back(
                {at, "", element.dump(), "each element of the array must be an object (a record)"});
            return;
        }
        const SheetRow row = rowOfObject(kind, element, at, refused);
        if (row.line >= 0) onRow(row);
    });
    LineCountingIterator first(std::istreambuf_iterator<char>(in), &line), last;
    // The parser reads to the end of the stream by default, so text after the closing bracket is
    // an error too.
    nlohmann::json::sax_parse(first, last, &sax);
}

} // namespace tqtool
