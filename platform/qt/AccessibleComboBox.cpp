/*
 * Presents a QComboBox to assistive tools with its name and its value kept apart. The list view is
 * child 0 and the edit box, when there is one, child 1; childCount(), child() and indexOfChild()
 * must agree on this numbering. The popup is opened and closed through actions.
 */
#include "platform/qt/AccessibleComboBox.h"

#include "platform/qt/Accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace platform {

AccessibleComboBox::AccessibleComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

QComboBox* AccessibleComboBox::comboBox() const {
    return static_cast<QComboBox*>(widget());
}

QString AccessibleComboBox::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return spokenName(comboBox());
    case QAccessible::Value:
        // In an editable drop-down the typed text counts, even where it matches no item.
        return comboBox()->isEditable() ? comboBox()->lineEdit()->text() : comboBox()->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

// The list of items, and for an editable drop-down its edit box, as Qt's own interface has them.
int AccessibleComboBox::childCount() const {
    return comboBox()->isEditable() ? 2 : 1;
}

QAccessibleInterface* AccessibleComboBox::child(int index) const {
    if (index == 0) return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->isEditable())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

// Compares the underlying objects, not the interfaces; -1 means not a child.
int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    if (child->object() == comboBox()->view()) return 0;
    if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit()) return 1;
    return -1;
}

// The point is in screen coordinates and is mapped into the edit box before the test. Only the
// edit box is ever reported here, not the list.
QAccessibleInterface* AccessibleComboBox::childAt(int x, int y) const {
    if (comboBox()->isEditable() &&
        comboBox()->lineEdit()->rect().contains(comboBox()->lineEdit()->mapFromGlobal(QPoint(x, y))))
        return child(1);
    return nullptr;
}

QStringList AccessibleComboBox::actionNames() const {
    return {showMenuAction(), pressAction()};
}

void AccessibleComboBox::doAction(const QString& actionName) {
    if (actionName != showMenuAction() && actionName != pressAction()) return;
    // Both actions toggle: they close an open list and open a closed one.
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

QStringList AccessibleComboBox::keyBindingsForAction(const QString&) const {
    return {};
}

} // namespace platform
