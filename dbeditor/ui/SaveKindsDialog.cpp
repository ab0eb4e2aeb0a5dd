/*
 * Asks which kinds of data to write, using the boxes and buttons of KindChoiceDialog. offer()
 * prepares the boxes for the loaded kinds first and then unchecks the read-only ones, so it should
 * run before each display.
 */
#include "SaveKindsDialog.h"

#include <QCheckBox>
#include <QPushButton>

namespace dbeditor {

SaveKindsDialog::SaveKindsDialog(QWidget* parent)
    : KindChoiceDialog({"TWriteForm",
                        "TQ2ED: Save data files",
                        "Select data files to write:",
                        {"&Player data", "&Team data", "&Manager data", "&History data"}},
                       parent) {
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
}

void SaveKindsDialog::offer(const LoadedKinds& loaded, const LoadedKinds& readOnly) {
    setBoxes(loaded);
    // Same order as the captions above: locked[0], the players, goes with box(0).
    const bool locked[] = {readOnly.players, readOnly.teams, readOnly.managers, readOnly.histories};
    for (int i = 0; i < 4; ++i) {
        box(i)->setChecked(!locked[i]);
        // The empty text clears a tooltip left by an earlier offer().
        box(i)->setToolTip(locked[i]
                               ? tr("Read-only: its write permission could not be restored when the folder "
                                    "was opened")
                               : QString());
    }
    okButton()->setFocus();
}

} // namespace dbeditor
