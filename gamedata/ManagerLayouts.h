#pragma once
#include "gamedata/Layout.h"

#include <span>

namespace gamedata {

/// The 248-byte layout when the file's first byte is 17 (managerUidForm), else the 241-byte one.
const Layout& managerLayout(bool managerUidForm);

std::span<const Layout* const> allManagerLayouts();

} // namespace gamedata
