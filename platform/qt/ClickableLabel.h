#pragma once
// A label that acts like a button: both programs have captions that react to a click.
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

    /// Makes the label a tab stop that Space or Enter presses, for labels that are commands of their own
    /// (a menu made of captions); screen readers then meet it as a button.
    void setKeyboardActivation(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }
    bool keyboardActivation() const { return focusPolicy() & Qt::TabFocus; }

    /// What a click does; also the press action that assistive tools call.
    void activate() { emit clicked(); }

  signals:
    /// A left click released over the label.
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (keyboardActivation() && event->modifiers() == Qt::NoModifier &&
            (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            emit clicked();
            return;
        }
        QLabel::keyPressEvent(event);
    }

    // A dotted frame in the text's colour, seen on the light and the dark captions alike.
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace platform
