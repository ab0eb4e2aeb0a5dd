/*
 * Presents the stored findings as a read-only table, one row each, under fixed headings. The
 * column numbers in data() follow the order of kHeaders, so the two must be changed together.
 */
#include "FindingListModel.h"

namespace dbeditor {

namespace {
constexpr const char* kHeaders[] = {"Kind", "Record", "Field", "Value", "Problem"};
}

void FindingListModel::setFindings(std::vector<Finding> findings) {
    // The reset pair tells attached views to drop their indexes and read everything again, since
    // old rows may no longer exist.
    beginResetModel();
    findings_ = std::move(findings);
    endResetModel();
}

int FindingListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children; returning 0 keeps the table flat.
    return parent.isValid() ? 0 : static_cast<int>(findings_.size());
}

int FindingListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(std::size(kHeaders));
}

QVariant FindingListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    // The tool tip repeats the cell's text, which helps where a narrow column cuts it off.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const Finding& f = finding(index.row());
    switch (index.column()) {
    case 0:
        return QString::fromLatin1(kindText(f.kind));
    case 1:
        return f.record;
    case 2:
        return QString::fromStdString(f.field);
    case 3:
        return QString::fromStdString(f.value);
    default:
        return QString::fromStdString(f.problem);
    }
}

QVariant FindingListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(std::size(kHeaders)))
        return {};
    return tr(kHeaders[section]);
}

} // namespace dbeditor
