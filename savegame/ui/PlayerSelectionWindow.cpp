/*
 * Sets up the general selection window for players: a fixed description gives it its texts,
 * filters and columns, and find() supplies the rows by passing the filters to searchPlayers().
 */
#include "savegame/ui/PlayerSelectionWindow.h"

#include "savegame/core/Messages.h"
#include "savegame/core/Selection.h"

namespace savegame {

namespace {
// The filter order is a contract with find(), which reads them by position: player, club, country.
const SelectionWindow::Spec kSpec{
    "Tfrm_P_Selection",
    "Player Selection",
    {{"eb_Name", "Player name"}, {"eb_Club", "Club name"}, {"eb_Country", "Country name"}},
    {{"Player", 25}, {"Club", 17}, {"Nationality", 15}},
    "Button2",
    "Button1",
    kSelectPlayerFirst,
    "Players found",
    "players",
};
} // namespace

PlayerSelectionWindow::PlayerSelectionWindow(const Savegame& savegame, platform::MessageService& messages,
                                             QWidget* parent)
    : SelectionWindow(kSpec, messages, parent), savegame_(savegame) {}

std::vector<SelectionRow> PlayerSelectionWindow::find(const std::vector<std::string>& filters,
                                                      const std::function<void(int, int)>& step) {
    // at() throws if fewer than three filters arrive.
    return searchPlayers(savegame_, filters.at(0), filters.at(1), filters.at(2), step);
}

} // namespace savegame
