/*
 * Runs the main window: a menu command either acts on the one Savegame that the record forms
 * share, or prepares a reused form and shows it modally. A selection form answers with a record
 * number, which goes to the matching editor's prepare() before that editor opens. Opening, saving,
 * a refused close and the editors' signals lead to showState(), which rebuilds the status line
 * from the Savegame.
 */
#include "savegame/ui/TMainForm.h"

#include "savegame/ui/FormKit.h"
#include "savegame/ui/GameFolderSetting.h"
#include "savegame/ui/Pictures.h"
#include "savegame/ui/TStartForm.h"
#include "savegame/ui/Tfrm_M_Edit.h"
#include "savegame/ui/Tfrm_M_Selection.h"
#include "savegame/ui/Tfrm_O_Open.h"
#include "savegame/ui/Tfrm_O_Options.h"
#include "savegame/ui/Tfrm_P_Edit.h"
#include "savegame/ui/Tfrm_P_Selection.h"
#include "savegame/ui/Tfrm_R_Edit.h"
#include "savegame/ui/Tfrm_R_Selection.h"
#include "savegame/ui/Tfrm_T_Edit.h"
#include "savegame/ui/Tfrm_T_Selection.h"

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
constexpr const char* kVersion = "v1.0";

QString folderOf(const Savegame& s) {
    return QDir::toNativeSeparators(QString::fromStdU16String(s.gameFolder().u16string()));
}
} // namespace

// The steps depend on each other: createForms() binds the forms to *savegame_, connectForms()
// dereferences the form pointers, and showState() writes to status_, so each comes after what it
// uses has been built.
TMainForm::TMainForm(GameFolderSetting& setting, platform::MessageService& messages, QWidget* parent)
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

// Defined here because unique_ptr needs the complete Savegame type to delete it. The Savegame goes
// before the base class deletes the child forms, so a form's destructor must not touch it.
TMainForm::~TMainForm() = default;

void TMainForm::buildMenu() {
    auto item = [this](QMenu* menu, const char* name, const QString& caption, auto slot,
                       QKeySequence keys = {}) {
        QAction* a = menu->addAction(caption);
        // action() finds the item by this name; the caption could not serve, since four items are
        // all called Edit.
        a->setObjectName(QString::fromLatin1(name));
        // A standard key may have no binding on some platforms, and items without a key pass an
        // empty sequence; both stay without a shortcut.
        if (!keys.isEmpty()) a->setShortcut(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* file = menuBar()->addMenu("&File");
    item(file, "Opensavegame1", "&Open savegame", &TMainForm::openCommand, QKeySequence::Open);
    item(file, "Savesavegame1", "&Save savegame", &TMainForm::saveCommand, QKeySequence::Save);
    item(file, "Setup1", "&Setup", &TMainForm::setupCommand);
    file->addSeparator();
    item(file, "Exit1", "E&xit", &TMainForm::close, QKeySequence::Quit);
    item(menuBar()->addMenu("&Player"), "PlayerEdit1", "&Edit", &TMainForm::playerCommand);
    item(menuBar()->addMenu("&Team"), "TeamEdit1", "&Edit", &TMainForm::teamCommand);
    item(menuBar()->addMenu("&Manager"), "ManagerEdit1", "&Edit", &TMainForm::managerCommand);
    item(menuBar()->addMenu("Match &Rules"), "RulesEdit1", "&Edit", &TMainForm::rulesCommand);
}

QWidget* TMainForm::buildFace() {
    auto* face = new QWidget(this);
    face->setObjectName("Face");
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
    // Stretches of 2 and 3 put the panel a little above the middle: of 100 spare pixels, 40 go
    // above it and 60 below.
    layout->addStretch(2);
    layout->addWidget(panel, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    return face;
}

// Each form is a child of this window, which deletes it. playerEditor_ must exist before
// teamEditor_, which receives the pointer so that squad players open in the same dialog.
void TMainForm::createForms() {
    startForm_ = new TStartForm(this);
    openForm_ = new Tfrm_O_Open(this);
    optionsForm_ = new Tfrm_O_Options(setting_, messages_, this);
    playerEditor_ = new Tfrm_P_Edit(*savegame_, messages_, this);
    playerSelection_ = new Tfrm_P_Selection(*savegame_, messages_, this);
    teamEditor_ = new Tfrm_T_Edit(*savegame_, messages_, playerEditor_, this);
    teamSelection_ = new Tfrm_T_Selection(*savegame_, messages_, this);
    managerEditor_ = new Tfrm_M_Edit(*savegame_, messages_, this);
    managerSelection_ = new Tfrm_M_Selection(*savegame_, messages_, this);
    rulesEditor_ = new Tfrm_R_Edit(*savegame_, messages_, this);
    rulesSelection_ = new Tfrm_R_Selection(*savegame_, messages_, this);
}

void TMainForm::connectForms() {
    connect(openForm_, &Tfrm_O_Open::slotChosen, this, &TMainForm::openSlot);
    // The run follows the box even when the option could not be stored.
    connect(optionsForm_, &QDialog::finished, this,
            [this] { savegame_->backups().setEnabled(optionsForm_->backups()); });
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
    connect(rulesSelection_, &Tfrm_R_Selection::editRequested, this, [this](int number) {
        rulesEditor_->prepare(number);
        showModal(rulesEditor_);
    });
    // Closing an editor refreshes the status line, and the signals connected below refresh it
    // while the editor is still open. playerEditor_ also opens from the team editor, and being the
    // same object it reports here in both cases.
    for (QDialog* editor :
         std::initializer_list<QDialog*>{playerEditor_, teamEditor_, managerEditor_, rulesEditor_})
        connect(editor, &QDialog::finished, this, &TMainForm::showState);
    connect(playerEditor_, &Tfrm_P_Edit::confirmed, this, &TMainForm::showState);
    connect(teamEditor_, &Tfrm_T_Edit::changed, this, &TMainForm::showState);
    connect(managerEditor_, &Tfrm_M_Edit::confirmed, this, &TMainForm::showState);
    connect(rulesEditor_, &Tfrm_R_Edit::confirmed, this, &TMainForm::showState);
}

QAction* TMainForm::action(const char* objectName) const {
    return findChild<QAction*>(QString::fromLatin1(objectName));
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again when the window is hidden and reshown, so started_ limits the
    // centring and the start form to the first one.
    if (started_) return;
    started_ = true;
    // rect() starts at 0,0, so its centre is half the window's size: on a free area of 1920 by
    // 1040 at the origin, the 640 by 440 window lands at 640,300.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    // The zero timer lets the show event finish and control return to the event loop before the
    // modal form opens.
    if (showStartForm_) QTimer::singleShot(0, this, [this] { showModal(startForm_); });
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A false answer keeps the window open; the status line is then rebuilt in case the query
    // altered the Savegame.
    if (!savegame_->closeQuery(messages_)) {
        event->ignore();
        showState();
        return;
    }
    event->accept();
}

void TMainForm::openCommand() {
    // The folder is taken from the setting at each call, so a new setting counts at the next Open
    // without a restart. It must be set before listSlots(), which gets it back from the Savegame.
    savegame_->setGameFolder(
        std::filesystem::path(QDir::fromNativeSeparators(setting_.folder()).toStdU16String()));
    std::array<SlotEntry, kSlotCount> entries;
    try {
        entries = listSlots(savegame_->gameFolder());
    } catch (const gamedata::DataError& e) {
        messages_.error(e.what());
        return;
    }
    std::array<Tfrm_O_Open::SlotButton, Tfrm_O_Open::kSlots> buttons;
    // The loop runs over the buttons and indexes entries with the same number, so kSlots must not
    // exceed kSlotCount.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = {fromGame(entries[i].name), entries[i].inUse};
    openForm_->prepare(folderOf(*savegame_), buttons);
    showModal(openForm_);
}

void TMainForm::openSlot(int slot) {
    // Players, managers and teams each drive their bar; the window is repainted as they go.
    auto progress = [this](SlotFile file, int done, int count) {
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
            // Rules have no bar; leaving here keeps -1 from reaching bar().
            return;
        }
        QProgressBar* b = openForm_->bar(bar);
        // A kind with no records still ends as a full bar: count 0 gives maximum 1 and value 1,
        // where a maximum of 0 would make Qt show a busy indicator. For 3 of 12, the maximum is 12
        // and the value 3.
        b->setMaximum(std::max(count, 1));
        b->setValue(count == 0 ? 1 : done);
        // Repaints happen in mid-load, but clicks and keys wait, so a second slot cannot be
        // started from within this one. A Managers step just sets its values and is painted when
        // events are next processed.
        if (file != SlotFile::Managers) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const bool opened = savegame_->openCommand(slot, messages_, progress);
    showState();
    // On failure accept() is not called, so the dialog stays up for another choice.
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

void TMainForm::saveCommand() {
    savegame_->saveCommand(messages_);
    showState();
}

void TMainForm::setupCommand() {
    optionsForm_->prepare();
    showModal(optionsForm_);
}

void TMainForm::playerCommand() {
    // With no slot open the command ends here, and the selection is neither prepared nor shown.
    if (!savegame_->requireOpenSlot(messages_)) return;
    playerSelection_->prepare();
    showModal(playerSelection_);
}

void TMainForm::teamCommand() {
    if (!savegame_->requireOpenSlot(messages_)) return;
    teamSelection_->prepare();
    showModal(teamSelection_);
}

// With no slot open, the manager selection opens all the same and finds nothing.
void TMainForm::managerCommand() {
    managerSelection_->prepare();
    showModal(managerSelection_);
}

void TMainForm::rulesCommand() {
    if (!savegame_->requireOpenSlot(messages_)) return;
    rulesSelection_->prepare();
    showModal(rulesSelection_);
}

void TMainForm::showState() {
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
    // changed() is read afresh at each call, so the note disappears at the first refresh after the
    // Savegame stops reporting a change.
    if (s.changed()) text += " - changed, not saved";
    status_->setText(text);
}

} // namespace savegame
