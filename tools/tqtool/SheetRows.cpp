/*
 * Rows are built by walking the column tables of columnsOf and seasonColumns, so the header, the
 * CSV cells and the JSON keys share one order. CSV values pass through csvCell and JSON values
 * through jsonValue. A history takes one CSV row from csvCells and one from seasonCsvCells for
 * each season line, while jsonObject nests its season lines in a single object.
 */
#include "SheetRows.h"

#include "Csv.h"

#include "gamedata/Cp1252.h"

namespace tqtool {

std::vector<std::string> sheetHeader(Kind kind) {
    std::vector<std::string> header{kRecordColumn};
    for (const Column& c : columnsOf(kind))
        header.push_back(c.name);
    if (kind == Kind::Histories) {
        header.emplace_back(kSeasonCountColumn);
        for (const Column& c : seasonColumns())
            header.push_back(c.name);
    }
    return header;
}

std::string csvCell(const void* record, const Column& column) {
    // Numbers skip protectFormula, so a negative number keeps its plain digits and sign.
    return column.isText() ? protectFormula(cellOf(record, column)) : cellOf(record, column);
}

void csvCells(Kind kind, int slot, const void* record, std::vector<std::string>& cells) {
    cells.clear();
    cells.push_back(std::to_string(slot));
    for (const Column& c : columnsOf(kind))
        cells.push_back(csvCell(record, c));
    if (kind == Kind::Histories) {
        cells.push_back(std::to_string(static_cast<const gamedata::HistoryRecord*>(record)->SeasonCount()));
        // Pads the row with empty cells to the header's width.
        cells.resize(cells.size() + seasonColumns().size());
    }
}

void seasonCsvCells(Kind kind, const gamedata::SeasonEntry& season, std::vector<std::string>& cells) {
    // The two ones stand for the record cell and SeasonCount: with 10 columns in the kind, 12
    // empty cells come before the first season cell. The width matches sheetHeader only for
    // histories.
    cells.assign(1 + columnsOf(kind).size() + 1, std::string());
    for (const Column& c : seasonColumns())
        cells.push_back(csvCell(&season, c));
}

nlohmann::ordered_json jsonValue(const void* record, const Column& c) {
    // JSON text has to be UTF-8; the library throws on other bytes when it writes the string out.
    if (c.isText()) return gamedata::cp1252ToUtf8(textOf(record, c));
    return numberOf(record, c);
}

nlohmann::ordered_json jsonSeason(const gamedata::SeasonEntry& season) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const Column& c : seasonColumns())
        j[c.name] = jsonValue(&season, c);
    return j;
}

nlohmann::ordered_json jsonObject(Kind kind, int slot, const void* record) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j[kRecordColumn] = slot;
    for (const Column& c : columnsOf(kind))
        j[c.name] = jsonValue(record, c);
    if (kind == Kind::Histories) {
        const auto& h = *static_cast<const gamedata::HistoryRecord*>(record);
        j[kSeasonCountColumn] = h.SeasonCount();
        nlohmann::ordered_json seasons = nlohmann::ordered_json::array();
        for (const auto& s : h.Seasons)
            seasons.push_back(jsonSeason(s));
        j[kSeasonsKey] = std::move(seasons);
    }
    return j;
}

} // namespace tqtool
