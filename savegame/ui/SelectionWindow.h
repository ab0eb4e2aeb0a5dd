#pragma once
// What the player, team and manager selection windows share: filter boxes, a sorted fixed-pitch result list
// under its column headings, "Search" with its progress bar, and "Edit" (also a double click on a row).
#include "savegame/core/Selection.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;

namespace platform {
class MessageService;
}

namespace savegame {

class RowListModel;

class SelectionWindow : public QDialog {
    Q_OBJECT
  public:
    struct Filter {
        const char* name;    ///< objectName of the box
        const char* caption; ///< its label
    };
    struct Column {
        const char* heading;
        int width; ///< characters the column takes in a row, the two blanks after it included
    };
    struct Spec {
        const char* objectName;
        const char* caption;
        std::vector<Filter> filters;
        std::vector<Column> columns;
        const char* searchName;    ///< objectName of "Search"
        const char* editName;      ///< objectName of "Edit"
        const char* nothingChosen; ///< the message of "Edit" without a selected row
        const char* listName;      ///< what the list holds, for screen readers ("Players found")
        const char* what;          ///< the records counted under the list ("players")
        bool emptyOnClose = true;
    };

    SelectionWindow(const Spec& spec, platform::MessageService& messages, QWidget* parent = nullptr);

    /// Readies the window to be shown: the first filter box takes the focus.
    void prepare();
    /// "Search": fills the list from the filters.
    void search();
    /// "Edit": the selected row's record, or the message when no row is selected.
    void edit();

    QLineEdit* filterBox(int i) const { return filters_.at(static_cast<std::size_t>(i)); }
    QListView* list() const { return list_; }
    RowListModel* rows() const { return model_; }
    QProgressBar* progressBar() const { return bar_; }
    /// Empties the list (its rows name records of the slot they were found in).
    void clear();
    /// Selects the row of record `number`; false when no row holds it.
    bool selectRecord(int number);

    void done(int result) override;

  signals:
    /// "Edit" chose the record `number`; the list has been emptied.
    void editRequested(int number);

  protected:
    /// The rows of the filters' texts (UTF-8, as typed), in the order the list shows them; `step` moves
    /// the bar.
    virtual std::vector<SelectionRow> find(const std::vector<std::string>& filters,
                                           const std::function<void(int done, int count)>& step) = 0;

  private:
    void buildUi();
    void showCount();

    Spec spec_;
    platform::MessageService& messages_;
    std::vector<QLineEdit*> filters_;
    QLabel* headings_ = nullptr;
    QListView* list_ = nullptr;
    RowListModel* model_ = nullptr;
    QPushButton* search_ = nullptr;
    QPushButton* edit_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QLabel* count_ = nullptr;
    bool searched_ = false;
};

} // namespace savegame
