#pragma once
#include "dbeditor/core/SeasonLines.h"

class QTreeWidget;

namespace dbeditor {

/// The report view `SeasonHistory`: shows the season lines the core holds for the Histories page.
struct SeasonReport {
    static void show(QTreeWidget* view, const SeasonLines& lines);
};

} // namespace dbeditor
