/*
 * Asks for one line of text in a dialog that can be run again for each search. The constructor
 * ties the buttons to accept and reject, and ask turns the outcome into a text or nothing, so a
 * caller never receives an empty search.
 */
#include "enhanced/ui/SearchDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace enhanced {

SearchDialog::SearchDialog(QWidget* parent)
    : QDialog(parent), searchObj_(new QLineEdit(this)), startSearch_(new QPushButton("&Search", this)),
      cancelSearch_(new QPushButton("&Cancel", this)) {
    setObjectName("SearchForm");
    setWindowTitle("Search");
    setModal(true);
    auto* label = new QLabel("Search for :", this);
    label->setObjectName("Label1");
    label->setBuddy(searchObj_);
    searchObj_->setObjectName("SearchObj");
    searchObj_->setAccessibleName("Search for");
    searchObj_->setMaxLength(30);
    // Room for 24 wide letters in the current font; the limit of 30 characters is separate, so a
    // long text may scroll.
    searchObj_->setMinimumWidth(searchObj_->fontMetrics().horizontalAdvance(QString(24, 'M')));
    startSearch_->setObjectName("StartSearch");
    // Enter in the text box presses this button.
    startSearch_->setDefault(true);
    cancelSearch_->setObjectName("CancelSearch");

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(searchObj_, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(startSearch_);
    buttons->addWidget(cancelSearch_);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setContentsMargins(16, 16, 16, 12);
    grid->setVerticalSpacing(14);

    connect(startSearch_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelSearch_, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> SearchDialog::ask(QWidget* over) {
    searchObj_->clear();
    if (over) {
        // The size must be settled first, as the centring uses it: a 300 by 100 dialog over a
        // centre at (500, 400) has its own centre at (149, 49) and moves to (351, 351).
        adjustSize();
        move(over->frameGeometry().center() - rect().center());
    }
    searchObj_->setFocus();
    if (exec() != QDialog::Accepted || searchObj_->text().isEmpty()) return std::nullopt;
    return searchObj_->text();
}

} // namespace enhanced
