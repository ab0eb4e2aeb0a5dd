#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dbeditor {

/// The items of a drop-down of the record pages, by its control name (PlayerGoalkeeper, TeamRegion,
/// TeamHomeCol1, ManagerFormation, TeamShortNameList, ...); empty for a control without items.
/// List-only drop-downs store their item's position; editable ones (regions, formations, styles, colours,
/// divisions) only offer their items and accept any text.
const std::vector<std::string>& itemsOf(std::string_view control);

/// True for the editable drop-downs, whose page state is their text rather than an item position.
bool isEditableDropDown(std::string_view control);

} // namespace dbeditor
