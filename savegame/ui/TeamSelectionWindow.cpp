/*
 * Supplies the base selection window with its captions, columns and texts in kSpec, and answers
 * its search by passing two filters and the progress callback to searchTeams().
 */
#include "savegame/ui/TeamSelectionWindow.h"

#include "savegame/core/Messages.h"
#include "savegame/core/Selection.h"

namespace savegame {

namespace {
const SelectionWindow::Spec kSpec{
    "Tfrm_T_Selection",
    "Team Selection",
    {{"eb_Name", "Team name"}, {"eb_Country", "Country name"}},
    {{"Team", 25}, {"Country", 23}},
    "Button2",
    "Button1",
    kSelectClubFirst,
    "Teams found",
    "teams",
};
} // namespace

TeamSelectionWindow::TeamSelectionWindow(const Savegame& savegame, platform::MessageService& messages,
                                         QWidget* parent)
    : SelectionWindow(kSpec, messages, parent), savegame_(savegame) {}

std::vector<SelectionRow> TeamSelectionWindow::find(const std::vector<std::string>& filters,
                                                    const std::function<void(int, int)>& step) {
    // The positions follow the filters in kSpec, 0 for the team name and 1 for the country, so
    // reordering them there means changing both.
    return searchTeams(savegame_, filters.at(0), filters.at(1), step);
}

} // namespace savegame
