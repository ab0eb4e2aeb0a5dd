#pragma once
// The records of each kind as named columns, the names `dump` gives their fields: what export writes, import
// reads and diff compares. Team texts of the seven languages become TeamLongName.UK ... TeamLongName.Dut,
// the genders TeamGender.Ita, .Fre and .Por.
#include "gamedata/DataSetFormat.h"
#include "gamedata/Layout.h"
#include "gamedata/Records.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tqtool {

enum class Kind { Players, Teams, Managers, Histories };

/// "players", "teams", "managers" or "histories"; nullopt for anything else.
std::optional<Kind> kindNamed(std::string_view name);
const char* kindName(Kind kind);

struct Column {
    std::string name;       ///< the header of the column, the key in JSON
    std::string_view field; ///< the record's field, as the layout tables name it
    int item = -1; ///< language (0 UK ... 6 Dut) or gender (0 Ita, 1 Fre, 2 Por); -1 for a plain field
    std::size_t offset = 0;                                ///< of the value in the record
    std::size_t width = 0;                                 ///< bytes of a fixed text; 0 for a number
    gamedata::MemberType type = gamedata::MemberType::Raw; ///< of a number

    bool isText() const { return width > 0; }
};

/// Every field of the kind's record, in the order of `dump`. Histories: without the seasons.
std::span<const Column> columnsOf(Kind kind);
/// The four columns of a season line: Season, Club, Appearances, Goals.
std::span<const Column> seasonColumns();

/// The value as export writes it: a text up to its first zero byte as UTF-8, a number in decimal.
std::string cellOf(const void* record, const Column& column);
/// A number column's value.
std::int64_t numberOf(const void* record, const Column& column);
/// A fixed text column's bytes up to the first zero.
std::string_view textOf(const void* record, const Column& column);
/// Copies the column's bytes (the whole field) from one record to another of the same type.
void copyField(const void* from, void* to, const Column& column);
/// True when both records hold the same bytes in the column's field.
bool sameField(const void* a, const void* b, const Column& column);

/// The record layout the format selects; nullptr for histories, whose file has no fixed layout.
const gamedata::Layout* layoutOf(Kind kind, const gamedata::DataSetFormat& format);
/// Whether the file form stores the column's value. The player file number is always kept: it chooses the
/// player's file.
bool stored(Kind kind, const gamedata::DataSetFormat& format, const Column& column);

} // namespace tqtool
