/*
 * Lays out the player editor on top of RecordEditorForm: the name boxes stay in view above two tab
 * pages, the first with information and position, the second with ratings and future. The boxes
 * are picked by name from form(), and the base class gets the kind of record, the form description
 * and the button table. Beyond the layout, the code adds a return to the first page and the button
 * that fills in perfect values.
 */
#include "enhanced/ui/PlayerEditorWindow.h"

#include "enhanced/core/PlayerEditor.h"
#include "enhanced/ui/FormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace enhanced {

namespace {

const EditorButtons kButtons = {
    {"SavePlayerData", "Save Changes", Glyph::Save},
    {"FirstPlayer", "Home", Glyph::First},
    {"MorePrevPlayer", "Previous 10 player", Glyph::Previous10},
    {"PrevPlayer", "Previous player", Glyph::Previous},
    {"NextPlayer", "Next player", Glyph::Next},
    {"MoreNextPlayer", "Next 10 player", Glyph::Next10},
    {"LastPlayer", "End", Glyph::Last},
    {"SearchPlayer", "Search string", Glyph::Search},
    {"SearchNextPlayer", "Search Next", Glyph::SearchNext},
    {"ExitPlayerEdit", "Exit", Glyph::Exit},
};

} // namespace

PlayerEditorWindow::PlayerEditorWindow(SearchDialog& searchForm, platform::MessageService& messages,
                                       QWidget* parent)
    : RecordEditorForm(EditorKind::Player, playerForm(), kButtons, searchForm, messages, parent) {
    setObjectName("PlayerForm");
    const RecordForm& f = form();

    auto* names = new QGridLayout;
    // The result of box() is dereferenced unchecked, so these names must be present in the form
    // description.
    addBox(names, 0, 0, *f.box("Label29"), this);
    addBox(names, 1, 0, *f.box("FirstName"), this);
    addBox(names, 2, 0, *f.box("SecName"), this);
    // Column 2 takes the spare width, so the columns to its left do not spread out in a wide
    // window.
    names->setColumnStretch(2, 1);
    body()->addLayout(names);

    // Made after the names, so that Tab reaches the page tabs after them.
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PlayerPage");
    auto* sheet1 = new QWidget(pages_);
    sheet1->setObjectName("PlayerSheet");
    auto* page1 = new QHBoxLayout(sheet1);
    // The stretches 3 and 2 share out the page's width: about three fifths for this group, two
    // fifths for the positions.
    page1->addWidget(boxGroup("Information", f,
                              {"Nation", "Club", "DateJoin", "ContEnd", "DOB", "Age", "Caps", "Goals"},
                              sheet1),
                     3);
    page1->addWidget(
        boxGroup("Position", f,
                 {"Gk", "Sw", "Def", "Anchor", "Mid", "Supp", "Attack", "Right", "Left", "Central"}, sheet1,
                 2),
        2);
    pages_->addTab(sheet1, "Page 1");

    auto* sheet2 = new QWidget(pages_);
    sheet2->setObjectName("RatingSheet");
    auto* page2 = new QHBoxLayout(sheet2);
    page2->addWidget(
        boxGroup("Rating", f,
                 {"Adaptability",  "Aggression", "BigOccasion", "Character", "Consistency", "Creativity",
                  "Determination", "Dirtyness",  "Dribbling",   "Flair",     "Heading",     "Influence",
                  "InjProne",      "Marking",    "OffTheBall",  "Pace",      "Passing",     "Positioning",
                  "SetPieces",     "Shooting",   "Stamina",     "Strength",  "Tackling",    "Technique"},
                 sheet2, 3),
        3);
    auto* future = boxGroup("Future", f, {"Ability", "Potential", "Reputation"}, sheet2);
    auto* perfect = new QPushButton("Make Perfect", future);
    perfect->setObjectName("BitBtn1");
    // The cast relies on boxGroup giving its group a QGridLayout; another layout type there would
    // break it.
    auto* grid = static_cast<QGridLayout*>(future->layout());
    // rowCount is the first row after the boxes: with rows 0 to 2 in use it is 3, and the button
    // goes there across two columns.
    grid->addWidget(perfect, grid->rowCount(), 0, 1, 2);
    // Top alignment keeps this short group at its own height instead of stretching it to match the
    // ratings.
    page2->addWidget(future, 1, Qt::AlignTop);
    pages_->addTab(sheet2, "Page 2");
    body()->addWidget(pages_);

    connect(perfect, &QPushButton::clicked, this, &PlayerEditorWindow::makePerfectCommand);
}

void PlayerEditorWindow::opened() {
    // The window is reused from file to file, so without this the page last looked at would still
    // be in front.
    pages_->setCurrentIndex(0);
}

void PlayerEditorWindow::makePerfectCommand() {
    // The page that makePerfect returns is passed to writePage for this form; saving is not asked
    // for here.
    writePage(this, makePerfect());
}

} // namespace enhanced
