/*
 * Lets the user pick one saved-game slot and shows how far a load has got. The constructor builds
 * the widgets once, with the slot buttons disabled; prepare() then fills in the folder, captions
 * and enabled states and sets the bars to 0. A click only emits slotChosen(), so the loading and
 * the closing of the window after it are left to whoever receives the signal. Slots count from 1,
 * while the button and bar arrays count from 0.
 */
#include "savegame/ui/OpenSlotDialog.h"

#include "savegame/ui/FormKit.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace savegame {

OpenSlotDialog::OpenSlotDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Tfrm_O_Open");
    setWindowTitle("Open savegame");

    auto* slotsBox = new QGroupBox("Saved games", this);
    auto* grid = new QGridLayout(slotsBox);
    for (int n = 1; n <= kSlots; ++n) {
        auto* b = button(qPrintable(QString("Button%1").arg(n)), QString(), slotsBox);
        b->setMinimumHeight(b->sizeHint().height() + 6);
        b->setMinimumWidth(320);
        b->setAccessibleName(QString("Slot %1").arg(n));
        // Stays disabled until prepare() finds the slot in use, so a click before that emits
        // nothing.
        b->setEnabled(false);
        auto* number = new QLabel(QString("%1.").arg(n), slotsBox);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(number, n - 1, 0);
        grid->addWidget(b, n - 1, 1);
        // Slot n sits at index n - 1, so slot 7 is at index 6; slotButton() does the same
        // subtraction.
        buttons_[static_cast<std::size_t>(n - 1)] = b;
        // n is captured by value, because the loop variable is gone by the time a click comes.
        connect(b, &QPushButton::clicked, this, [this, n] { emit slotChosen(n); });
    }
    grid->setColumnStretch(1, 1);

    auto* loading = new QGroupBox("Loading", this);
    auto* bars = new QGridLayout(loading);
    const std::array<const char*, 3> captions = {"Players", "Managers", "Teams"};
    for (int i = 0; i < 3; ++i) {
        auto* bar = new QProgressBar(loading);
        bar->setObjectName(QString("ProgressBar%1").arg(i + 1));
        bar->setRange(0, 100);
        bar->setValue(0);
        bars->addWidget(labelFor(captions[static_cast<std::size_t>(i)], bar, loading), i, 0);
        bars->addWidget(bar, i, 1);
        bars_[static_cast<std::size_t>(i)] = bar;
    }
    bars->setColumnStretch(1, 1);

    folder_ = new QLabel(this);
    folder_->setObjectName("lbl_Folder");
    folder_->setWordWrap(true);
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* cancel = button("bt_Cancel", "Cancel", this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folder_);
    layout->addWidget(slotsBox);
    layout->addWidget(loading);
    layout->addWidget(cancel, 0, Qt::AlignRight);
}

void OpenSlotDialog::prepare(const QString& folder, const std::array<SlotButton, kSlots>& entries) {
    folder_->setText("Game folder: " + QDir::toNativeSeparators(folder));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QPushButton* b = buttons_[i];
        QString caption = entries[i].name;
        b->setText(caption.replace('&', "&&")); // a name is shown as it is, never as a shortcut
        b->setEnabled(entries[i].inUse);
        // The caption may be empty: the number names the button for a screen reader.
        b->setAccessibleName(QString("Slot %1 %2").arg(i + 1).arg(entries[i].name).trimmed());
        // The empty text matters on a second prepare(): it removes the hint left from when the
        // slot was not in use.
        b->setToolTip(entries[i].inUse ? QString() : QString("Slot %1 is not in use").arg(i + 1));
    }
    resetBars();
}

void OpenSlotDialog::resetBars() {
    for (QProgressBar* bar : bars_) {
        // bar() hands the bars out, so a caller may have changed the range too; both are put back.
        bar->setRange(0, 100);
        bar->setValue(0);
    }
}

} // namespace savegame
