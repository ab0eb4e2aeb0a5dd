/*
 * Works out the main window's menu state from the page, the loaded kinds and whether a data set is
 * open. It keeps no state, so the caller must ask again whenever one of these changes.
 */
#include "dbeditor/core/MenuRules.h"

namespace dbeditor {

namespace {

MenuItemState item(bool on, std::string caption = {}) {
    return {on, on, std::move(caption)};
}

} // namespace

MenuState menuState(Page current, const LoadedKinds& loaded, bool dataSetOpen) {
    MenuState m;
    m.windowMenu = m.saveMenu = m.toolsMenu = dataSetOpen;
    m.editMenu = dataSetOpen && current != Page::Start;
    m.playerWizard = dataSetOpen && loaded.players;
    // The order must follow the table pages: players, teams, managers, histories.
    m.pageTabs = {dataSetOpen && loaded.players, dataSetOpen && loaded.teams, dataSetOpen && loaded.managers,
                  dataSetOpen && loaded.histories};
    // Each case sets all six items, because a MenuItemState starts visible and enabled: an item
    // left out would appear with its design-time caption.
    switch (current) {
    case Page::Start:
        m.listBy = m.listBySeparator = m.subWindowSeparator = item(false);
        m.subWin = {item(false), item(false), item(false)};
        break;
    case Page::Players:
        m.listBy = m.listBySeparator = m.subWindowSeparator = item(true);
        m.subWin = {item(true, "&1.Personal"), item(true, "&2.Positions"), item(true, "&3.Skills")};
        break;
    case Page::Teams:
        m.listBy = m.listBySeparator = m.subWindowSeparator = item(true);
        m.subWin = {item(true, "&1.Details"), item(true, "&2.Skills"), item(true, "&3.Tactics")};
        break;
    case Page::Managers:
        m.listBy = m.listBySeparator = m.subWindowSeparator = item(true);
        // This page has two sub-pages, so the third command is hidden.
        m.subWin = {item(true, "&1.Details"), item(true, "&2.Misc"), item(false)};
        break;
    case Page::Histories:
        m.listBy = m.listBySeparator = item(true);
        m.subWindowSeparator = item(false);
        m.subWin = {item(false), item(false), item(false)};
        break;
    }
    return m;
}

} // namespace dbeditor
