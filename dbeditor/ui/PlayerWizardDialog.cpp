/*
 * Lets the user describe a new player on four tabs and returns the picks as a WizardChoices value.
 * The descriptions and options come from the core's tables, and an option is identified by its
 * objectName from the widget back to the core. The owner calls prepare() before each show and
 * choices() when the create button is clicked. Only Cancel is connected here, so creating the
 * player and closing the dialog afterwards are up to the owner.
 */
#include "PlayerWizardDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dbeditor {

PlayerWizardDialog::PlayerWizardDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("Tcreation");
    setWindowTitle(tr("Player Creation Wizard"));
    setModal(true);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    // Made without a parent; the layout of its tab page takes it over below, and addTab then gives
    // that page to the tab widget.
    descriptions_ = new QListWidget;
    descriptions_->setObjectName("PlayerDescriptionList");
    descriptions_->setAccessibleName(tr("Player description"));
    descriptions_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The row number is what choices() reports, so the items must be added in table order and not
    // sorted.
    for (std::string_view d : kPlayerDescriptions)
        descriptions_->addItem(QString::fromUtf8(d.data(), static_cast<qsizetype>(d.size())));
    auto* descriptionPage = new QWidget;
    descriptionPage->setObjectName("DescriptionsPage");
    auto* descriptionLayout = new QVBoxLayout(descriptionPage);
    descriptionLayout->addWidget(descriptions_);
    pages_->addTab(descriptionPage, tr("&Descriptions"));
    pages_->addTab(makeOptions(wizardWeaknesses(), "WeaknessesPage", 2), tr("&Weaknesses"));
    pages_->addTab(makeOptions(wizardStrengths(), "StrengthsPage", 2), tr("&Strengths"));
    pages_->addTab(makeOptions(wizardExperience(), "ExperiencePage", 1), tr("&Experience"));

    createButton_ = new QPushButton(tr("&Create new player"), this);
    createButton_->setObjectName("CreatePlayer");
    createButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("C&ancel"), this);
    cancelButton_->setObjectName("BitBtn1");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(createButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
    resize(520, 420);

    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Makes one tab of check boxes from a table of options. The page has no parent until the caller
// passes it to addTab. `columns` must be at least 1, since it is a divisor.
QWidget* PlayerWizardDialog::makeOptions(const std::vector<WizardOption>& options, const char* name,
                                         int columns) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(page);
    // Down the first column, then the second, as the tab order runs.
    const int rows = (static_cast<int>(options.size()) + columns - 1) / columns;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const WizardOption& o = options[static_cast<std::size_t>(i)];
        auto* box = new QCheckBox(
            QString::fromUtf8(o.caption.data(), static_cast<qsizetype>(o.caption.size())), page);
        box->setObjectName(QString::fromUtf8(o.name.data(), static_cast<qsizetype>(o.name.size())));
        // The row count is rounded up: 7 options in 2 columns give (7 + 1) / 2 = 4 rows, so option
        // 3 lands in row 3 of column 0 and option 4 in row 0 of column 1. With no options `rows`
        // is 0, but the loop does not run and nothing is divided by it.
        grid->addWidget(box, i % rows, i / rows);
    }
    // The empty row below the boxes takes the spare height and keeps them together at the top.
    grid->setRowStretch(rows, 1);
    return page;
}

void PlayerWizardDialog::prepare() {
    descriptions_->setCurrentRow(0);
    pages_->setCurrentIndex(0);
    descriptions_->setFocus();
}

WizardChoices PlayerWizardDialog::choices() const {
    WizardChoices c;
    // currentRow() is -1 when nothing is selected; that becomes 0, the first description.
    c.description = std::max(descriptions_->currentRow(), 0);
    // The search covers the whole dialog, so the option tabs' boxes end up in one set. Option
    // names must therefore be unique across the tabs, not just within one.
    for (const QCheckBox* box : findChildren<QCheckBox*>())
        if (box->isChecked()) c.checked.insert(box->objectName().toStdString());
    return c;
}

} // namespace dbeditor
