/*
 * Supplies the load dialog's texts and its rule for OK, and runs it modally for callers that know
 * only the LoadDialog interface. choose() resets the boxes, waits for the user and reads the boxes
 * back.
 */
#include "LoadKindsDialog.h"

#include <QCheckBox>
#include <QPushButton>

namespace dbeditor {

// The four captions must follow the base class's box order, since results are read by index.
LoadKindsDialog::LoadKindsDialog(QWidget* parent)
    : KindChoiceDialog({"TReadForm",
                        "TQ2ED: Load data files",
                        "Choose data files to load:",
                        {"&Player data (pldata?.db1)", "&Team data (tmdata.db1)",
                         "&Manager data (mgdata.db1)", "&History data (plhist.bin)"}},
                       parent) {
    // OK acts only with a box checked and a box enabled.
    connect(okButton(), &QPushButton::clicked, this, [this] {
        bool checked = false, enabled = false;
        for (int i = 0; i < 4; ++i) {
            checked = checked || box(i)->isChecked();
            enabled = enabled || box(i)->isEnabled();
        }
        if (checked && enabled) accept();
    });
}

// Cancelling gives nullopt, which is distinct from a LoadedKinds value. Each call starts from
// freshly checked boxes, so earlier choices are not kept.
std::optional<LoadedKinds> LoadKindsDialog::choose(const LoadedKinds& available) {
    offer(available);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return checked();
}

} // namespace dbeditor
