#pragma once
// A Savegame holding generated tables, for the editors' tests. With SlotSpec{10, 4, 3, 1, 3}:
// team 0 "Portugal" (national), clubs 1 "FC Dortmund", 2 "FC Bordeaux", 3 "FC Genova"; squads 1 = [0, 3, 6],
// 2 = [1, 4, 7], 3 = [2, 5, 8]; player 9 released (club 0); manager 0 manages Portugal (country word),
// 1 and 2 manage clubs 1 and 2, club 3 has none; club 1's B-team is club 2.
#include "SavegameSlot.h"

#include "savegame/core/Savegame.h"

#include <memory>

namespace fixtures {

inline std::unique_ptr<savegame::Savegame> slotGame(const SlotSpec& spec) {
    auto game = std::make_unique<savegame::Savegame>();
    game->tables() = makeSlotTables(spec);
    return game;
}

inline SlotSpec smallSlot() {
    return SlotSpec{10, 4, 3, 1, 3};
}

} // namespace fixtures
