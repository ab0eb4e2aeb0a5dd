#pragma once
#include "dbeditor/core/PageState.h"

class QWidget;

namespace dbeditor {

/// Copies a record page's state to and from its widgets by objectName: edit boxes and editable drop-downs
/// by text, list-only drop-downs by selected position, spin boxes by value.
/// Widgets with no objectName, and the inner editors of drop-downs and spin boxes, are not controls.
class PageBinder {
  public:
    static PageState read(const QWidget* page);
    /// Sets the controls named in `state`; the others keep what they show.
    static void write(QWidget* page, const PageState& state);
};

} // namespace dbeditor
