#pragma once
// What the game or the editor would trip over in a data set, found without changing anything.
#include "dbeditor/core/LoadedKinds.h"
#include "dbeditor/core/Page.h"
#include "dbeditor/core/Tables.h"
#include "gamedata/DataSetFormat.h"

#include <string>
#include <vector>

namespace dbeditor {

struct Finding {
    Page kind = Page::Players;
    int record = 0;    ///< the table slot
    std::string field; ///< as the record names it ("PlayerClub", "TeamGender.Fre")
    std::string value; ///< as the record page shows it (UTF-8)
    std::string problem;

    bool operator==(const Finding&) const = default;
};

/// Checks the loaded kinds, records in slot order, kind by kind:
/// - unique IDs used twice in a table, and above the table's range (players 20000, teams 2300, managers
///   1000), where the layout stores unique IDs (split player files store none);
/// - with team data: the nation and club of each player and the nation of each team, as CheckTeamRef would
///   refuse them;
/// - every value outside the ranges that the kind's Apply asks about, and the empty second names it refuses;
/// - with player data: histories whose name and birth date match no player ("second name,first name",
///   ignoring case, as the history button looks them up).
std::vector<Finding> CheckDataSet(const Tables& tables, const gamedata::DataSetFormat& format,
                                  const LoadedKinds& kinds);

/// "players", "teams", "managers" or "histories".
const char* kindText(Page kind);

} // namespace dbeditor
