/*
 * Runs the player history window: a search fills the list, choosing a name loads that history into
 * the boxes and season rows, and the buttons save, delete or add through editor_. names_ and
 * records_ run in parallel, row for row, and shownRow_ is the row loaded. Edits stay in the
 * widgets until currentView gathers them, and an enabled Save button doubles as the mark that some
 * are unsaved. settleEdits guards the ways of leaving a history, and afterRewrite brings the list
 * back in line with the file.
 */
#include "enhanced/ui/HistoryEditorWindow.h"

#include "enhanced/core/Messages.h"
#include "enhanced/ui/FormParts.h"

#include "gamedata/Records.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace enhanced {

namespace {

// The order is that of the header labels and of the texts given to each new row; the three have to
// change together.
enum Column { kYear, kClub, kGames, kGoals };

QLineEdit* lineEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The caption's words without the colon, as a screen reader says them.
QString spoken(const char* caption) {
    QString s(caption);
    s.remove(':');
    return s.trimmed();
}

// Builds the caption's name from the box's, so the box must already have its object name and its
// parent.
void labelled(QGridLayout* grid, int row, const char* caption, QWidget* box) {
    auto* label = new QLabel(caption, box->parentWidget());
    label->setObjectName(box->objectName() + "Caption");
    label->setBuddy(box);
    box->setAccessibleName(spoken(caption));
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
}

} // namespace

HistoryEditorWindow::HistoryEditorWindow(platform::MessageService& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), editor_(messages), messages_(messages) {
    setObjectName("PHistForm");
    setWindowTitle(text::kCaption);
    // The program's other windows take no input while this one is open.
    setWindowModality(Qt::ApplicationModal);
    auto* panels = new QHBoxLayout;
    panels->addWidget(buildSearchPanel(), 2);
    panels->addWidget(buildHistoryPanel(), 3);
    exit_ = button("ExitForm", "E&xit", this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(exit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panels);
    layout->addLayout(bottom);
    layout->setContentsMargins(10, 10, 10, 10);
    resize(820, 560);
    // Uses the widgets made by the two panels and the exit button, so it has to come after them.
    connectForm();
    setPlayerButtons(false);
}

// Switches the three together for the states with no history on show. chooseHistory sets them one
// by one, since a history just loaded can be deleted or added again but has nothing to save.
void HistoryEditorWindow::setPlayerButtons(bool enabled) {
    for (QPushButton* b : {save_, delPlayer_, addPlayer_})
        b->setEnabled(enabled);
}

QWidget* HistoryEditorWindow::buildSearchPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("SearchPanel");
    auto* label = new QLabel("Text Search :", panel);
    label->setObjectName("Label1");
    plName_ = lineEdit("PlName", panel);
    plName_->setPlaceholderText("part of a name");
    plName_->setAccessibleName("Text Search");
    label->setBuddy(plName_);
    searchBtn_ = button("SearchBtn", "Search", panel);
    searchBtn_->setDefault(true);
    playerList_ = new QListView(panel);
    playerList_->setObjectName("PlayerList");
    playerList_->setAccessibleName("Histories found");
    // Lets the view measure one row and use its size for the rest, which helps with long results.
    playerList_->setUniformItemSizes(true);
    playerList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    names_ = new QStringListModel(playerList_);
    playerList_->setModel(names_);
    save_ = button("Save", " Save Changes", panel);
    delPlayer_ = button("DelPlayer", "Delete Player Slot", panel);
    addPlayer_ = button("AddPlayer", "Add As New Player Slot", panel);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(plName_, 1);
    searchRow->addWidget(searchBtn_);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addLayout(searchRow);
    layout->addWidget(playerList_, 1);
    for (QPushButton* b : {save_, delPlayer_, addPlayer_})
        layout->addWidget(b);
    return panel;
}

QWidget* HistoryEditorWindow::buildHistoryPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("HistoryPanel");
    fName_ = lineEdit("FName", panel);
    sName_ = lineEdit("SName", panel);
    country_ = lineEdit("Country", panel);
    birthDay_ = lineEdit("BirthDay", panel);
    auto* person = new QGridLayout;
    labelled(person, 0, "First Name :", fName_);
    labelled(person, 1, "Sec.Name :", sName_);
    labelled(person, 2, "Country :", country_);
    labelled(person, 3, "Birth Day :", birthDay_);

    histList_ = new QTreeWidget(panel);
    histList_->setObjectName("HistList");
    histList_->setAccessibleName("Seasons");
    histList_->setHeaderLabels({"Year", "Club", "Games", "Goals"});
    // The seasons form a flat list, so the space for expanding arrows is not needed.
    histList_->setRootIsDecorated(false);
    histList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    histList_->setSelectionMode(QAbstractItemView::SingleSelection);
    histList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    histList_->setUniformRowHeights(true);
    // Turned off so that the spare width goes to the club column and not to the last one, the
    // goals.
    histList_->header()->setStretchLastSection(false);
    histList_->header()->setSectionResizeMode(kClub, QHeaderView::Stretch);
    for (int c : {kYear, kGames, kGoals})
        histList_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);

    auto* group = new QGroupBox("Edit Selected Record :", panel);
    group->setObjectName("GroupBox1");
    eYear_ = lineEdit("EYear", group);
    eClub_ = lineEdit("EClub", group);
    eGames_ = lineEdit("EGames", group);
    eGoals_ = lineEdit("EGoals", group);
    for (QLineEdit* number : {eYear_, eGames_, eGoals_})
        number->setMaximumWidth(number->fontMetrics().horizontalAdvance("00000") + 16);
    auto* edits = new QGridLayout(group);
    // Places the caption above its box, where labelled puts it beside. The columns follow the
    // order of the Column values.
    auto put = [&](int column, const char* caption, QLineEdit* box) {
        auto* label = new QLabel(caption, group);
        label->setObjectName(box->objectName() + "Caption");
        label->setBuddy(box);
        box->setAccessibleName(spoken(caption));
        edits->addWidget(label, 0, column);
        edits->addWidget(box, 1, column);
    };
    put(0, "Year :", eYear_);
    put(1, "Club :", eClub_);
    put(2, "Games :", eGames_);
    put(3, "Goals :", eGoals_);
    edits->setColumnStretch(1, 1);
    newRow_ = button("NewRow", "Add New Record", group);
    delRow_ = button("DelRow", "Delete Record", group);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addStretch();
    rowButtons->addWidget(newRow_);
    rowButtons->addWidget(delRow_);
    edits->addLayout(rowButtons, 2, 0, 1, 4);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(person);
    layout->addWidget(histList_, 1);
    layout->addWidget(group);
    return panel;
}

void HistoryEditorWindow::connectForm() {
    connect(searchBtn_, &QPushButton::clicked, this, &HistoryEditorWindow::searchCommand);
    connect(plName_, &QLineEdit::returnPressed, this, &HistoryEditorWindow::searchCommand);
    // Follows the current row and not the click, so the arrow keys load a history too. The
    // selection model belongs to the list's present model, so a later setModel would need this
    // connection made again.
    connect(playerList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                // Clearing the selection also reports a change, with an invalid index, and there
                // is nothing to load then.
                if (index.isValid()) chooseHistory(index.row());
            });
    // A click on the name on show shows it again as stored, dropping the edits; a click on another name
    // was handled as the current row changed.
    connect(playerList_, &QListView::clicked, this, [this](const QModelIndex& index) {
        // The reload passes through settleEdits, so with askBeforeDropping_ set the user is asked
        // before unsaved edits go.
        if (index.row() == shownRow_) chooseHistory(index.row());
    });
    connect(histList_, &QTreeWidget::currentItemChanged, this, &HistoryEditorWindow::chooseSeason);
    // A click on another season takes the focus from the box before the current row moves, so the
    // typed text still reaches the row it was meant for.
    connect(eYear_, &QLineEdit::editingFinished, this, [this] { seasonBoxLeft(eYear_, kYear); });
    connect(eClub_, &QLineEdit::editingFinished, this, [this] { seasonBoxLeft(eClub_, kClub); });
    connect(eGames_, &QLineEdit::editingFinished, this, [this] { seasonBoxLeft(eGames_, kGames); });
    connect(eGoals_, &QLineEdit::editingFinished, this, [this] { seasonBoxLeft(eGoals_, kGoals); });
    // Save takes a click from the first keystroke on, not only once the box has been left.
    for (QLineEdit* box : {fName_, sName_, country_, birthDay_, eYear_, eClub_, eGames_, eGoals_})
        connect(box, &QLineEdit::textEdited, this, [this] { save_->setEnabled(editor_.onShow() != 0); });
    for (QLineEdit* box : {fName_, sName_, country_, birthDay_}) {
        connect(box, &QLineEdit::editingFinished, this, [this, box] {
            // The signal can also come when the user merely tabs through the box. Without this
            // test such a visit would enable Save and so mark the history as edited.
            if (!box->isModified()) return;
            box->setModified(false);
            save_->setEnabled(editor_.onShow() != 0);
        });
    }
    connect(newRow_, &QPushButton::clicked, this, &HistoryEditorWindow::newRowCommand);
    connect(delRow_, &QPushButton::clicked, this, &HistoryEditorWindow::deleteRowCommand);
    connect(save_, &QPushButton::clicked, this, &HistoryEditorWindow::saveCommand);
    connect(delPlayer_, &QPushButton::clicked, this, &HistoryEditorWindow::deletePlayerCommand);
    connect(addPlayer_, &QPushButton::clicked, this, &HistoryEditorWindow::addPlayerCommand);
    // Goes through closeEvent, so leaving by the button asks about unsaved edits just as closing
    // the window does.
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);
}

bool HistoryEditorWindow::start(const std::filesystem::path& path) {
    // When the file cannot be opened the window is not shown, and the caller learns it from the
    // result.
    if (!editor_.open(path)) return false;
    // The search box keeps its text when the window closes, so starting again repeats the last
    // search. With an empty box this does nothing.
    searchCommand();
    show();
    raise();
    activateWindow();
    plName_->setFocus();
    return true;
}

void HistoryEditorWindow::clearSeasonBoxes() {
    for (QLineEdit* box : {eYear_, eClub_, eGames_, eGoals_}) {
        box->clear();
        // An emptied box must not count as edited, or settleEdits would ask about it.
        box->setModified(false);
    }
}

void HistoryEditorWindow::clearBoxes() {
    for (QLineEdit* box : {fName_, sName_, country_, birthDay_}) {
        box->clear();
        box->setModified(false);
    }
    clearSeasonBoxes();
    histList_->clear();
}

// Tells whether the caller may replace or drop what is on show. It is true at once when asking is
// switched off, no history is on show or nothing was edited; otherwise the user's answer decides.
// On false the caller has to leave the list and boxes as they are.
bool HistoryEditorWindow::settleEdits() {
    const std::initializer_list<const QLineEdit*> seasonBoxes = {eYear_, eClub_, eGames_, eGoals_};
    // The enabled Save button covers edits in the name boxes and rows. The flags of the season
    // boxes add text typed there that has not reached its row yet.
    const bool edited =
        save_->isEnabled() || std::any_of(seasonBoxes.begin(), seasonBoxes.end(),
                                          [](const QLineEdit* box) { return box->isModified(); });
    if (!askBeforeDropping_ || editor_.onShow() == 0 || !edited) return true;
    // shownRow_ is -1 when no row is loaded, and a name may be blank; the question then speaks of
    // the history on show.
    const QString name = shownRow_ >= 0 && shownRow_ < names_->rowCount()
                             ? names_->index(shownRow_).data().toString().trimmed()
                             : QString();
    const std::string which = name.isEmpty() ? "the history on show" : "the history of " + ss(name);
    return platform::mayDropAfterAsking(
        messages_, "The changes to " + which + " have not been saved.\nSave them now?", [this] {
            takeSeasonBoxes();
            const bool saved = editor_.save(currentView());
            // May repeat the search, which calls settleEdits once more. That inner call passes
            // without a second question as long as the editor has nothing on show after the save.
            afterRewrite(saved);
            return saved;
        });
}

// Moves the highlight back to the loaded history when the user chose another but did not leave the
// edits. Setting the current index reports a change that would run chooseHistory again, and
// restoringList_ makes that call return early.
void HistoryEditorWindow::keepListOnShown() {
    restoringList_ = true;
    if (shownRow_ >= 0 && shownRow_ < names_->rowCount())
        playerList_->setCurrentIndex(names_->index(shownRow_));
    else
        playerList_->selectionModel()->clear();
    restoringList_ = false;
}

void HistoryEditorWindow::searchCommand() {
    // The empty text is tested first, so no question about edits appears for a search that will
    // not run.
    if (plName_->text().isEmpty() || !settleEdits()) return;
    shownRow_ = -1;
    setPlayerButtons(false);
    clearBoxes();
    records_.clear();
    QStringList names;
    for (const FoundHistory& h : editor_.search(ss(plName_->text()))) {
        names << qs(h.name);
        // Added in step with the name, so that a row number in the list is also the index of its
        // record.
        records_.push_back(h.record);
    }
    // Comes last, when records_ is complete, so each row the list offers already has its record.
    names_->setStringList(names);
}

void HistoryEditorWindow::chooseHistory(int row) {
    // Guards the index into records_, which an earlier step may have emptied or shortened.
    if (row < 0 || static_cast<std::size_t>(row) >= records_.size()) return;
    if (restoringList_) return;
    // Noted before settleEdits, because a save in there can take the history off show and rebuild
    // the list, and row would then belong to the old list.
    const std::size_t before = editor_.onShow();
    if (!settleEdits()) {
        keepListOnShown();
        return;
    }
    // A save just now searched again: the history the user chose may have moved, so none is shown.
    if (before != 0 && editor_.onShow() == 0) return;
    shownRow_ = row;
    // The boxes are about to hold the stored texts, so there is nothing to save until the next
    // edit.
    save_->setEnabled(false);
    delPlayer_->setEnabled(true);
    addPlayer_->setEnabled(true);
    clearSeasonBoxes();
    histList_->clear();
    const auto view = editor_.show(records_[static_cast<std::size_t>(row)]);
    if (!view) return;
    fName_->setText(qs(view->firstName));
    sName_->setText(qs(view->secondName));
    country_->setText(qs(view->country));
    birthDay_->setText(qs(view->birthDay));
    for (QLineEdit* box : {fName_, sName_, country_, birthDay_})
        box->setModified(false);
    // Each item adds itself to the list, which owns it, so the pointer is not kept.
    for (const SeasonRow& s : view->seasons)
        new QTreeWidgetItem(histList_, {qs(s.year), qs(s.club), qs(s.games), qs(s.goals)});
}

void HistoryEditorWindow::chooseSeason() {
    const QTreeWidgetItem* row = histList_->currentItem();
    // The current row is null after the list is emptied or a row is deleted. The boxes are left
    // alone then, and the code that removes the rows clears them.
    if (!row) return;
    // Read from the row and not from the editor, so a season edited earlier shows its new texts.
    eYear_->setText(row->text(kYear));
    eClub_->setText(row->text(kClub));
    eGames_->setText(row->text(kGames));
    eGoals_->setText(row->text(kGoals));
    for (QLineEdit* box : {eYear_, eClub_, eGames_, eGoals_})
        box->setModified(false);
}

// Carries one edited season box into the current row. This matters because currentView reads the
// rows and not these boxes.
void HistoryEditorWindow::seasonBoxLeft(QLineEdit* box, int column) {
    // An untouched box changes nothing, so takeSeasonBoxes can call this for the four boxes in
    // turn.
    if (!box->isModified()) return;
    box->setModified(false);
    QTreeWidgetItem* row = histList_->currentItem();
    // With no season chosen the text has no row to go to, and Save is left as it was.
    if (!row) return;
    row->setText(column, box->text());
    save_->setEnabled(editor_.onShow() != 0);
}

void HistoryEditorWindow::newRowCommand() {
    // Tested before adding, so the list can reach kMaxSeasons rows but the button cannot take it
    // further.
    if (histList_->topLevelItemCount() >= gamedata::kMaxSeasons) {
        messages_.error("A history holds at most " + std::to_string(gamedata::kMaxSeasons) + " seasons.");
        return;
    }
    const SeasonRow s = HistoryEditor::newSeasonRow();
    new QTreeWidgetItem(histList_, {qs(s.year), qs(s.club), qs(s.games), qs(s.goals)});
    save_->setEnabled(editor_.onShow() != 0);
}

void HistoryEditorWindow::deleteRowCommand() {
    QTreeWidgetItem* row = histList_->currentItem();
    if (!row) return;
    // Deleting the item also takes it out of the list.
    delete row;
    // Deleting moves the current row on; the boxes show nothing until a row is chosen again.
    histList_->setCurrentItem(nullptr);
    // Needed as well, because chooseSeason does nothing when no row is current and the deleted
    // season's texts would remain.
    clearSeasonBoxes();
    save_->setEnabled(editor_.onShow() != 0);
}

// Gathers the history as the widgets show it. The seasons come from the rows in list order, and
// their texts are passed on unchecked by the window.
HistoryView HistoryEditorWindow::currentView() const {
    HistoryView v{ss(fName_->text()), ss(sName_->text()), ss(country_->text()), ss(birthDay_->text()), {}};
    for (int i = 0; i < histList_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = histList_->topLevelItem(i);
        v.seasons.push_back(
            {ss(row->text(kYear)), ss(row->text(kClub)), ss(row->text(kGames)), ss(row->text(kGoals))});
    }
    return v;
}

// Brings the window in line after a save, delete or add, with done as the editor's answer. If the
// file is no longer open the window closes. If the step failed and the history is still on show,
// boxes and edits stay for another try. In the other cases, even after a failure, the list is
// rebuilt.
void HistoryEditorWindow::afterRewrite(bool done) {
    if (!editor_.isOpen()) {
        close();
        return;
    }
    // The file was read again (rewritten, or changed by another program): the list is rebuilt and nothing
    // is selected.
    if (!done && editor_.onShow() != 0) return;
    if (plName_->text().isEmpty()) {
        // No search to repeat: what the list showed may have moved.
        names_->setStringList({});
        records_.clear();
        clearBoxes();
        setPlayerButtons(false);
        return;
    }
    // Repeats the text now in the search box, which may differ from the one that filled the list.
    // The search also clears the boxes and disables the buttons.
    searchCommand();
}

void HistoryEditorWindow::takeSeasonBoxes() {
    // A season box still being typed in (Save pressed by its shortcut) goes into its row first.
    seasonBoxLeft(eYear_, kYear);
    seasonBoxLeft(eClub_, kClub);
    seasonBoxLeft(eGames_, kGames);
    seasonBoxLeft(eGoals_, kGoals);
}

void HistoryEditorWindow::saveCommand() {
    // Has to come before currentView, which would otherwise miss text still waiting in a season
    // box.
    takeSeasonBoxes();
    afterRewrite(editor_.save(currentView()));
}

void HistoryEditorWindow::deletePlayerCommand() {
    // Passes no view, because edits in the boxes play no part in a removal.
    afterRewrite(editor_.remove());
}

void HistoryEditorWindow::addPlayerCommand() {
    afterRewrite(editor_.addAsNew(currentView()));
}

void HistoryEditorWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open with its edits and the file still loaded.
    if (!settleEdits()) {
        event->ignore();
        return;
    }
    shownRow_ = -1;
    editor_.close();
    // The list and boxes are emptied so that a later start on the same window does not show the
    // old histories.
    names_->setStringList({});
    records_.clear();
    clearBoxes();
    setPlayerButtons(false);
    event->accept();
    // Sent last, so a listener finds the editor closed and the window already emptied.
    emit closed();
}

} // namespace enhanced
