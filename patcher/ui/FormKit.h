#pragma once
// What every form of the patcher shares: the 1252 edge of its boxes, its title label and its placement.
#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QWidget;

namespace platform {
class MessageService;
}

namespace patcher {

/// Raw 1252 bytes as a widget shows them.
QString fromGame(std::string_view bytes);

/// A box's text as raw 1252 bytes; nullopt (after telling the user, naming the box by its caption) when it
/// holds a character that code page 1252 cannot hold.
std::optional<std::string> toGame(const QString& text, const QString& caption,
                                  platform::MessageService& messages);

/// Lets the user type at most `max` characters into the box, while a longer text put there by the program
/// is still shown whole (a plain maximum length would cut it, and the cut would reach the file).
void limitTyping(QLineEdit* box, int max);

/// The large caption at the top of a form.
QLabel* titleLabel(const QString& text, QWidget* parent);

/// Shows a sub-form beside `anchor` without blocking it and brings it to the front.
void showBeside(QWidget* form, QWidget* anchor);

/// Closes a sub-form and brings `back` to the front again.
void closeTo(QWidget* form, QWidget* back);

} // namespace patcher
