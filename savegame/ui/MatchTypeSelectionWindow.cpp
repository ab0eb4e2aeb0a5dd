/*
 * Lists the match types of a savegame and asks for the chosen one to be edited. prepare fills the
 * list, and has to be called again to pick up changed names; the Edit button and a double click
 * both end in edit, which emits the record number and leaves opening an editor to the listener.
 */
#include "savegame/ui/MatchTypeSelectionWindow.h"

#include "savegame/ui/FormKit.h"
#include "savegame/ui/RowListModel.h"

#include "platform/MessageService.h"
#include "savegame/core/Messages.h"
#include "savegame/core/Selection.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace savegame {

MatchTypeSelectionWindow::MatchTypeSelectionWindow(const Savegame& savegame,
                                                   platform::MessageService& messages, QWidget* parent)
    : QDialog(parent), savegame_(savegame), messages_(messages) {
    setObjectName("Tfrm_R_Selection");
    setWindowTitle("Match-type Selection");
    rows_ = new RowListModel(this);
    list_ = new QListView(this);
    list_->setObjectName("lbx_Selection");
    list_->setModel(rows_);
    // Lets the view measure one row and use that height for the rest.
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAlternatingRowColors(true);
    list_->setMinimumSize(320, 360);
    auto* edit = button("Button1", "&Edit", this);
    // button() switches auto-default off, so Edit is made the default explicitly for Enter to
    // press it.
    edit->setDefault(true);
    auto* close = button("bt_Close", "Close", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(edit);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelFor("&Match types", list_, this));
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    connect(edit, &QPushButton::clicked, this, &MatchTypeSelectionWindow::edit);
    connect(list_, &QListView::doubleClicked, this, &MatchTypeSelectionWindow::edit);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void MatchTypeSelectionWindow::prepare() {
    std::vector<RowListModel::Row> rows;
    for (const SelectionRow& r : matchTypeRows(savegame_))
        rows.push_back({r.text, r.record});
    rows_->setRows(std::move(rows));
    list_->setFocus();
}

void MatchTypeSelectionWindow::edit() {
    const QModelIndex current = list_->currentIndex();
    // A row can be current without being selected, for instance after Ctrl+click clears it, so
    // both are tested before anything is edited.
    if (!current.isValid() || !list_->selectionModel()->isSelected(current)) {
        messages_.information(kSelectMatchTypeFirst);
        return;
    }
    emit editRequested(rows_->data(current, RowListModel::NumberRole).toInt());
}

} // namespace savegame
