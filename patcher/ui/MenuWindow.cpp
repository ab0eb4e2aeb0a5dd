/*
 * Builds the menu window and the forms it opens, all sharing one session_ that holds the game's
 * location, the data being edited and a copy of it as last saved. A click on a menu label opens a
 * form beside the menu; the forms edit session_.data through the reference they were given. When
 * an import or a patch changes that data as a whole, a signal comes back here and the visible
 * forms read it again. Leaving, by the Exit label or by closing the window, first goes through
 * mayExit(), which asks when unsavedWork() finds something.
 */
#include "patcher/ui/MenuWindow.h"

#include "patcher/ui/AboutDialog.h"
#include "patcher/ui/ClickLabel.h"
#include "patcher/ui/CompetitionsWindow.h"
#include "patcher/ui/FormKit.h"
#include "patcher/ui/LeagueStructureWindow.h"
#include "patcher/ui/MiscellaneousWindow.h"
#include "patcher/ui/Pictures.h"
#include "patcher/ui/SaveOrLoadWindow.h"
#include "patcher/ui/SeasonPatchesWindow.h"
#include "patcher/ui/WcQualificationWindow.h"

#include "gamedata/FileIO.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace patcher {

// exeData goes into the session twice, as the working data and as the saved copy, so the two start
// equal and unsavedWork() reports no change until one is made. session_ is declared before the
// form pointers and is therefore built first; the forms take a reference to it and need that order
// kept.
MenuWindow::MenuWindow(const GameLocation& game, const ExeData& exeData, platform::MessageService& messages,
                       RunBackups& backups, QWidget* parent)
    : QWidget(parent), session_{game, exeData, messages, exeData, &backups.copy}, backups_(backups),
      competitionfrm_(new CompetitionsWindow(session_, this)),
      savegamefrm_(new SaveOrLoadWindow(session_, this)),
      wcqualfrm_(new WcQualificationWindow(session_, this)),
      patchfrm_(new SeasonPatchesWindow(session_, this)), miscfrm_(new MiscellaneousWindow(session_, this)),
      aboutfrm_(new AboutDialog(this)) {
    // SaveOrLoadWindow hands this same record to saveToExe(), so it has to be made before any form
    // can save.
    session_.read.record(game.ExePath);
    buildUi();
    connectUi();
}

// The forms are children of this widget, so the QWidget base deletes them after session_ has been
// destroyed. Their destructors must not use the session.
MenuWindow::~MenuWindow() = default;

void MenuWindow::buildUi() {
    setObjectName("Editor");
    setWindowTitle("TQH16");

    auto* title = titleLabel("TQH16 v2.30", this);
    title->setObjectName("Label1");
    auto* subtitle = new QLabel("Tactora 97-98 executable patcher", this);
    subtitle->setAlignment(Qt::AlignCenter);
    // Which game this window edits, since the start window can load any folder.
    auto* folder = new QLabel(
        "Game folder: " + QString::fromStdString(gamedata::displayName(session_.game.ExePath.parent_path())),
        this);
    folder->setObjectName("GameFolderLine");
    folder->setAlignment(Qt::AlignCenter);
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* please = new QLabel("Please Select", this);
    please->setObjectName("Label2");
    please->setAlignment(Qt::AlignCenter);
    QFont bold = please->font();
    bold.setBold(true);
    please->setFont(bold);

    Label3_ = menuLabel("Label3", "Competition stuff", this);
    Label4_ = menuLabel("Label4", "WC qualifications tables", this);
    Label5_ = menuLabel("Label5", "Season 98/99 changes", this);
    Label6_ = menuLabel("Label6", "Miscelaneous", this);
    Label7_ = menuLabel("Label7", "About", this);
    Label8_ = menuLabel("Label8", "Save or Load data", this);
    Label9_ = menuLabel("Label9", "Exit", this);

    // A sub-form that cannot stand beside the menu keeps clear of its items.
    for (QWidget* item : {Label3_, Label4_, Label5_, Label6_, Label7_, Label8_, Label9_})
        item->setProperty("menuItem", true);
    auto* menu = new QVBoxLayout;
    menu->addWidget(title);
    menu->addWidget(subtitle);
    menu->addWidget(folder);
    menu->addSpacing(12);
    menu->addWidget(please);
    menu->addSpacing(6);
    for (QLabel* item : {Label3_, Label4_, Label5_, Label6_, Label7_, Label8_})
        menu->addWidget(item);
    menu->addSpacing(10);
    menu->addWidget(Label9_);
    // Takes up spare height below Exit, so the items stay together at the top when the window
    // grows.
    menu->addStretch();

    auto* picture1 = new QLabel(this);
    picture1->setObjectName("Picture1");
    picture1->setPixmap(pitchPicture(150, 230));
    auto* picture2 = new QLabel(this);
    picture2->setObjectName("Picture2");
    picture2->setPixmap(ballPicture(96));
    picture2->setAlignment(Qt::AlignCenter);

    // The items first: the sub-forms open at their right, over the pictures at worst.
    auto* row = new QHBoxLayout(this);
    row->addLayout(menu, 1);
    row->addSpacing(12);
    row->addWidget(picture1, 0, Qt::AlignTop);
    row->addSpacing(12);
    row->addWidget(picture2, 0, Qt::AlignVCenter);
    row->setContentsMargins(16, 16, 16, 16);

    // The menu bar's switch acts on backups_.copy, the object the session points to, so a change
    // counts for the next save without reopening a form.
    QMenuBar* bar = platform::backupMenuBar(
        this, backups_.setting, [this](bool on) { backups_.copy.setEnabled(on); }, session_.messages);
    // Found by object name: if that name changed in the platform code, backupsMenu() would return
    // null.
    backupsMenu_ = bar->findChild<QAction*>("BackupsMenu");
    row->setMenuBar(bar);
}

// Needs the labels that buildUi() creates, so it has to run after it.
void MenuWindow::connectUi() {
    connect(Label3_, &ClickLabel::clicked, competitionfrm_, &CompetitionsWindow::open);
    connect(Label4_, &ClickLabel::clicked, wcqualfrm_, &WcQualificationWindow::open);
    connect(Label5_, &ClickLabel::clicked, patchfrm_, &SeasonPatchesWindow::open);
    connect(Label6_, &ClickLabel::clicked, miscfrm_, &MiscellaneousWindow::open);
    connect(Label7_, &ClickLabel::clicked, aboutfrm_, &AboutDialog::open);
    connect(Label8_, &ClickLabel::clicked, savegamefrm_, &SaveOrLoadWindow::open);
    connect(Label9_, &ClickLabel::clicked, this, [this] {
        if (mayExit()) qApp->quit();
    });
    // Both signals mean that session_.data changed without the editing forms taking part.
    connect(savegamefrm_, &SaveOrLoadWindow::dataReplaced, this, &MenuWindow::reloadOpenForms);
    connect(patchfrm_, &SeasonPatchesWindow::dataPatched, this, &MenuWindow::reloadOpenForms);
}

// Hidden forms are left alone. A visible one is overwritten without a question, so edits typed
// there and not yet stored are replaced by the new values.
void MenuWindow::reloadOpenForms() {
    if (competitionfrm_->isVisible()) competitionfrm_->reload();
    if (miscfrm_->isVisible()) miscfrm_->reload();
    if (wcqualfrm_->isVisible()) wcqualfrm_->reload();
}

// Edits pass through two stages, and each can be reported. Text typed on "Miscellaneous" gives the
// "not stored" line; after Done it is part of session_.data, and the last test reports it instead
// until it is saved to the executable.
std::vector<std::string> MenuWindow::unsavedWork() const {
    std::vector<std::string> out;
    if (competitionfrm_->hasUnappliedEdits())
        out.push_back("The changes on \"Competitions\" were not applied.");
    // Moved clubs belong to the league form's own state and not to session_.data, so they need a
    // test of their own. They count only while that form is visible.
    if (competitionfrm_->leagueStructure()->isVisible() &&
        competitionfrm_->leagueStructure()->state().hasUnsavedMoves())
        out.push_back("The clubs moved in the league structure were not saved to " +
                      session_.game.TeamFilePath.filename().string() + ".");
    if (miscfrm_->hasUnstoredEdits()) out.push_back("The changes on \"Miscellaneous\" were not stored.");
    if (wcqualfrm_->hasUnstoredEdits())
        out.push_back("The changes on \"WC Qualifications Tables\" were not stored.");
    // session_.saved is renewed only by a successful save to the executable. Writing a text file
    // does not clear this line.
    if (!(session_.data == session_.saved))
        out.push_back(std::string("The data was changed since it was last saved to ") + kExeName + ".");
    return out;
}

// Two losses give a question of three lines: one for each loss, then "Exit without saving?". With
// nothing to lose it returns true without asking.
bool MenuWindow::mayExit() {
    const std::vector<std::string> lost = unsavedWork();
    if (lost.empty()) return true;
    std::string text;
    for (const std::string& line : lost)
        text += line + "\n";
    return session_.messages.warningYesNo(text + "Exit without saving?");
}

// An ignored close event leaves the window open, which is how a "No" keeps the program running.
void MenuWindow::closeEvent(QCloseEvent* event) {
    if (mayExit())
        QWidget::closeEvent(event);
    else
        event->ignore();
}

} // namespace patcher
