/*
 * Sets up the general selection window for managers: the table gives it its texts, filters and
 * columns, and find supplies the rows.
 */
#include "savegame/ui/ManagerSelectionWindow.h"

#include "savegame/core/Messages.h"
#include "savegame/core/Selection.h"

namespace savegame {

namespace {
// Closing this window keeps its rows.
const SelectionWindow::Spec kSpec{
    "Tfrm_M_Selection",
    "Manager Selection",
    {{"eb_Name", "Manager name"}, {"eb_Club", "Club name"}, {"eb_Country", "Country name"}},
    {{"Manager", 25}, {"Club", 17}, {"Nationality", 15}},
    "bt_Search",
    "bt_Edit",
    kSelectManagerFirst,
    "Managers found",
    "managers",
    false,
};
} // namespace

// The savegame is kept by reference and must outlive the window.
ManagerSelectionWindow::ManagerSelectionWindow(const Savegame& savegame, platform::MessageService& messages,
                                               QWidget* parent)
    : SelectionWindow(kSpec, messages, parent), savegame_(savegame) {}

std::vector<SelectionRow> ManagerSelectionWindow::find(const std::vector<std::string>& filters,
                                                       const std::function<void(int, int)>& step) {
    // The filters are taken in the order of the boxes in kSpec, so both must change together; at()
    // throws if there are fewer than three.
    return searchManagers(savegame_, filters.at(0), filters.at(1), filters.at(2), step);
}

} // namespace savegame
