/*
 * Lets the user choose the game folder and the backup option, and writes both to the setting as
 * the window closes. prepare() loads the setting into the controls. A choice in the tree or the
 * drive box goes through setFolder(), which checks the path and keeps it in folder_, the one value
 * that folder(), selectInTree() and done() read. Since the tree loads in the background,
 * selectInTree() runs again whenever a directory has come in.
 */
#include "savegame/ui/OptionsDialog.h"

#include "savegame/ui/FormKit.h"
#include "savegame/ui/GameFolderSetting.h"

#include "platform/MessageService.h"
#include "platform/qt/BackupSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace savegame {

// prepare() must run before the window closes, because done() stores the state of the backup box,
// which is unchecked until prepare() reads the setting.
OptionsDialog::OptionsDialog(GameFolderSetting& setting, platform::MessageService& messages, QWidget* parent)
    : QDialog(parent), setting_(setting), messages_(messages) {
    buildUi();
    connectUi();
}

void OptionsDialog::buildUi() {
    setObjectName("Tfrm_O_Options");
    setWindowTitle("TQ2 options");
    DriveComboBox1_ = new QComboBox(this);
    DriveComboBox1_->setObjectName("DriveComboBox1");
    DriveComboBox1_->setAccessibleName("Drive");
    for (const QFileInfo& drive : QDir::drives())
        DriveComboBox1_->addItem(QDir::toNativeSeparators(drive.absolutePath()));

    dirs_ = new QFileSystemModel(this);
    dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // The empty root leaves the model open to the whole file system, so the tree is not tied to
    // one drive.
    dirs_->setRootPath(QString());
    DirectoryListBox1_ = new QTreeView(this);
    DirectoryListBox1_->setObjectName("DirectoryListBox1");
    DirectoryListBox1_->setModel(dirs_);
    // Column 0 holds the names; the others (size, type, date) are hidden.
    for (int c = 1; c < dirs_->columnCount(); ++c)
        DirectoryListBox1_->hideColumn(c);
    DirectoryListBox1_->header()->hide();
    DirectoryListBox1_->setMinimumSize(360, 320);

    shown_ = new QLabel(this);
    shown_->setObjectName("lbl_Folder");
    shown_->setWordWrap(true);
    shown_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    backups_ = new QCheckBox(QString::fromLatin1(platform::BackupSetting::kCaption), this);
    backups_->setObjectName("cb_Backups");
    backups_->setToolTip(
        "Before a save first replaces a file, keep the file as it was as FILE.bak in the same "
        "folder. An existing .bak is never replaced.");
    close_ = button("bt_Close", "Close", this);
    close_->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(labelFor("&Drive:", DriveComboBox1_, this), 0, 0);
    grid->addWidget(DriveComboBox1_, 0, 1);
    grid->addWidget(labelFor("&Savegame directory", DirectoryListBox1_, this), 1, 0, 1, 2);
    grid->addWidget(DirectoryListBox1_, 2, 0, 1, 2);
    grid->addWidget(shown_, 3, 0, 1, 2);
    grid->addWidget(backups_, 4, 0, 1, 2);
    grid->addWidget(close_, 5, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
}

void OptionsDialog::connectUi() {
    // activated comes only from a choice by the user, so the setCurrentIndex() call in setFolder()
    // does not lead back into driveChosen().
    connect(DriveComboBox1_, &QComboBox::activated, this, &OptionsDialog::driveChosen);
    // The selection model exists only once the tree has its model, so buildUi() must come first.
    // The signal also fires when selectInTree() moves the current row; setFolder() then finds the
    // same path in folder_ and the loop ends there.
    connect(DirectoryListBox1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) setFolder(dirs_->filePath(current));
            });
    connect(dirs_, &QFileSystemModel::directoryLoaded, this, &OptionsDialog::selectInTree);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

void OptionsDialog::prepare() {
    // A folder that cannot be shown (say it is gone) leaves the list where it was.
    const QString stored = setting_.folder();
    // The home folder is used only when nothing has been shown yet; on a later call folder_ keeps
    // its earlier value.
    if (!setFolder(stored) && folder_.isEmpty()) setFolder(QDir::homePath());
    backups_->setChecked(setting_.backups());
}

bool OptionsDialog::backups() const {
    return backups_->isChecked();
}

QString OptionsDialog::folder() const {
    return QDir::toNativeSeparators(folder_);
}

// Accepts native or forward separators and keeps the absolute, cleaned form: "C:\Games\" becomes
// "C:/Games". An empty path or one that is not a directory returns false before anything is
// touched.
bool OptionsDialog::setFolder(const QString& path) {
    const QFileInfo info(QDir::fromNativeSeparators(path));
    if (path.isEmpty() || !info.isDir()) return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    if (clean != folder_) {
        // Must be set before selectInTree(), which looks up folder_ and whose selection signal
        // comes back into this method.
        folder_ = clean;
        selectInTree();
    }
    shown_->setText("Folder: " + folder());
    const QString drive = QDir::toNativeSeparators(QDir(folder_).rootPath());
    if (const int i = DriveComboBox1_->findText(drive, Qt::MatchFixedString); i >= 0)
        DriveComboBox1_->setCurrentIndex(i);
    return true;
}

void OptionsDialog::driveChosen(int index) {
    const QString drive = QDir::fromNativeSeparators(DriveComboBox1_->itemText(index));
    // Choosing the drive the folder is already on keeps the folder: with D:/Games shown, D:
    // changes nothing, while C: moves to C:/.
    if (!folder_.startsWith(drive, Qt::CaseInsensitive)) setFolder(drive);
}

// The tree fills in the background; the folder is marked again as its ancestors come in.
void OptionsDialog::selectInTree() {
    const QModelIndex index = dirs_->index(folder_);
    if (!index.isValid()) return;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        DirectoryListBox1_->expand(up);
    if (DirectoryListBox1_->currentIndex() != index) DirectoryListBox1_->setCurrentIndex(index);
    // The scroll waits 50 ms so that the expanded rows can be laid out first. The index is looked
    // up again then, because folder_ or the model's rows may have changed meanwhile. With the tree
    // as context, the call is dropped if the tree is destroyed.
    QTimer::singleShot(50, DirectoryListBox1_, [this] {
        DirectoryListBox1_->scrollTo(dirs_->index(folder_), QAbstractItemView::PositionAtCenter);
    });
}

// accept() and reject() both end here, so Esc stores the choices just as "Close" does. A failed
// store is reported, but the window still closes.
void OptionsDialog::done(int result) {
    if (!folder_.isEmpty() && !setting_.store(folder()))
        messages_.error("The game folder could not be stored in " +
                        QDir::toNativeSeparators(setting_.fileName()).toStdString() + ".");
    // Written only when the box differs from the setting, so an unchanged option can bring no
    // error.
    if (setting_.backups() != backups() && !setting_.storeBackups(backups()))
        messages_.error("The backup option could not be stored in " +
                        QDir::toNativeSeparators(setting_.fileName()).toStdString() + ".");
    QDialog::done(result);
}

} // namespace savegame
