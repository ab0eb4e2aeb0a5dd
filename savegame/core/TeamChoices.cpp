/*
 * Builds the sorted drop-down lists of nations and clubs from the open slot, and finds a team's
 * position in such a list by its record number.
 */
#include "savegame/core/TeamChoices.h"

#include "gamedata/Cp1252.h"
#include "savegame/core/TextFit.h"

#include <algorithm>

namespace savegame {

namespace {

std::vector<TeamChoice> choices(const Savegame& game, bool national) {
    std::vector<const TTeam*> teams;
    for (const TTeam& t : game.teams())
        if (t.nationalTeam() == national) teams.push_back(&t);
    // Sorted by pointer on the stored bytes, before the conversion to UTF-8, because lessText
    // compares single bytes. The stable sort leaves teams with equal texts in table order.
    std::stable_sort(teams.begin(), teams.end(), [](const TTeam* a, const TTeam* b) {
        return lessText(a->displayText(), b->displayText());
    });
    std::vector<TeamChoice> out;
    out.reserve(teams.size());
    for (const TTeam* t : teams)
        out.push_back({gamedata::cp1252ToUtf8(t->displayText()), t->number});
    return out;
}

} // namespace

std::vector<TeamChoice> nationChoices(const Savegame& game) {
    return choices(game, true);
}
std::vector<TeamChoice> clubChoices(const Savegame& game) {
    return choices(game, false);
}

int choiceOf(const std::vector<TeamChoice>& list, unsigned team) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].team == team) return static_cast<int>(i);
    return -1;
}

} // namespace savegame
