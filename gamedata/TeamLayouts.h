#pragma once
#include "gamedata/Layout.h"

#include <cstddef>
#include <span>

namespace gamedata {

/// The team record layout: the multilingual ones by their flags, else the single-language one by record size
/// (345, 346, 356, 358, 361 or 371 bytes).
const Layout& teamLayout(bool multilingualTeams, bool teamDescriptions, std::size_t recordSize);

/// Whether a layout carries TeamDeveloped.
bool teamLayoutHasDeveloped(const Layout& layout);

std::span<const Layout* const> allTeamLayouts();

} // namespace gamedata
