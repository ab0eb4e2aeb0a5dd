#pragma once
#include "dbeditor/core/ApplyContext.h"
#include "dbeditor/core/SeasonLines.h"

namespace dbeditor {

/// The checks of a season line's own Apply ("&8.Apply" under the season list): with team data, the club
/// must be a team reference ("history club"; a leading "*" is not part of the reference), then the ranges
/// "Season" 1-99, "Appearances" 0-255 and "Goals" 0-255. A number that is not an integer gives the
/// conversion error. True when the line may be taken; a No or an error stops at once.
bool CheckSeasonLine(const SeasonLine& line, const ApplyContext& context);

} // namespace dbeditor
