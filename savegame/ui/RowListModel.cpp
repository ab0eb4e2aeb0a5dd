/*
 * Hands the stored rows to a Qt view one question at a time: setRows replaces them whole, and
 * data() builds its answer from the row asked about.
 */
#include "savegame/ui/RowListModel.h"

namespace savegame {

void RowListModel::setRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int RowListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent would be a row, and rows have no children, so a caller that walks models as
    // trees stops here.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size()));
    case Qt::AccessibleTextRole:
        // Read out without the blanks that pad the columns.
        return QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size())).simplified();
    case NumberRole:
        return row.number;
    default:
        return {};
    }
}

} // namespace savegame
