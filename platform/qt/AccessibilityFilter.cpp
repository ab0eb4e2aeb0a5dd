#include "platform/qt/AccessibilityFilter.h"

#include "platform/qt/Accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QVariant>

namespace platform {
namespace {

constexpr const char* kSeen = "tq_a11y_seen";
constexpr const char* kHint = "tq_a11y_hint"; // a description the program set itself

// Qt's own parts (viewports, tab bars of tab widgets, the edit of a spin box) carry no id of ours.
bool hasId(const QWidget* w) {
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace

bool AccessibilityFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::ToolTipChange) && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (type == QEvent::Show && !w->property(kSeen).toBool()) {
            w->setProperty(kSeen, true);
            firstShow(w);
        } else if (type == QEvent::ToolTipChange && ids_ && w->property(kSeen).toBool() && hasId(w)) {
            describe(w); // a hint that changes with the data set's layout
        }
    }
    return QObject::eventFilter(watched, event);
}

void AccessibilityFilter::firstShow(QWidget* w) {
    // Qt names item views by their accessible name alone, and the edit inside an editable drop-down by
    // nothing.
    if (w->accessibleName().isEmpty()) {
        QString name;
        if (qobject_cast<QAbstractItemView*>(w)) {
            name = spokenName(w);
        } else if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget());
                   combo && combo->lineEdit() == w) {
            name = spokenName(combo);
        }
        if (!name.isEmpty()) w->setAccessibleName(name);
    }
    if (ids_ && hasId(w)) {
        if (!w->accessibleDescription().isEmpty()) w->setProperty(kHint, w->accessibleDescription());
        describe(w);
    }
}

void AccessibilityFilter::describe(QWidget* w) {
    const QVariant own = w->property(kHint);
    const QString hint = own.isValid() ? own.toString() : w->toolTip();
    QString description = QLatin1String("id=") + w->objectName();
    if (!hint.isEmpty()) description += QLatin1Char(' ') + hint;
    w->setAccessibleDescription(description);
}

} // namespace platform
