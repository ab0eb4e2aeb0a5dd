#pragma once
// Record pages as data: each page is a few columns of rows (label, control, optional button), built into
// grid layouts by one function, so that a page's file holds tables, not widget code.
#include <QStringList>

#include <span>
#include <vector>

class QWidget;
class QGridLayout;

namespace dbeditor {

enum class Ctl {
    Edit,     ///< QLineEdit
    UidEdit,  ///< grey, read-only look, no tab stop
    List,     ///< list-only QComboBox
    EditList, ///< editable QComboBox
};

struct ControlSpec {
    const char* name = nullptr; ///< objectName of the control
    Ctl kind = Ctl::Edit;
    const char* label = nullptr;     ///< caption of its label; nullptr for none
    const char* spoken = nullptr;    ///< what a screen reader names a control with no label of its own
    const char* hint = nullptr;      ///< tooltip
    int maxLength = 0;               ///< edits: the field's width; 0 none
    const char* labelName = nullptr; ///< objectName of the label; default: name + "Label"
    const char* clickAs = nullptr;   ///< the caption the label's click passes on; default: its own; "" none
    const char* button = nullptr;    ///< objectName of a button beside the control
    const char* buttonCaption = nullptr;
    const char* chooser = nullptr; ///< objectName of a language drop-down standing in the label's place
    bool sameCell = false;         ///< shares the previous row's cells (only one of them is visible)
};

using Column = std::span<const ControlSpec>;

struct ButtonSpec {
    const char* name;
    const char* caption;
    const char* hint = nullptr;
};

/// A sub-page: columns of rows side by side, then a row of buttons.
struct PageSpec {
    std::vector<Column> columns;
    std::vector<ButtonSpec> buttons = {};
};

/// Builds `spec` into `page` (which gets a layout); drop-downs offer the items the core lists for them.
/// Labels that start a change-all emit ClickLabel::captionClicked with their click caption.
void buildPage(QWidget* page, const PageSpec& spec);

/// Adds the rows of one column to `grid` starting at column `gridColumn` (3 grid columns a row).
void addColumn(QWidget* page, QGridLayout* grid, int gridColumn, Column column);

/// The items the core lists for a drop-down.
QStringList itemTexts(const char* control);

/// With the focus in a field, this key does what a click on the field's label does (its change-all).
inline constexpr const char* kLabelClickKey = "Ctrl+Shift+N";

/// Uniform widths so that every page's columns line up.
inline constexpr int kLabelWidth = 130;
inline constexpr int kEditWidth = 230;
inline constexpr int kNumberWidth = 70;

} // namespace dbeditor
