#pragma once
#include "dbeditor/core/ApplyContext.h"
#include "dbeditor/core/PageState.h"
#include "gamedata/DataSetFormat.h"
#include "gamedata/Records.h"

#include <optional>
#include <string>

namespace dbeditor {

/// Shows a manager on the Managers page.
void SetManagerInfo(PageState& page, const gamedata::ManagerRecord& record);

/// ManagerApply; nullopt when a check stopped it.
std::optional<gamedata::ManagerRecord> ManagerApply(PageState& page, const gamedata::ManagerRecord& current,
                                                    const gamedata::ManagerFormat& format,
                                                    const ApplyContext& context);

/// The list text of a manager: second name, ", ", first name (1252 bytes).
std::string managerListText(const gamedata::ManagerRecord& record);

} // namespace dbeditor
