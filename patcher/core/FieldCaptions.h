#pragma once
// How messages name the patcher's values: by what a user sees on the form, then the internal name in
// brackets, so the user finds the box and a support reader finds the field.
#include "patcher/core/ExeCatalog.h"

#include <string>

namespace patcher {

/// "\"Cup winner (Super cup - team 1)\", league 1 (CupWinner (1))", "\"Name of the game\" (GameName)".
std::string fieldCaption(const ExeField& field);

/// "England (2nd Group), column \"W\" (Wins (6))".
std::string wcCaption(int team, int column);

} // namespace patcher
