#pragma once
#include <array>
#include <string_view>

namespace savegame {

/// The injury list: index = the stored injury byte (76 and 77 are empty texts).
extern const std::array<std::string_view, 78> kInjuries;
/// The transfer status list: index = the stored byte.
extern const std::array<std::string_view, 6> kTransferStatuses;
/// The labels of SpinEdit1 to SpinEdit24, the skill bytes 234 to 257 in order.
extern const std::array<std::string_view, 24> kSkillLabels;

} // namespace savegame
