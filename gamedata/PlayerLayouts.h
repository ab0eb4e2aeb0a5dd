#pragma once
#include "gamedata/Layout.h"

#include <cstdint>
#include <span>

namespace gamedata {

/// The player record layout for the form in use: players.db1 (single file) or the pldata files by version
/// byte.
const Layout& playerLayout(bool singleFilePlayers, std::uint8_t playerVersion);

/// Every player layout, for checks that walk all tables.
std::span<const Layout* const> allPlayerLayouts();

} // namespace gamedata
