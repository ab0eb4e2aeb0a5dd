/*
 * Describes the team editor's boxes in one constant table and binds it once to the layout named by
 * the team file's record kind. RecordForm does the showing and storing from that table, so a
 * change to a box is a change to its row.
 */
#include "enhanced/core/TeamEditor.h"

#include "enhanced/core/RecordKind.h"

namespace enhanced {

namespace {

// Each row gives the control, caption, layout field, kind and typing limit. The rows leave low and
// high at their defaults, so a number is bounded by its encoding and by what fits the box:
// Capacity could encode 268435455, but its 6 characters stop typing at 999999.
constexpr BoxSpec kBoxes[] = {
    {"Label29", "Unique ID :", "TeamUID", Box::Uid},
    {"LongName", "Long Name :", "TeamLongName", Box::Text, 27},
    {"ShortName", "Short Name :", "TeamShortName", Box::Text, 27},
    {"Nation", "Nation :", "TeamNation", Box::Text, 27},
    {"Region", "Region :", "TeamRegion", Box::Text, 27},
    {"Developed", "Developed :", "TeamDeveloped", Box::Number, 3},
    {"XCoord", "X Coord :", "TeamXCoord", Box::Number, 3},
    {"YCoord", "Y Coord :", "TeamYCoord", Box::Number, 3},
    {"EEC", "EEC member", "TeamMemberOfEec", Box::Tick},
    {"TCoeff", "TCoeff :", "TeamTCoef", Box::Quad, 8},
    {"City", "City/Area :", "TeamCity", Box::Text, 27},
    {"Stadium", "Stadium :", "TeamStadium", Box::Text, 27},
    {"Capacity", "Capacity :", "TeamCapacity", Box::Quad, 6},
    {"Seating", "Seating :", "TeamSeating", Box::Quad, 6},
    {"Following", "Following :", "TeamFollowing", Box::Number, 3},
    {"Reputation", "Reputation :", "TeamStandard", Box::Number, 3},
    {"Blend", "Blend :", "TeamBlend", Box::Number, 3},
    {"Formation", "Formation :", "TeamFormation", Box::Text, 10},
    {"Style", "Style :", "TeamStyle", Box::Text, 10},
    {"Home1", "Home Col 1 :", "TeamHomeCol1", Box::Text, 10},
    {"Home2", "Home Col 2 :", "TeamHomeCol2", Box::Text, 10},
    {"Away1", "Away Col 1 :", "TeamAwayCol1", Box::Text, 10},
    {"Away2", "Away Col 2 :", "TeamAwayCol2", Box::Text, 10},
    {"Division", "Division :", "TeamDivision", Box::Text, 8},
    {"LastDiv", "Last Div :", "TeamLastDiv", Box::Text, 8},
    {"LastPos", "Last Pos :", "TeamLastPos", Box::Number, 2},
    // Thousands of pounds, as stored.
    {"Cash", "Cash :", "TeamCash", Box::Quad, 6},
    {"LeagueStd", "League Std :", "TeamLeagueStd", Box::Number, 3},
    {"Under21", "Under 21", "Under21", Box::Tick},
    {"BTeam", "B-Team", "BTeam", Box::Tick},
    {"Essential", "Essential :", "Essential", Box::Number, 2},
    {"TransferRec", "Transfer Rec. :", "TransferRecord", Box::Quad, 10},
};

} // namespace

// The form is built on the first call, where a field name the layout lacks throws. It holds a span
// over kBoxes, not a copy, so the table must keep static storage.
const RecordForm& teamForm() {
    static const RecordForm form(kBoxes, *recordKind(EditorKind::Team).layout);
    return form;
}

} // namespace enhanced
