/*
 * Keeps its own list of findings for a table view, replaced as a whole by setFindings(), and gives
 * back the full finding behind a row.
 */
#pragma once
#include "dbeditor/core/DataSetCheck.h"

#include <QAbstractTableModel>

#include <vector>

namespace dbeditor {

/// The findings of the data-set check as a table: kind, record, field, value, problem.
class FindingListModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit FindingListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setFindings(std::vector<Finding> findings);
    // Throws for a row outside the list, including a negative one, which turns into a huge index.
    // The reference holds only until the next setFindings().
    const Finding& finding(int row) const { return findings_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    std::vector<Finding> findings_;
};

} // namespace dbeditor
