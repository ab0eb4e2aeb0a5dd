/*
 * Gives the patcher's forms their text conversion, typing limits, caption styles and window
 * placement. For a form that is not yet visible, showBeside() measures the anchor, and
 * placeBeside() picks the position by arithmetic on rectangles alone. keepOnScreen() then corrects
 * the position shortly after showing, when the real frame is known. closeTo() is the way back: it
 * hides the form and brings the other window forward.
 */
#include "patcher/ui/FormKit.h"

#include "patcher/ui/ClickLabel.h"

#include "gamedata/Cp1252.h"
#include "platform/MessageService.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QValidator>
#include <QWidget>

namespace patcher {

QString fromGame(std::string_view bytes) {
    return QString::fromStdString(gamedata::cp1252ToUtf8(bytes));
}

std::optional<std::string> toGame(const QString& text, const QString& caption,
                                  platform::MessageService& messages) {
    auto bytes = gamedata::utf8ToCp1252(text.toStdString());
    if (!bytes) {
        QString name = caption.trimmed();
        // A form label such as "Title:" is quoted in the message as "Title".
        if (name.endsWith(':')) name.chop(1);
        messages.error("\"" + name.toStdString() + "\" holds a character that the game's texts cannot hold.");
    }
    return bytes;
}

namespace {
class TypedLength final : public QValidator {
  public:
    TypedLength(int max, QObject* parent) : QValidator(parent), max_(max) {}
    State validate(QString& input, int&) const override {
        // Invalid, unlike Intermediate, makes the line edit refuse the keystroke.
        return input.size() <= max_ ? Acceptable : Invalid;
    }

  private:
    int max_;
};
} // namespace

// Limits typing only: setText() can still put in a longer text, which setMaxLength() would cut.
void limitTyping(QLineEdit* box, int max) {
    // setValidator() does not take ownership; as a child of the box, the validator is deleted with
    // it.
    box->setValidator(new TypedLength(max, box));
}

// Measured in M, a wide letter, so ordinary text of that length fits.
void fitWidthTo(QLineEdit* box, int characters) {
    const QMargins text = box->textMargins();
    // The frame and the inner margins of a line edit take about a dozen pixels in every style.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('M'))) +
                       text.left() + text.right() + 14);
}

QLabel* titleLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    // Needs a font sized in points: one sized in pixels reports -1 here.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

ClickLabel* menuLabel(const char* objectName, const QString& caption, QWidget* parent) {
    auto* label = new ClickLabel(caption, parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    label->setFont(font);
    // Focus looks like hover because these captions can also be activated from the keyboard.
    label->setStyleSheet(
        "QLabel { color: #1a4d8f; padding: 3px 12px; }"
        "QLabel:hover, QLabel:focus { color: white; background: #1a4d8f; border-radius: 3px; }");
    return label;
}

// Tries right of the anchor, left of it, then right and left of keepClear, and takes the first x
// that keeps the whole width on screen. With a screen from 0 to 1279, an anchor from 100 to 399
// and a width of 900, lastX is 380: 408 and -808 fail, but a keepClear ending at 349 gives 358,
// which fits.
QPoint placeBeside(QSize size, const QRect& anchor, const QRect& keepClear, const QRect& screen) {
    constexpr int kGap = 8;
    const int w = size.width();
    const int h = size.height();
    const int lastX = screen.right() + 1 - w; // the largest x that keeps the right edge on screen
    auto fits = [&](int x) { return x >= screen.left() && x <= lastX; };
    // If no candidate fits, the form goes to the right edge and overlaps the anchor; one wider
    // than the screen starts at the left edge.
    int x = std::max(screen.left(), lastX);
    for (int candidate : {anchor.right() + 1 + kGap, anchor.left() - kGap - w, keepClear.right() + 1 + kGap,
                          keepClear.left() - kGap - w}) {
        if (fits(candidate)) {
            x = candidate;
            break;
        }
    }
    // Level with the anchor's top, or higher if the bottom would leave the screen; for a form that
    // is too tall, the top edge wins.
    const int y = std::max(screen.top(), std::min(anchor.top(), screen.bottom() + 1 - h));
    return {x, y};
}

namespace {

QMargins frameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QRect screenArea(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A window manager may frame the form differently from the anchor: once the real frame is known, a form
// that reaches past an edge is moved back.
void keepOnScreen(QWidget* form) {
    const QRect area = screenArea(form);
    const QRect frame = form->frameGeometry();
    if (area.isEmpty() || area.contains(frame)) return;
    QPoint at = frame.topLeft();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
    form->move(at);
}

} // namespace

void showBeside(QWidget* form, QWidget* anchor) {
    // A form already visible is only brought forward, so it stays where the user moved it.
    if (!form->isVisible() && anchor) {
        form->adjustSize();
        // The form has no frame until it is shown, so the anchor's frame is used as the estimate.
        const QMargins frame = frameMargins(anchor);
        const QRect anchorFrame = anchor->frameGeometry();
        QRect keepClear = anchorFrame;
        // Children marked as menuItem shrink the area to keep clear to the captions themselves, so
        // a wide form may cover the menu's empty margin.
        QRect items;
        for (const QWidget* w : anchor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->property("menuItem").toBool()) items |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (!items.isEmpty()) keepClear = items;
        const QRect area = screenArea(anchor);
        const QSize size = form->size().grownBy(frame);
        form->move(area.isEmpty() ? anchorFrame.topRight() + QPoint(8, 0)
                                  : placeBeside(size, anchorFrame, keepClear, area));
        // With the form as context object, the call is dropped if the form is deleted within the
        // 150 ms.
        QTimer::singleShot(150, form, [form] { keepOnScreen(form); });
    }
    form->show();
    form->raise();
    form->activateWindow();
}

void showMenu(QWidget* menu, const QWidget* before) {
    menu->adjustSize();
    const QRect area = screenArea(before ? before : menu);
    if (!area.isEmpty()) {
        const QSize size = menu->size().grownBy(before ? frameMargins(before) : QMargins());
        // Near the left edge, which leaves room on the right where showBeside() looks first; a
        // menu taller than the screen starts at the top.
        menu->move(area.left() + 16, area.top() + std::max(0, (area.height() - size.height()) / 2));
        QTimer::singleShot(150, menu, [menu] { keepOnScreen(menu); });
    }
    menu->show();
}

void closeTo(QWidget* form, QWidget* back) {
    form->hide();
    if (back) {
        back->raise();
        back->activateWindow();
    }
}

} // namespace patcher
