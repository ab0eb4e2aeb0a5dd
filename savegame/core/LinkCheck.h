#pragma once
// The link report of a slot: every broken link between players, squads, teams and managers.
#include "savegame/core/SlotFiles.h"

#include <string>
#include <vector>

namespace savegame {

/// One line per broken link (UTF-8), in record order: players, then teams, then managers. Broken:
/// - a player whose club word names a team whose squad (entries up to the stored count) does not hold him;
///   club word 0 with no entry in team 0's squad is a released player and is not reported;
/// - a squad entry naming a player whose club word is another team;
/// - a squad count over 32;
/// - a team's manager word naming a manager whose club and country words both name other teams, and a
///   manager's club or country word naming a team whose manager word is not that manager;
/// - a reference word at or past the end of its table (65535 is none for a team's nation, manager and
///   B-team and a manager's club and country; elsewhere it is out of range like any other).
std::vector<std::string> checkLinks(const SlotTables& tables);

} // namespace savegame
