/*
 * Describes the list pop-up menus: which commands each page offers, under what names, and which
 * are enabled for the loaded data. The item tables are static and fix the menu order. The enabled
 * flags are computed by walking the same table, so flag i always belongs to item i. Pages without
 * a list menu get no items and an empty name.
 */
#include "dbeditor/core/ListBy.h"

namespace dbeditor {

const std::vector<ListByItem>& listByItems(Page page) {
    using enum ListByCommand;
    // The trailing true puts the three PlData items into the data file sub-menu; the other items
    // leave dataFile false.
    static const std::vector<ListByItem> players = {
        {All, "ListAllPlayers", "List all players"}, {Nation, "PlayerListByNation", "List by nation"},
        {Club, "PlayerListByClub", "List by club"},  {PlData1, "PlData1", "PlData 1", true},
        {PlData2, "PlData2", "PlData 2", true},      {PlData3, "PlData3", "PlData 3", true},
    };
    static const std::vector<ListByItem> teams = {
        {All, "ListAllTeams", "List all teams"},
        {NationalTeams, "ListNationalTeams", "List national teams"},
        {Clubs, "ListClubs", "List clubs"},
    };
    static const std::vector<ListByItem> managers = {
        {All, "ListAllManagers", "List all managers"},
        {Nation, "ManagerListByNation", "List by nation"},
    };
    static const std::vector<ListByItem> histories = {
        {All, "ListAllHistories", "List all players"},
        {Nation, "HistoryListByNation", "List by nation"},
    };
    static const std::vector<ListByItem> none;
    switch (page) {
    case Page::Players:
        return players;
    case Page::Teams:
        return teams;
    case Page::Managers:
        return managers;
    case Page::Histories:
        return histories;
    default:
        return none;
    }
}

std::string_view listByPopupName(Page page) {
    switch (page) {
    case Page::Players:
        return "PlayerListPopup";
    case Page::Teams:
        return "TeamListPopup";
    case Page::Managers:
        return "ManagerListPopup";
    case Page::Histories:
        return "HistoryListPopup";
    default:
        return "";
    }
}

ListByMenu listByMenuState(Page page, const LoadedKinds& loaded, const gamedata::PlayerFormat& players) {
    ListByMenu menu;
    for (const ListByItem& item : listByItems(page)) {
        // Items without a condition below, such as All, NationalTeams and Clubs, stay enabled.
        bool on = true;
        switch (item.command) {
        case ListByCommand::Nation:
        case ListByCommand::Club:
            // Both commands choose from team names, so they need the teams even though they list
            // other records.
            on = loaded.teams;
            break;
        case ListByCommand::PlData1:
        case ListByCommand::PlData2:
            // With a single player file there is nothing to tell apart by file number.
            on = !players.SingleFilePlayers;
            break;
        case ListByCommand::PlData3:
            // Depends on the third file alone, independently of the test for the first two.
            on = players.ThirdPlayerFile;
            break;
        default:
            break;
        }
        menu.enabled.push_back(on);
    }
    return menu;
}

} // namespace dbeditor
