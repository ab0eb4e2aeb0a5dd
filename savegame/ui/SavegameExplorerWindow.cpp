/*
 * Builds the main window and joins the menu, the forms and one shared Savegame. A menu command
 * prepares its form and shows it; a selection form answers with editRequested and a record number,
 * which is passed to the matching editor. The selections and editors hold a reference to the same
 * Savegame, so what an editor changes there is seen by the others without copying. After commands
 * and edits that may alter that state, showState writes the status line afresh from it. Opening a
 * slot also empties the selection lists, whose record numbers belong to the slot before.
 */
#include "savegame/ui/SavegameExplorerWindow.h"

#include "savegame/ui/FormKit.h"
#include "savegame/ui/GameFolderSetting.h"
#include "savegame/ui/ManagerEditorWindow.h"
#include "savegame/ui/ManagerSelectionWindow.h"
#include "savegame/ui/MatchRulesEditorWindow.h"
#include "savegame/ui/MatchTypeSelectionWindow.h"
#include "savegame/ui/OpenSlotDialog.h"
#include "savegame/ui/OptionsDialog.h"
#include "savegame/ui/Pictures.h"
#include "savegame/ui/PlayerEditorWindow.h"
#include "savegame/ui/PlayerSelectionWindow.h"
#include "savegame/ui/TeamEditorWindow.h"
#include "savegame/ui/TeamSelectionWindow.h"
#include "savegame/ui/WelcomeWindow.h"

#include "gamedata/DataError.h"
#include "platform/MessageService.h"
#include "savegame/core/Savegame.h"
#include "savegame/core/SlotIndex.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace savegame {

namespace {
// Used by both the window title and the last label of the face, so the two agree.
constexpr const char* kVersion = "v1.0";

// The path travels as UTF-16, so folder names outside ASCII survive whatever the platform's narrow
// encoding is. The separators are native because the result is meant for display.
QString folderOf(const Savegame& s) {
    return QDir::toNativeSeparators(QString::fromStdU16String(s.gameFolder().u16string()));
}
} // namespace

// The order of the steps matters: status_ must exist before showState writes to it, and
// createForms must run before connectForms, which connects to the form pointers. The Savegame is
// made in the initializer list because the forms take a reference to it.
SavegameExplorerWindow::SavegameExplorerWindow(GameFolderSetting& setting, platform::MessageService& messages,
                                               QWidget* parent)
    : QMainWindow(parent), setting_(setting), messages_(messages), savegame_(std::make_unique<Savegame>()) {
    setObjectName("TMainForm");
    setWindowTitle(QString("Tactora Vistara %1").arg(kVersion));
    buildMenu();
    setCentralWidget(buildFace());
    status_ = new QLabel(this);
    status_->setObjectName("lbl_Status");
    statusBar()->addWidget(status_, 1);
    statusBar()->setSizeGripEnabled(false);
    createForms();
    connectForms();
    savegame_->backups().setEnabled(setting_.backups());
    showState();
    setFixedSize(640, 440);
}

// Defined here because the header only declares Savegame, and unique_ptr needs the complete type
// to delete it. The members go before the QMainWindow base deletes the child forms, so a form's
// destructor must not use the Savegame.
SavegameExplorerWindow::~SavegameExplorerWindow() = default;

void SavegameExplorerWindow::buildMenu() {
    // The slot parameter is generic because close() returns bool and comes from QWidget, while the
    // commands return void; one fixed pointer type would not take both. The object name given here
    // is the key that action() looks up.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, auto slot,
                       QKeySequence keys = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty()) a->setShortcut(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* file = menuBar()->addMenu("&File");
    item(file, "Opensavegame1", "&Open savegame", &SavegameExplorerWindow::openCommand, QKeySequence::Open);
    item(file, "Savesavegame1", "&Save savegame", &SavegameExplorerWindow::saveCommand, QKeySequence::Save);
    item(file, "Setup1", "&Setup", &SavegameExplorerWindow::setupCommand);
    file->addSeparator();
    item(file, "Exit1", "E&xit", &SavegameExplorerWindow::close, QKeySequence::Quit);
    item(menuBar()->addMenu("&Player"), "PlayerEdit1", "&Edit", &SavegameExplorerWindow::playerCommand);
    item(menuBar()->addMenu("&Team"), "TeamEdit1", "&Edit", &SavegameExplorerWindow::teamCommand);
    item(menuBar()->addMenu("&Manager"), "ManagerEdit1", "&Edit", &SavegameExplorerWindow::managerCommand);
    item(menuBar()->addMenu("Match &Rules"), "RulesEdit1", "&Edit", &SavegameExplorerWindow::rulesCommand);
}

QWidget* SavegameExplorerWindow::buildFace() {
    auto* face = new QWidget(this);
    face->setObjectName("Face");
    // A plain child widget paints its palette's Window brush only with this switched on; without
    // it the pitch picture would not appear.
    face->setAutoFillBackground(true);
    QPalette green = face->palette();
    green.setBrush(QPalette::Window, QBrush(pitchPicture(640, 400)));
    green.setColor(QPalette::WindowText, Qt::white);
    face->setPalette(green);

    auto* title = titleLabel("Tactora Vistara 97/98", face, 2.4);
    title->setObjectName("Label1");
    auto* edition = titleLabel("For TQv2.93 16mb only", face, 1.3);
    edition->setObjectName("Label2");
    auto* version = titleLabel(QString("TQX %1").arg(kVersion), face, 1.1);
    version->setObjectName("Label3");
    auto* ball = new QLabel(face);
    ball->setObjectName("Image1");
    ball->setPixmap(ballPicture(72));
    ball->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {title, edition, version})
        l->setStyleSheet("QLabel { color: white; }");

    // The captions stand on a dark panel, so that the pitch's lines do not run through them.
    auto* panel = new QFrame(face);
    panel->setObjectName("Panel1");
    // The selector names the panel by the object name set above, which keeps the dark background
    // and the round corners off the labels inside it.
    panel->setStyleSheet("#Panel1 { background: rgba(0, 0, 0, 120); border-radius: 14px; }");
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(36, 22, 36, 22);
    inner->addWidget(title);
    inner->addWidget(edition);
    inner->addSpacing(14);
    inner->addWidget(ball);
    inner->addSpacing(10);
    inner->addWidget(version);

    auto* layout = new QVBoxLayout(face);
    // The stretches share the spare height 2 to 3, so the panel stands a little above the middle:
    // of 100 spare pixels, 40 go above it and 60 below.
    layout->addStretch(2);
    layout->addWidget(panel, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    return face;
}

// The forms are children of this window, which deletes them with itself. playerEditor_ must be
// created before teamEditor_, which receives the pointer by value and would otherwise get null.
void SavegameExplorerWindow::createForms() {
    startForm_ = new WelcomeWindow(this);
    openForm_ = new OpenSlotDialog(this);
    optionsForm_ = new OptionsDialog(setting_, messages_, this);
    playerEditor_ = new PlayerEditorWindow(*savegame_, messages_, this);
    playerSelection_ = new PlayerSelectionWindow(*savegame_, messages_, this);
    teamEditor_ = new TeamEditorWindow(*savegame_, messages_, playerEditor_, this);
    teamSelection_ = new TeamSelectionWindow(*savegame_, messages_, this);
    managerEditor_ = new ManagerEditorWindow(*savegame_, messages_, this);
    managerSelection_ = new ManagerSelectionWindow(*savegame_, messages_, this);
    rulesEditor_ = new MatchRulesEditorWindow(*savegame_, messages_, this);
    rulesSelection_ = new MatchTypeSelectionWindow(*savegame_, messages_, this);
}

void SavegameExplorerWindow::connectForms() {
    connect(openForm_, &OpenSlotDialog::slotChosen, this, &SavegameExplorerWindow::openSlot);
    // The run follows the box even when the option could not be stored.
    connect(optionsForm_, &QDialog::finished, this,
            [this] { savegame_->backups().setEnabled(optionsForm_->backups()); });
    // The selection has emptied its list by the time this signal arrives, so the number is all
    // that is left of the choice. The editor is prepared with it before it is shown.
    connect(playerSelection_, &SelectionWindow::editRequested, this, [this](int number) {
        playerEditor_->prepare(number);
        showModal(playerEditor_);
    });
    connect(teamSelection_, &SelectionWindow::editRequested, this, [this](int number) {
        teamEditor_->prepare(number);
        showModal(teamEditor_);
    });
    connect(managerSelection_, &SelectionWindow::editRequested, this, [this](int number) {
        managerEditor_->prepare(number);
        showModal(managerEditor_);
    });
    connect(rulesSelection_, &MatchTypeSelectionWindow::editRequested, this, [this](int number) {
        rulesEditor_->prepare(number);
        showModal(rulesEditor_);
    });
    // The explicit list type turns four different editor classes into the common base that has
    // finished. The signal's result code is dropped, since showState takes no argument: the status
    // line is renewed however the editor was closed.
    for (QDialog* editor :
         std::initializer_list<QDialog*>{playerEditor_, teamEditor_, managerEditor_, rulesEditor_})
        connect(editor, &QDialog::finished, this, &SavegameExplorerWindow::showState);
    connect(playerEditor_, &PlayerEditorWindow::confirmed, this, &SavegameExplorerWindow::showState);
    connect(teamEditor_, &TeamEditorWindow::changed, this, &SavegameExplorerWindow::showState);
    connect(managerEditor_, &ManagerEditorWindow::confirmed, this, &SavegameExplorerWindow::showState);
    connect(rulesEditor_, &MatchRulesEditorWindow::confirmed, this, &SavegameExplorerWindow::showState);
}

// The name must match one given in buildMenu; the result is null when no action bears it.
QAction* SavegameExplorerWindow::action(const char* objectName) const {
    return findChild<QAction*>(QString::fromLatin1(objectName));
}

void SavegameExplorerWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window can be hidden and shown again. Centring and the start form belong to the first show
    // only, so a place the user moved the window to is kept later.
    if (started_) return;
    started_ = true;
    // The window's own centre is subtracted to get its top left corner. With 1920 by 1040 free
    // pixels at the origin, (959, 519) minus (319, 219) gives (640, 300).
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    // The zero timer fires once the event loop runs again, so the form opens after this show event
    // has been handled and not inside it.
    if (showStartForm_) QTimer::singleShot(0, this, [this] { showModal(startForm_); });
}

void SavegameExplorerWindow::closeEvent(QCloseEvent* event) {
    // The Exit command comes through here too, as close() sends this event. A false answer keeps
    // the window open, and the status line is then read afresh.
    if (!savegame_->closeQuery(messages_)) {
        event->ignore();
        showState();
        return;
    }
    event->accept();
}

// The folder is taken from the setting at every call, so a folder changed in the options counts
// from the next opening on. When the slots cannot be listed, the error is shown and the dialog
// stays closed; takeScreenshots relies on that.
void SavegameExplorerWindow::openCommand() {
    savegame_->setGameFolder(
        std::filesystem::path(QDir::fromNativeSeparators(setting_.folder()).toStdU16String()));
    std::array<SlotEntry, kSlotCount> entries;
    try {
        entries = listSlots(savegame_->gameFolder());
    } catch (const gamedata::DataError& e) {
        messages_.error(e.what());
        return;
    }
    std::array<OpenSlotDialog::SlotButton, OpenSlotDialog::kSlots> buttons;
    // The loop is bounded by the dialog's kSlots but also indexes entries, so kSlotCount must not
    // be the smaller of the two.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = {fromGame(entries[i].name), entries[i].inUse};
    openForm_->prepare(folderOf(*savegame_), buttons);
    showModal(openForm_);
}

void SavegameExplorerWindow::openSlot(int slot) {
    // Players, managers and teams each drive their bar; the window is repainted as they go.
    auto progress = [this](SlotFile file, int done, int count) {
        // Rules returns before the bar is looked up, so -1 never reaches bar().
        int bar = -1;
        switch (file) {
        case SlotFile::Players:
            bar = 0;
            break;
        case SlotFile::Managers:
            bar = 1;
            break;
        case SlotFile::Teams:
            bar = 2;
            break;
        case SlotFile::Rules:
            return;
        }
        QProgressBar* b = openForm_->bar(bar);
        // A maximum of 0 would turn the bar into a busy indicator. An empty file therefore counts
        // as 1 of 1 and shows a full bar, while 1000 of 4000 records shows a quarter.
        b->setMaximum(std::max(count, 1));
        b->setValue(count == 0 ? 1 : done);
        // Clicks and keys are held back until loading is over, so that no second command starts in
        // the middle of it.
        if (file != SlotFile::Managers) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const bool opened = savegame_->openCommand(slot, messages_, progress);
    showState();
    // After a failure the dialog stays open with its bars reset, ready for another choice, and the
    // selection lists are left as they are.
    if (!opened) {
        openForm_->resetBars();
        return;
    }
    // The manager selection keeps its rows when closed; rows of the slot before would name other records.
    for (SelectionWindow* selection :
         std::initializer_list<SelectionWindow*>{playerSelection_, teamSelection_, managerSelection_})
        selection->clear();
    openForm_->accept();
}

void SavegameExplorerWindow::saveCommand() {
    savegame_->saveCommand(messages_);
    // Runs whatever the outcome, so the "changed, not saved" note follows the Savegame's own flag.
    showState();
}

void SavegameExplorerWindow::setupCommand() {
    optionsForm_->prepare();
    showModal(optionsForm_);
}

void SavegameExplorerWindow::playerCommand() {
    if (!savegame_->requireOpenSlot(messages_)) return;
    playerSelection_->prepare();
    showModal(playerSelection_);
}

void SavegameExplorerWindow::teamCommand() {
    if (!savegame_->requireOpenSlot(messages_)) return;
    teamSelection_->prepare();
    showModal(teamSelection_);
}

// With no slot open, the manager selection opens all the same and finds nothing.
void SavegameExplorerWindow::managerCommand() {
    managerSelection_->prepare();
    showModal(managerSelection_);
}

void SavegameExplorerWindow::rulesCommand() {
    if (!savegame_->requireOpenSlot(messages_)) return;
    rulesSelection_->prepare();
    showModal(rulesSelection_);
}

void SavegameExplorerWindow::showState() {
    const Savegame& s = *savegame_;
    if (!s.isOpen()) {
        status_->setText("No savegame open. File > Open savegame chooses one.");
        return;
    }
    QString text = QString("Slot %1 of %2: %3 players, %4 teams, %5 managers, %6 match types")
                       .arg(s.openSlot())
                       .arg(folderOf(s))
                       .arg(s.players().size())
                       .arg(s.teams().size())
                       .arg(s.managers().size())
                       .arg(s.rules().size());
    if (s.changed()) text += " - changed, not saved";
    status_->setText(text);
}

} // namespace savegame
