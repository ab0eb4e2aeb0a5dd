/*
 * Shows a list of findings and hands back the one the user picks. The caller runs offer, then
 * exec, then reads the choice; offer also drops the choice of the previous run, so a closed dialog
 * leaves none. Double-click and the go button both end in choose, which copies the finding of the
 * current row and accepts.
 */
#include "CheckDataSetDialog.h"

#include "FindingListModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace dbeditor {

CheckDataSetDialog::CheckDataSetDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TCheckForm");
    setWindowTitle(tr("Check data set"));
    setModal(true);

    summary_ = new QLabel(this);
    summary_->setObjectName("SummaryLabel");
    auto* caption = new QLabel(tr("&Findings (double-click one to show its record):"), this);
    caption->setObjectName("FindingLabel");
    model_ = new FindingListModel(this);
    list_ = new QTableView(this);
    list_->setObjectName("FindingList");
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons instead of stepping from cell to cell.
    list_->setTabKeyNavigation(false);
    list_->verticalHeader()->hide();
    // Uniform one-line rows: the list may hold thousands of findings.
    list_->setWordWrap(false);
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With fixed sections the row height is not measured from the contents: a font 16 pixels high
    // gives rows of 22.
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setColumnWidth(0, 80);
    list_->setColumnWidth(1, 60);
    list_->setColumnWidth(2, 140);
    list_->setColumnWidth(3, 160);
    caption->setBuddy(list_);

    go_ = new QPushButton(tr("&Go to record"), this);
    go_->setObjectName("GoButton");
    // As the default button it also answers Enter pressed in the table, which has no use for that
    // key while editing is off.
    go_->setDefault(true);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName("CloseButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(summary_, 1);
    buttons->addWidget(go_);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(820, 420);

    connect(list_, &QTableView::doubleClicked, this, [this] { choose(); });
    connect(go_, &QPushButton::clicked, this, [this] { choose(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void CheckDataSetDialog::offer(std::vector<Finding> findings) {
    chosen_.reset();
    // The count is taken before the move, after which the vector's contents belong to the model.
    const auto n = findings.size();
    model_->setFindings(std::move(findings));
    summary_->setText(n == 0   ? tr("No findings: nothing in the data set breaks the editor's rules.")
                      : n == 1 ? tr("1 finding")
                               : tr("%1 findings").arg(n));
    go_->setEnabled(n > 0);
    if (n > 0) {
        list_->selectRow(0);
        list_->setCurrentIndex(model_->index(0, 0));
    }
    list_->setFocus();
}

void CheckDataSetDialog::choose() {
    // An empty list has no current row: the dialog then stays open and nothing is chosen.
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid()) return;
    chosen_ = model_->finding(current.row());
    accept();
}

} // namespace dbeditor
