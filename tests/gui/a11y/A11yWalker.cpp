/*
 * Walks the live widgets of a window and returns, as readable sentences, what would hinder a
 * keyboard or screen reader user. Each pass checks accessible names first and the Tab order
 * second, and sees just what is visible at that moment. The window is therefore checked as it
 * opened and again after each usable tab page is brought forward, with events processed in
 * between. The caller's window is changed by this: the tab pages selected last stay selected.
 */
#include "A11yWalker.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMap>
#include <QMetaEnum>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace a11ytest {
namespace {

// A role that is no named enum value, such as a custom one, has no key and is shown as its number.
QString roleName(QAccessible::Role role) {
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(role);
}

QString who(const QWidget* w) {
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(no objectName)") : w->objectName();
    return QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(w->metaObject()->className()));
}

// Qt's own parts of a composite widget are reached through the widget that owns them.
bool isPart(const QWidget* w) {
    if (w->objectName().startsWith(QLatin1String("qt_"))) return true;
    const QWidget* parent = w->parentWidget();
    return qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent);
}

// Dialogs parented to the window are among its children too, so the window() test keeps them out.
// Pages behind the current tab are not visible and wait for their own pass.
QList<QWidget*> shownWidgets(QWidget* window) {
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->window() == window && !isPart(w)) out << w;
    return out;
}

// Captions and pictures repeat by design (the same column headers in every group); what a user acts on may
// not.
bool mayRepeat(QAccessible::Role role) {
    return role == QAccessible::StaticText || role == QAccessible::Graphic || role == QAccessible::Client ||
           role == QAccessible::Pane || role == QAccessible::Separator;
}

// Judged by the actions offered rather than by role, so checkable widgets count as well as push
// buttons.
bool isCommand(QAccessibleInterface* iface) {
    QAccessibleActionInterface* actions = iface->actionInterface();
    if (!actions) return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction());
}

void checkNames(QWidget* window, QStringList& out) {
    QMap<QString, QList<QWidget*>> byRoleAndName;
    for (QWidget* w : shownWidgets(window)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface) continue;
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (name.isEmpty()) {
            // A widget with a focus proxy hands the focus on, so the proxy is the one that needs
            // the name.
            if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
                out << who(w) + " takes the focus but has no accessible name";
            continue;
        }
        if (!mayRepeat(iface->role())) byRoleAndName[roleName(iface->role()) + " \"" + name + "\""] << w;
        if (isCommand(iface) && w->isEnabled() && !(w->focusPolicy() & Qt::TabFocus))
            out << who(w) + " is a command that Tab does not reach";
    }
    for (auto it = byRoleAndName.cbegin(); it != byRoleAndName.cend(); ++it) {
        // Sharing a role and name is accepted as long as the descriptions differ. Two "Add"
        // buttons described as "player" and "team" pass; two without a description fall under the
        // same empty key and are reported together.
        QMap<QString, QStringList> byDescription;
        for (QWidget* w : it.value())
            byDescription[QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description)] << who(w);
        for (const QStringList& same : byDescription)
            if (same.size() > 1) out << it.key() + " names " + same.join(", ") + " alike";
    }
}

QRect onWindow(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Tab goes down the screen, and along a row from left to right; a jump to the top of the next column is fine.
bool goesBack(const QRect& from, const QRect& to) {
    // With from at x 200, y 100 and to at x 10, y 40, both 80 by 20, to ends at 59, above 100, and
    // starts left of 279: a step back. At x 300 it would be the next column.
    const bool above = to.bottom() < from.top();
    const bool sameRow = to.top() < from.bottom() && from.top() < to.bottom();
    return (above && to.left() < from.right()) || (sameRow && to.right() <= from.left());
}

// Innermost group first; the window itself ends the climb.
QList<const QGroupBox*> groupsOf(const QWidget* w) {
    QList<const QGroupBox*> out;
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* g = qobject_cast<const QGroupBox*>(p)) out << g;
    return out;
}

void checkTabOrder(QWidget* window, QStringList& out) {
    QList<QWidget*> stops;
    // The focus chain is a ring, so coming round to the window again ends the loop.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            stops << w;
    QSet<const QGroupBox*> left; // a group is gone through in one run: Tab does not come back into it
    for (qsizetype i = 1; i < stops.size(); ++i) {
        QWidget* from = stops[i - 1];
        QWidget* to = stops[i];
        if (goesBack(onWindow(from, window), onWindow(to, window)))
            out << "Tab goes back from " + who(from) + " to " + who(to);
        // Moving into a nested group does not leave the outer one, since the outer is still an
        // ancestor of the new stop.
        for (const QGroupBox* g : groupsOf(from))
            if (!g->isAncestorOf(to)) left << g;
        for (const QGroupBox* g : groupsOf(to))
            if (left.contains(g)) out << "Tab comes back into the group \"" + g->title() + "\" at " + who(to);
    }
}

void dump(QAccessibleInterface* iface, int depth, QString& out) {
    if (!iface || depth > 40) return;
    out += QString(depth * 2, QLatin1Char(' ')) + roleName(iface->role()) + " \"" +
           iface->text(QAccessible::Name) + "\"";
    if (const QString d = iface->text(QAccessible::Description); !d.isEmpty()) out += " [" + d + "]";
    out += '\n';
    if (iface->role() == QAccessible::List || iface->role() == QAccessible::Tree ||
        iface->role() == QAccessible::Table)
        return; // the rows are data, not controls
    for (int i = 0; i < iface->childCount(); ++i)
        dump(iface->child(i), depth + 1, out);
}

// Handling one event can post others, such as layout requests after a page change, hence several
// rounds. Positions read before that could be stale.
void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Makes `page` the page its tab widgets and stacks show, from the outermost in.
void bringForward(QWidget* page) {
    QList<QWidget*> chain;
    for (QWidget* w = page; w && !w->isWindow(); w = w->parentWidget())
        chain.prepend(w);
    for (QWidget* w : chain) {
        // A tab widget keeps its pages in an inner stack. Switching that stack directly would
        // leave the tab bar on the old tab, so the tab widget is asked when there is one.
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}

} // namespace

QStringList problemsNow(QWidget* window) {
    QStringList out;
    checkNames(window, out);
    checkTabOrder(window, out);
    return out;
}

// Nested tab widgets are covered too, because bringing an inner page forward also selects the
// outer pages around it.
QStringList problems(QWidget* window) {
    QStringList out = problemsNow(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i)) continue;
            bringForward(tabs->widget(i));
            settle();
            // Widgets outside the tabs are checked again on each pass, so a problem already listed
            // is not repeated.
            for (const QString& p : problemsNow(window))
                if (!out.contains(p)) out << p;
        }
    }
    return out;
}

QString accessibleTree(QWidget* window) {
    QString out;
    dump(QAccessible::queryAccessibleInterface(window), 0, out);
    return out;
}

// A window that fails to open is itself a problem and does not stop the rest. Each one is hidden,
// not deleted, before the next is shown.
QStringList problemsOf(std::span<const WindowCase> windows) {
    QStringList out;
    for (const WindowCase& c : windows) {
        QWidget* window = c.show();
        if (!window) {
            out << QString::fromUtf8(c.name) + ": did not open";
            continue;
        }
        settle();
        for (const QString& p : problems(window))
            out << QString::fromUtf8(c.name) + ": " + p;
        window->hide();
    }
    return out;
}

} // namespace a11ytest
