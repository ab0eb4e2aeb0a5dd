#pragma once
#include "dbeditor/core/Page.h"

#include <QAbstractListModel>

#include <cstdint>

namespace dbeditor {

class RecordList;

/// The visible list of a table page: a view over the core's sorted list, so that 20000 entries cost
/// nothing until they are painted.
class RecordListModel final : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit RecordListModel(const RecordList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /// Catches up with the core's list after a command: rebuilt when its size changed, repainted when
    /// only texts did.
    void sync();
    /// The list was rebuilt (a load).
    void reload();

  private:
    const RecordList& list_;
    int rows_ = 0; // what the view was last told, so that a changed list never surprises it
    std::uint64_t revision_ = 0;
};

} // namespace dbeditor
