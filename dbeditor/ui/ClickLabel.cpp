/*
 * Turns a click on a label into a signal carrying a caption, and shows the hand cursor if there
 * was a caption at construction.
 */
#include "ClickLabel.h"

namespace dbeditor {

ClickLabel::ClickLabel(const QString& text, QString clickAs, QWidget* parent)
    : platform::ClickableLabel(text, parent), clickAs_(std::move(clickAs)) {
    if (!clickCaption().isEmpty()) setCursor(Qt::PointingHandCursor);
    connect(this, &platform::ClickableLabel::clicked, this, [this] {
        if (const QString caption = clickCaption(); !caption.isEmpty()) emit captionClicked(caption);
    });
}

} // namespace dbeditor
