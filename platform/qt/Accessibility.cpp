/*
 * Connects the widgets to Qt's accessibility layer by two routes: a factory that supplies
 * interfaces for drop-downs and clickable labels, and one application-wide event filter that acts
 * as widgets are shown. Setup may be repeated, since both are installed once. spokenName() is the
 * shared rule for naming a control.
 */
#include "platform/qt/Accessibility.h"

#include "platform/qt/AccessibilityFilter.h"
#include "platform/qt/AccessibleClickableLabel.h"
#include "platform/qt/AccessibleComboBox.h"
#include "platform/qt/ClickableLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace platform {
namespace {

// Qt asks with the object's own class name first and then with those of its base classes, so a
// class derived from QComboBox is met here too. Null leaves the object to other factories.
QAccessibleInterface* suiteInterfaces(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("QComboBox"))
        return new AccessibleComboBox(static_cast<QComboBox*>(object));
    // Answers only for the label's own class name, the first one asked, so that no interface for a
    // base class is chosen before this one.
    if (auto* label = qobject_cast<ClickableLabel*>(object);
        label && className == QLatin1String(object->metaObject()->className()) && label->keyboardActivation())
        return new AccessibleClickableLabel(label);
    return nullptr;
}

AccessibilityFilter* filter() {
    // Needs an existing QApplication, which also owns the filter.
    static AccessibilityFilter* instance = [] {
        auto* f = new AccessibilityFilter(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    return instance;
}

// After a removal the loop steps over the character that moved up, which is how the second '&' of
// a pair survives: "&Save && Exit:" becomes "Save & Exit".
QString plain(QString caption) {
    // "&&" is a shown ampersand; a single '&' marks the mnemonic.
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption[i] == QLatin1Char('&')) caption.remove(i, 1);
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    return caption.trimmed();
}

} // namespace

void setUpAccessibility() {
    installAccessibleInterfaces();
    if (qEnvironmentVariable("TQ_A11Y_IDS") == QLatin1String("1")) installAccessibleIds();
}

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&suiteInterfaces);
        return true;
    }();
    (void)installed;
    filter();
}

void installAccessibleIds() {
    installAccessibleInterfaces();
    filter()->setIds(true);
}

QString spokenName(const QWidget* w) {
    if (!w) return {};
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (auto* label = qobject_cast<const QLabel*>(w)) return plain(label->text());
    const QWidget* parent = w->parentWidget();
    if (!parent) return {};
    // Only siblings are searched, so a buddy label under another parent is not found.
    for (const QObject* o : parent->children())
        if (auto* label = qobject_cast<const QLabel*>(o); label && label->buddy() == w)
            return plain(label->text());
    if (auto* group = qobject_cast<const QGroupBox*>(parent)) return plain(group->title());
    return {};
}

} // namespace platform
