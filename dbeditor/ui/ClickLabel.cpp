#include "ClickLabel.h"

#include <QMouseEvent>

namespace dbeditor {

ClickLabel::ClickLabel(const QString& text, QString clickAs, QWidget* parent)
    : QLabel(text, parent), clickAs_(std::move(clickAs)) {
    if (!clickCaption().isEmpty()) setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    const QString caption = clickCaption();
    if (event->button() == Qt::LeftButton && !caption.isEmpty() && rect().contains(event->position().toPoint()))
        emit clicked(caption);
}

} // namespace dbeditor
