#pragma once
#include "dbeditor/core/LoadedKinds.h"
#include "dbeditor/core/Page.h"
#include "gamedata/DataSetFormat.h"

#include <string_view>
#include <vector>

namespace dbeditor {

/// The items of the list pop-up menus (PlayerListPopup, TeamListPopup, ManagerListPopup, HistoryListPopup).
enum class ListByCommand {
    All,           ///< "List all players" / "List all teams" / "List all managers"
    Nation,        ///< "List by nation"
    Club,          ///< "List by club" (players)
    PlData1,       ///< "PlData 1" (players)
    PlData2,       ///< "PlData 2"
    PlData3,       ///< "PlData 3"
    NationalTeams, ///< "List national teams" (teams)
    Clubs,         ///< "List clubs" (teams)
};

struct ListByItem {
    ListByCommand command;
    std::string_view name;    ///< objectName of the menu item
    std::string_view caption; ///< its caption
    bool dataFile = false;    ///< an item of the "List by data file" sub-menu
};

/// A page's pop-up items in menu order.
const std::vector<ListByItem>& listByItems(Page page);

/// The objectName of a page's pop-up menu.
std::string_view listByPopupName(Page page);

/// Which items are enabled as the pop-up opens, in the order of listByItems.
struct ListByMenu {
    std::vector<bool> enabled;
};
ListByMenu listByMenuState(Page page, const LoadedKinds& loaded, const gamedata::PlayerFormat& players);

} // namespace dbeditor
