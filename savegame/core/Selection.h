#pragma once
// The searches of the player, team and manager selection windows and the match-type list.
#include "savegame/core/Savegame.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace savegame {

/// One row of a selection list: its text (UTF-8, fixed-width columns for a fixed-pitch font) and the
/// record number it carries.
struct SelectionRow {
    std::string text;
    int record = 0;
};

/// Told how far a search has come: done of count records; called with done = 0 first, then every
/// count / 20 records.
using SearchProgress = std::function<void(int done, int count)>;

/// Filters are UTF-8 as typed; "" is no filter. A record is kept when every filter occurs in its field,
/// a to z compared regardless of case, every other character exactly. Rows come sorted by text (lessText),
/// rows of equal text by record number.

/// Player rows: name (first + " " + last) to 23 characters, two blanks, club to 15, two blanks,
/// nationality to 15. Filters: name, club, country (the nationality).
std::vector<SelectionRow> searchPlayers(const Savegame& game, std::string_view name, std::string_view club,
                                        std::string_view country, const SearchProgress& progress = {});

/// Team rows: name to 23, two blanks, country to 23. The country is the team named by the nation word
/// (empty for 65535); a national team (nonzero 16-bit value at block offsets 32 and 33) is its own country.
std::vector<SelectionRow> searchTeams(const Savegame& game, std::string_view name, std::string_view country,
                                      const SearchProgress& progress = {});

/// Manager rows: name to 23, two blanks, club (empty for 65535) to 15, two blanks, nationality to 15.
/// The "Country name" filter applies to the nationality.
std::vector<SelectionRow> searchManagers(const Savegame& game, std::string_view name, std::string_view club,
                                         std::string_view country, const SearchProgress& progress = {});

/// The match-type selection: every match type's name (string 4) in record order.
std::vector<SelectionRow> matchTypeRows(const Savegame& game);

} // namespace savegame
