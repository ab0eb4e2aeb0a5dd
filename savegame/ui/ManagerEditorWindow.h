#pragma once
// "Manager Editor": a manager's names, nationality, years and reputation, and the club and the country he
// manages, each link kept on both sides.
#include "savegame/core/ManagerEditor.h"
#include "savegame/ui/EditorDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QAbstractSpinBox;

namespace platform {
class MessageService;
}

namespace savegame {

class Savegame;

class ManagerEditorWindow final : public EditorDialog {
    Q_OBJECT
  public:
    ManagerEditorWindow(Savegame& savegame, platform::MessageService& messages, QWidget* parent = nullptr);
    ~ManagerEditorWindow() override;

    /// Makes manager `number` the current manager and loads the controls from his record.
    void prepare(int number);
    /// "Confirm": false when nothing was stored.
    bool confirm() override;

    int currentManager() const { return static_cast<int>(editor_.current()); }
    ManagerEditor& editor() { return editor_; }

  signals:
    void confirmed();

  private:
    void fillChoiceLists();

    ManagerEditor editor_;
    QLabel* title_ = nullptr;
    QLineEdit* eb_name1_ = nullptr;
    QLineEdit* eb_name2_ = nullptr;
    QComboBox* cbx_nation_ = nullptr;
    QCheckBox* cb_Team1_ = nullptr;
    QComboBox* cbx_Team1_ = nullptr;
    QCheckBox* cb_Team2_ = nullptr;
    QComboBox* cbx_Team2_ = nullptr;
    QAbstractSpinBox* se_Years_ = nullptr;
    QAbstractSpinBox* se_Reputation_ = nullptr;
    QPushButton* bt_confirm_ = nullptr;
};

} // namespace savegame
