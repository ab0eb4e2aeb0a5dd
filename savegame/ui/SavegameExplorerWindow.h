#pragma once
// The main window of TQX: the menu of commands and the face with the program's name. It owns the program's
// state (the core's Savegame) and every form, created once and reused.
#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;

namespace platform {
class MessageService;
}

namespace savegame {

class GameFolderSetting;
class Savegame;
class WelcomeWindow;
class OpenSlotDialog;
class OptionsDialog;
class PlayerSelectionWindow;
class PlayerEditorWindow;
class TeamSelectionWindow;
class TeamEditorWindow;
class ManagerSelectionWindow;
class ManagerEditorWindow;
class MatchTypeSelectionWindow;
class MatchRulesEditorWindow;

class SavegameExplorerWindow final : public QMainWindow {
    Q_OBJECT
  public:
    SavegameExplorerWindow(GameFolderSetting& setting, platform::MessageService& messages,
                           QWidget* parent = nullptr);
    ~SavegameExplorerWindow() override;

    Savegame& savegame() const { return *savegame_; }
    QAction* action(const char* objectName) const;

    WelcomeWindow* startForm() const { return startForm_; }
    OpenSlotDialog* openForm() const { return openForm_; }
    OptionsDialog* optionsForm() const { return optionsForm_; }
    PlayerSelectionWindow* playerSelection() const { return playerSelection_; }
    PlayerEditorWindow* playerEditor() const { return playerEditor_; }
    TeamSelectionWindow* teamSelection() const { return teamSelection_; }
    TeamEditorWindow* teamEditor() const { return teamEditor_; }
    ManagerSelectionWindow* managerSelection() const { return managerSelection_; }
    ManagerEditorWindow* managerEditor() const { return managerEditor_; }
    MatchTypeSelectionWindow* rulesSelection() const { return rulesSelection_; }
    MatchRulesEditorWindow* rulesEditor() const { return rulesEditor_; }

    /// Whether the start window shows at the first show (the tests and the screenshots leave it out).
    void setShowStartForm(bool on) { showStartForm_ = on; }

    // The menu's commands.
    void openCommand();
    void saveCommand();
    void setupCommand();
    void playerCommand();
    void teamCommand();
    void managerCommand();
    void rulesCommand();
    /// A slot button of the open dialog.
    void openSlot(int slot);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenu();
    QWidget* buildFace();
    void createForms();
    void connectForms();
    void showState();

    GameFolderSetting& setting_;
    platform::MessageService& messages_;
    std::unique_ptr<Savegame> savegame_;
    QLabel* status_ = nullptr;
    WelcomeWindow* startForm_ = nullptr;
    OpenSlotDialog* openForm_ = nullptr;
    OptionsDialog* optionsForm_ = nullptr;
    PlayerSelectionWindow* playerSelection_ = nullptr;
    PlayerEditorWindow* playerEditor_ = nullptr;
    TeamSelectionWindow* teamSelection_ = nullptr;
    TeamEditorWindow* teamEditor_ = nullptr;
    ManagerSelectionWindow* managerSelection_ = nullptr;
    ManagerEditorWindow* managerEditor_ = nullptr;
    MatchTypeSelectionWindow* rulesSelection_ = nullptr;
    MatchRulesEditorWindow* rulesEditor_ = nullptr;
    bool showStartForm_ = true;
    bool started_ = false;
};

} // namespace savegame
