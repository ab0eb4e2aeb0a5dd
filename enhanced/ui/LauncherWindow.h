#pragma once
// The main window: "&Load", "&About" and "E&xit". Load runs the open dialog and hands the chosen file to the
// editor that takes it; while an editor is open the main window is hidden. Options holds the backup option.
#include "enhanced/core/RecordKind.h"

#include "gamedata/BackupCopy.h"
#include "platform/qt/BackupSetting.h"

#include <QWidget>

#include <filesystem>
#include <optional>

class QAction;
class QFileDialog;
class QPushButton;

namespace platform {
class MessageService;
}

namespace enhanced {

class AboutDialog;
class ManagerEditorWindow;
class HistoryEditorWindow;
class PlayerEditorWindow;
class SearchDialog;
class TeamEditorWindow;

class LauncherWindow final : public QWidget {
    Q_OBJECT
  public:
    /// `settingsFile`, when given, is an INI file that holds the options instead of the user's settings.
    explicit LauncherWindow(platform::MessageService& messages, QWidget* parent = nullptr,
                            const QString& settingsFile = {});
    ~LauncherWindow() override;

    PlayerEditorWindow* playerForm() const { return playerForm_; }
    TeamEditorWindow* teamForm() const { return teamForm_; }
    ManagerEditorWindow* managerForm() const { return managerForm_; }
    HistoryEditorWindow* historyForm() const { return historyForm_; }
    AboutDialog* aboutBox() const { return aboutBox_; }
    SearchDialog* searchForm() const { return searchForm_; }
    QFileDialog* openDialog() const { return openDialog_; }
    /// Options > "Keep .bak copies of original files".
    QAction* backupsMenu() const { return backupsMenu_; }
    /// Options > "Ask before dropping changes that were not saved".
    QAction* askBeforeDroppingMenu() const { return askMenu_; }
    /// The backups of this run: each file is kept once, before its first write.
    const gamedata::BackupCopy& backups() const { return backups_; }

    /// "&Load": the open dialog, then the file to its editor.
    void loadCommand();
    /// The file to the editor that takes it (or the message that none does); the editor that opened it.
    QWidget* openFile(const std::filesystem::path& path);
    /// "&About".
    void aboutCommand();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    /// The open dialog's answer, nothing on Cancel.
    std::optional<std::filesystem::path> askFile();

    void buildMenu();
    void askBeforeDropping(bool on);

    platform::MessageService& messages_;
    platform::BackupSetting backupSetting_;
    platform::OnOffSetting askSetting_;
    gamedata::BackupCopy backups_;
    QAction* backupsMenu_ = nullptr;
    QAction* askMenu_ = nullptr;
    // Created at start and reused, in the order of the original program.
    PlayerEditorWindow* playerForm_;
    ManagerEditorWindow* managerForm_;
    TeamEditorWindow* teamForm_;
    AboutDialog* aboutBox_;
    SearchDialog* searchForm_;
    HistoryEditorWindow* historyForm_;
    QFileDialog* openDialog_;
    QPushButton *load_, *about_, *exit_;
    bool placed_ = false;
};

} // namespace enhanced
