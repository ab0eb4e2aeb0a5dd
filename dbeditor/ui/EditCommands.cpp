/*
 * Ties the window's actions, buttons, field labels and list pop-ups to commands of the core
 * editor, finding the widgets by object name. Commands that change or search records go through
 * run(): the four table pages are read into the core, the command works on the core's state, the
 * pages are shown again, and follow() moves to the page, sub-page and control the core asked for.
 * The constructor does all the wiring, so the window's pages, actions and buttons must exist
 * before it runs.
 */
#include "EditCommands.h"

#include "DatabaseEditorWindow.h"
#include "PlayerWizardDialog.h"
#include "TablePage.h"
#include "TeamPickerWindow.h"
#include "dbeditor/core/DataEditor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace dbeditor {
namespace {

constexpr Page kTablePages[] = {Page::Players, Page::Teams, Page::Managers, Page::Histories};

// Table pages are taken to have the values 1 to 4: a page of value 2 uses popups_[1]. A value
// outside that range has no slot, and popup() throws for it through at().
std::size_t slot(Page p) {
    return static_cast<std::size_t>(p) - 1;
}

// The length is passed along because a string_view need not end in a null character.
QString fromView(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The buttons that fill a nation or club field through the team picker.
constexpr const char* kPickerButtons[] = {
    "PlayerNationButton",  "PlayerClubButton",      "TeamNationButton",
    "ManagerNationButton", "ManagerFavouredButton", "ManagerClubButton",
    "ManagerIntButton",    "HistoryNationButton",   "HistoryTeamButton"};

} // namespace

// The picker and the wizard are children of the window, which deletes them, as it does this
// object. Both are made before the body runs because connectMenus() already needs the wizard's
// create button.
EditCommands::EditCommands(DatabaseEditorWindow& form)
    : QObject(&form), form_(form), editor_(form.editor()), teamForm_(new TeamPickerWindow(&form)),
      wizard_(new PlayerWizardDialog(&form)) {
    connectMenus();
    for (Page p : kTablePages) {
        buildPopup(p);
        connectPage(p);
    }
}

QMenu* EditCommands::popup(Page page) const {
    return popups_.at(slot(page));
}

std::vector<std::filesystem::path> EditCommands::typeFolders() {
    const QString programDir = QCoreApplication::applicationDirPath();
    // For a program in /opt/x/bin the last entry is /opt/x/bin/../share/tactora-tools. The first
    // one is read at each call, so it follows a change of the working directory.
    return {std::filesystem::current_path(), std::filesystem::path(programDir.toStdString()),
            std::filesystem::path(QDir(programDir).filePath("../share/tactora-tools").toStdString())};
}

// ---- wiring
// ------------------------------------------------------------------------------------------------

void EditCommands::connectMenus() {
    const std::pair<const char*, void (EditCommands::*)()> actions[] = {
        {"CopyMenu", &EditCommands::copy},         {"PasteMenu", &EditCommands::paste},
        {"ClearMenu", &EditCommands::clear},       {"InsertMenu", &EditCommands::insert},
        {"DeleteMenu", &EditCommands::remove},     {"FindMenu", &EditCommands::find},
        {"ResetMenu", &EditCommands::reset},       {"ChangeAllMenu", &EditCommands::changeAllInfo},
        {"WizardMenu", &EditCommands::openWizard}, {"ListByMenu", &EditCommands::listBy},
    };
    for (const auto& [name, command] : actions)
        connect(form_.action(name), &QAction::triggered, this, command);
    // These buttons belong to the window rather than to one page, so they are wired once and act
    // on whichever page is current at the click.
    const std::pair<const char*, void (EditCommands::*)()> buttons[] = {
        {"FindButton", &EditCommands::find},
        {"ResetButton", &EditCommands::reset},
        {"InsButton", &EditCommands::insert},
        {"DelButton", &EditCommands::remove},
    };
    for (const auto& [name, command] : buttons)
        connect(form_.findChild<QPushButton*>(name), &QPushButton::clicked, this, command);
    // The button does not close the dialog itself; createPlayer() does so once a player has been
    // made.
    connect(wizard_->createButton(), &QPushButton::clicked, this, &EditCommands::createPlayer);
}

void EditCommands::connectPage(Page p) {
    TablePage* page = form_.page(p);
    connect(page, &TablePage::labelClicked, this, [this](Page table, const QString& caption) {
        run([&] { editor_.changeAll(table, caption.toStdString()); });
    });
    // The whole list is tried on each page, and names the page does not hold are skipped. The
    // lambda may keep the bare pointer because it points to a string literal, which outlives the
    // connection.
    for (const char* name : kPickerButtons)
        if (auto* button = page->findChild<QPushButton*>(name))
            connect(button, &QPushButton::clicked, this,
                    [this, name] { run([&] { editor_.pickTeam(name, *teamForm_); }); });
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"HistoryInsertBefore", [this] { editor_.insertSeasonLine(false); }},
        {"HistoryInsertAfter", [this] { editor_.insertSeasonLine(true); }},
        {"HistoryDelete", [this] { editor_.deleteSeasonLine(); }},
        {"HistoryApplyChanges", [this] { editor_.applySeasonLine(); }},
        {"EditPlayerHistoryButton", [this] { editor_.openPlayerHistory(); }},
    };
    // The command is captured by copy: the array holding it is gone by the time the button is
    // clicked.
    for (const auto& [name, command] : buttons)
        if (auto* button = page->findChild<QPushButton*>(name))
            connect(button, &QPushButton::clicked, this, [this, command] { run(command); });
    QListView* list = page->list();
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scrolling view reports the position in its viewport's coordinates, so it is mapped through
    // the viewport and not through the list itself.
    connect(list, &QListView::customContextMenuRequested, this,
            [this, p, list](const QPoint& at) { popup(p)->popup(list->viewport()->mapToGlobal(at)); });
}

void EditCommands::buildPopup(Page p) {
    auto* menu = new QMenu(&form_);
    menu->setObjectName(fromView(listByPopupName(p)));
    QMenu* files = nullptr;
    for (const ListByItem& item : listByItems(p)) {
        QMenu* into = menu;
        if (item.dataFile) {
            // The submenu is made when the first data-file item turns up and shared by the later
            // ones, so a page without such items gets no empty submenu.
            if (!files) {
                files = menu->addMenu(tr("List by data file"));
                files->setObjectName("PlayerListByDataFile");
            }
            into = files;
        }
        QAction* a = into->addAction(fromView(item.caption));
        a->setObjectName(fromView(item.name));
        const ListByCommand command = item.command;
        connect(a, &QAction::triggered, this,
                [this, p, command] { run([&] { editor_.listBy(p, command, *teamForm_); }); });
    }
    // The items are enabled by what is loaded as the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this, p, menu] {
        // The enabled flags are matched to the items by index, so both must keep the same order.
        // findChild searches nested menus too, which is how the items of the submenu are reached.
        const ListByMenu state = editor_.listByMenu(p);
        const auto& items = listByItems(p);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (auto* a = menu->findChild<QAction*>(fromView(items[i].name))) a->setEnabled(state.enabled[i]);
    });
    popups_[slot(p)] = menu;
}

// ---- running a command
// -------------------------------------------------------------------------------------

Page EditCommands::current() const {
    // Asked anew for each command, as the user may have changed pages since the last one. The
    // start page has no TablePage and gives Page::Start.
    const TablePage* page = form_.currentTablePage();
    return page ? page->table() : Page::Start;
}

// Every table page is read, not just the current one, because every one is written back
// afterwards: text typed on a page left unread would be replaced by the core's older state.
void EditCommands::run(const std::function<void()>& command) {
    for (Page p : kTablePages)
        form_.readPage(p);
    command();
    for (Page p : kTablePages)
        form_.showPage(p);
    // The request is handled last, so that the focus lands on a page already showing the command's
    // result.
    follow(editor_.takeWindowRequest());
}

// The order matters: the page is switched before currentTablePage() is asked, so the sub-page and
// the control are looked up on the page the core wants shown. Without a page in the request they
// apply to the one already open.
void EditCommands::follow(const WindowRequest& request) {
    if (request.menus) form_.mainFrameChange();
    if (request.page) form_.switchTo(form_.page(*request.page));
    TablePage* page = form_.currentTablePage();
    if (!page) return;
    // A negative subPage leaves the current sub-page as it is.
    if (request.subPage >= 0 && page->frame()) page->frame()->setCurrentIndex(request.subPage);
    if (request.focus.empty()) return;
    QWidget* target = page->findChild<QWidget*>(QString::fromStdString(request.focus));
    if (!target) return;
    // A control on another sub-page is brought forward first.
    if (QTabWidget* frame = page->frame())
        for (int i = 0; i < frame->count(); ++i)
            if (frame->widget(i)->isAncestorOf(target)) frame->setCurrentIndex(i);
    // The command moves the focus, not the user: a list taking it this way applies nothing (AutoApply).
    form_.syncing_ = true;
    target->setFocus(Qt::OtherFocusReason);
    form_.syncing_ = false;
}

// ---- the commands
// ------------------------------------------------------------------------------------------

void EditCommands::insert() {
    // On the start page this and the commands down to paste() hand Page::Start to the core
    // unchanged; only listBy() stops there by itself.
    run([this] { editor_.insertRecord(current()); });
}
void EditCommands::remove() {
    run([this] { editor_.deleteRecord(current()); });
}
void EditCommands::clear() {
    run([this] { editor_.clearPage(current()); });
}
void EditCommands::find() {
    run([this] { editor_.find(current()); });
}
void EditCommands::reset() {
    run([this] { editor_.reset(current()); });
}
void EditCommands::copy() {
    run([this] { editor_.copy(current()); });
}
void EditCommands::paste() {
    run([this] { editor_.paste(current()); });
}
// Called without run(), so the widgets are neither read into the core nor refreshed from it.
void EditCommands::changeAllInfo() {
    editor_.changeAllInfo();
}

void EditCommands::listBy() {
    const Page p = current();
    if (p == Page::Start) return;
    QListView* list = form_.page(p)->list();
    popup(p)->popup(list->mapToGlobal(QPoint(8, 8)));
}

// exec() holds this method until the dialog closes; createPlayer() runs from the dialog's button
// during that time.
void EditCommands::openWizard() {
    if (!editor_.wizardAvailable()) return;
    wizard_->prepare();
    wizard_->exec();
}

// The pages already show the outcome when the dialog closes. If nothing was created, the wizard
// stays open with its choices, and the user can change them and try again.
void EditCommands::createPlayer() {
    bool created = false;
    run([this, &created] { created = editor_.createPlayer(wizard_->choices(), typeFolders()); });
    if (created) wizard_->accept();
}

} // namespace dbeditor
