/*
 * Loads a manager record into named control values and, on confirm, checks those values and writes
 * them back while keeping manager and team links in step. The state holds positions in the choice
 * lists, so confirm() depends on the lists built by the same show(). Link changes go through
 * relinkManager, which may also alter the old team, the new team and the new team's former
 * manager; the other fields touch this manager's record alone.
 */
#include "savegame/core/ManagerEditor.h"

#include "gamedata/Cp1252.h"
#include "savegame/core/EditorSupport.h"

namespace savegame {

using namespace managerField;
using detail::boxValue;
using detail::loadBox;
using detail::valueOr;

namespace {

constexpr NumberBox kBoxes[] = {
    {"se_Years", "Years as manager", 0, 255},
    {"se_Reputation", "Reputation", 0, 255},
};

/// The word a link box pair stands for: kNone unticked, the chosen team ticked, the stored word when ticked
/// with nothing chosen.
unsigned chosenLink(const EditorState& s, std::string_view tick, std::string_view box,
                    const std::vector<TeamChoice>& list, unsigned stored) {
    // The tick wins over the drop-down: unticked gives kNone even if a team is still chosen.
    if (valueOr(s, tick, 0) == 0) return kNone;
    const std::int64_t chosen = valueOr(s, box, -1);
    // Position 2 gives list[2].team; -1 or a position past the list's end gives the stored word,
    // which relinkManager then treats as no change.
    return chosen >= 0 && static_cast<std::size_t>(chosen) < list.size()
               ? list[static_cast<std::size_t>(chosen)].team
               : stored;
}

} // namespace

std::span<const NumberBox> ManagerEditor::boxes() {
    return kBoxes;
}

bool ManagerEditor::show(unsigned number) {
    const TManager* m = game_.manager(number);
    // Tested before any member changes, so a failed call leaves the manager loaded earlier in
    // place.
    if (!m) return false;
    current_ = number;
    nations_ = nationChoices(game_);
    clubs_ = clubChoices(game_);
    const auto& b = m->block;
    EditorState s;
    s.texts["eb_name1"] = gamedata::cp1252ToUtf8(m->firstName());
    s.texts["eb_name2"] = gamedata::cp1252ToUtf8(m->lastName());
    s.values["cbx_nation"] = choiceOf(nations_, b.word(Nationality));
    // Tick and drop-down are loaded separately, so a link to a team that is not in the list shows
    // as ticked with nothing chosen.
    s.values["cb_Team1"] = b.word(Club) != kNone ? 1 : 0;
    s.values["cbx_Team1"] = choiceOf(clubs_, b.word(Club));
    s.values["cb_Team2"] = b.word(Country) != kNone ? 1 : 0;
    // Countries are picked from the nations list, so confirm() must look this position up in
    // nations_ too.
    s.values["cbx_Team2"] = choiceOf(nations_, b.word(Country));
    loadBox(s, kBoxes, "se_Years", b.byte(Years));
    loadBox(s, kBoxes, "se_Reputation", b.byte(Reputation));
    state_ = std::move(s);
    return true;
}

bool ManagerEditor::confirm() {
    TManager* m = game_.manager(current_);
    if (!m) return false;
    // The checks that can refuse all run before the first write, so a false return leaves the
    // record as it was.
    if (!detail::boxesInRange(state_, kBoxes, messages_) ||
        !detail::linkChosen(state_, "cb_Team1", "cbx_Team1", m->block.word(Club), "Managing club",
                            messages_) ||
        !detail::linkChosen(state_, "cb_Team2", "cbx_Team2", m->block.word(Country), "Managing country",
                            messages_))
        return false;
    const auto first = detail::storableName(state_, "eb_name1", "First name", m->firstName(), messages_);
    if (!first) return false;
    const auto last = detail::storableName(state_, "eb_name2", "Last name", m->lastName(), messages_);
    if (!last) return false;
    m->strings = {*first, *last};
    if (const std::int64_t nation = valueOr(state_, "cbx_nation", -1);
        nation >= 0 && static_cast<std::size_t>(nation) < nations_.size())
        m->block.setWord(Nationality, nations_[static_cast<std::size_t>(nation)].team);
    relinkManager(game_, current_, Club,
                  chosenLink(state_, "cb_Team1", "cbx_Team1", clubs_, m->block.word(Club)));
    relinkManager(game_, current_, Country,
                  chosenLink(state_, "cb_Team2", "cbx_Team2", nations_, m->block.word(Country)));
    m->block.setByte(Years, static_cast<unsigned>(boxValue(state_, kBoxes, "se_Years")));
    m->block.setByte(Reputation, static_cast<unsigned>(boxValue(state_, kBoxes, "se_Reputation")));
    game_.markChanged();
    return true;
}

// For example, manager 5 leaves team 10 for team 20, which manager 8 holds: team 10's manager word
// becomes kNone, manager 8's word naming team 20 becomes kNone, team 20 names manager 5, and last
// manager 5's own word becomes 20.
void relinkManager(Savegame& game, unsigned manager, std::size_t word, unsigned to) {
    TManager* c = game.manager(manager);
    if (!c) return;
    const unsigned old = c->block.word(word);
    // Going on with an unchanged word would take the team away from any other manager it names.
    if (to == old) return;
    // The old team lets go of him; a team whose word names someone else keeps its own link.
    if (TTeam* was = game.team(old); was && was->block.word(teamField::Manager) == manager)
        was->block.setWord(teamField::Manager, kNone);
    // When `to` is kNone there is no team to claim, and only the manager's own word is left to
    // write.
    if (TTeam* team = game.team(to)) {
        const unsigned before = team->block.word(teamField::Manager);
        // The manager the team had loses his link to it, by whichever word held it.
        if (TManager* m = game.manager(before); m && before != manager) {
            if (m->block.word(Club) == to) m->block.setWord(Club, kNone);
            if (m->block.word(Country) == to) m->block.setWord(Country, kNone);
        }
        team->block.setWord(teamField::Manager, manager);
    }
    c->block.setWord(word, to);
}

} // namespace savegame
