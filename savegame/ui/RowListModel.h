#pragma once
// The rows of a selection list: each a fixed-width text and the record number it stands for. One model per
// list, filled in one go, so that 40000 rows cost one reset and no widget items; a row's text becomes a
// QString only when the view asks for it (the rows on screen).
#include <QAbstractListModel>

#include <string>
#include <vector>

namespace savegame {

class RowListModel final : public QAbstractListModel {
    Q_OBJECT
  public:
    struct Row {
        std::string text; ///< UTF-8
        int number = 0;
    };
    /// The role under which a row's record number is found.
    static constexpr int NumberRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<Row> rows);
    void clear() { setRows({}); }
    const std::vector<Row>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::vector<Row> rows_;
};

} // namespace savegame
