#pragma once
// "Team Editor": names, ratings, stadium and B-team; the squad, whose players can be edited or sacked; the
// season's finances with "Calculate"; the home and away kits.
#include "savegame/core/TeamEditor.h"
#include "savegame/ui/EditorDialog.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListView;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QLabel;

namespace platform {
class MessageService;
}

namespace savegame {

class KitCodeBox;
class KitPicture;
class RowListModel;
class Savegame;
class PlayerEditorWindow;

class TeamEditorWindow final : public EditorDialog {
    Q_OBJECT
  public:
    TeamEditorWindow(Savegame& savegame, platform::MessageService& messages, PlayerEditorWindow* playerEditor,
                     QWidget* parent = nullptr);
    ~TeamEditorWindow() override;

    /// Makes team `number` the current team and loads every control from its record, on "General".
    void prepare(int number);
    /// "Confirm": false when nothing was stored.
    bool confirm() override;
    /// "Calculate": profit and current balance from the boxes.
    void calculate();
    /// "Edit" on the squad page: the selected player in the player editor.
    void editPlayer();
    /// "Sack him !": the selected player leaves the squad at once.
    void sackPlayer();

    int currentTeam() const { return static_cast<int>(editor_.current()); }
    TeamEditor& editor() { return editor_; }
    QTabWidget* notebook() const { return notebook_; }
    QListView* squad() const { return lbx_Squad_; }
    RowListModel* squadRows() const { return squadRows_; }

  signals:
    /// Confirm stored the record, or a player was sacked.
    void changed();

  private:
    QWidget* generalPage();
    QWidget* squadPage();
    QWidget* financialPage();
    QWidget* shirtsPage();
    void fillSquad();
    void showKits();
    /// The editor's state into the controls, with the title and the kits.
    void showEditor();

    TeamEditor editor_;
    PlayerEditorWindow* playerEditor_;
    QPushButton* Button1_ = nullptr;
    QLabel* title_ = nullptr;
    QTabWidget* notebook_ = nullptr;
    std::array<QLineEdit*, 7> names_{};
    QCheckBox* cb_bteam_ = nullptr;
    QComboBox* cbx_bteam_ = nullptr;
    QListView* lbx_Squad_ = nullptr;
    RowListModel* squadRows_ = nullptr;
    QLabel* squadCount_ = nullptr;
    QLineEdit* eb_profit_ = nullptr;
    QLineEdit* eb_balance_ = nullptr;
    KitPicture* img_TsHome_ = nullptr;
    KitPicture* img_TsAway_ = nullptr;
    std::array<KitCodeBox*, 4> kitBoxes_{}; ///< sb_Home1, sb_Home2, sb_Away1, sb_Away2
};

} // namespace savegame
