/*
 * Supplies the buttons' texts and the layout of the boxes for team records, while stepping,
 * searching and saving stay with the base class. The boxes are created under this window, where
 * the base looks for them when it shows or reads a record. They have to exist before the first
 * start, which is when the base installs its key handling on them.
 */
#include "enhanced/ui/TeamEditorWindow.h"

#include "enhanced/core/TeamEditor.h"
#include "enhanced/ui/FormParts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace enhanced {

namespace {

// Rows are matched to the members of EditorButtons by position alone, so swapping two would give a
// button the name, hint and picture of another command.
const EditorButtons kButtons = {
    {"SaveTeamData", "Save data", Glyph::Save},
    {"FirstTeam", "Home", Glyph::First},
    {"MorePrevTeam", "Previous 10 team", Glyph::Previous10},
    {"PrevTeam", "Previous team", Glyph::Previous},
    {"NextTeam", "Next team", Glyph::Next},
    {"MoreNextTeam", "Next 10 team", Glyph::Next10},
    {"LastTeam", "End", Glyph::Last},
    {"SearchTeam", "Search string", Glyph::Search},
    {"SearchNextTeam", "Search Next", Glyph::SearchNext},
    {"ExitTeamEdit", "Exit", Glyph::Exit},
};

} // namespace

TeamEditorWindow::TeamEditorWindow(SearchDialog& searchForm, platform::MessageService& messages,
                                   QWidget* parent)
    : RecordEditorForm(EditorKind::Team, teamForm(), kButtons, searchForm, messages, parent) {
    setObjectName("TeamForm");
    const RecordForm& f = form();
    auto* columns = new QHBoxLayout;
    // The stretch factors 3 and 2 share the width: of 1000 pixels about 600 go to this group and
    // 400 to the right column, as far as the boxes' minimum widths allow.
    columns->addWidget(boxGroup("Team Data", f,
                                {"Label29", "LongName", "ShortName", "Nation", "Region", "City", "Developed",
                                 "EEC", "Stadium", "Capacity", "Seating", "Division", "LastDiv", "LastPos",
                                 "Under21", "BTeam", "Essential"},
                                this),
                       3);
    QGroupBox* attribute = boxGroup(
        "Team Attribute", f,
        {"Cash", "XCoord", "YCoord", "Formation", "Style", "Home1", "Home2", "Away1", "Away2", "TransferRec"},
        this);
    QGroupBox* rating =
        boxGroup("Team Rating", f, {"Reputation", "Blend", "Following", "LeagueStd", "TCoeff"}, this);
    alignCaptions({attribute, rating});
    auto* right = new QVBoxLayout;
    right->addWidget(attribute);
    right->addWidget(rating);
    columns->addLayout(right, 2);
    body()->addLayout(columns);
}

} // namespace enhanced
