#pragma once
// The World Cup form's boxes: six columns of 49 texts, filled from WcTable and checked on "Done".
#include "patcher/core/WcTable.h"

#include <array>
#include <optional>
#include <string>

namespace patcher {

/// The control arrays of the form, in WcColumn order, their headers and the characters a user may type.
inline constexpr std::array<const char*, kWcColumns> kWcControls = {"Matches", "Wins", "Draws",
                                                                    "Loses",   "Plus", "Minus"};
inline constexpr std::array<const char*, kWcColumns> kWcHeaders = {"M", "W", "D", "L", "+", "--"};
inline constexpr std::array<int, kWcColumns> kWcMaxLength = {1, 1, 1, 1, 2, 2};

using WcBoxes = std::array<std::array<std::string, kWcTeams>, kWcColumns>;

/// The decimal text of every value.
WcBoxes wcBoxTexts(const WcTable& table);

/// "Done": every box as a number into the table. A box that is empty or not a decimal number 0 to 255
/// gives a message naming the team and column, and the table stays as it was.
std::optional<std::string> applyWcBoxes(const WcBoxes& boxes, WcTable& table);

} // namespace patcher
