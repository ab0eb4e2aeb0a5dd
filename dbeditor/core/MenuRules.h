#pragma once
#include "dbeditor/core/LoadedKinds.h"
#include "dbeditor/core/Page.h"

#include <array>
#include <string>

namespace dbeditor {

struct MenuItemState {
    bool visible = true;
    bool enabled = true;
    std::string caption; ///< empty: keep the design-time caption
};

/// Which menus, menu items and page tabs the main window shows and enables, for the UI to apply after
/// start-up, a load and every page change.
struct MenuState {
    bool editMenu = false, windowMenu = false, saveMenu = false, toolsMenu = false;
    /// The Player Creation Wizard command works only with player data.
    bool playerWizard = false;
    /// Tabs and Window-menu commands of the four table pages (PlayersMenu, TeamsMenu, ManagersMenu,
    /// HistoriesMenu), in page order.
    std::array<bool, 4> pageTabs{};
    MenuItemState listBy;                ///< "&List by..."
    MenuItemState listBySeparator;       ///< the separator before "&List by..."
    MenuItemState subWindowSeparator;    ///< the separator before the sub-page commands
    std::array<MenuItemState, 3> subWin; ///< SubWin1, Subwin2, Subwin3
};

/// The menu state for the page shown, the kinds loaded and whether a data set is open.
MenuState menuState(Page current, const LoadedKinds& loaded, bool dataSetOpen);

} // namespace dbeditor
