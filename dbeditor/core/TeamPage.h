#pragma once
#include "dbeditor/core/ApplyContext.h"
#include "dbeditor/core/PageState.h"
#include "dbeditor/core/TeamLanguageBuffers.h"
#include "gamedata/DataSetFormat.h"
#include "gamedata/Records.h"

#include <optional>
#include <string>

namespace dbeditor {

/// Shows a team on the Teams page; with multilingual teams it fills the language buffers, sets the four
/// choosers to their first item and shows the UK texts, the UK description and the Italian gender.
void SetTeamInfo(PageState& page, TeamLanguageBuffers& buffers, const gamedata::TeamRecord& record,
                 const gamedata::TeamFormat& format);

/// TeamApply; nullopt when a check stopped it. With multilingual teams the variants come from the buffers,
/// after the texts the page shows have been taken into the buffers of the languages they show.
std::optional<gamedata::TeamRecord> TeamApply(PageState& page, TeamLanguageBuffers& buffers,
                                              const gamedata::TeamRecord& current,
                                              const gamedata::TeamFormat& format,
                                              const ApplyContext& context);

/// The list text of a team: its UK long name (1252 bytes).
std::string teamListText(const gamedata::TeamRecord& record);

} // namespace dbeditor
