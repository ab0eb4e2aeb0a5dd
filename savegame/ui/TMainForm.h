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
class TStartForm;
class Tfrm_O_Open;
class Tfrm_O_Options;
class Tfrm_P_Selection;
class Tfrm_P_Edit;
class Tfrm_T_Selection;
class Tfrm_T_Edit;
class Tfrm_M_Selection;
class Tfrm_M_Edit;
class Tfrm_R_Selection;
class Tfrm_R_Edit;

class TMainForm final : public QMainWindow {
    Q_OBJECT
  public:
    TMainForm(GameFolderSetting& setting, platform::MessageService& messages, QWidget* parent = nullptr);
    ~TMainForm() override;

    Savegame& savegame() const { return *savegame_; }
    QAction* action(const char* objectName) const;

    TStartForm* startForm() const { return startForm_; }
    Tfrm_O_Open* openForm() const { return openForm_; }
    Tfrm_O_Options* optionsForm() const { return optionsForm_; }
    Tfrm_P_Selection* playerSelection() const { return playerSelection_; }
    Tfrm_P_Edit* playerEditor() const { return playerEditor_; }
    Tfrm_T_Selection* teamSelection() const { return teamSelection_; }
    Tfrm_T_Edit* teamEditor() const { return teamEditor_; }
    Tfrm_M_Selection* managerSelection() const { return managerSelection_; }
    Tfrm_M_Edit* managerEditor() const { return managerEditor_; }
    Tfrm_R_Selection* rulesSelection() const { return rulesSelection_; }
    Tfrm_R_Edit* rulesEditor() const { return rulesEditor_; }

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
    TStartForm* startForm_ = nullptr;
    Tfrm_O_Open* openForm_ = nullptr;
    Tfrm_O_Options* optionsForm_ = nullptr;
    Tfrm_P_Selection* playerSelection_ = nullptr;
    Tfrm_P_Edit* playerEditor_ = nullptr;
    Tfrm_T_Selection* teamSelection_ = nullptr;
    Tfrm_T_Edit* teamEditor_ = nullptr;
    Tfrm_M_Selection* managerSelection_ = nullptr;
    Tfrm_M_Edit* managerEditor_ = nullptr;
    Tfrm_R_Selection* rulesSelection_ = nullptr;
    Tfrm_R_Edit* rulesEditor_ = nullptr;
    bool showStartForm_ = true;
    bool started_ = false;
};

} // namespace savegame
