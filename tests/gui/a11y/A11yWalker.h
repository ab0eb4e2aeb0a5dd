#pragma once
// Walks a program's windows the way a screen reader, a keyboard user and a UI-automation tool meet them,
// and reports what they would stumble on. A program's test lists its windows; the checks are shared.
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QWidget;

namespace a11ytest {

/// One window or dialog of a program: `show` brings it on screen in the state to look at and returns it.
struct WindowCase {
    const char* name;
    std::function<QWidget*()> show;
};

/// What is wrong in `window` as it is shown now: a control that takes focus without an accessible name; two
/// visible widgets with one name and one role and no description that tells them apart; a command (a widget
/// with a press action) that Tab never reaches; Tab moving back up or left against the screen's order, or
/// coming back into a group it has left.
QStringList problemsNow(QWidget* window);

/// problemsNow for every page of every tab widget of the window (outer pages first), each problem once.
QStringList problems(QWidget* window);

/// The window's accessible tree, one line per node: role, "name", [description], indented by depth.
QString accessibleTree(QWidget* window);

/// Shows each window of `windows` and returns its problems, each prefixed by the window's name.
QStringList problemsOf(std::span<const WindowCase> windows);

} // namespace a11ytest
