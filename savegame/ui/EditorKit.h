#pragma once
// Pieces of the editors' pages: rows of labelled number boxes (their ranges from the core's tables), date
// boxes and choice groups, and the copying of an editor's state to and from its widgets by objectName.
#include "savegame/core/Editor.h"
#include "savegame/core/EditorState.h"

#include <QString>

#include <span>

class QGridLayout;
class QGroupBox;
class QAbstractSpinBox;
class QWidget;

namespace savegame {

/// A number box on a page: the core's box `name` with the label `caption`.
struct BoxPlace {
    const char* name;
    const char* caption;
};

/// The spin box of the core's box `name` (range and step from `ranges`): a QSpinBox when the range fits int,
/// else a WideSpinBox.
QAbstractSpinBox* numberBox(std::span<const NumberBox> ranges, const char* name, QWidget* parent);

/// Adds one label + box row per place to `grid` at `column` (label) and `column` + 1 (box), from `row` on.
void addNumberRows(QWidget* parent, QGridLayout* grid, int row, int column, std::span<const NumberBox> ranges,
                   std::span<const BoxPlace> places);

/// Three boxes day, month, year in one row, spoken as "<caption> day" and so on.
struct DateRow {
    const char* names[3];
    const char* caption;
};
void addDateRow(QWidget* parent, QGridLayout* grid, int row, int column, std::span<const NumberBox> ranges,
                const DateRow& date);

/// A group titled `caption` (objectName `name`) offering the choices "0", "1", "2" side by side.
QGroupBox* ratingGroup(const char* name, const char* caption, QWidget* parent);

/// Shows `state` in the controls of `form` named by its keys: edit boxes (texts), spin boxes (a QSpinBox's
/// value pulled into its range), check boxes (0/1), drop-downs (the position, -1 none) and rating groups
/// (0-2).
void showState(QWidget* form, const EditorState& state);
/// The editor's state, and on each money box whose stored amount the box cannot show, a hint saying so.
void showState(QWidget* form, const Editor& editor);
/// Reads back into `state` every control it names.
void readState(const QWidget* form, EditorState& state);

} // namespace savegame
