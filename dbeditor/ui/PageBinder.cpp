/*
 * Moves values between a page's widgets and a PageState keyed by objectName, so that the rest of
 * the program can handle a record page as plain strings. Both directions walk all descendants of
 * the page, drop the non-controls with the same filter and choose the conversion by widget type.
 * Widgets of other types, such as labels and buttons, pass the filter but are neither read nor
 * written. Names must be unique within a page, or one control's value would overwrite another's.
 */
#include "PageBinder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <charconv>

namespace dbeditor {
namespace {

// Qt gives its internal widgets names starting with "qt_". The parent test catches the line edit
// inside a drop-down or spin box, which would otherwise be handled as a second control.
bool isControl(const QWidget* w) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return false;
    const QWidget* parent = w->parentWidget();
    return !(qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent));
}

// On failure from_chars leaves `value` untouched, so empty, non-numeric or overflowing text gives
// the fallback. Parsing stops at the first non-digit: "12x" gives 12.
int toInt(const std::string& text, int fallback) {
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

QString q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

PageState PageBinder::read(const QWidget* page) {
    PageState state;
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (!isControl(w)) continue;
        const std::string name = w->objectName().toStdString();
        if (auto* edit = qobject_cast<const QLineEdit*>(w))
            state[name] = edit->text().toStdString();
        else if (auto* combo = qobject_cast<const QComboBox*>(w))
            state[name] = combo->isEditable() ? combo->currentText().toStdString()
                                              : std::to_string(combo->currentIndex());
        else if (auto* spin = qobject_cast<const QSpinBox*>(w))
            state[name] = std::to_string(spin->value());
    }
    return state;
}

void PageBinder::write(QWidget* page, const PageState& state) {
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!isControl(w)) continue;
        const auto it = state.find(w->objectName().toStdString());
        if (it == state.end()) continue;
        const std::string& value = it->second;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(q(value));
            // Shows the start of a text longer than its box; setText leaves the cursor at the end.
            edit->setCursorPosition(0);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->isEditable()) {
                // Deselects the old item first, so that the index does not go on naming it beside
                // a different text. This also clears the edit text, so it must come before
                // setEditText.
                combo->setCurrentIndex(-1);
                combo->setEditText(q(value));
            } else {
                // Text that is not a number gives -1, which leaves nothing selected.
                combo->setCurrentIndex(toInt(value, -1));
            }
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            // QSpinBox clamps the value to its own range, so a read after a write can return a
            // different number.
            spin->setValue(toInt(value, 0));
        }
    }
}

} // namespace dbeditor
