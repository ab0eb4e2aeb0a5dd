#pragma once
// The World Cup qualification block of tq2e16.exe: 9 groups of 6 rows of 11 bytes at F88D0. Five-team
// groups leave their sixth row unused, so a team's row is found by walking the groups.
#include <array>
#include <cstdint>

namespace patcher {

inline constexpr int kWcTeams = 49;
inline constexpr int kWcGroups = 9;
inline constexpr std::uint32_t kWcOffset = 0xF88D0;
inline constexpr std::uint32_t kWcRowSize = 11;
inline constexpr std::uint32_t kWcBlockSize = kWcGroups * 6 * kWcRowSize; // 594
/// Teams per group, groups 1 to 9.
inline constexpr std::array<int, kWcGroups> kWcGroupSizes = {5, 5, 5, 6, 5, 6, 5, 6, 6};

/// The national teams in row order, as the World Cup form names them.
inline constexpr std::array<const char*, kWcTeams> kWcTeamNames = {
    "Denmark",     "Greece",     "Croatia",      "Bosnia",    "Slovenia",   "Italy",   "England",
    "Poland",      "Georgia",    "Moldova",      "Norway",    "Hungary",    "Finland", "Switzerland",
    "Azerbaijan",  "Scotland",   "Austria",      "Sweden",    "Latvia",     "Estonia", "Bielorussia",
    "Russia",      "Israel",     "Bulgaria",     "Cyprus",    "Luxembourg", "Spain",   "Yugoslavia",
    "Slovakia",    "Czech Rep.", "Far. Islands", "Malta",     "Holland",    "Belgium", "Turkey",
    "Wales",       "San Marino", "Romania",      "Macedonia", "Lithuania",  "Eire",    "Iceland",
    "Liechtenst.", "Ukraine",    "Germany",      "Portugal",  "N. Ireland", "Armenia", "Albania"};
inline constexpr std::array<const char*, kWcGroups> kWcGroupLabels = {"1st Group", "2nd Group", "3th Group",
                                                                      "4th Group", "5th Group", "6th Group",
                                                                      "7th Group", "8th Group", "9th Group"};

/// The six values of a row the patcher reads and edits, in their byte order; byte 6 (points) is computed.
enum class WcColumn { Matches, Wins, Draws, Loses, Plus, Minus };
inline constexpr int kWcColumns = 6;
inline constexpr std::array<const char*, kWcColumns> kWcColumnNames = {"Matches", "Wins", "Draws",
                                                                       "Loses",   "Plus", "Minus"};

struct WcTable {
    /// values[column][team]; 16-bit like the game's own table, though a row stores single bytes.
    std::array<std::array<std::int16_t, kWcTeams>, kWcColumns> values{};

    std::int16_t& at(WcColumn c, int team) { return values[static_cast<int>(c)][team]; }
    std::int16_t at(WcColumn c, int team) const { return values[static_cast<int>(c)][team]; }
    bool operator==(const WcTable&) const = default;
};

/// Offset of team t's row (0 to 48) in the executable.
std::uint32_t wcRowOffset(int team);
/// The group (0 to 8) and the row within it of team t.
int wcGroupOf(int team);
int wcFirstTeamOf(int group);

} // namespace patcher
