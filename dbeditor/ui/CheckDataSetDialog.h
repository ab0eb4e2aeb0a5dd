#pragma once
#include "dbeditor/core/DataSetCheck.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

namespace dbeditor {

class FindingListModel;

/// Tools > "Check data set": the findings of the check in a list. A double-click, Enter or "&Go to record"
/// closes the dialog with the finding chosen, for the main window to show its record.
class CheckDataSetDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit CheckDataSetDialog(QWidget* parent = nullptr);

    /// Before exec(): the findings to list, the first one selected.
    void offer(std::vector<Finding> findings);
    /// After exec() returned Accepted: the finding whose record to show.
    std::optional<Finding> chosen() const { return chosen_; }

    QTableView* list() const { return list_; }

  private:
    void choose();

    FindingListModel* model_;
    QTableView* list_;
    QLabel* summary_;
    QPushButton* go_;
    std::optional<Finding> chosen_;
};

} // namespace dbeditor
