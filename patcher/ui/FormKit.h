#pragma once
// What every form of the patcher shares: the 1252 edge of its boxes, its title label and its placement.
#include <QRect>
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

/// A fixed width that shows `characters` wide letters whole, so the box neither cuts its longest text nor
/// changes size with what it holds.
void fitWidthTo(QLineEdit* box, int characters);

/// The large caption at the top of a form.
QLabel* titleLabel(const QString& text, QWidget* parent);

/// Where a window whose frame has `size` goes beside the frame `anchor` on the screen area `screen`: right
/// of the anchor, else left of it, else right or left of `keepClear` (the part of the anchor that must stay
/// in sight, say the menu's items), else as far right as the screen allows. Wholly on the screen whenever it
/// fits; the top-left corner of the frame is returned.
QPoint placeBeside(QSize size, const QRect& anchor, const QRect& keepClear, const QRect& screen);

/// Shows a sub-form beside `anchor` without blocking it and brings it to the front. The frame and title bar
/// count: the form's own are not known before it is shown, so the anchor's stand in for them, and once
/// shown the form is moved back on screen should its real frame reach past an edge. The children of
/// `anchor` whose property "menuItem" is true are kept clear of the form when the screen is too narrow for
/// both side by side.
void showBeside(QWidget* form, QWidget* anchor);

/// Shows the main menu at the left of the screen, centred from top to bottom, so that the sub-forms find
/// room at its right; `before` (the window it follows) lends the size of the frame.
void showMenu(QWidget* menu, const QWidget* before);

/// Closes a sub-form and brings `back` to the front again.
void closeTo(QWidget* form, QWidget* back);

} // namespace patcher
