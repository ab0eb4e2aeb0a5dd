// Change-all: one attribute of every listed record set to one value, then the list built again the way it was
// narrowed (by the page's last search text, or all records).
#include "dbeditor/core/ChangeAll.h"
#include "dbeditor/core/DataEditor.h"

namespace dbeditor {

namespace {

constexpr const char* kTableWords[] = {"players", "teams", "managers", "histories"};

} // namespace

void DataEditor::changeAll(Page p, const std::string& caption) {
    if (!state_.open() || !loaded(p) || refusedReadOnly(p)) return;
    // A caption that names no field of the page is no command: nothing to ask, nothing changed.
    if (!changeAllAttribute(p, caption, state_.DataSetFormat)) return;
    const std::string words = kTableWords[indexOf(p)];
    const auto typed = messages_.inputBox("ChangeAll Feature", "Enter new value for " + caption + ": ");
    if (!typed || typed->empty()) return;
    if (!messages_.warningOkCancel(
            "ALL " + words +
            " listed in the list are about to \nget the chosen attribute set to the NEW "
            "value!\nProceed ?"))
        return;

    busy(true);
    progress_.setLabel("Changing all (" + words + "):");
    const ChangeAllEnd end =
        changeAllRecords(p, tables_, list(p), caption, *typed, state_.DataSetFormat, messages_, progress_);
    if (end == ChangeAllEnd::Refused) {
        busy(false);
        return;
    }
    markChanged();
    if (end == ChangeAllEnd::Done) {
        const std::string text = lastSearch_[indexOf(p)];
        if (text.empty())
            resetList(p);
        else
            search(p, text);
    } else if (list(p).selected() >= 0) {
        // The list stays as it was, but the page must not keep showing the value the record had: an apply
        // would quietly put it back.
        show(p);
    }
    busy(false);
}

void DataEditor::changeAllInfo() {
    if (!state_.open()) return;
    messages_.information(
        "The ChangeAll feature is used by pressing the left mouse button while the mouse pointer "
        "is over the the text showing \nthe attribute you want to do the ChangeAll on. Please "
        "refer to the TQ2ED.TXT file for details.");
}

} // namespace dbeditor
