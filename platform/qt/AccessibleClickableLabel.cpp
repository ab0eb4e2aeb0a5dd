/*
 * Presents a ClickableLabel to assistive tools as a button, taking its name from spokenName() and
 * turning the press action into activate().
 */
#include "platform/qt/AccessibleClickableLabel.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/ClickableLabel.h"

namespace platform {

AccessibleClickableLabel::AccessibleClickableLabel(ClickableLabel* label)
    : QAccessibleWidget(label, QAccessible::Button) {}

ClickableLabel* AccessibleClickableLabel::label() const {
    return static_cast<ClickableLabel*>(widget());
}

QString AccessibleClickableLabel::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return spokenName(label());
    return QAccessibleWidget::text(t);
}

QStringList AccessibleClickableLabel::actionNames() const {
    return {pressAction()};
}

void AccessibleClickableLabel::doAction(const QString& actionName) {
    // Other action names are ignored, as only the press action is offered.
    if (actionName == pressAction()) label()->activate();
}

} // namespace platform
