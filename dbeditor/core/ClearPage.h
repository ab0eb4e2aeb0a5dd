#pragma once
#include "dbeditor/core/PageState.h"
#include "dbeditor/core/SeasonLines.h"

namespace dbeditor {

// The Clear command's effect on each record page: controls only, never a record.

/// Names, nation, club and birth date empty; age, caps and goals "0"; "Available", the first item of the data
/// set, positions and sides; every skill "0". File number, unique ID and the two dates keep their text.
void ClearPlayer(PageState& page);
/// Texts empty and numbers "0" but the unique ID, the under-21, B-team and essential flags, the transfer
/// record, the description and the gender; EEC member "No"; the last division "0".
void ClearTeam(PageState& page);
/// Texts empty, numbers "0", player-manager "No"; unique ID, judgment and board confidence keep their text.
void ClearManager(PageState& page);
/// Name, nation and birth date empty, every season line removed (the record keeps its seasons until an
/// apply) and the four season edits emptied; caps and goals keep their text.
void ClearHistory(PageState& page, SeasonLines& lines);

} // namespace dbeditor
