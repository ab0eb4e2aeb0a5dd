#pragma once
// The history editor: finds histories of plhist98.bin by a text in the name, shows one with its seasons, and
// saves, deletes or adds histories.
#include "enhanced/core/HistoryEditor.h"

#include <QWidget>

#include <filesystem>
#include <vector>

class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;
class QTreeWidget;

namespace enhanced {

class HistoryEditorWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit HistoryEditorWindow(platform::MessageService& messages, QWidget* parent = nullptr);

    /// The opening steps for the file, then the search with the text in `PlName`, and the window shown;
    /// false (after a message) when the file is refused, and then nothing is shown.
    bool start(const std::filesystem::path& path);
    const HistoryEditor& editor() const { return editor_; }
    /// The run's backups, kept before the first write of the file.
    void useBackups(gamedata::BackupCopy& backups) { editor_.setBackups(&backups); }

    /// Options > "Ask before dropping changes that were not saved".
    void setAskBeforeDropping(bool on) { askBeforeDropping_ = on; }
    /// To be called before the edits of the history on show would be dropped (another search or history,
    /// the name on show clicked again, the window closed). With the option on and an edit to save, asks
    /// whether to save it: Yes saves (the list is then searched again, nothing selected), No drops. False
    /// when the user stays: Cancel, or a save that was refused.
    bool settleEdits();

    // The commands.
    void searchCommand();
    void chooseHistory(int row);
    void chooseSeason();
    void newRowCommand();
    void deleteRowCommand();
    void saveCommand();
    void deletePlayerCommand();
    void addPlayerCommand();

  signals:
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildSearchPanel();
    QWidget* buildHistoryPanel();
    void connectForm();
    void clearBoxes();
    void setPlayerButtons(bool enabled);
    void clearSeasonBoxes();
    HistoryView currentView() const;
    void afterRewrite(bool done);
    void seasonBoxLeft(QLineEdit* box, int column);
    void takeSeasonBoxes();
    /// Selects the name on show again without showing it anew (a switch the user called off).
    void keepListOnShown();

    HistoryEditor editor_;
    platform::MessageService& messages_;
    QLineEdit* plName_;
    QPushButton* searchBtn_;
    QListView* playerList_;
    QStringListModel* names_;
    std::vector<std::size_t> records_; // the record number of each name in the list
    QPushButton *save_, *delPlayer_, *addPlayer_;
    QLineEdit *fName_, *sName_, *country_, *birthDay_;
    QTreeWidget* histList_;
    QLineEdit *eYear_, *eClub_, *eGames_, *eGoals_;
    QPushButton *newRow_, *delRow_, *exit_;
    int shownRow_ = -1; // the list row of the history on show
    bool askBeforeDropping_ = true;
    bool restoringList_ = false;
};

} // namespace enhanced
