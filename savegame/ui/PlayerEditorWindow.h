#pragma once
// "Player Editor": one player of the open slot on six pages; "Confirm" stores the pages into the record and
// keeps the clubs' squad lists in step with the player's club.
#include "savegame/core/PlayerEditor.h"
#include "savegame/ui/EditorDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace platform {
class MessageService;
}

namespace savegame {

class Savegame;

class PlayerEditorWindow final : public EditorDialog {
    Q_OBJECT
  public:
    PlayerEditorWindow(Savegame& savegame, platform::MessageService& messages, QWidget* parent = nullptr);
    ~PlayerEditorWindow() override;

    /// Makes player `number` the current player and loads every control from his record, on "General".
    void prepare(int number);
    /// "Confirm": false when nothing was stored (a text or an amount the record cannot hold).
    bool confirm() override;

    int currentPlayer() const { return static_cast<int>(editor_.current()); }
    QTabWidget* notebook() const { return notebook_; }
    PlayerEditor& editor() { return editor_; }

  signals:
    /// Confirm stored the record.
    void confirmed();

  private:
    QWidget* generalPage();
    QWidget* skillsPage();
    QWidget* conditionPage();
    QWidget* contractPage();
    QWidget* statsPage();
    QWidget* unknownPage();
    void fillChoiceLists();

    platform::MessageService& messages_;
    PlayerEditor editor_;
    QPushButton* Button3_ = nullptr;
    QLabel* title_ = nullptr;
    QTabWidget* notebook_ = nullptr;
    QLineEdit* eb_name1_ = nullptr;
    QLineEdit* eb_name2_ = nullptr;
    QComboBox* cbx_nation_ = nullptr;
    QComboBox* cbx_Team_ = nullptr;
    QComboBox* ComboBox1_ = nullptr;
    QComboBox* ComboBox2_ = nullptr;
};

} // namespace savegame
