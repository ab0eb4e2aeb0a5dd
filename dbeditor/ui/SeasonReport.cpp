/*
 * Fills a tree widget with one row for each season line, after deleting the old rows, and selects
 * the row the core marks. That index counts from 0, and one outside the rows, such as -1, is
 * ignored.
 */
#include "SeasonReport.h"

#include <QTreeWidget>

namespace dbeditor {

void SeasonReport::show(QTreeWidget* view, const SeasonLines& lines) {
    view->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(lines.lines.size()));
    for (const SeasonLine& line : lines.lines) {
        auto* item = new QTreeWidgetItem(
            QStringList{QString::fromStdString(line.season), QString::fromStdString(line.club),
                        QString::fromStdString(line.appearances), QString::fromStdString(line.goals)});
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setTextAlignment(3, Qt::AlignCenter);
        items << item;
    }
    view->addTopLevelItems(items);
    if (lines.selected >= 0 && lines.selected < items.size()) view->setCurrentItem(items[lines.selected]);
}

} // namespace dbeditor
