/*
 * Runs the search dialog that derived windows specialise through a Spec and their own find(). The
 * Spec supplies names, filters and columns, from which buildUi makes the widgets. A search passes
 * the filter texts to find(), turns its result into model rows and shows their count. Editing
 * reads the record number of the selected row, empties the list and emits editRequested, leaving
 * it to the receiver to open an editor. The flag searched_ tells a search that found nothing from
 * no search at all.
 */
#include "savegame/ui/SelectionWindow.h"

#include "savegame/ui/FormKit.h"
#include "savegame/ui/RowListModel.h"

#include "platform/MessageService.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace savegame {

SelectionWindow::SelectionWindow(const Spec& spec, platform::MessageService& messages, QWidget* parent)
    : QDialog(parent), spec_(spec), messages_(messages) {
    // Must come first, as the connections need the widgets. It may use spec_ but not find(), which
    // is still pure virtual while this constructor runs.
    buildUi();
    connect(search_, &QPushButton::clicked, this, &SelectionWindow::search);
    connect(edit_, &QPushButton::clicked, this, &SelectionWindow::edit);
    connect(list_, &QListView::doubleClicked, this, &SelectionWindow::edit);
}

void SelectionWindow::buildUi() {
    setObjectName(QString::fromLatin1(spec_.objectName));
    setWindowTitle(QString::fromUtf8(spec_.caption));

    auto* filters = new QGridLayout;
    int row = 0;
    for (const Filter& f : spec_.filters) {
        QLineEdit* box = textBox(f.name, this);
        filters->addWidget(labelFor(QString::fromUtf8(f.caption), box, this), row, 0);
        filters->addWidget(box, row, 1);
        // The order of the Spec's filters is kept here; it is also the order of the texts given to
        // find() and the index for filterBox().
        filters_.push_back(box);
        ++row;
    }
    search_ = button(spec_.searchName, "&Search", this);
    search_->setDefault(true); // Enter in a filter box searches
    bar_ = new QProgressBar(this);
    bar_->setObjectName("PB_Search");
    bar_->setTextVisible(false);
    bar_->setMaximumHeight(search_->sizeHint().height() / 2);
    bar_->setValue(0);
    auto* searchColumn = new QVBoxLayout;
    searchColumn->addWidget(search_);
    searchColumn->addWidget(bar_);
    searchColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(filters, 1);
    top->addSpacing(12);
    top->addLayout(searchColumn);

    const QFont fixed = fixedPitchFont();
    QString headings;
    int width = 0;
    for (const Column& c : spec_.columns) {
        // Padding puts a heading over its column: "Name" in a width of 20 gets 16 blanks, so the
        // next one starts at character 20. A heading longer than its width is not cut and would
        // push the later ones right.
        headings += QString::fromUtf8(c.heading).leftJustified(c.width);
        width += c.width;
    }
    headings_ = new QLabel(headings.trimmed(), this);
    headings_->setFont(fixed);
    QFont bold = fixed;
    bold.setBold(true);
    headings_->setFont(bold);

    model_ = new RowListModel(this);
    list_ = new QListView(this);
    list_->setObjectName("lbx_Selection");
    list_->setAccessibleName(QString::fromUtf8(spec_.listName));
    list_->setFont(fixed);
    list_->setModel(model_);
    // The view measures one row and uses its height for the rest, which keeps long lists quick but
    // requires rows of equal height.
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAlternatingRowColors(true);
    const int rowWidth = QFontMetrics(fixed).horizontalAdvance(QString(width, 'M'));
    list_->setMinimumSize(rowWidth + 40, 320);
    // The headings stand over the rows' own characters.
    headings_->setIndent(list_->frameWidth() + 3);

    count_ = new QLabel(this);
    count_->setObjectName("lbl_Count");
    edit_ = button(spec_.editName, "&Edit", this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(count_, 1);
    bottom->addWidget(edit_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addWidget(headings_);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);
}

void SelectionWindow::prepare() {
    // Rows from an earlier search stay in the list; only the count and the bar start afresh.
    searched_ = false;
    showCount();
    bar_->setValue(0);
    if (!filters_.empty()) {
        filters_.front()->setFocus();
        filters_.front()->selectAll();
    }
}

void SelectionWindow::search() {
    // Emptied first, so old rows do not stand under new filter texts while find() runs.
    model_->clear();
    bar_->setValue(0);
    std::vector<std::string> texts;
    for (const QLineEdit* box : filters_)
        texts.push_back(box->text().toStdString());
    std::vector<SelectionRow> found = find(texts, [this](int done, int count) {
        // The floor of 1 keeps an empty search from turning the bar into a busy indicator.
        bar_->setMaximum(std::max(count, 1));
        bar_->setValue(done);
    });
    std::vector<RowListModel::Row> rows(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        rows[i] = {std::move(found[i].text), found[i].record};
    model_->setRows(std::move(rows));
    searched_ = true;
    showCount();
}

void SelectionWindow::edit() {
    const QModelIndex current = list_->currentIndex();
    // A row can be current without being selected, so both are checked before a record is taken.
    if (!current.isValid() || !list_->selectionModel()->isSelected(current)) {
        messages_.information(spec_.nothingChosen);
        return;
    }
    // The number must be read before clear(), which resets the model and makes the index invalid.
    const int number = model_->data(current, RowListModel::NumberRole).toInt();
    clear();
    emit editRequested(number);
}

bool SelectionWindow::selectRecord(int number) {
    const auto& rows = model_->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Should several rows hold the number, the first one is selected.
        if (rows[i].number != number) continue;
        const QModelIndex index = model_->index(static_cast<int>(i));
        list_->setCurrentIndex(index);
        list_->scrollTo(index);
        return true;
    }
    return false;
}

void SelectionWindow::clear() {
    model_->clear();
    // Reset before showCount(), so that the label goes blank instead of reading "0 players found".
    searched_ = false;
    showCount();
    bar_->setValue(0);
}

void SelectionWindow::done(int result) {
    // Accepting and rejecting both end here, so either way of closing empties the list unless the
    // Spec keeps it.
    if (spec_.emptyOnClose) clear();
    QDialog::done(result);
}

void SelectionWindow::showCount() {
    const int n = model_->rowCount();
    if (!searched_)
        count_->clear();
    else if (n == 1)
        count_->setText(QString("1 %1 found").arg(QString::fromUtf8(spec_.what).chopped(1)));
    else
        count_->setText(QString("%1 %2 found").arg(n).arg(QString::fromUtf8(spec_.what)));
}

} // namespace savegame
