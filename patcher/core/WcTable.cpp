/*
 * Sums group sizes to turn a running team number into its group, and from that into a file offset.
 */
#include "patcher/core/WcTable.h"

namespace patcher {

int wcFirstTeamOf(int group) {
    int first = 0;
    for (int g = 0; g < group; ++g)
        first += kWcGroupSizes[g];
    return first;
}

int wcGroupOf(int team) {
    int g = 0;
    while (g + 1 < kWcGroups && wcFirstTeamOf(g + 1) <= team)
        ++g;
    return g;
}

std::uint32_t wcRowOffset(int team) {
    const int group = wcGroupOf(team);
    // Team 5 is the first of group 1: 6 * 1 + 5 - 5 gives row 6, 66 bytes into the block.
    return kWcOffset + kWcRowSize * static_cast<std::uint32_t>(6 * group + team - wcFirstTeamOf(group));
}

} // namespace patcher
