/*
 * Resets the controls of an editor page to their blank state. The functions for each page pass
 * lists of control names to one helper, which stores an empty text for text controls and "0" for
 * numbers and drop-downs. Only the page state is written; the record tables are not touched.
 */
#include "dbeditor/core/ClearPage.h"

#include "dbeditor/core/HistoryPage.h"

#include <initializer_list>
#include <string_view>

namespace dbeditor {

namespace {

// Overwrites a control that exists and creates one that does not, so it works on a fresh page
// state too. Controls not in the list keep their value.
void set(PageState& page, std::initializer_list<std::string_view> controls, std::string_view value) {
    for (const auto control : controls)
        page.insert_or_assign(std::string(control), std::string(value));
}

} // namespace

// Values are texts throughout, so a number is reset to the character "0", not to an empty text.
void ClearPlayer(PageState& page) {
    set(page, {"PlayerFirstName", "PlayerSecondName", "PlayerNation", "PlayerClub", "PlayerBirthdate"}, "");
    set(page, {"PlayerAge", "PlayerCaps", "PlayerGoals"}, "0");
    // List-only drop-downs hold their item position: the first item ("Available", "0", "No").
    set(page,
        {"PlayerUnavailable", "PlayerDataSet", "PlayerGoalkeeper", "PlayerSweeper", "PlayerDefender",
         "PlayerAnchor", "PlayerMidfielder", "PlayerSupport", "PlayerAttacker", "PLayerRight", "PlayerLeft",
         "PlayerCenter"},
        "0");
    set(page, {"PlayerAbility",       "PlayerPotential",  "PlayerAggression",   "PlayerBigOccasion",
               "PlayerReputation",    "PlayerCharacter",  "PlayerConsistency",  "PlayerCreativity",
               "PlayerDetermination", "PlayerDirtyness",  "PlayerDribbling",    "PlayerFlair",
               "PlayerHeading",       "PlayerInfluence",  "PlayerInjProneness", "PlayerIntelligence",
               "PlayerMarking",       "PlayerOffTheBall", "PlayerPace",         "PlayerPassing",
               "PlayerPositioning",   "PlayerSetPieces",  "PlayerShooting",     "PlayerStamina",
               "PlayerStrength",      "PlayerTackling",   "PlayerTechnique"},
        "0");
}

// Works like ClearPlayer, with the names of the team controls.
void ClearTeam(PageState& page) {
    set(page,
        {"TeamShortName", "TeamLongName", "TeamNation", "TeamRegion", "TeamCity", "TeamStadium",
         "TeamFormation", "TeamStyle", "TeamHomeCol1", "TeamHomeCol2", "TeamAwayCol1", "TeamAwayCol2",
         "TeamDivision"},
        "");
    set(page,
        {"TeamCapacity", "TeamCash", "TeamSeating", "TeamXCoord", "TeamYCoord", "TeamDeveloped", "TeamTCoef",
         "TeamFollowing", "TeamStandard", "TeamBlend", "TeamLastDiv", "TeamLastPos", "TeamLeagueStd",
         "TeamTransferSys"},
        "0");
    set(page, {"TeamMemberOfEec"}, "0"); // "No"
}

// The drop-down is set apart from the numbers because its "0" is an item position.
void ClearManager(PageState& page) {
    set(page,
        {"ManagerFirstName", "ManagerSecondName", "ManagerNation", "ManagerFavoured", "ManagerFormation",
         "ManagerStyle", "ManagerManClub", "ManagerAppClub", "ManagerManInt", "ManagerAppInt"},
        "");
    set(page, {"ManagerYears", "ManagerAbility", "ManagerReputation"}, "0");
    set(page, {"ManagerPlayer"}, "0"); // "No"
}

// Unlike the other pages, this one also has season lines, held outside the page state, so both
// must be reset together.
void ClearHistory(PageState& page, SeasonLines& lines) {
    set(page, {"HistoryName", "HistoryNation", "HistoryBirthdate"}, "");
    lines.lines.clear();
    // No line is left to select, and an old index would point past the end of the emptied list.
    lines.selected = -1;
    // Comes last because it is handed the lines and must see them already emptied and unselected.
    SetHistoryEdit(page, lines);
}

} // namespace dbeditor
