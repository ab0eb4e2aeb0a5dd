#pragma once
// A label that acts like a button: the patcher's menus are clickable captions.
#include <QLabel>
#include <QMouseEvent>

namespace patcher {

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {
        setCursor(Qt::PointingHandCursor);
    }

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
        QLabel::mouseReleaseEvent(event);
    }
};

/// A clickable menu caption with the look of a link that lights up under the mouse.
ClickLabel* menuLabel(const char* objectName, const QString& caption, QWidget* parent);

} // namespace patcher
