/*
 * Presents the core's RecordList to a Qt view without copying its texts, converting each one when
 * the view asks for it. The model remembers the row count and revision it last announced, so
 * sync() or reload() has to follow a change of the list.
 */
#include "RecordListModel.h"

#include "dbeditor/core/RecordList.h"
#include "gamedata/Cp1252.h"

namespace dbeditor {

RecordListModel::RecordListModel(const RecordList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list), rows_(list.size()), revision_(list.revision()) {}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    // The full text as a tooltip: a narrow list elides long names.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    // The list holds code page 1252 bytes, like the records.
    return QString::fromStdString(gamedata::cp1252ToUtf8(list_.textAt(index.row())));
}

void RecordListModel::reload() {
    beginResetModel();
    rows_ = list_.size();
    revision_ = list_.revision();
    endResetModel();
}

void RecordListModel::sync() {
    if (list_.revision() == revision_ && list_.size() == rows_) return;
    revision_ = list_.revision();
    // A new size needs a full reset, which costs the view its selection. With 500 rows before and
    // after, dataChanged for rows 0 to 499 repaints them and keeps it.
    if (list_.size() != rows_) {
        beginResetModel();
        rows_ = list_.size();
        endResetModel();
    } else if (rows_ > 0) {
        emit dataChanged(index(0), index(rows_ - 1), {Qt::DisplayRole, Qt::ToolTipRole});
    }
}

} // namespace dbeditor
