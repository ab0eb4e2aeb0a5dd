#pragma once
// Moving a widget in its window's Tab order, for parts that are made in another order than the screen
// shows them.
#include <QWidget>

namespace platform {

namespace detail {
inline QWidget* nextStop(QWidget* w, QWidget* (QWidget::*step)() const) {
    QWidget* n = (w->*step)();
    while (n != w && n->focusPolicy() == Qt::NoFocus)
        n = (n->*step)();
    return n;
}
} // namespace detail

/// Puts `widget` right after `previous` in the Tab order.
inline void placeInTabOrderAfter(QWidget* widget, QWidget* previous) {
    // Qt 6.4 leaves the order unchanged when `widget` opens the window's chain and `previous` closes it:
    // the widget is first stepped one place on.
    QWidget* window = widget->window();
    if (widget->previousInFocusChain() == window && previous->nextInFocusChain() == window) {
        QWidget* next = detail::nextStop(widget, &QWidget::nextInFocusChain);
        if (next != previous && next != widget) QWidget::setTabOrder(next, widget);
    }
    QWidget::setTabOrder(previous, widget);
}

/// Puts `widget` right before `next` in the Tab order (tabs shown under their pages, say).
inline void placeInTabOrderBefore(QWidget* widget, QWidget* next) {
    QWidget* previous = next->previousInFocusChain();
    while (previous != next && (previous == widget || previous->focusPolicy() == Qt::NoFocus))
        previous = previous->previousInFocusChain();
    if (previous != next) placeInTabOrderAfter(widget, previous);
}

} // namespace platform
