#pragma once
// "Search": asks the player, team and manager editors' search text.
#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

namespace enhanced {

class SearchDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit SearchDialog(QWidget* parent = nullptr);

    /// Shows the dialog modally over `over` with `SearchObj` emptied and focused; the text when "&Search" was
    /// pressed on a text, nothing on "&Cancel" or an empty box.
    std::optional<QString> ask(QWidget* over);

  private:
    QLineEdit* searchObj_;
    QPushButton* startSearch_;
    QPushButton* cancelSearch_;
};

} // namespace enhanced
