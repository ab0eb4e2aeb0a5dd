/*
 * Resolves a typed name to a continent or a team by comparing upper-case prefixes. Continents are
 * tried first, so a text that fits both counts as a continent; teams follow in table order, and
 * the first match wins even if later ones fit too.
 */
#include "dbeditor/core/CheckTeamRef.h"

#include "dbeditor/core/TextCase.h"

namespace dbeditor {

namespace {

// The caller has already converted upperTyped. The test for empty is needed because every text
// starts with the empty one.
bool isPrefixOf(const std::string& upperTyped, std::string_view candidate) {
    return !upperTyped.empty() && upperCase1252(candidate).starts_with(upperTyped);
}

} // namespace

std::string teamRefError(const std::string& name) {
    return "Erroneous " + name +
           ". The typed data does not seem to exist in the team data files.\nPlease ensure \"" + name +
           "\" is a complete or partial reference to an existing " + name +
           " in the team data.\nPartial here meaning written as it can be identified to one specified " +
           name + ".";
}

bool isContinentName(const Tables& tables, std::string_view typed) {
    const std::string upper = upperCase1252(typed);
    for (int i = 0; i < kContinents; ++i)
        if (isPrefixOf(upper, tables.languageReplacement(i))) return true;
    return false;
}

int CheckTeamRef(platform::MessageService& messages, const Tables& tables, const std::string& name,
                 std::string_view typed) {
    const int continent = isContinentName(tables, typed) ? kContinentMarker : 0;
    // Leaves before the team search, so this special name can never raise the error box.
    if (name == kTeamNationOnly || continent == kContinentMarker) return continent;
    const std::string upper = upperCase1252(typed);
    const auto& teams = tables.TeamTable;
    // Team numbers start at 1, so a found team is never confused with 0.
    for (int n = 1; n <= teams.count(); ++n) {
        const auto& team = teams[n];
        if (isPrefixOf(upper, gamedata::textOf(team.TeamShortName[0])) ||
            isPrefixOf(upper, gamedata::textOf(team.TeamLongName[0])))
            return n;
    }
    messages.error(teamRefError(name));
    return -1;
}

} // namespace dbeditor
