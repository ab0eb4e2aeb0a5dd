/*
 * Shows a modal list of names and hands back the one picked. choose() runs the whole exchange: it
 * fills the list through fill(), runs the dialog's own event loop and turns the selected row back
 * into a name. The names are kept twice, as received in names_ and as Unicode text in the model,
 * and the row number ties the two together, so both must stay in the same order.
 */
#include "TeamPickerWindow.h"

#include "gamedata/Cp1252.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace dbeditor {

TeamPickerWindow::TeamPickerWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("TTeamForm");
    setWindowTitle(tr("Teamlist"));
    setModal(true);

    auto* choose = new QLabel(tr("Choose a team"), this);
    auto* press = new QLabel(tr("And press 'OK' (Enter)"), this);
    // The widgets and the model take this dialog as parent, so Qt deletes them with it and the
    // plain pointers need no clean-up.
    model_ = new QStringListModel(this);
    list_ = new QListView(this);
    list_->setObjectName("TeamList");
    list_->setAccessibleName(tr("Teams to choose from"));
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    choose->setBuddy(list_);
    okButton_ = new QPushButton(tr("&OK"), this);
    okButton_->setObjectName("OKButton");
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("&Cancel"), this);
    cancelButton_->setObjectName("CancelButton");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choose);
    layout->addWidget(press);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(300, 420);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // A double click makes its row the current one before this fires, so accepting here picks the
    // row under the mouse.
    connect(list_, &QListView::doubleClicked, this, &QDialog::accept);
}

void TeamPickerWindow::fill(const std::vector<std::string>& names) {
    names_ = names;
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names)
        shown << QString::fromStdString(gamedata::cp1252ToUtf8(name));
    // Setting the strings resets the model, which drops the view's current row; the first row must
    // therefore be selected after this line.
    model_->setStringList(shown);
    if (!shown.isEmpty()) list_->setCurrentIndex(model_->index(0));
    list_->setFocus();
}

std::optional<std::string> TeamPickerWindow::choose(const std::vector<std::string>& names) {
    fill(names);
    if (exec() != QDialog::Accepted) return std::nullopt;
    const int row = list_->currentIndex().row();
    // With an empty list nothing is current and the row is -1, so even OK yields nullopt here.
    if (row < 0 || row >= static_cast<int>(names_.size())) return std::nullopt;
    // The name comes from names_ and not from the model, so the caller gets its own code page 1252
    // bytes back, not the converted text.
    return names_[static_cast<std::size_t>(row)];
}

} // namespace dbeditor
