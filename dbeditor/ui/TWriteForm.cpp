/*
 * Asks which of the loaded kinds to write. offer() sets the boxes through KindChoiceDialog and
 * then moves the focus to OK, ready for the keyboard.
 */
#include "TWriteForm.h"

#include <QPushButton>

namespace dbeditor {

TWriteForm::TWriteForm(QWidget* parent)
    : KindChoiceDialog({"TWriteForm",
                        "TQ2ED: Save data files",
                        "Select data files to write:",
                        {"&Player data", "&Team data", "&Manager data", "&History data"}},
                       parent) {
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
}

void TWriteForm::offer(const LoadedKinds& loaded) {
    setBoxes(loaded);
    okButton()->setFocus();
}

} // namespace dbeditor
