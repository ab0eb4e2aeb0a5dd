#pragma once
// "TQ2 options": where the game keeps its saved games, and whether a save keeps .bak copies. Whichever way
// the window closes, what it shows becomes the setting (there is no Cancel).
#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace platform {
class MessageService;
}

namespace savegame {

class GameFolderSetting;

class OptionsDialog final : public QDialog {
    Q_OBJECT
  public:
    OptionsDialog(GameFolderSetting& setting, platform::MessageService& messages, QWidget* parent = nullptr);

    /// Reads the setting and shows its folder, when that folder can be shown.
    void prepare();
    /// The folder the directory list shows, native, without a final separator.
    QString folder() const;
    /// Makes `folder` the list's folder; false (and nothing changes) when it is not a folder.
    bool setFolder(const QString& folder);
    /// The "Keep .bak copies of original files" box.
    bool backups() const;

    void done(int result) override;

  private:
    void buildUi();
    void connectUi();
    void driveChosen(int index);
    void selectInTree();

    GameFolderSetting& setting_;
    platform::MessageService& messages_;
    QString folder_;
    QComboBox* DriveComboBox1_ = nullptr;
    QTreeView* DirectoryListBox1_ = nullptr;
    QFileSystemModel* dirs_ = nullptr;
    QLabel* shown_ = nullptr;
    QCheckBox* backups_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace savegame
