#pragma once
#include "dbeditor/core/Tables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dbeditor {

// The team picker TeamPickerWindow: what it lists for a picker mode.

/// Picker modes (what the picker lists); kClubs is the empty mode.
inline constexpr std::string_view kPickTeamNation = "TeamNation";
inline constexpr std::string_view kPickPlayerNation = "PlayerNation";
inline constexpr std::string_view kPickManagerNation = "ManagerNation";
inline constexpr std::string_view kPickHistoryNation = "HistoryNation";
inline constexpr std::string_view kPickClubs = "";

/// The names the picker offers in `mode`, sorted as its list sorts (1252 bytes):
/// - "TeamNation": the six continent names when `teamNation` (the Teams page's TeamNation text) is one,
///   else as "PlayerNation";
/// - "PlayerNation", "ManagerNation", "HistoryNation": the UK long names of the national teams (whose nation
///   is a continent name);
/// - "" (clubs): the UK long names of all other teams.
std::vector<std::string> teamPickerNames(const Tables& tables, std::string_view mode,
                                         std::string_view teamNation = {});

/// True for a team whose nation is a continent name: a national team.
bool isNationalTeam(const Tables& tables, const gamedata::TeamRecord& team);

/// The picker dialog as the commands use it.
class TeamPickerDialog {
  public:
    virtual ~TeamPickerDialog() = default;
    /// Shows `names` (1252 bytes, sorted) with the first selected; the chosen name, or nullopt for Cancel.
    virtual std::optional<std::string> choose(const std::vector<std::string>& names) = 0;
};

} // namespace dbeditor
