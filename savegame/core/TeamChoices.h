#pragma once
#include "savegame/core/Savegame.h"

#include <string>
#include <vector>

namespace savegame {

/// An entry of a team drop-down: the team's name (UTF-8) and record number.
struct TeamChoice {
    std::string name;
    unsigned team = 0;
};

/// Every national team (national-team byte nonzero), sorted by name (lessText), equal names by number.
std::vector<TeamChoice> nationChoices(const Savegame& game);
/// Every club (national-team byte 0), sorted likewise.
std::vector<TeamChoice> clubChoices(const Savegame& game);

/// The position of team `team` in `choices`, -1 when it is not there (kNone, a word past the end of the
/// table, or a team of the other kind).
int choiceOf(const std::vector<TeamChoice>& choices, unsigned team);

} // namespace savegame
