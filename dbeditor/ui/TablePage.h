#pragma once
#include "FormSpec.h"
#include "dbeditor/core/Page.h"

#include <QTabWidget>
#include <QWidget>

class QGroupBox;
class QListView;

namespace dbeditor {

struct SubPageSpec {
    const char* name;
    const char* caption;
    PageSpec page;
};

/// A table page: the controls of one record on the left (sub-pages or one group), the sorted list of
/// the table's records on the right in a group that counts them.
class TablePage final : public QWidget {
    Q_OBJECT
  public:
    /// `recordSide` holds the record controls; `frame` is its sub-page control when it has one.
    TablePage(Page table, const char* name, QWidget* recordSide, QTabWidget* frame, const char* groupName,
              const char* listName, QWidget* parent = nullptr);

    Page table() const { return table_; }
    QTabWidget* frame() const { return frame_; }
    QListView* list() const { return list_; }
    QGroupBox* group() const { return group_; }
    QWidget* recordSide() const { return recordSide_; }
    /// The control that Enter or a double-click in the list moves the focus to.
    QWidget* firstControl() const;
    void setFirstControlName(const char* name) { firstControlName_ = name; }

    /// Sub-pages built from specs, in a tab widget named `frameName`.
    static QTabWidget* makeSubPages(const char* frameName, std::span<const SubPageSpec> subs);

  signals:
    void labelClicked(dbeditor::Page table, const QString& caption);

  private:
    Page table_;
    QWidget* recordSide_;
    QTabWidget* frame_;
    QGroupBox* group_;
    QListView* list_;
    const char* firstControlName_ = nullptr;
};

} // namespace dbeditor
