/*
 * Lays out the manager editor on top of RecordEditorForm, which gets the kind of record, the form
 * description and the button table. The constructor then only arranges boxes: it picks them from
 * form() by name, gathers them in four groups and adds these to body() as two columns. No record
 * is read or written here.
 */
#include "enhanced/ui/ManagerEditorWindow.h"

#include "enhanced/core/ManagerEditor.h"
#include "enhanced/ui/FormParts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace enhanced {

namespace {

const EditorButtons kButtons = {
    {"SaveMngData", "Save data", Glyph::Save},
    {"FirstManager", "Home", Glyph::First},
    {"MorePrevManager", "Prevs 10 manager", Glyph::Previous10},
    {"PrevManager", "Prev manager", Glyph::Previous},
    {"NextManager", "Next manager", Glyph::Next},
    {"MoreNextManager", "Next 10 manager", Glyph::Next10},
    {"LastManager", "End", Glyph::Last},
    {"SearchManager", "Search string", Glyph::Search},
    {"SearchNextManager", "Search next", Glyph::SearchNext},
    {"ExitMngEdit", "Exit", Glyph::Exit},
};

} // namespace

// The base class is constructed first, which is why form() and body() can be used in this body.
ManagerEditorWindow::ManagerEditorWindow(SearchDialog& searchForm, platform::MessageService& messages,
                                         QWidget* parent)
    : RecordEditorForm(EditorKind::Manager, managerForm(), kButtons, searchForm, messages, parent) {
    setObjectName("MngForm");
    const RecordForm& f = form();
    QGroupBox* managerData =
        boxGroup("Manager Data", f, {"Label15", "FirstName", "SecName", "Nation", "Years", "Playing"}, this);
    QGroupBox* rating = boxGroup("Manager Rating", f, {"Motivating", "Judgement", "Reputation"}, this);
    QGroupBox* information =
        boxGroup("Manager Information", f,
                 {"CurrentClub", "FavouredClub", "DateJoin", "National", "DateStart", "BoardConf"}, this);
    QGroupBox* behaviour = boxGroup("Manager Behaviour", f, {"Formation", "Style"}, this);
    // Captions are aligned between the two groups that stand one above the other, separately for
    // the left and the right column.
    alignCaptions({managerData, rating});
    alignCaptions({information, behaviour});
    auto* left = new QVBoxLayout;
    left->addWidget(managerData);
    left->addWidget(rating);
    auto* right = new QVBoxLayout;
    right->addWidget(information);
    right->addWidget(behaviour);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    body()->addLayout(columns);
}

} // namespace enhanced
