/*
 * Turns the table's numbers into box texts and back; the way back fills a copy and assigns it only
 * after the last box has passed.
 */
#include "patcher/core/WcQualification.h"

#include <charconv>

namespace patcher {

WcBoxes wcBoxTexts(const WcTable& table) {
    WcBoxes out;
    for (int c = 0; c < kWcColumns; ++c)
        for (int t = 0; t < kWcTeams; ++t)
            out[c][t] = std::to_string(table.values[c][t]);
    return out;
}

std::optional<std::string> applyWcBoxes(const WcBoxes& boxes, WcTable& table) {
    WcTable result = table;
    // Team by team, so the first bad box reported is the leftmost one in the topmost bad row.
    for (int t = 0; t < kWcTeams; ++t)
        for (int c = 0; c < kWcColumns; ++c) {
            const std::string& text = boxes[c][t];
            int value = -1;
            const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool digitsOnly =
                !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            // from_chars alone would accept "-5" and stop quietly at the "x" of "12x"; the digit
            // test refuses both. "300" parses but exceeds 255, and "99999999999" sets ec.
            if (!digitsOnly || ec != std::errc() || ptr != text.data() + text.size() || value > 255)
                return "'" + text + "' is not a valid number for " + kWcTeamNames[t] + " (" +
                       kWcGroupLabels[wcGroupOf(t)] + "), column \"" + kWcHeaders[c] + "\".";
            result.values[c][t] = static_cast<std::int16_t>(value);
        }
    table = result;
    return std::nullopt;
}

} // namespace patcher
