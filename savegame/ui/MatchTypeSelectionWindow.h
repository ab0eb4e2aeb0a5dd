#pragma once
// "Match-type Selection": the match types of the open slot by name, in file order.
#include <QDialog>

class QListView;

namespace platform {
class MessageService;
}

namespace savegame {

class RowListModel;
class Savegame;

class MatchTypeSelectionWindow final : public QDialog {
    Q_OBJECT
  public:
    MatchTypeSelectionWindow(const Savegame& savegame, platform::MessageService& messages,
                             QWidget* parent = nullptr);

    /// Fills the list from the match-type table.
    void prepare();
    /// "Edit": the selected match type, or the message when none is selected.
    void edit();

    QListView* list() const { return list_; }
    RowListModel* rows() const { return rows_; }

  signals:
    void editRequested(int number);

  private:
    const Savegame& savegame_;
    platform::MessageService& messages_;
    QListView* list_ = nullptr;
    RowListModel* rows_ = nullptr;
};

} // namespace savegame
