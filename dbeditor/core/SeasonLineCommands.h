#pragma once
#include "dbeditor/core/ApplyContext.h"
#include "dbeditor/core/PageState.h"
#include "dbeditor/core/SeasonLines.h"

namespace dbeditor {

// The season lines of the Histories page, edited with the buttons under the list. They belong to the page
// until HistoryApply turns them into the record's seasons.

/// HistoryInsert: a line "Team", "0", "0" at `position` (0 when there are no lines), its season one below
/// the line under it (at the top), one above the line over it (elsewhere), "??" when it is the only line or
/// the neighbour's season is no number. Selects it and fills the season edits. False at 70 lines.
bool insertSeasonLine(PageState& page, SeasonLines& lines, int position);

/// Deletes the selected line; the line now at its place (or the new last one) is selected and the edits are
/// filled from it. False with no lines.
bool deleteSeasonLine(PageState& page, SeasonLines& lines);

/// "&8.Apply": checks the club against the teams (when loaded; a leading "*" is checked without it), the
/// season 1-99, appearances and goals 0-255, then the selected line takes the four edits as typed. False
/// when a check stopped it (its message was shown) or there are no lines.
bool applySeasonLine(PageState& page, SeasonLines& lines, const ApplyContext& context);

} // namespace dbeditor
