#pragma once
// What the forms of TQX share: boxes made from a row of a table, the 1252 edge of the text boxes, the
// fixed-pitch lists and the way a form is shown modally.
#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>
#include <string_view>

class QCheckBox;
class QDialog;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace platform {
class MessageService;
}

namespace savegame {

class WideSpinBox;

/// Raw 1252 bytes as a widget shows them.
QString fromGame(std::string_view bytes);

/// A box's text as raw 1252 bytes; nullopt (after telling the user, naming the box by `caption`) when it
/// holds a character that code page 1252 cannot hold.
std::optional<std::string> toGame(const QString& text, const QString& caption,
                                  platform::MessageService& messages);

/// An integer spin box named `name`, range min..max, stepping by `step`; `spoken` names it for screen
/// readers when no label of its own does.
QSpinBox* spinBox(const char* name, int min, int max, QWidget* parent, const char* spoken = nullptr,
                  int step = 1);

/// As spinBox, for a range that goes past int (a money field reaches 2^33 - 1).
WideSpinBox* wideSpinBox(const char* name, qint64 min, qint64 max, QWidget* parent,
                         const char* spoken = nullptr, qint64 step = 1);

/// A one-line text box for a savegame string: the game keeps at most kMaxNameLength characters of a name.
QLineEdit* textBox(const char* name, QWidget* parent, const char* spoken = nullptr);

QPushButton* button(const char* name, const QString& caption, QWidget* parent);
QCheckBox* checkBox(const char* name, const QString& caption, QWidget* parent);

/// A label that names `buddy` (the caption a screen reader says for it; Alt + its letter focuses it).
QLabel* labelFor(const QString& caption, QWidget* buddy, QWidget* parent);

/// The font of the selection lists and their headings: columns of the rows are counted in characters.
QFont fixedPitchFont();

/// The large caption at the top of a window.
QLabel* titleLabel(const QString& text, QWidget* parent, double scale = 1.6);

/// Shows a form as a modal window without waiting for it (nothing after the call depends on how it ends;
/// what follows a close is connected to the form's `finished`), so that a form opened from a form stacks
/// above it and the event loop stays the program's one loop.
void showModal(QDialog* form);

} // namespace savegame
