/*
 * Lets the user pick a folder that holds data files, by tree or by drive. Both routes end in
 * folderChanged, which keeps the absolute folder, refills the file list and enables the add button
 * when a data file was found. The drive chooser gets there through setFolder, which also moves the
 * tree. The result is kept apart from the folder being browsed: it is cleared as the dialog shows
 * and set when the add button is clicked, so a cancelled run leaves it empty while the browsed
 * folder stays for the next run.
 */
#include "AddFolderDialog.h"

#include "ClickLabel.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTreeView>

namespace dbeditor {

AddFolderDialog::AddFolderDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("TAddPathForm");
    setWindowTitle(tr("Add path"));
    setModal(true);

    dirs_ = new QFileSystemModel(this);
    dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    dirs_->setRootPath(QString());
    dirList_ = new QTreeView(this);
    dirList_->setObjectName("DirList");
    dirList_->setModel(dirs_);
    // Column 0 holds the name. The columns after it (size, type, date) are hidden, and with one
    // column left the header has nothing to tell.
    for (int c = 1; c < dirs_->columnCount(); ++c)
        dirList_->hideColumn(c);
    dirList_->header()->hide();
    dirList_->setMinimumSize(260, 260);

    driveList_ = new QComboBox(this);
    driveList_->setObjectName("DriveList");
    for (const QFileInfo& drive : QDir::drives())
        driveList_->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()));

    fileModel_ = new QStringListModel(this);
    fileList_ = new QListView(this);
    fileList_->setObjectName("FileList");
    fileList_->setModel(fileModel_);
    // The list only displays what the folder holds. Being disabled it cannot take the focus, which
    // is why a click on its label goes to the tree.
    fileList_->setEnabled(false);
    fileList_->setMinimumWidth(200);

    auto* filter = new QComboBox(this);
    filter->setObjectName("FileFilter");
    filter->addItem(tr("TQ2 Data files (*.db1, plhist.bin, plhist97.bin, plhist98.bin)"),
                    QStringLiteral("*.db1;plhist.bin;plhist97.bin;plhist98.bin"));

    addButton_ = new QPushButton(tr("&Add path"), this);
    addButton_->setObjectName("AddPathButton");
    addButton_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("CancelButton");

    // "&Drives:" leads to the drive chooser; every other label to the tree.
    auto* browseLabel = new platform::ClickableLabel(tr("&Browse directories:"), this);
    browseLabel->setBuddy(dirList_);
    auto* drivesLabel = new platform::ClickableLabel(tr("&Drives:"), this);
    drivesLabel->setBuddy(driveList_);
    connect(browseLabel, &platform::ClickableLabel::clicked, dirList_, [this] { dirList_->setFocus(); });
    connect(drivesLabel, &platform::ClickableLabel::clicked, driveList_, [this] { driveList_->setFocus(); });
    auto* filesLabel = new platform::ClickableLabel(tr("Files:"), this);
    auto* typeLabel = new platform::ClickableLabel(tr("File type:"), this);
    filesLabel->setBuddy(fileList_);
    typeLabel->setBuddy(filter);
    for (platform::ClickableLabel* l : {filesLabel, typeLabel})
        connect(l, &platform::ClickableLabel::clicked, dirList_, [this] { dirList_->setFocus(); });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(14, 12, 14, 12);
    grid->setHorizontalSpacing(12);
    grid->addWidget(browseLabel, 0, 0);
    grid->addWidget(dirList_, 1, 0);
    grid->addWidget(drivesLabel, 2, 0);
    grid->addWidget(driveList_, 3, 0);
    grid->addWidget(filesLabel, 0, 1);
    grid->addWidget(fileList_, 1, 1);
    grid->addWidget(typeLabel, 2, 1);
    grid->addWidget(filter, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(addButton_);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 0, 1, 2);

    // This must come after setModel, which gives the view a new selection model: a connection made
    // earlier would hang on the old one.
    connect(dirList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { folderChanged(dirs_->filePath(current)); });
    // Connected after the drives were added. The first item added becomes the current one and
    // would otherwise already move the tree.
    connect(driveList_, &QComboBox::currentTextChanged, this,
            [this](const QString& drive) { setFolder(drive); });
    connect(addButton_, &QPushButton::clicked, this, [this] {
        chosen_ = files().isEmpty() ? QString() : folder_;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setFolder(QDir::currentPath());
}

QStringList AddFolderDialog::dataFiles(const QString& folder) {
    // The result holds bare file names, sorted without regard to case, not paths. A folder that
    // does not exist gives an empty list.
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.db1"), QStringLiteral("plhist.bin"), QStringLiteral("plhist97.bin"),
                        QStringLiteral("plhist98.bin")});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System); // no QDir::CaseSensitive: any letter case
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

QStringList AddFolderDialog::files() const {
    return fileModel_->stringList();
}

void AddFolderDialog::setFolder(const QString& folder) {
    // A folder the model cannot find gives an invalid index. The tree then stays where it is, but
    // the folder is still taken over below.
    const QModelIndex index = dirs_->index(folder);
    if (index.isValid()) {
        dirList_->setCurrentIndex(index);
        dirList_->scrollTo(index);
    }
    // Needed even though moving the tree reports a change by itself: no signal comes when the
    // index is invalid or was current already. When the tree did move, the folder is simply listed
    // twice with the same result.
    folderChanged(folder);
}

void AddFolderDialog::folderChanged(const QString& folder) {
    folder_ = QDir(folder).absolutePath();
    fileModel_->setStringList(dataFiles(folder_));
    addButton_->setEnabled(!files().isEmpty());
}

void AddFolderDialog::showEvent(QShowEvent* event) {
    chosen_.clear();
    // The button follows the names already in the model. The folder is not read again here, so
    // files added since the last folder change do not count yet.
    addButton_->setEnabled(!files().isEmpty());
    QDialog::showEvent(event);
}

} // namespace dbeditor
