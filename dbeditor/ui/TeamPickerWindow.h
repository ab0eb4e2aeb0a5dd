#pragma once
#include "dbeditor/core/TeamPicker.h"

#include <QDialog>

#include <string>
#include <vector>

class QListView;
class QPushButton;
class QStringListModel;

namespace dbeditor {

/// The team picker "Teamlist": a sorted list of national teams, clubs or continent names to fill a nation or
/// club field by choosing. The core decides what it lists.
class TeamPickerWindow final : public QDialog, public TeamPickerDialog {
    Q_OBJECT
  public:
    explicit TeamPickerWindow(QWidget* parent = nullptr);

    /// Fills the list with `names` (code page 1252), selects the first and gives the list the focus.
    void fill(const std::vector<std::string>& names);
    /// Shows the dialog modally: the chosen name, or nullopt for Cancel.
    std::optional<std::string> choose(const std::vector<std::string>& names) override;

    QListView* list() const { return list_; }
    QPushButton* okButton() const { return okButton_; }

  private:
    std::vector<std::string> names_;
    QStringListModel* model_;
    QListView* list_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

} // namespace dbeditor
