// The team picker behind the nation and club buttons, and the list-by commands of the lists' pop-up menus.
#include "dbeditor/core/DataEditor.h"
#include "dbeditor/core/TextCase.h"
#include "gamedata/Cp1252.h"

#include <algorithm>

namespace dbeditor {

namespace {

constexpr const char* kTeamsNotLoaded = "Team data not loaded!";

// One row ties a button to the page it sits on, the set of teams its picker offers and the edit
// that receives the choice.
struct PickerButton {
    std::string_view button;
    Page page;
    std::string_view mode;
    const char* edit;
};

// Several buttons share a mode but fill different edits. HistoryTeamButton fills the club edit of
// the selected season, not a field of the history itself.
constexpr PickerButton kPickerButtons[] = {
    {"PlayerNationButton", Page::Players, kPickPlayerNation, "PlayerNation"},
    {"PlayerClubButton", Page::Players, kPickClubs, "PlayerClub"},
    {"TeamNationButton", Page::Teams, kPickTeamNation, "TeamNation"},
    {"ManagerNationButton", Page::Managers, kPickManagerNation, "ManagerNation"},
    {"ManagerFavouredButton", Page::Managers, kPickClubs, "ManagerFavoured"},
    {"ManagerClubButton", Page::Managers, kPickClubs, "ManagerManClub"},
    {"ManagerIntButton", Page::Managers, kPickManagerNation, "ManagerManInt"},
    {"HistoryNationButton", Page::Histories, kPickHistoryNation, "HistoryNation"},
    {"HistoryTeamButton", Page::Histories, kPickClubs, "HistoryClubEdit"},
};

/// True when `field` is a non-empty prefix of `chosen`, both upper-cased by the user's locale.
bool isPrefixIgnoringCase(std::string_view field, const std::string& upperChosen) {
    // The caller has to upper-case the chosen name beforehand; only the field is converted here. A
    // field "Eng" matches "ENGLAND", but "England B" does not, as it is longer than the name.
    // Empty fields are excluded because an empty string is a prefix of every name.
    return !field.empty() && upperChosen.starts_with(upperCase1252(field));
}

} // namespace

// Finds the button's row, lets the user choose a team and writes the name into the row's edit. It
// changes only the page's text, not a record. An unknown button does nothing.
void DataEditor::pickTeam(std::string_view button, TeamPickerDialog& picker) {
    if (!state_.open()) return;
    for (const PickerButton& b : kPickerButtons) {
        if (b.button != button) continue;
        if (!state_.loadedKinds.teams) {
            messages_.error(kTeamsNotLoaded);
            return;
        }
        // The nation is taken from the Teams page's edit as it stands, whichever button was
        // pressed. Text that has no 1252 form is passed as empty.
        const auto teamNation = gamedata::utf8ToCp1252(page(Page::Teams)["TeamNation"]);
        const auto chosen = picker.choose(teamPickerNames(tables_, b.mode, teamNation.value_or("")));
        // A cancelled picker leaves the edit as it was. The names are 1252 bytes while the page
        // holds UTF-8, hence the conversion.
        if (chosen) page(b.page).insert_or_assign(b.edit, gamedata::cp1252ToUtf8(*chosen));
        return;
    }
}

ListByMenu DataEditor::listByMenu(Page p) const {
    return listByMenuState(p, state_.loadedKinds, state_.DataSetFormat.players);
}

// Each command is turned into a test on a record's slot number, and the list is then filled once
// at the end with the records that pass. Paths that return early never reach that step.
void DataEditor::listBy(Page p, ListByCommand command, TeamPickerDialog& picker) {
    if (!state_.open() || !loaded(p)) return;
    // A command the page's menu does not offer is ignored. The branches below rely on this: Club,
    // for instance, arrives only for Players, so its test can read the player table.
    const auto& items = listByItems(p);
    if (std::none_of(items.begin(), items.end(), [&](const ListByItem& i) { return i.command == command; }))
        return;

    std::function<bool(int)> keep;
    switch (command) {
    case ListByCommand::All:
        if (p == Page::Teams) {
            keep = [](int) { return true; }; // the last search text stays
            break;
        }
        // On the other pages All resets the list instead of filtering it, so no test is needed.
        resetList(p);
        refreshCaption(p);
        return;
    case ListByCommand::Nation:
    case ListByCommand::Club: {
        if (!state_.loadedKinds.teams) {
            messages_.error(kTeamsNotLoaded);
            return;
        }
        // The last case is Histories, the only remaining page that offers Nation.
        const std::string_view mode = command == ListByCommand::Club ? kPickClubs
                                      : p == Page::Players           ? kPickPlayerNation
                                      : p == Page::Managers          ? kPickManagerNation
                                                                     : kPickHistoryNation;
        const auto chosen = picker.choose(teamPickerNames(tables_, mode));
        // Cancelling keeps the list as it is.
        if (!chosen) return;
        const std::string upper = upperCase1252(*chosen);
        if (command == ListByCommand::Club) {
            // The team is looked up in the Teams page's list; a club a Find left out of it lists nothing.
            const int position = list(Page::Teams).positionOfText(*chosen);
            if (position < 0) {
                // A test that refuses every record empties the list; returning here would leave
                // the previous one showing.
                keep = [](int) { return false; };
                break;
            }
            // A position in the list is not a slot number, so recordAt translates it before the
            // table is read.
            const auto& team = tables_.TeamTable[list(Page::Teams).recordAt(position)];
            const std::string longName = upperCase1252(gamedata::textOf(team.TeamLongName[0]));
            const std::string shortName = upperCase1252(gamedata::textOf(team.TeamShortName[0]));
            // The names are captured by value because they go out of scope at the end of this
            // case, before the test is run. A player is kept if the club matches either name.
            keep = [this, longName, shortName](int n) {
                // Trailing blanks would spoil the prefix test: "Ajax " is no prefix of "AJAX", but
                // the trimmed text is.
                const std::string club = trimBlanks(gamedata::textOf(tables_.PlayerTable[n].PlayerClub));
                return isPrefixIgnoringCase(club, longName) || isPrefixIgnoringCase(club, shortName);
            };
        } else if (p == Page::Players) {
            keep = [this, upper](int n) {
                return isPrefixIgnoringCase(gamedata::textOf(tables_.PlayerTable[n].PlayerNation), upper);
            };
        } else if (p == Page::Managers) {
            keep = [this, upper](int n) {
                return isPrefixIgnoringCase(gamedata::textOf(tables_.ManagerTable[n].ManagerNation), upper);
            };
        } else {
            keep = [this, upper](int n) {
                return isPrefixIgnoringCase(gamedata::textOf(tables_.HistoryTable[n].HistoryNation), upper);
            };
        }
        break;
    }
    case ListByCommand::PlData1:
    case ListByCommand::PlData2:
    case ListByCommand::PlData3: {
        const int file = command == ListByCommand::PlData1 ? 1 : command == ListByCommand::PlData2 ? 2 : 3;
        keep = [this, file](int n) { return tables_.PlayerTable[n].PlayerFileno == file; };
        break;
    }
    case ListByCommand::NationalTeams:
    case ListByCommand::Clubs: {
        const bool nations = command == ListByCommand::NationalTeams;
        // One comparison serves both commands: NationalTeams keeps the teams for which
        // isNationalTeam is true, Clubs those for which it is false, so every team falls under
        // exactly one.
        keep = [this, nations](int n) { return isNationalTeam(tables_, tables_.TeamTable[n]) == nations; };
        break;
    }
    }
    listRecords(p, keep, false, true);
}

} // namespace dbeditor
