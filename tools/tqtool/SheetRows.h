#pragma once
// The rows of export and import: the header, a record's cells and a season line's cells, as CSV and JSON
// give them. Import compares what a file holds with these texts to find what changed.
#include "RecordColumns.h"

#include "gamedata/Records.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tqtool {

inline constexpr const char* kRecordColumn = "record";
inline constexpr const char* kSeasonCountColumn = "SeasonCount";
inline constexpr const char* kSeasonsKey = "Seasons";

/// The CSV header: "record", the kind's columns and, for histories, SeasonCount and the season columns.
std::vector<std::string> sheetHeader(Kind kind);

/// A record's CSV row (texts protected from formula evaluation); histories leave the season cells empty.
void csvCells(Kind kind, int slot, const void* record, std::vector<std::string>& cells);
/// A season line's CSV row: only the season cells are filled.
void seasonCsvCells(Kind kind, const gamedata::SeasonEntry& season, std::vector<std::string>& cells);

/// The cell text of a column as CSV writes it.
std::string csvCell(const void* record, const Column& column);

/// A record as one JSON object: "record", then the columns; histories add SeasonCount and Seasons.
nlohmann::ordered_json jsonObject(Kind kind, int slot, const void* record);
nlohmann::ordered_json jsonSeason(const gamedata::SeasonEntry& season);
/// A column's value in JSON: a text as a string, a number as a number.
nlohmann::ordered_json jsonValue(const void* record, const Column& column);

} // namespace tqtool
