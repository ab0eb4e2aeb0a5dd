#pragma once
// The program's keys, in one table: the editors' buttons take theirs from it, and the About box lists it.

namespace enhanced {

struct Shortcut {
    const char* keys; ///< as QKeySequence reads it ("Ctrl+PgUp")
    const char* does;
};

/// The player, team and manager editors' buttons, in the order they stand.
struct EditorShortcuts {
    Shortcut save, first, previous, next, last, search, searchNext;
};

inline constexpr EditorShortcuts kEditorShortcuts = {
    {"Ctrl+S", "Save the record on show"},
    {"Ctrl+Home", "First record"},
    {"Ctrl+PgUp", "Previous record"},
    {"Ctrl+PgDown", "Next record"},
    {"Ctrl+End", "Last record"},
    {"Ctrl+F", "Search"},
    {"F3", "Search next"},
};

/// Keys that are not an editor button's: the main window's and the history editor's.
inline constexpr Shortcut kOtherShortcuts[] = {
    {"Alt+L", "Load a file (main window)"},          {"Alt+A", "About, with this list (main window)"},
    {"Alt+X", "Exit (main window, history editor)"}, {"Enter", "Search, in the history editor's name box"},
    {"Esc", "Cancel a question or the search box"},
};

} // namespace enhanced
