#pragma once
#include "dbeditor/core/ApplyContext.h"
#include "dbeditor/core/PageState.h"
#include "gamedata/DataSetFormat.h"
#include "gamedata/Records.h"

#include <optional>
#include <string>

namespace dbeditor {

/// Shows a player on the Players page (SetPlayerInfo without the list).
void SetPlayerInfo(PageState& page, const gamedata::PlayerRecord& record,
                   const gamedata::PlayerFormat& format);

/// PlayerApply: trims the page's texts (written back), checks every field in order and returns the new
/// record, or nullopt when a check stopped it (its message was shown; nothing is to be stored).
std::optional<gamedata::PlayerRecord> PlayerApply(PageState& page, const gamedata::PlayerRecord& current,
                                                  const gamedata::PlayerFormat& format,
                                                  const ApplyContext& context);

/// The list text of a player: second name, ", ", first name (1252 bytes).
std::string playerListText(const gamedata::PlayerRecord& record);

} // namespace dbeditor
