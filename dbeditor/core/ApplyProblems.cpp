/*
 * Turns the messages collected during an apply back into problems that name a record field, so
 * that a command without a window can report them. The messages arrive as finished text, so they
 * are recognised by wording: a range question yields the name between its quotes, a team reference
 * error is compared with freshly built error texts, and two fixed sentences stand for empty names.
 * Tables per page lead from the name in a message to the field. Their keys must be the names the
 * checks are called with; otherwise the problem is still reported, but without its field.
 */
#include "dbeditor/core/ApplyProblems.h"

#include "dbeditor/core/CheckTeamRef.h"

#include <map>
#include <utility>

namespace dbeditor {

namespace {

using Names = std::map<std::string, std::string, std::less<>>;

// The names the apply operations of a page give CheckRange and CheckTeamRef, and the fields they check.
struct PageNames {
    // Key: the name quoted in a range question; value: the record field reported for it.
    Names ranges;
    // Key: the name that teamRefError puts into its text, from which problemOfError rebuilds that
    // text for comparison.
    Names teamRefs;
};

// The tables are built on first use and live until the program ends, so the returned reference
// stays valid.
const PageNames& namesOf(Page page) {
    // Lookup is by exact spelling and letter case. The change-all captions differ in places ("Off
    // The Ball" here, "Off the ball" there), so the two sets of names are not interchangeable.
    static const PageNames players = {{{"Player Unique ID", "PlayerUID"},
                                       {"Adaptability", "PlayerAdaptability"},
                                       {"Age", "PlayerAge"},
                                       {"Int.Caps", "PlayerCaps"},
                                       {"Int.Goals", "PlayerGoals"},
                                       {"pldata fileno.", "PlayerFileno"},
                                       {"Ability", "PlayerAbility"},
                                       {"Potential", "PlayerPotential"},
                                       {"Aggression", "PlayerAggression"},
                                       {"Big Occasion", "PlayerBigOccasion"},
                                       {"Reputation", "PlayerReputation"},
                                       {"Character", "PlayerCharacter"},
                                       {"Consistency", "PlayerConsistency"},
                                       {"Creativity", "PlayerCreativity"},
                                       {"Determination", "PlayerDetermination"},
                                       {"Dirtyness", "PlayerDirtyness"},
                                       {"Dribbling", "PlayerDribbling"},
                                       {"Flair", "PlayerFlair"},
                                       {"Heading", "PlayerHeading"},
                                       {"Influence", "PlayerInfluence"},
                                       {"Inj.Proneness", "PlayerInjProneness"},
                                       {"Intelligence", "PlayerIntelligence"},
                                       {"Marking", "PlayerMarking"},
                                       {"Off The Ball", "PlayerOffTheBall"},
                                       {"Pace", "PlayerPace"},
                                       {"Passing", "PlayerPassing"},
                                       {"Positioning", "PlayerPositioning"},
                                       {"Set pieces", "PlayerSetPieces"},
                                       {"Shooting", "PlayerShooting"},
                                       {"Stamina", "PlayerStamina"},
                                       {"Strength", "PlayerStrength"},
                                       {"Tackling", "PlayerTackling"},
                                       {"Technique", "PlayerTechnique"}},
                                      {{"nation", "PlayerNation"}, {"club", "PlayerClub"}}};
    static const PageNames teams = {{{"Team Unique ID", "TeamUID"},
                                     {"Italian gender", "TeamGender.Ita"},
                                     {"French gender", "TeamGender.Fre"},
                                     {"Portugese gender", "TeamGender.Por"},
                                     {"Capacity", "TeamCapacity"},
                                     {"Cash", "TeamCash"},
                                     {"Seating", "TeamSeating"},
                                     {"X Coord", "TeamXCoord"},
                                     {"Y Coord", "TeamYCoord"},
                                     {"Developed", "TeamDeveloped"},
                                     {"T Coef", "TeamTCoef"},
                                     {"Following", "TeamFollowing"},
                                     {"Standard", "TeamStandard"},
                                     {"Blend", "TeamBlend"},
                                     {"Last Pos", "TeamLastPos"},
                                     {"League Standard", "TeamLeagueStd"},
                                     {"Transfer System", "TeamTransferSys"}},
                                    {{"nation", "TeamNation"}}};
    static const PageNames managers = {
        {{"Manager Unique ID", "ManagerUID"},
         {"Manager judgment", "ManagerJudgment"},
         {"Board confedence", "ManagerBoardConf"},
         {"Years in game", "ManagerYears"},
         {"Ability", "ManagerAbility"},
         {"Reputation", "ManagerReputation"}},
        {{"nation", "ManagerNation"}, {"managing club", "ManagerManClub"}, {"favoured", "ManagerFavoured"}}};
    // Histories: the season line's own checks name the season columns.
    static const PageNames histories = {
        {{"Season", "Season"}, {"Appearances", "Appearances"}, {"Goals", "Goals"}},
        {{"nation", "HistoryNation"}, {"history club", "Club"}}};
    // Any other page gets empty tables, so a range name or team reference finds no field there
    // instead of failing.
    static const PageNames none;
    switch (page) {
    case Page::Players:
        return players;
    case Page::Teams:
        return teams;
    case Page::Managers:
        return managers;
    case Page::Histories:
        return histories;
    default:
        return none;
    }
}

// The transparent std::less<> of Names lets find take the string_view without building a temporary
// string. An unknown name gives an empty text, which stands for "no field".
std::string lookUp(const Names& names, std::string_view name) {
    const auto it = names.find(name);
    return it == names.end() ? std::string() : it->second;
}

ApplyProblem problemOfQuestion(Page page, const std::string& text) {
    // "\"NAME\" must be in the range MIN - MAX. Apply anyway ?"
    ApplyProblem p{{}, text, true};
    // For "Ability" in quotes, the closing quote is found at position 8 and the 7 characters from
    // position 1 are looked up, giving PlayerAbility on the Players page. A question that does not
    // open with a quote keeps an empty field.
    if (const auto end = text.find('"', 1); !text.empty() && text.front() == '"' && end != std::string::npos)
        p.field = fieldOfRangeCheck(page, text.substr(1, end - 1));
    // The erased part starts with its blank, so the problem ends cleanly at the full stop after
    // the range.
    if (const auto ask = p.problem.rfind(" Apply anyway ?"); ask != std::string::npos) p.problem.erase(ask);
    return p;
}

// Tries the team references first, then the fixed sentences; a message that fits none keeps its
// full text and an empty field.
ApplyProblem problemOfError(Page page, const std::string& text) {
    ApplyProblem p{{}, text, false};
    for (const auto& [name, field] : namesOf(page).teamRefs) {
        // Comparing the whole text with teamRefError's own result means a change of its wording
        // needs no change here.
        if (text == teamRefError(name)) {
            p.field = field;
            p.teamReference = true;
            // Replaces the long text of the error box, which contains line breaks, with a single
            // line.
            p.problem = "no team or continent name starts with it (the " + name + " must name a team)";
            return p;
        }
    }
    // These sentences are matched letter for letter, so a reworded message would lose its field.
    // "Second name is empty." occurs for two record types, hence the choice by page.
    if (text == "Second name is empty.")
        p.field = page == Page::Players    ? "PlayerSecondName"
                  : page == Page::Managers ? "ManagerSecondName"
                                           : "";
    else if (text == "Name is empty.")
        p.field = "HistoryName";
    return p;
}

} // namespace

// Looks only at the range names: "nation" on the Players page gives an empty text, because it is a
// team reference there.
std::string fieldOfRangeCheck(Page page, const std::string& name) {
    return lookUp(namesOf(page).ranges, name);
}

std::vector<ApplyProblem> applyProblems(Page page, const NotedMessages& messages) {
    std::vector<ApplyProblem> out;
    // Each note gives exactly one problem, in the order noted, and repeated messages are not
    // merged.
    for (const auto& note : messages.notes())
        out.push_back(note.question ? problemOfQuestion(page, note.text) : problemOfError(page, note.text));
    return out;
}

} // namespace dbeditor
