// The Histories page: one group "Player history" with the report of season lines.
#include "RecordPages.h"
#include "TablePage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dbeditor {
namespace {

// One entry per row of the record grid, top to bottom. HistoryName must stay first, because
// makeRecordSide puts that control back at row 0 after widening it. An entry without maxLength
// keeps 0, which sets no limit, so the ranges for caps and goals appear only in the tooltips.
const ControlSpec kFields[] = {
    {.name = "HistoryName",
     .label = "Name",
     .hint = "Name (lastname,firstname), max approx 70 chars",
     .maxLength = 70},
    {.name = "HistoryNation",
     .label = "Nation",
     .hint = "Nationality, max 35 chars long",
     .maxLength = 35,
     .button = "HistoryNationButton",
     .buttonCaption = "&4.Nations"},
    {.name = "HistoryBirthdate",
     .label = "Birth date",
     .hint = "Birthdate, format DD.MM.YY",
     .maxLength = 13},
    {.name = "HistoryCaps", .label = "Int. caps", .hint = "International caps (0-255)"},
    {.name = "HistoryGoals", .label = "Int. goals", .hint = "International goals (0-255)"},
};

// Widths of the season list's columns, in the order of its headers: season, club, apps, goals.
// Their sum also fixes the width of the whole list.
constexpr int kColumnWidths[] = {60, 185, 45, 51};

// One edit box below the season list with its caption above it. A maxLength of 0 means that no
// limit is set on the box.
struct SeasonEdit {
    const char* name;
    const char* label;
    const char* hint;
    int maxLength;
    int width;
};
// The order gives the grid column of each box and follows the headers of the season list.
// makeRecordSide counts to 4 by hand, so a fifth entry needs that loop and the stretch column
// changed too.
const SeasonEdit kSeasonEdits[] = {
    {"HistorySeasonEdit", "Season", "Season (xx - year to next year: e.g 95 = season 95-96)", 0, 60},
    {"HistoryClubEdit", "Club", "Club (max 35 chars)", 35, 190},
    {"HistoryAppsEdit", "Apps", "Appearances (0 - 255)", 0, 50},
    {"HistoryGoalsEdit", "Goals", "Goals (0 - 255)", 0, 50},
};

// The digit after each ampersand is the button's keyboard mnemonic. They run from 5 because the
// Nations button in kFields already uses 4 on the same page.
const ButtonSpec kLineButtons[] = {
    {"HistoryInsertBefore", "&5.Ins before"},
    {"HistoryInsertAfter", "&6.Ins after"},
    {"HistoryDelete", "&7.Del"},
    {"HistoryApplyChanges", "&8.Apply"},
    {"HistoryTeamButton", "&9.Teams"},
};

// Makes the empty list of season lines, owned by `parent`. Lines can be selected one at a time as
// whole rows but not edited in place; the edit boxes below the list serve for that.
QTreeWidget* makeSeasonHistory(QWidget* parent) {
    auto* view = new QTreeWidget(parent);
    view->setObjectName("SeasonHistory");
    view->setAccessibleName(QObject::tr("Seasons"));
    view->setColumnCount(4);
    view->setHeaderLabels({"Season", "Club", "Apps", "Goals"});
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(true);
    view->header()->setSectionsMovable(false);
    for (int c = 0; c < 4; ++c)
        view->setColumnWidth(c, kColumnWidths[c]);
    // 60 + 185 + 45 + 51 = 341, plus 24 gives a fixed width of 365. The last section stretches, so
    // Goals takes what the first three columns leave over.
    view->setFixedWidth(kColumnWidths[0] + kColumnWidths[1] + kColumnWidths[2] + kColumnWidths[3] + 24);
    view->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    view->headerItem()->setTextAlignment(3, Qt::AlignCenter);
    return view;
}

// Builds the group from top to bottom: the record's fields, the season list, the season edit boxes
// and the line buttons. The group is returned without a parent, so the caller has to hand it to an
// owner.
QWidget* makeRecordSide() {
    auto* group = new QGroupBox(QObject::tr("Player history"));
    group->setObjectName("PlayerHistoryGroup");
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(12, 10, 12, 10);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(5);
    fields->setColumnMinimumWidth(0, kLabelWidth);
    addColumn(group, fields, 0, kFields);
    // A row from addColumn takes grid columns 0 to 2, so the empty column 3 absorbs spare width
    // and the fields stay at the left.
    fields->setColumnStretch(3, 1);
    layout->addLayout(fields);
    // The name is twice as long as the other texts: it spans the button column.
    QWidget* name = group->findChild<QWidget*>("HistoryName");
    // The control leaves its single cell before it is added again at row 0, column 1, spanning two
    // columns. It remains a child of the group throughout, so lookups by name still find it. Its
    // width becomes 230 + 120 = 350.
    fields->removeWidget(name);
    fields->addWidget(name, 0, 1, 1, 2, Qt::AlignLeft);
    name->setFixedWidth(kEditWidth + 120);

    QTreeWidget* seasons = makeSeasonHistory(group);
    layout->addWidget(seasons, 1, Qt::AlignLeft);

    auto* edits = new QGridLayout;
    edits->setHorizontalSpacing(8);
    for (int i = 0; i < 4; ++i) {
        const SeasonEdit& e = kSeasonEdits[i];
        auto* edit = new QLineEdit(group);
        edit->setObjectName(e.name);
        edit->setToolTip(e.hint);
        // Zero has to be skipped: passing it to setMaxLength would leave a box that accepts no
        // text.
        if (e.maxLength) edit->setMaxLength(e.maxLength);
        edit->setFixedWidth(e.width);
        auto* label = new QLabel(e.label, group);
        label->setBuddy(edit);
        edits->addWidget(label, 0, i);
        edits->addWidget(edit, 1, i);
    }
    // The boxes fill columns 0 to 3; the empty column 4 takes the rest of the width.
    edits->setColumnStretch(4, 1);
    layout->addLayout(edits);

    auto* buttons = new QHBoxLayout;
    for (const ButtonSpec& b : kLineButtons) {
        auto* button = new QPushButton(b.caption, group);
        button->setObjectName(b.name);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return group;
}

} // namespace

// The record side is built first and handed to the page. The season list is then looked up through
// the page, which works only once the side is part of the page's widget tree.
TablePage* makeHistoryPage(QWidget* parent) {
    QWidget* side = makeRecordSide();
    auto* page =
        new TablePage(Page::Histories, "HistoryPage", side, nullptr, "HistoryGroup", "HistoryList", parent);
    page->setFirstControlName("HistoryName");
    auto* view = page->findChild<QTreeWidget*>("SeasonHistory");
    // A double click moves the focus to the season box for editing. With the page as context
    // object, the connection ends when the page is destroyed.
    QObject::connect(view, &QTreeWidget::itemDoubleClicked, page,
                     [page] { page->findChild<QWidget*>("HistorySeasonEdit")->setFocus(); });
    // Enter on a line takes it as a click does, for the keyboard.
    QObject::connect(view, &QTreeWidget::itemActivated, view,
                     [view](QTreeWidgetItem* item, int column) { emit view->itemClicked(item, column); });
    return page;
}

} // namespace dbeditor
