#include "savegame/ui/EditorDialog.h"

#include "platform/MessageService.h"
#include "savegame/ui/EditorKit.h"

namespace savegame {

EditorDialog::EditorDialog(platform::MessageService& messages, std::string record, QWidget* parent)
    : QDialog(parent), messages_(messages), record_(std::move(record)) {}

void EditorDialog::markShown(const EditorState& controls) {
    // Read back from the boxes, so that only what the user changed counts, not how a box shows a value.
    shown_ = controls;
    readState(this, shown_);
}

bool EditorDialog::edited() const {
    EditorState now = shown_;
    readState(this, now);
    return now.texts != shown_.texts || now.values != shown_.values;
}

void EditorDialog::done(int result) {
    // A refused Confirm stays: its message said why, and the edit is left to be put right.
    if (isVisible() && edited() &&
        !platform::mayDropAfterAsking(
            messages_, "The changes to this " + record_ + " have not been confirmed.\nConfirm them now?",
            [this] { return confirm(); }))
        return;
    QDialog::done(result);
}

} // namespace savegame
