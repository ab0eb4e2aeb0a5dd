/*
 * Joins the editing core to the widgets of the main window. Most commands follow one path:
 * readPage copies the typed texts into the core's page state, the core acts, and showPage writes
 * the state back to the controls, the list and the titles. Leaving a record or a page first passes
 * through settleEdit, which can refuse and keep the user there. Since widgets also signal when
 * code changes them, four flags hold handlers back: syncing_ while a list is being set, settling_
 * while an edit is being settled, holdSelection_ after a refused apply, and quietPageChange_ when
 * a page change must not settle anything.
 */
#include "DatabaseEditorWindow.h"

#include "AddFolderDialog.h"
#include "CheckDataSetDialog.h"
#include "DropDownCombo.h"
#include "EditCommands.h"
#include "LoadKindsDialog.h"
#include "PageBinder.h"
#include "PreferencesDialog.h"
#include "ProgressPanel.h"
#include "RecordListModel.h"
#include "RecordPages.h"
#include "SaveKindsDialog.h"
#include "SeasonReport.h"
#include "StartPage.h"
#include "TablePage.h"
#include "dbeditor/core/DataEditor.h"
#include "dbeditor/core/Messages.h"
#include "platform/qt/TabOrder.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dbeditor {
namespace {

// These three arrays run in parallel with pages_, models_ and the core's pageTabs: index 1 is the
// Teams page in all of them. A new page needs an entry at the same place in each.
constexpr Page kTablePages[] = {Page::Players, Page::Teams, Page::Managers, Page::Histories};
constexpr const char* kPageCaptions[] = {"Players", "Teams", "Managers", "Histories"};
constexpr const char* kPageMenus[] = {"PlayersMenu", "TeamsMenu", "ManagersMenu", "HistoriesMenu"};
constexpr const char* kSubWindows[] = {"SubWin1", "Subwin2", "Subwin3"};
constexpr const char* kLanguageLists[] = {"TeamShortNameList", "TeamLongNameList", "DescriptionList",
                                          "GenderList"};

using Handler = void (DatabaseEditorWindow::*)();

// The members are filled by position, so an item that sets only checkable still spells out two
// nulls for shortcut and handler. An item without a handler is connected elsewhere by its object
// name.
struct MenuItem {
    const char* name; ///< nullptr: a separator whose objectName is `caption`
    const char* caption;
    const char* shortcut = nullptr;
    Handler handler = nullptr;
    bool checkable = false;
};

struct MenuSpec {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

// The editing commands (copy and paste, insert and delete, find, change-all, list-by, the wizard) have their
// items here and are wired by EditCommands.
const std::vector<MenuSpec>& menuSpecs() {
    // Built at the first call and kept, so the returned reference stays valid for the rest of the
    // run.
    static const std::vector<MenuSpec> specs = {
        {"FileMenu",
         "&File",
         {{"OpenMenu", "&Open", "Ctrl+O", &DatabaseEditorWindow::openCommand},
          {"SaveMenu", "&Save", "Ctrl+S", &DatabaseEditorWindow::saveCommand},
          {"ExitMenu", "E&xit", "Alt+X"}}},
        {"EditMenu",
         "&Edit",
         {{"CopyMenu", "&Copy", "Ctrl+C"},
          {"PasteMenu", "&Paste", "Ctrl+V"},
          {"ClearMenu", "C&lear", "Ctrl+X"},
          {"InsertMenu", "&Insert / Add", "Alt+Ins"},
          {"DeleteMenu", "&Delete", "Alt+Del"},
          {"FindMenu", "&Find", "Ctrl+F"},
          {"ResetMenu", "&Reset", "Ctrl+R"},
          {"ChangeAllMenu", "Cha&ngeAll", "Ctrl+N"},
          {"ApplyMenu", "&Apply", "Alt+Return", &DatabaseEditorWindow::applyCommand}}},
        {"ToolsMenu",
         "Tool&s",
         {{"WizardMenu", "&Player Creation Wizard", "Ctrl+P"},
          {"CheckDataSetMenu", "Check data set", nullptr, &DatabaseEditorWindow::checkCommand}}},
        {"OptionsMenu",
         "&Options",
         {{"ConfirmDeleteMenu", "&Confirm Delete", nullptr, nullptr, true},
          {"AutoApplyMenu", "&AutoApply", nullptr, nullptr, true},
          {"BackupsMenu", "Keep .&bak copies of original files", nullptr, nullptr, true},
          {"PreferencesMenu", "&Preferences", nullptr, &DatabaseEditorWindow::preferencesCommand}}},
        {"WindowMenu",
         "&Window",
         {{"AboutMenu", "About &TQ2ED", "Alt+C"},
          {"PlayersMenu", "&Players", "Alt+P"},
          {"TeamsMenu", "&Teams", "Alt+T"},
          {"ManagersMenu", "&Managers", "Alt+M"},
          {"HistoriesMenu", "&Histories", "Alt+H"},
          {nullptr, "ListBySeparator"},
          {"ListByMenu", "&List by...", "Ctrl+L"},
          {nullptr, "SubWinSeparator"},
          {"SubWin1", "&1.", "Alt+1"},
          {"Subwin2", "&2.", "Alt+2"},
          {"Subwin3", "&3.", "Alt+3"}}},
    };
    return specs;
}

QString fromStd(const std::string& s) {
    // The core's strings are read as UTF-8.
    return QString::fromStdString(s);
}

struct Button {
    const char* name;
    const char* caption;
    const char* hint;
};
// The names are lookup keys: connectForm finds "ApplyButtpm" by exactly this spelling, and the
// first entry marks the place before which the page tabs go in the tab order.
constexpr Button kButtons[] = {
    {"FindButton", "Fi&nd", "Search the data"},
    {"ResetButton", "&Reset", "Reset the list"},
    {"InsButton", "&Ins", "Insert/Undelete a record"},
    {"DelButton", "&Del", "Delete a record"},
    {"ApplyButtpm", "&Apply", "Apply current changes to memory"},
};

} // namespace

DatabaseEditorWindow::DatabaseEditorWindow(platform::MessageService& messages,
                                           std::filesystem::path settingsFile, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      settingsFile_(std::move(settingsFile)), messages_(messages) {
    // The order of construction matters. The core needs the progress panel, the list models need
    // the core's lists, and connectForm looks up pages, buttons and menu actions by name, so it
    // runs after they are all built. The preferences dialog borrows the core and the add-path
    // dialog, which must therefore exist before it.
    setObjectName("TMainForm");
    auto* central = new QWidget;
    progress_ = new ProgressPanel(central);
    editor_ = std::make_unique<DataEditor>(messages_, *progress_);
    editor_->setBusyHandler([this](bool on) { setBusy(on); });
    updateTitle();

    mainFrame_ = new QTabWidget;
    mainFrame_->setObjectName("MainFrame");
    mainFrame_->setTabPosition(QTabWidget::South);
    startPage_ = new StartPage;
    mainFrame_->addTab(startPage_, "TQ2ED");
    pages_ = {makePlayerPage(nullptr), makeTeamPage(nullptr), makeManagerPage(nullptr),
              makeHistoryPage(nullptr)};
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // The model goes in before connectPage runs, because setModel replaces the selection model
        // that connectPage listens to.
        models_[i] = new RecordListModel(editor_->list(kTablePages[i]), this);
        pages_[i]->list()->setModel(models_[i]);
        pages_[i]->list()->setAccessibleName(tr("%1 list").arg(tr(kPageCaptions[i])));
        mainFrame_->addTab(pages_[i], kPageCaptions[i]);
    }

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(mainFrame_, 1);
    buttonRow_ = buildButtons();
    layout->addWidget(buttonRow_);
    setCentralWidget(central);
    // The page tabs sit under the pages: Tab reaches them after the page's controls and before the buttons.
    platform::placeInTabOrderBefore(mainFrame_->tabBar(),
                                    buttonRow_->findChild<QPushButton*>(kButtons[0].name));

    buildMenus();
    // The dialogs are made once, in the order of the start-up.
    writeForm_ = new SaveKindsDialog(this);
    readForm_ = new LoadKindsDialog(this);
    addPathForm_ = new AddFolderDialog(this);
    preferencesForm_ = new PreferencesDialog(*editor_, messages_, *addPathForm_, this);
    checkForm_ = new CheckDataSetDialog(this);
    connectForm();
    commands_ = new EditCommands(*this);
    // No tab has changed yet, so the menus and tabs are brought to their first state by hand.
    mainFrameChange();

    // The size is the larger of the layout's wish and 820 by 580 in each direction: a hint of 790
    // by 610 gives 820 by 610.
    setFixedSize(sizeHint().expandedTo(QSize(820, 580)));
}

// Destroying editor_ needs the complete DataEditor type, which this file includes.
DatabaseEditorWindow::~DatabaseEditorWindow() = default;

namespace {
bool takesTab(const QWidget* w) {
    // A widget with a focus proxy is passed over, as it would hand the focus on to another widget.
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy();
}
} // namespace

// The page tabs stand in for their tab widget, which hands the focus to them: Tab from the last button would
// go round the tabs and the buttons only. From there it goes on to the page's first control instead.
bool DatabaseEditorWindow::focusNextPrevChild(bool next) {
    QWidget* from = focusWidget();
    // Only a forward step from the button row is special. Shift+Tab, and Tab from anywhere else,
    // keep Qt's own order.
    if (!next || !from || !buttonRow_->isAncestorOf(from)) return QMainWindow::focusNextPrevChild(next);
    // The focus chain is a ring through the whole window, so the walk stops at the window itself.
    // If another button that takes Tab comes before that, the focus was not on the last button and
    // the normal step is right.
    for (QWidget* w = from->nextInFocusChain(); w != from && w != this; w = w->nextInFocusChain())
        if (buttonRow_->isAncestorOf(w) && takesTab(w)) return QMainWindow::focusNextPrevChild(next);
    QWidget* page = mainFrame_->currentWidget();
    // Starting from the page, the first descendant in the chain that takes Tab is the target.
    // Hidden sub-pages and disabled controls are skipped by takesTab. If nothing qualifies, the
    // call at the end falls back to Qt's step.
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && takesTab(w)) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (w == this) break;
    }
    return QMainWindow::focusNextPrevChild(next);
}

QWidget* DatabaseEditorWindow::buildButtons() {
    auto* row = new QWidget;
    row->setObjectName("ButtonPanel");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    for (const Button& b : kButtons) {
        auto* button = new QPushButton(tr(b.caption), row);
        button->setObjectName(b.name);
        button->setToolTip(tr(b.hint));
        button->setMinimumWidth(84);
        layout->addWidget(button);
    }
    return row;
}

void DatabaseEditorWindow::buildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    setMenuBar(bar);
    for (const MenuSpec& spec : menuSpecs()) {
        QMenu* menu = bar->addMenu(tr(spec.caption));
        menu->setObjectName(spec.name);
        for (const MenuItem& item : spec.items) {
            QAction* a = item.name ? menu->addAction(tr(item.caption)) : menu->addSeparator();
            // A separator has no name of its own, so its caption serves as the object name. That
            // is how mainFrameChange finds "ListBySeparator" to show or hide it.
            a->setObjectName(item.name ? item.name : item.caption);
            if (item.shortcut) {
                // Qt tells the main Return key from the Enter key of the number pad, so Alt+Return
                // needs a second sequence to work with both.
                QList<QKeySequence> keys{QKeySequence(QString::fromLatin1(item.shortcut))};
                if (QLatin1String(item.shortcut) == QLatin1String("Alt+Return"))
                    keys << QKeySequence("Alt+Enter");
                a->setShortcuts(keys);
            }
            a->setCheckable(item.checkable);
            if (item.handler) connect(a, &QAction::triggered, this, item.handler);
        }
    }
    // The menus are found by the object names given in the loop, so these lookups have to follow
    // it.
    editMenu_ = findChild<QMenu*>("EditMenu");
    toolsMenu_ = findChild<QMenu*>("ToolsMenu");
    windowMenu_ = findChild<QMenu*>("WindowMenu");
}

QAction* DatabaseEditorWindow::action(const char* objectName) const {
    // Gives null when no action has the name. The callers in this window use the result unchecked,
    // so a name changed in menuSpecs must change at its lookups too.
    return findChild<QAction*>(QString::fromLatin1(objectName));
}

// Every connection of the window, in one place.
void DatabaseEditorWindow::connectForm() {
    connect(startPage_->openButton(), &QPushButton::clicked, this, &DatabaseEditorWindow::openCommand);
    connect(startPage_->preferencesButton(), &QPushButton::clicked, this,
            &DatabaseEditorWindow::preferencesCommand);
    connect(startPage_->pathList(), &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!syncing_) editor_->selectPath(i);
    });
    connect(findChild<QPushButton*>("ApplyButtpm"), &QPushButton::clicked, this,
            &DatabaseEditorWindow::applyCommand);
    connect(action("ExitMenu"), &QAction::triggered, this, &QWidget::close);
    // The click has already flipped the item's own check mark. The mark is then set from the
    // core's setting, so the two agree whatever the toggle did. setChecked does not emit
    // triggered, so this does not run again. The next two items work the same way.
    connect(action("ConfirmDeleteMenu"), &QAction::triggered, this, [this] {
        editor_->toggleConfirmDelete();
        action("ConfirmDeleteMenu")->setChecked(editor_->settings().ConfirmDelete);
    });
    connect(action("AutoApplyMenu"), &QAction::triggered, this, [this] {
        editor_->toggleAutoApply();
        action("AutoApplyMenu")->setChecked(editor_->settings().AutoApply);
    });
    connect(action("BackupsMenu"), &QAction::triggered, this, [this] {
        editor_->toggleBackups();
        action("BackupsMenu")->setChecked(editor_->settings().Backups);
    });
    connect(action("AboutMenu"), &QAction::triggered, this, [this] { switchTo(startPage_); });
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        TablePage* page = pages_[i];
        // The page pointer is captured by value: the loop variable is gone by the time the action
        // is triggered.
        connect(action(kPageMenus[i]), &QAction::triggered, this, [this, page] { switchTo(page); });
        connectPage(page);
    }
    for (int sub = 0; sub < 3; ++sub)
        connect(action(kSubWindows[sub]), &QAction::triggered, this, [this, sub] { selectSubPage(sub); });
    connect(mainFrame_, &QTabWidget::currentChanged, this, &DatabaseEditorWindow::mainFrameChange);
}

void DatabaseEditorWindow::connectPage(TablePage* page) {
    const Page p = page->table();
    QListView* list = page->list();
    // Focus and key events of the list pass through eventFilter, which applies the shown record
    // before a click selects another one.
    list->installEventFilter(this);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, p](const QModelIndex& current) {
                // While the question about the edit is open, the click that asked it goes on being handled
                // (its release reaches the list under X11's pointer grab): the change that asked decides.
                if (syncing_ || settling_ || !current.isValid()) return;
                // The AutoApply of this click was refused, or the edit the entry would drop was applied and
                // refused: the list stays on the record whose edit failed.
                if (holdSelection_ || !settleEdit(p)) {
                    holdSelection_ = false;
                    // The view has already moved its current row when this runs. Putting it back
                    // waits until the event is over, so that the view does not overrule it;
                    // showPage then selects the record the core still holds.
                    QTimer::singleShot(0, this, [this, p] { showPage(p); });
                    return;
                }
                selectEntry(p, current.row());
            });
    connect(list, &QListView::doubleClicked, this, [this, page] { focusFirstControl(page); });
    // A page without such a tree skips this. The typed texts are read first, since the write after
    // the line change would put older state over them. The new line is chosen by its position
    // among the top-level items.
    if (auto* seasons = page->findChild<QTreeWidget*>("SeasonHistory")) {
        connect(seasons, &QTreeWidget::itemClicked, this, [this, p, seasons](QTreeWidgetItem* item) {
            readPage(p);
            editor_->selectSeasonLine(seasons->indexOfTopLevelItem(item));
            PageBinder::write(this->page(p)->recordSide(), editor_->page(p));
        });
    }
    // Pages that lack a list of this name are skipped. Both handlers read the page before the core
    // acts, so what was typed is not lost when showPage writes the controls again.
    for (const char* name : kLanguageLists) {
        auto* combo = page->findChild<DropDownCombo*>(name);
        if (!combo) continue;
        connect(combo, &DropDownCombo::dropDown, this, [this, p, name] {
            readPage(p);
            editor_->teamLanguageListOpened(name);
            showPage(p);
        });
        // activated comes from a choice by the user and not from code setting the index, so the
        // write in showPage does not lead back here.
        connect(combo, &QComboBox::activated, this, [this, p, name](int item) {
            readPage(p);
            editor_->teamLanguageChosen(name, item);
            showPage(p);
        });
    }
}

void DatabaseEditorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window hidden and shown again keeps its place and its data: positioning and start-up
    // belong to the first show.
    if (started_) return;
    // On an available area of 1920 by 1040 the centres are (959, 519) and (409, 289) for a window
    // of 820 by 580, which puts it at (550, 230).
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    // On the first start the settings file is missing and a warning says so: it waits until the window is on
    // the screen, so that it shows over the window rather than over an empty screen.
    if (std::error_code ec; !std::filesystem::exists(settingsFile_, ec)) {
        // Set before the timer fires, so that a second show event in between cannot queue another
        // start-up.
        started_ = true;
        QTimer::singleShot(0, this, &DatabaseEditorWindow::startUp);
        return;
    }
    startUp();
}

void DatabaseEditorWindow::startUp() {
    started_ = true;
    {
        // Going to the start page here must not settle an edit as an ordinary change of page does.
        const QScopedValueRollback quiet(quietPageChange_, true);
        mainFrame_->setCurrentWidget(startPage_);
    }
    // An empty state is written to the record side of each page, before any data set is open.
    for (TablePage* p : pages_)
        PageBinder::write(p->recordSide(), {});
    progress_->raise();
    // Called by hand because the tab widget sends no signal when the start page was current
    // already.
    mainFrameChange();
    editor_->startUp(settingsFile_);
    updateTitle();
    // The check marks follow the core's start-up, which is given the settings file.
    action("ConfirmDeleteMenu")->setChecked(editor_->settings().ConfirmDelete);
    action("AutoApplyMenu")->setChecked(editor_->settings().AutoApply);
    action("BackupsMenu")->setChecked(editor_->settings().Backups);
    action("BackupsMenu")->setToolTip(tr("Before a save first replaces a data file, keep it as FILE.bak"));
    fillPathList();
    startPage_->openButton()->setFocus();
}

void DatabaseEditorWindow::fillPathList() {
    // Clearing and filling the list changes its current index. Unblocked, those changes would
    // reach selectPath and overwrite the selected path before it is read back at the end.
    const QSignalBlocker block(startPage_->pathList());
    QComboBox* list = startPage_->pathList();
    list->clear();
    for (const std::string& path : editor_->settings().paths.items())
        list->addItem(fromStd(path));
    list->setCurrentIndex(editor_->selectedPath());
}

void DatabaseEditorWindow::openCommand() {
    // The open settles the pages' edits that were not applied: it reads them first.
    for (Page p : kTablePages)
        readPage(p);
    afterOpen(editor_->open(*readForm_) == DataEditor::OpenResult::Loaded);
}

void DatabaseEditorWindow::openFolder(const std::string& folder, LoadDialog& dialog) {
    for (Page p : kTablePages)
        readPage(p);
    // The folder and the dialog come from the caller instead of the path list and the window's own
    // dialog; reading the pages before and the follow-up after are the same as in openCommand.
    afterOpen(editor_->openFolder(folder, dialog) == DataEditor::OpenResult::Loaded);
}

void DatabaseEditorWindow::afterOpen(bool loaded) {
    if (loaded) {
        afterLoad();
        return;
    }
    // Edits settled before the open was given up show as they now are; a refused one's page comes forward.
    if (editor_->state().open())
        for (Page p : kTablePages)
            showPage(p);
    // The request is taken whether or not a data set is open. closeEvent also comes through here
    // with false, so a refused close brings its page forward in the same way.
    if (const WindowRequest request = editor_->takeWindowRequest(); request.page)
        switchTo(page(*request.page));
}

void DatabaseEditorWindow::afterLoad() {
    updateTitle();
    mainFrame_->setEnabled(true);
    // The pages hold the new data set: a tab hidden now drops nothing.
    const QScopedValueRollback quiet(quietPageChange_, true);
    // Tabs and menus are set for the new data set first, then the controls, then each list and
    // page. The lists are reloaded before showPage, which selects a row in them.
    mainFrameChange();
    applyControlSetup(editor_->controlSetup());
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        models_[i]->reload();
        showPage(kTablePages[i]);
    }
}

void DatabaseEditorWindow::applyControlSetup(const ControlSetup& setup) {
    // Controls are found by object name anywhere in the window. A name without a widget is passed
    // over, and a caption is set only if the widget is a label.
    auto control = [this](const std::string& name) { return findChild<QWidget*>(fromStd(name)); };
    for (const auto& [name, on] : setup.visible)
        if (QWidget* w = control(name)) w->setVisible(on);
    for (const auto& [name, on] : setup.enabled)
        if (QWidget* w = control(name)) w->setEnabled(on);
    for (const auto& [name, caption] : setup.captions)
        if (auto* label = qobject_cast<QLabel*>(control(name))) label->setText(fromStd(caption));
    for (const auto& [name, hint] : setup.hints)
        if (QWidget* w = control(name)) w->setToolTip(fromStd(hint));
}

void DatabaseEditorWindow::readPage(Page p) {
    PageState& state = editor_->page(p);
    // Only the names the page reports are replaced. Other entries of the state keep their values.
    for (auto& [name, text] : PageBinder::read(page(p)->recordSide()))
        state.insert_or_assign(name, std::move(text));
}

// Shows the core's state of a page: its controls, its list's selection, its counter and its season lines.
void DatabaseEditorWindow::showPage(Page p) {
    TablePage* tp = page(p);
    // Setting the current row signals a change of selection. Without the flag that would be taken
    // for a click, settle the edit and select the record again, ending up back here.
    syncing_ = true;
    RecordListModel* model = listModel(p);
    model->sync();
    const int selected = editor_->list(p).selected();
    // A negative number means that no record is selected.
    if (selected >= 0) {
        tp->list()->setCurrentIndex(model->index(selected));
    } else {
        tp->list()->clearSelection();
    }
    syncing_ = false;
    PageBinder::write(tp->recordSide(), editor_->page(p));
    // A page without a record on show (a kind loaded without records) offers nothing to edit.
    tp->recordSide()->setEnabled(editor_->shownRecord(p) != 0);
    if (p == Page::Histories)
        SeasonReport::show(tp->findChild<QTreeWidget*>("SeasonHistory"), editor_->seasonLines());
    tp->group()->setTitle(fromStd(editor_->groupCaption(p)));
    updateTitle();
}

// The platform's modified marker ("*" in the title) stands for unsaved changes.
void DatabaseEditorWindow::updateTitle() {
    // "[*]" is Qt's placeholder for the marker. Without it in the title, setWindowModified would
    // have nothing to show.
    setWindowTitle(fromStd(editor_->windowCaption()) + "[*]");
    setWindowModified(!editor_->state().DataSaved);
}

void DatabaseEditorWindow::refreshLists() {
    // Only the list models are brought up to date. Selection, controls and titles stay as they
    // are, which sets this apart from showPage.
    for (std::size_t i = 0; i < pages_.size(); ++i)
        models_[i]->sync();
}

void DatabaseEditorWindow::selectEntry(Page p, int row) {
    editor_->selectEntry(p, row);
    showPage(p);
}

TablePage* DatabaseEditorWindow::currentTablePage() const {
    // The start page is not a TablePage, so the cast gives null there and callers have to check
    // for it.
    return qobject_cast<TablePage*>(mainFrame_->currentWidget());
}

void DatabaseEditorWindow::applyCommand() {
    TablePage* tp = currentTablePage();
    if (!tp) return;
    readPage(tp->table());
    // apply is not told which page is meant. mainFrameChange keeps the core's current page in step
    // with the tab, and the same page is read before and shown after.
    editor_->apply();
    showPage(tp->table());
}

void DatabaseEditorWindow::saveCommand() {
    if (!editor_->state().open()) return;
    writeForm_->offer(editor_->saveDialogKinds(), editor_->readOnlyKinds());
    if (writeForm_->exec() != QDialog::Accepted) return;
    // The pages are read once the dialog is accepted, so cancelling leaves their state untouched.
    // All four take part, not just the one in front, and all are shown again with whatever the
    // save made of their edits.
    for (Page p : kTablePages)
        readPage(p);
    editor_->save(writeForm_->chosen());
    for (Page p : kTablePages)
        showPage(p);
    updateTitle();
}

void DatabaseEditorWindow::preferencesCommand() {
    if (preferencesForm_->exec() == QDialog::Accepted) fillPathList();
}

void DatabaseEditorWindow::checkCommand() {
    if (!editor_->state().open()) return;
    // The shown pages' typed texts are not in the tables until applied: the check looks at the tables.
    checkForm_->offer(editor_->checkDataSet());
    // Closing the dialog without a choice leaves the pages as they were.
    if (checkForm_->exec() != QDialog::Accepted || !checkForm_->chosen()) return;
    showFinding(*checkForm_->chosen());
}

void DatabaseEditorWindow::showFinding(const Finding& f) {
    TablePage* tp = page(f.kind);
    switchTo(tp);
    // False means the record is not among those listed, for instance after a search narrowed the
    // list. The page has been brought forward by then, and the message tells how to get the record
    // back.
    if (!editor_->showRecord(f.kind, f.record)) {
        messages_.information("Record " + std::to_string(f.record) + " is not in the " + kindText(f.kind) +
                              " list shown. Reset the list to show every record.");
        return;
    }
    showPage(f.kind);
    // The field's control, on whichever sub-page holds it ("TeamGender.Fre" is shown in TeamGender).
    const std::string control = f.field.substr(0, f.field.find('.'));
    // A field without a dot is used whole: find gives npos and substr then keeps everything. If
    // the control is missing or disabled, the focus goes to the list, where the record is already
    // selected.
    QWidget* w = tp->recordSide()->findChild<QWidget*>(fromStd(control));
    if (!w || !w->isEnabled()) {
        tp->list()->setFocus();
        return;
    }
    // A QTabWidget keeps its pages in an inner QStackedWidget. Climbing from the control, each
    // widget whose parent is such a stack is a tab page and is brought to the front, so nested
    // tabs open at every level. The climb ends at the table page, whose own tab switchTo has
    // handled. A hidden control could not take the focus.
    for (QWidget* child = w; child && child != tp; child = child->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(child);
    }
    w->setFocus(Qt::OtherFocusReason);
}

void DatabaseEditorWindow::focusFirstControl(TablePage* p) {
    if (QWidget* w = p->firstControl()) w->setFocus(Qt::OtherFocusReason);
}

void DatabaseEditorWindow::switchTo(QWidget* p) {
    const int i = mainFrame_->indexOf(p);
    // A page whose tab is hidden cannot be reached this way. The call that follows runs even when
    // the tab did not change, so the menus are refreshed in any case.
    if (i >= 0 && mainFrame_->isTabVisible(i)) mainFrame_->setCurrentIndex(i);
    mainFrameChange();
}

void DatabaseEditorWindow::selectSubPage(int sub) {
    TablePage* p = currentTablePage();
    // Sub-pages count from 0: the item with Alt+2 passes 1. A page without sub-pages, or with too
    // few, ignores the command.
    if (p && p->frame() && sub < p->frame()->count()) p->frame()->setCurrentIndex(sub);
}

bool DatabaseEditorWindow::settleEdit(Page p) {
    // Settling may open a question, and its event loop goes on delivering clicks and tab changes.
    // While the flag is set those handlers return early, so one edit is not settled twice. The
    // flag gets its old value back on every way out.
    const QScopedValueRollback settling(settling_, true);
    readPage(p);
    const bool go = editor_->settleEdit(p);
    updateTitle();
    return go;
}

void DatabaseEditorWindow::mainFrameChange() {
    const TablePage* tp = currentTablePage();
    const Page now = tp ? tp->table() : Page::Start;
    // The tab has already changed when this runs, but the core still names the page being left.
    // Going from Players to Teams, before is Players and now is Teams.
    const Page before = editor_->currentPage();
    if (settling_) return; // a question about an edit is open; its own change decides
    // Nothing is settled when the page is the same, when the start page is being left, or when the
    // caller asked for quiet.
    if (!quietPageChange_ && before != now && before != Page::Start) {
        readPage(before);
        // The texts must be read first, so that the core judges the edit as typed.
        const bool asks = editor_->settleAsks(before);
        QWidget* target = mainFrame_->currentWidget();
        // Moving the tabs to the asking page and back would call this method again. The blocker
        // covers both moves and ends with this branch.
        const QSignalBlocker block(mainFrame_);
        // The page whose edit is asked about stays on screen while the question is open.
        if (asks) mainFrame_->setCurrentWidget(page(before));
        const bool go = settleEdit(before);
        showPage(before);
        // A refused apply keeps its page in front, to be mended.
        if (!go) return;
        mainFrame_->setCurrentWidget(target);
    }
    // The core must know the new page before it is asked for the menus. After a refused edit this
    // line is not reached, and the core stays on the page being left.
    editor_->setCurrentPage(now);
    const MenuState m = editor_->menus();
    editMenu_->setEnabled(m.editMenu);
    windowMenu_->setEnabled(m.windowMenu);
    toolsMenu_->setEnabled(m.toolsMenu);
    action("SaveMenu")->setEnabled(m.saveMenu);
    action("WizardMenu")->setEnabled(m.playerWizard);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        mainFrame_->setTabVisible(mainFrame_->indexOf(pages_[i]), m.pageTabs[i]);
        action(kPageMenus[i])->setEnabled(m.pageTabs[i]);
    }
    auto apply = [this](const char* name, const MenuItemState& state) {
        QAction* a = action(name);
        a->setVisible(state.visible);
        a->setEnabled(state.enabled);
        // An empty caption means no change: the text already on the item stays.
        if (!state.caption.empty()) a->setText(fromStd(state.caption));
    };
    apply("ListBySeparator", m.listBySeparator);
    apply("ListByMenu", m.listBy);
    apply("SubWinSeparator", m.subWindowSeparator);
    for (std::size_t sub = 0; sub < m.subWin.size(); ++sub)
        apply(kSubWindows[sub], m.subWin[sub]);
}

void DatabaseEditorWindow::setBusy(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The panel and the button row share the central widget as parent, so the row's geometry
        // can be used as it is. The panel covers the buttons while the work runs.
        progress_->setGeometry(buttonRow_->geometry());
        progress_->raise();
        progress_->setLabel("");
        progress_->setValue(0);
        progress_->show();
    } else {
        progress_->hide();
        // Override cursors form a stack, so each switch to busy needs exactly one switch back or
        // the wait cursor stays.
        QApplication::restoreOverrideCursor();
    }
}

bool DatabaseEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    for (TablePage* tp : pages_) {
        if (watched != tp->list()) continue;
        // AutoApply: the list applies the shown record as it takes the focus, before a click selects. The
        // focus that comes back with the window (after a message box, or from another program) is not the
        // user's.
        if (event->type() == QEvent::FocusIn && editor_->settings().AutoApply && !syncing_ &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            readPage(tp->table());
            // On success the page is shown again with what the apply made of it. On refusal it is
            // left as typed, and the selection handler puts the list back.
            if (!editor_->listFocused(tp->table())) {
                // The click that brought the focus selects next, in this same event: it is turned back.
                holdSelection_ = true;
                // Focus can also arrive by Tab, with no click after it. The timer then clears the
                // flag, so the next real choice is not turned back.
                QTimer::singleShot(0, this, [this] { holdSelection_ = false; });
                return QMainWindow::eventFilter(watched, event);
            }
            showPage(tp->table());
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusFirstControl(tp);
                // The key is used up here and does not reach the list.
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void DatabaseEditorWindow::closeEvent(QCloseEvent* event) {
    // The close query settles the pages' edits that were not applied: it reads them first.
    if (editor_->state().open())
        for (Page p : kTablePages)
            readPage(p);
    // The core decides, and may refuse because of an edit or unsaved changes.
    if (editor_->closeQuery()) {
        event->accept();
        return;
    }
    // The window stays open. Edits settled before the refusal are shown as they now are, and the
    // page the core asks for comes forward.
    event->ignore();
    afterOpen(false);
}

} // namespace dbeditor
