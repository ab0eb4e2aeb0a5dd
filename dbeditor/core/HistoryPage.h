#pragma once
#include "dbeditor/core/ApplyContext.h"
#include "dbeditor/core/PageState.h"
#include "dbeditor/core/SeasonLines.h"
#include "gamedata/DataSetFormat.h"
#include "gamedata/Records.h"

#include <optional>
#include <string>

namespace dbeditor {

/// Shows a history on the Histories page: its fields, one season line per season, the first line selected
/// and the four season edits filled from it.
void SetHistoryInfo(PageState& page, SeasonLines& lines, const gamedata::HistoryRecord& record);

/// Fills the four season edits from the selected line, or empties them when there are no lines.
void SetHistoryEdit(PageState& page, const SeasonLines& lines);

/// HistoryApply; nullopt when a check stopped it. The clubs of the lines are trimmed and written back.
std::optional<gamedata::HistoryRecord> HistoryApply(PageState& page, SeasonLines& lines,
                                                    const gamedata::HistoryRecord& current,
                                                    const gamedata::HistoryFormat& format,
                                                    const ApplyContext& context);

/// The list text of a history: its name (1252 bytes).
std::string historyListText(const gamedata::HistoryRecord& record);

} // namespace dbeditor
