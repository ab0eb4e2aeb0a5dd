/*
 * Builds the sorted names a team picker offers: either the six continent names or the teams on one
 * side of the split between national teams and clubs. isNationalTeam makes that split by testing a
 * team's nation against the continent names. The names are copies, so they do not depend on the
 * tables afterwards.
 */
#include "dbeditor/core/TeamPicker.h"

#include "dbeditor/core/CheckTeamRef.h"
#include "dbeditor/core/TextCase.h"

#include <algorithm>

namespace dbeditor {

bool isNationalTeam(const Tables& tables, const gamedata::TeamRecord& team) {
    return isContinentName(tables, gamedata::textOf(team.TeamNation));
}

std::vector<std::string> teamPickerNames(const Tables& tables, std::string_view mode,
                                         std::string_view teamNation) {
    std::vector<std::string> names;
    if (mode == kPickTeamNation && isContinentName(tables, teamNation)) {
        // The team being edited is a national team: its nation is its confederation.
        for (int i = 0; i < kContinents; ++i)
            names.emplace_back(tables.languageReplacement(i));
    } else {
        const bool nations = mode != kPickClubs;
        const auto& teams = tables.TeamTable;
        for (int n = 1; n <= teams.count(); ++n)
            if (isNationalTeam(tables, teams[n]) == nations)
                names.emplace_back(gamedata::textOf(teams[n].TeamLongName[0]));
    }
    // Names that differ only in case compare equal and keep their table order.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return compareIgnoringCase(a, b) < 0;
    });
    return names;
}

} // namespace dbeditor
