/*
 * Lets the user find the game's folder by drive list, tree or typed path, and hands the loaded
 * game on. folder_ is the one state behind these inputs: a pick goes through setFolder, which
 * marks the folder in the tree and lists its game files. Since marking the tree makes it report a
 * change, setFolder is entered again and has to stop at an unchanged folder. loadIt then checks
 * the folder step by step, and only when every step passes does it emit loaded and close the
 * window.
 */
#include "patcher/ui/GameFolderWindow.h"

#include "patcher/ui/FormKit.h"

#include "gamedata/DataError.h"
#include "gamedata/GameFolder.h"
#include "gamedata/SafeSave.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace patcher {

namespace {
// The label names its control for screen readers.
QLabel* labelOf(QWidget* control, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(control);
    return label;
}
} // namespace

// The order matters: connectUi needs the widgets and the tree's selection model from buildUi, and
// the first setFolder fills the tree, box and list.
GameFolderWindow::GameFolderWindow(platform::MessageService& messages, QWidget* parent)
    : QWidget(parent), messages_(messages) {
    buildUi();
    connectUi();
    setFolder(QDir::currentPath());
}

void GameFolderWindow::buildUi() {
    setObjectName("Path");
    setWindowTitle("Where is located Tactora 97-98?");
    Drive1_ = new QComboBox(this);
    Drive1_->setObjectName("Drive1");
    // The drives go in before connectUi runs. The first item added to an empty combo box becomes
    // current, and a connected driveChosen could then already set a folder.
    for (const QFileInfo& drive : QDir::drives())
        Drive1_->addItem(QDir::toNativeSeparators(drive.absolutePath()));

    dirs_ = new QFileSystemModel(this);
    dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirs_->setRootPath(QString());
    Dir1_ = new QTreeView(this);
    Dir1_->setObjectName("Dir1");
    Dir1_->setModel(dirs_);
    // Column 0 holds the folder name; the model's other columns have no place in this tree.
    for (int c = 1; c < dirs_->columnCount(); ++c)
        Dir1_->hideColumn(c);
    Dir1_->header()->hide();
    Dir1_->setMinimumSize(320, 300);

    File1_ = new QListWidget(this);
    File1_->setObjectName("File1");
    File1_->setMinimumWidth(180);
    File1_->setSelectionMode(QAbstractItemView::SingleSelection);

    Command1_ = new QPushButton("Load it", this);
    Command1_->setObjectName("Command1");
    Command1_->setDefault(true);
    Command2_ = new QPushButton("Exit", this);
    Command2_->setObjectName("Command2");

    auto* grid = new QGridLayout(this);
    grid->addWidget(labelOf(Drive1_, "Drive:", this), 0, 0);
    grid->addWidget(Drive1_, 1, 0);
    grid->addWidget(labelOf(Dir1_, "Folder:", this), 2, 0);
    grid->addWidget(Dir1_, 3, 0);
    shown_ = new QLineEdit(this);
    shown_->setObjectName("FolderPath");
    shown_->setToolTip("Type or paste the game's folder; Enter loads it.");
    auto* shownRow = new QHBoxLayout;
    shownRow->addWidget(labelOf(shown_, "Game folder:", this));
    shownRow->addWidget(shown_, 1);
    grid->addLayout(shownRow, 4, 0, 1, 2);
    QWidget::setTabOrder(File1_, shown_); // the rows as they stand, the buttons last
    QWidget::setTabOrder(shown_, Command1_);
    grid->addWidget(labelOf(File1_, "Game files in the folder:", this), 2, 1);
    grid->addWidget(File1_, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1_);
    buttons->addWidget(Command2_);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
}

void GameFolderWindow::connectUi() {
    connect(Drive1_, &QComboBox::currentIndexChanged, this, &GameFolderWindow::driveChosen);
    // The selection model belongs to the model given by setModel, so this connection would be lost
    // if Dir1_ were given another model later.
    connect(Dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { setFolder(dirs_->filePath(current)); });
    connect(dirs_, &QFileSystemModel::directoryLoaded, this, &GameFolderWindow::selectInTree);
    connect(Command1_, &QPushButton::clicked, this, &GameFolderWindow::loadIt);
    connect(shown_, &QLineEdit::returnPressed, this, &GameFolderWindow::typedFolder);
    connect(Command2_, &QPushButton::clicked, qApp, &QCoreApplication::quit);
}

void GameFolderWindow::driveChosen(int index) {
    const QString drive = QDir::fromNativeSeparators(Drive1_->itemText(index));
    // A drive that already contains the folder changes nothing: at C:/Games, choosing C: keeps
    // C:/Games, while choosing D: goes to D:/.
    if (!folder_.startsWith(drive)) setFolder(drive);
}

std::filesystem::path GameFolderWindow::folder() const {
    return std::filesystem::path(folder_.toStdString());
}

void GameFolderWindow::setFolder(const QString& folder) {
    // The path becomes absolute and loses any "." or "..", so that two spellings of one folder
    // compare equal in the next line.
    const QString clean = QDir(folder).absolutePath();
    // Ends the circle setFolder, selectInTree, currentChanged, setFolder. For that, folder_ must
    // be assigned before selectInTree is called.
    if (clean == folder_) return;
    folder_ = clean;
    selectInTree();
    showFiles();
}

// The tree fills in the background; the folder is marked again as its ancestors come in.
void GameFolderWindow::selectInTree() {
    const QModelIndex index = dirs_->index(folder_);
    // A folder the model cannot find, such as a mistyped one, leaves the tree as it was.
    if (!index.isValid()) return;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        Dir1_->expand(up);
    // When the index differs, this fires currentChanged and so calls setFolder, which returns at
    // once because folder_ already holds that path.
    if (Dir1_->currentIndex() != index) Dir1_->setCurrentIndex(index);
    // Rows still move while the model sorts what it has read; the index is looked up again once they settle.
    QTimer::singleShot(
        50, Dir1_, [this] { Dir1_->scrollTo(dirs_->index(folder_), QAbstractItemView::PositionAtCenter); });
}

// Enter in the folder box means "Load it".
void GameFolderWindow::typedFolder() {
    loadIt();
}

// Only the two game files, whatever their letter case and whatever else the folder holds.
void GameFolderWindow::showFiles() {
    shown_->setText(QDir::toNativeSeparators(folder_));
    File1_->clear();
    // Hidden is asked for as well, because entryList otherwise leaves out files that carry the
    // hidden attribute.
    const QStringList names =
        QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        // Only the name from the disk is lowered, so both constants have to be lower case to
        // match. The list still shows the name as it is spelled on the disk.
        const QString lower = name.toLower();
        if (lower == kExeName || lower == kTeamFileName) File1_->addItem(name);
    }
}

void GameFolderWindow::loadIt() {
    // The folder the box shows is the one loaded, whether it was typed there or picked in the tree.
    const QString typed = QDir::fromNativeSeparators(shown_->text().trimmed());
    // An empty box keeps the folder chosen last. Otherwise folder_ takes the typed path even if no
    // such folder exists, and the next check reports it.
    if (!typed.isEmpty()) setFolder(typed);
    if (!std::filesystem::is_directory(folder())) {
        messages_.error(QDir::toNativeSeparators(folder_).toStdString() + ": no such folder.");
        return;
    }
    // A save of this folder that was interrupted is finished or undone before any file is read.
    try {
        // The object lives only inside this try block, so it is gone before locateGame runs. Its
        // notices are shown as warnings and do not stop the loading; a DataError does.
        const gamedata::GameFolder opened(folder(), gamedata::GameFolder::Access::Browse);
        for (const std::string& text : opened.notices())
            messages_.warning(text);
    } catch (const gamedata::DataError& e) {
        messages_.error(e.what());
        return;
    }
    GameLocation game;
    try {
        game = locateGame(folder());
    } catch (const gamedata::DataError& e) {
        messages_.error(e.what());
        return;
    }
    // Only the program file is checked for here; the team file is not tested in this window.
    if (!std::filesystem::is_regular_file(game.ExePath)) {
        messages_.error(QDir::toNativeSeparators(folder_).toStdString() + " holds no " + kExeName +
                        ".\nChoose the folder where the game is installed.");
        return;
    }
    ExeData exeData;
    try {
        exeData = LoadExeData(game.ExePath);
    } catch (const gamedata::DataError& e) {
        messages_.error(e.what());
        return;
    }
    // Directly connected receivers run inside this emit, before close(), and get references to the
    // two locals, so they must copy what they want to keep.
    emit loaded(game, exeData);
    close();
}

} // namespace patcher
