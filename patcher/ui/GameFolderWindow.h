#pragma once
// The start-up window: where the game is installed. "Load it" fixes the two game files and loads ExeData.
#include "patcher/core/ExeData.h"
#include "patcher/core/GameLocation.h"
#include "platform/MessageService.h"

#include <QWidget>

#include <filesystem>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

namespace patcher {

class GameFolderWindow : public QWidget {
    Q_OBJECT
  public:
    explicit GameFolderWindow(platform::MessageService& messages, QWidget* parent = nullptr);

    /// The folder File1 shows.
    std::filesystem::path folder() const;
    void setFolder(const QString& folder);

    /// "Load it": refuses a folder without a readable tq2e16.exe and stays open; otherwise emits loaded.
    void loadIt();

  signals:
    void loaded(const patcher::GameLocation& game, const patcher::ExeData& data);

  private:
    void buildUi();
    void connectUi();
    void driveChosen(int index);
    void showFiles();
    void selectInTree();
    void typedFolder();

    platform::MessageService& messages_;
    QString folder_;
    QComboBox* Drive1_ = nullptr;
    QTreeView* Dir1_ = nullptr;
    QFileSystemModel* dirs_ = nullptr;
    QListWidget* File1_ = nullptr;
    QLineEdit* shown_ = nullptr; ///< the folder, which may also be typed or pasted
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
};

} // namespace patcher
