#pragma once
#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QListView;
class QPushButton;
class QStringListModel;
class QTreeView;

namespace dbeditor {

/// "Add path": a folder tree, a drive chooser and the data files of the chosen folder. Its result is
/// the tree's folder when that folder holds a data file.
class AddFolderDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit AddFolderDialog(QWidget* parent = nullptr);

    /// Moves the tree to `folder` and lists its data files.
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }
    /// The chosen folder after OK; empty after Cancel.
    QString chosenFolder() const { return chosen_; }
    QStringList files() const;

    /// The data files of a folder: "*.db1;plhist.bin" in any letter case, whatever their attributes.
    static QStringList dataFiles(const QString& folder);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void folderChanged(const QString& folder);

    QFileSystemModel* dirs_;
    QTreeView* dirList_;
    QComboBox* driveList_;
    QStringListModel* fileModel_;
    QListView* fileList_;
    QPushButton* addButton_;
    QString folder_;
    QString chosen_;
};

} // namespace dbeditor
