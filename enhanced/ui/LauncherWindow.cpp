/*
 * Builds the main window and, once for the run, the four editors and the dialogs it works with. A
 * chosen file goes from askFile to openFile, where chooseEditor picks the kind and that editor's
 * start decides whether the file is taken. If so, the main window hides until the editor's closed
 * signal shows it again. The editors share one backup object, and the menu's options act on that
 * object and on the editors, so the menu is built after them.
 */
#include "enhanced/ui/LauncherWindow.h"

#include "enhanced/core/Dispatch.h"
#include "enhanced/core/Messages.h"
#include "enhanced/ui/AboutDialog.h"
#include "enhanced/ui/FormParts.h"
#include "enhanced/ui/HistoryEditorWindow.h"
#include "enhanced/ui/ManagerEditorWindow.h"
#include "enhanced/ui/OpenDialog.h"
#include "enhanced/ui/PlayerEditorWindow.h"
#include "enhanced/ui/SearchDialog.h"
#include "enhanced/ui/TeamEditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace enhanced {

namespace {

QLabel* caption(const char* name, const QString& text, qreal scale, bool bold, bool italic, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    // Scaled from the label's own font, so the banner follows the desktop's font size: at 10
    // points a scale of 2.2 gives 22.
    f.setPointSizeF(f.pointSizeF() * scale);
    f.setBold(bold);
    f.setItalic(italic);
    label->setFont(f);
    return label;
}

QPushButton* command(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumWidth(110);
    return b;
}

} // namespace

// backups_ reads backupSetting_ here, which works because the header declares the setting first;
// members are initialised in the order of their declaration.
LauncherWindow::LauncherWindow(platform::MessageService& messages, QWidget* parent,
                               const QString& settingsFile)
    : QWidget(parent), messages_(messages), backupSetting_("TQ2E", settingsFile),
      askSetting_("TQ2E", "AskBeforeDropping", settingsFile), backups_(backupSetting_.enabled()),
      searchForm_(nullptr) {
    setObjectName("MainForm");
    setWindowTitle(text::kCaption);
    // Has to exist before the three record editors, since each takes it by reference.
    searchForm_ = new SearchDialog(this);
    playerForm_ = new PlayerEditorWindow(*searchForm_, messages, this);
    managerForm_ = new ManagerEditorWindow(*searchForm_, messages, this);
    teamForm_ = new TeamEditorWindow(*searchForm_, messages, this);
    aboutBox_ = new AboutDialog(this);
    historyForm_ = new HistoryEditorWindow(messages, this);
    for (RecordEditorForm* editor :
         std::initializer_list<RecordEditorForm*>{playerForm_, teamForm_, managerForm_})
        editor->useBackups(backups_);
    // Stands outside the loop because this editor derives from QWidget directly, not from
    // RecordEditorForm.
    historyForm_->useBackups(backups_);

    openDialog_ = new OpenDialog(this);

    auto* banner = new QWidget(this);
    banner->setObjectName("Banner");
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // white captions would lose their blue ground.
    banner->setAutoFillBackground(true);
    QPalette p = banner->palette();
    p.setColor(QPalette::Window, QColor(0x1a, 0x4d, 0x8f));
    p.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(p);
    auto* bannerLayout = new QVBoxLayout(banner);
    bannerLayout->addWidget(caption("Label1", "Data Editor", 2.2, true, false, banner));
    bannerLayout->addWidget(caption("Label2", "for Windows 95 - Version 2.00", 1.0, false, false, banner));
    bannerLayout->addWidget(caption("Label3", "Enhanced", 1.8, true, true, banner));
    bannerLayout->setContentsMargins(24, 18, 24, 18);

    load_ = command("LoadButton", "&Load", this);
    about_ = command("AboutButton", "&About", this);
    exit_ = command("ExitButton", "E&xit", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {load_, about_, exit_})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setContentsMargins(12, 12, 12, 14);
    // Needs the layout set above, which takes the menu bar, and comes before the size is fixed so
    // that sizeHint counts the bar.
    buildMenu();
    // A hint 380 wide becomes 420 and one 450 wide stays; the 0 leaves the height as hinted.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));

    connect(load_, &QPushButton::clicked, this, &LauncherWindow::loadCommand);
    connect(about_, &QPushButton::clicked, this, &LauncherWindow::aboutCommand);
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);
    for (QWidget* editor : std::initializer_list<QWidget*>{playerForm_, teamForm_, managerForm_})
        connect(static_cast<RecordEditorForm*>(editor), &RecordEditorForm::closed, this, &QWidget::show);
    connect(historyForm_, &HistoryEditorWindow::closed, this, &QWidget::show);
}

LauncherWindow::~LauncherWindow() = default;

void LauncherWindow::buildMenu() {
    QMenuBar* bar = platform::backupMenuBar(
        this, backupSetting_, [this](bool on) { backups_.setEnabled(on); }, messages_);
    backupsMenu_ = bar->findChild<QAction*>("BackupsMenu");
    askMenu_ = platform::addOptionItem(
        bar->findChild<QMenu*>("OptionsMenu"), askSetting_, "Ask before dropping changes that were not saved",
        "AskBeforeDroppingMenu", [this](bool on) { askBeforeDropping(on); }, messages_);
    // The callback above serves later changes; the item's starting state is handed over here,
    // since the history editor's flag starts out true.
    askBeforeDropping(askMenu_->isChecked());
    layout()->setMenuBar(bar);
}

void LauncherWindow::askBeforeDropping(bool on) {
    for (RecordEditorForm* editor :
         std::initializer_list<RecordEditorForm*>{playerForm_, teamForm_, managerForm_})
        editor->setAskBeforeDropping(on);
    historyForm_->setAskBeforeDropping(on);
}

void LauncherWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window is shown again after each editor closes; placed_ limits the centring to the first
    // time, so a position the user chose is kept.
    if (!placed_) {
        centreOnScreen(this);
        placed_ = true;
    }
}

std::optional<std::filesystem::path> LauncherWindow::askFile() {
    // An accepted dialog without a selection counts as a cancel, so first() is not called on an
    // empty list.
    if (openDialog_->exec() != QDialog::Accepted || openDialog_->selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(openDialog_->selectedFiles().first().toStdString());
}

void LauncherWindow::loadCommand() {
    if (const auto path = askFile()) openFile(*path);
}

// Returns null both when no editor takes the file and when the chosen editor's start refuses it.
QWidget* LauncherWindow::openFile(const std::filesystem::path& path) {
    QWidget* editor = nullptr;
    switch (chooseEditor(path, messages_)) {
    case EditorKind::Player:
        if (playerForm_->start(path)) editor = playerForm_;
        break;
    case EditorKind::Team:
        if (teamForm_->start(path)) editor = teamForm_;
        break;
    case EditorKind::Manager:
        if (managerForm_->start(path)) editor = managerForm_;
        break;
    case EditorKind::History:
        if (historyForm_->start(path)) editor = historyForm_;
        break;
    case EditorKind::None:
        break;
    }
    // Only after a successful start, so that a refused file leaves the main window up for another
    // try.
    if (editor) hide();
    return editor;
}

void LauncherWindow::aboutCommand() {
    aboutBox_->exec();
}

} // namespace enhanced
