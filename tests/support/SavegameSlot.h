#pragma once
// Savegame slots built by our own code: tables with consistent links (clubs and squads, managers and
// their teams), their four files, the slot index and the in-use markers. For the tests, the demo game
// folder and the benchmarks.
#include "gamedata/FileIO.h"
#include "savegame/core/SlotFiles.h"
#include "savegame/core/SlotIndex.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace fixtures {

struct SlotSpec {
    std::size_t players = 0;
    std::size_t teams = 0; ///< every 25th team, from team 0, is a national team
    std::size_t managers = 0;
    std::size_t rules = 0;
    /// Players per club squad before the remaining players are left without a club (club word 0, in no
    /// squad: the mark a sacking leaves).
    int squadSize = 22;
    std::size_t seed = 1;
};

/// Tables with every link consistent: squads and club words agree, team i (i < managers) is managed by
/// manager i through his club word (clubs) or country word (national teams), every 10th club has the
/// next club as its B-team. Every byte the program does not interpret carries a recognisable pattern.
savegame::SlotTables makeSlotTables(const SlotSpec& spec);

/// The largest slot a save holds in practice: 40000 players, 3000 teams, 2000 managers, 256 match types.
SlotSpec largestSlot();

/// Writes the slot's four data files pldataN.s16, tmdataN.s16, mgdataN.s16, cpdataN.s16 into `folder`
/// (created when missing) and, when `inUse`, the marker gndataN.s16.
void writeSlot(const std::filesystem::path& folder, int slot, const savegame::SlotTables& tables,
               bool inUse = true);

/// gamess16.idx with the seven names (code page 1252, at most 20 bytes each; shorter names end in a zero)
/// and a recognisable filler in the unused rest of each entry.
gamedata::Bytes slotIndexBytes(const std::array<std::string, savegame::kSlotCount>& names);
void writeSlotIndex(const std::filesystem::path& folder,
                    const std::array<std::string, savegame::kSlotCount>& names);

/// The demo's saved games: seven slots, 1, 2, 4 and 6 in use, 5 named with its data files but without its
/// marker gndata5.s16, 3 and 7 empty.
void writeDemoSlots(const std::filesystem::path& folder);

} // namespace fixtures
