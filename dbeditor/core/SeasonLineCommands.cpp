/*
 * Edits the season lines that the Histories page holds, and opens or creates the history of the
 * selected player. The free functions work on the page state and lines passed to them and report
 * by their result whether anything was done. The DataEditor methods of the same names first make
 * sure that data is open and the page loaded, then pass in the editor's own state. Inserting and
 * deleting settle the selection before the edits are refilled from it.
 */
#include "dbeditor/core/SeasonLineCommands.h"

#include "dbeditor/core/CheckTeamRef.h"
#include "dbeditor/core/DataEditor.h"
#include "dbeditor/core/HistoryPage.h"
#include "dbeditor/core/IntegerText.h"
#include "dbeditor/core/PageReader.h"
#include "gamedata/Records.h"

#include <algorithm>
#include <string>

namespace dbeditor {

namespace {

/// The season of a new line from its neighbour's, "??" when that is no number.
std::string neighbourSeason(const std::string& neighbour, int step) {
    // Widened to 64 bits so that the step cannot overflow. No range is applied here: "1" with step
    // -1 gives "0", and the limits 1 to 99 are tested only when the line is applied.
    const auto season = parseInteger(neighbour);
    return season ? std::to_string(static_cast<std::int64_t>(*season) + step) : "??";
}

} // namespace

bool insertSeasonLine(PageState& page, SeasonLines& lines, int position) {
    auto& l = lines.lines;
    if (l.size() >= static_cast<std::size_t>(gamedata::kMaxSeasons)) return false;
    // Makes position - 1 a valid index below whenever the position is not 0.
    position = std::clamp(position, 0, static_cast<int>(l.size()));
    SeasonLine line{"??", "Team", "0", "0"};
    // The season is worked out before the insert shifts the lines. With 95 and 96 listed, position
    // 0 gives 94, position 1 gives 96 (95 + 1) and position 2 gives 97.
    if (!l.empty())
        line.season = position == 0 ? neighbourSeason(l.front().season, -1)
                                    : neighbourSeason(l[static_cast<std::size_t>(position) - 1].season, +1);
    l.insert(l.begin() + position, std::move(line));
    lines.selected = position;
    // Must follow the change of selection, as the edits are filled from the selected line.
    SetHistoryEdit(page, lines);
    return true;
}

bool deleteSeasonLine(PageState& page, SeasonLines& lines) {
    auto& l = lines.lines;
    if (l.empty() || lines.selected < 0 || lines.selected >= static_cast<int>(l.size())) return false;
    l.erase(l.begin() + lines.selected);
    if (lines.selected >= static_cast<int>(l.size())) lines.selected = static_cast<int>(l.size()) - 1;
    SetHistoryEdit(page, lines);
    return true;
}

// The checks read the page's edits, not the line, and a failing one leaves by ApplyStopped or a
// negative CheckTeamRef. The line is written only after all of them, so a refused apply leaves it
// untouched.
bool applySeasonLine(PageState& page, SeasonLines& lines, const ApplyContext& context) {
    if (lines.selected < 0 || lines.selected >= static_cast<int>(lines.lines.size())) return false;
    PageReader in(page, context.messages);
    try {
        in.requireStorable({{"HistoryClubEdit", "Club"}});
        if (context.teamsLoaded) {
            const std::string club = in.bytes("HistoryClubEdit");
            // A club marked with a leading star is looked up without it, and keeps it.
            const bool starred = club.starts_with('*');
            if (CheckTeamRef(context.messages, context.tables, "history club",
                             starred ? club.substr(1) : club) < 0) {
                // On a refusal the edit loses its star and shows just the name that was looked up.
                // The star is a single byte in UTF-8 too, so cutting one byte off the raw text is
                // correct.
                if (starred) page.insert_or_assign("HistoryClubEdit", in.raw("HistoryClubEdit").substr(1));
                return false;
            }
        }
        in.range("Season", in.integer("HistorySeasonEdit"), 1, 99);
        in.range("Appearances", in.integer("HistoryAppsEdit"), 0, 255);
        in.range("Goals", in.integer("HistoryGoalsEdit"), 0, 255);
    } catch (const ApplyStopped&) {
        return false;
    }
    auto& line = lines.lines[static_cast<std::size_t>(lines.selected)];
    // Takes the raw texts instead of the converted bytes, because a SeasonLine holds UTF-8.
    line = {in.raw("HistorySeasonEdit"), in.raw("HistoryClubEdit"), in.raw("HistoryAppsEdit"),
            in.raw("HistoryGoalsEdit")};
    return true;
}

// ---- the Histories page's commands
// --------------------------------------------------------------------------

void DataEditor::insertSeasonLine(bool after) {
    if (!state_.open() || !loaded(Page::Histories)) return;
    // Without a selection the first line counts as selected, so inserting before gives position 0
    // and inserting after gives 1.
    const int selected = std::max(seasonLines_.selected, 0);
    const int position = seasonLines_.lines.empty() ? 0 : after ? selected + 1 : selected;
    // The dbeditor:: prefix is needed because the member function hides the free one of the same
    // name. When the list is full, this returns before the data is marked as changed.
    if (!dbeditor::insertSeasonLine(page(Page::Histories), seasonLines_, position)) return;
    markChanged();
    request_.focus = "HistorySeasonEdit";
}

void DataEditor::deleteSeasonLine() {
    if (!state_.open() || !loaded(Page::Histories)) return;
    dbeditor::deleteSeasonLine(page(Page::Histories), seasonLines_);
}

void DataEditor::applySeasonLine() {
    if (!state_.open() || !loaded(Page::Histories)) return;
    // Team references are checked only if team data is loaded, which the last member passes on.
    const ApplyContext context{messages_, tables_, state_.loadedKinds.teams};
    dbeditor::applySeasonLine(page(Page::Histories), seasonLines_, context);
}

// Finds the history by the player's name and shows it, or offers to add one. An existing history
// is only selected and shown; the questions and the changes come after that branch.
void DataEditor::openPlayerHistory() {
    if (!state_.open() || !loaded(Page::Players)) return;
    const int n = list(Page::Players).selectedRecord();
    // Record numbers start at 1, so 0 can stand for no selection.
    if (n == 0) return;
    const gamedata::PlayerRecord& player = tables_.PlayerTable[n];
    // Histories are named "lastname,firstname", without a blank.
    const std::string key = std::string(gamedata::textOf(player.PlayerSecondName)) + "," +
                            std::string(gamedata::textOf(player.PlayerFirstName));
    RecordList& histories = lists_[indexOf(Page::Histories)];
    // The comparison ignores letter case, and the first match wins if several histories carry the
    // name.
    if (const int position = histories.positionOfText(key); position >= 0) {
        histories.select(position);
        show(Page::Histories);
        request_.page = Page::Histories;
        request_.focus = "HistoryName";
        return;
    }
    if (refusedReadOnly(Page::Histories)) return;
    // Asks one of two questions: with histories loaded, whether to add the player; without them,
    // whether to go on although a later save will create a new file. Declining either leaves the
    // tables unchanged.
    if (state_.loadedKinds.histories) {
        if (!messages_.confirmYesNo(
                "Player does not exist in the History Data File.\nAdd player to the History Data File ?"))
            return;
    } else if (!messages_.warningOkCancel(
                   "History Data is not loaded! If you proceed and when you later save\nyour changes, a new "
                   "History Data file will be created (existing ones\nwill be OVERWRITTEN without warning!) "
                   "Proceed ?")) {
        return;
    }
    markChanged();
    state_.loadedKinds.histories = true; // a save writes a history file from now on
    request_.page = Page::Histories;
    request_.menus = true;
    if (const std::string refusal = appendRefusal(Page::Histories); !refusal.empty()) {
        messages_.error(refusal);
        return;
    }
    // The slot's other fields stay as they are: zeros, or the caps and goals of a history deleted there.
    gamedata::HistoryRecord& slot = tables_.HistoryTable[tables_.HistoryTable.count() + 1];
    gamedata::setText(slot.HistoryName, key);
    gamedata::setText(slot.HistoryNation, gamedata::textOf(player.PlayerNation));
    gamedata::setText(slot.HistoryBirthdate, gamedata::textOf(player.PlayerBirthdate));
    appendRecord(Page::Histories, key);
}

} // namespace dbeditor
