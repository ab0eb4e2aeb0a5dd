/*
 * Keeps a 64-bit number and the text of a line edit in step. Typing goes through validate and,
 * when the number fits the range, straight to store, which leaves the text alone; setValue, stepBy
 * and settle clamp first and then rewrite the text. A change of value passes through store, the
 * one place that emits valueChanged and tells accessibility clients. The value stays within min_
 * and max_, which stepBy relies on when it computes the room left.
 */
#include "savegame/ui/WideSpinBox.h"

#include <QAccessible>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <cstdlib>

namespace savegame {

namespace {

// The text without the locale's group separators and surrounding blanks.
QString bare(const QString& text, const QLocale& locale) {
    QString out = text.trimmed();
    const QString sep = locale.groupSeparator();
    // Separators go before the conversion, so digits grouped wrongly in the middle of an edit
    // still count: with a comma as separator, "1,0000" reads as 10000.
    if (!sep.isEmpty()) out.remove(sep);
    return out;
}

} // namespace

WideSpinBox::WideSpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
    lineEdit()->setText(textFromValue(value_));
    // QLineEdit emits textEdited for user edits and not for setText, so the text written by
    // setValue does not come back through this connection.
    connect(lineEdit(), &QLineEdit::textEdited, this, &WideSpinBox::textEdited);
    connect(this, &QAbstractSpinBox::editingFinished, this, &WideSpinBox::settle);
}

void WideSpinBox::setRange(qint64 min, qint64 max) {
    min_ = min;
    max_ = std::max(min, max);
    updateGeometry();
    // Both ends are in place before the old value is clamped again: a value of 50 under a new
    // range of 60 to 80 becomes 60 and is announced.
    setValue(value_);
}

void WideSpinBox::setSingleStep(qint64 step) {
    // The step must stay positive because stepBy divides by it.
    if (step > 0) step_ = step;
}

QString WideSpinBox::textFromValue(qint64 value) const {
    const QLocale l = locale();
    QString text = l.toString(value);
    if (!isGroupSeparatorShown() && !l.groupSeparator().isEmpty()) text.remove(l.groupSeparator());
    return text;
}

std::optional<qint64> WideSpinBox::valueFromText(const QString& text) const {
    const QLocale l = locale();
    bool ok = false;
    const qint64 v = l.toLongLong(bare(text, l), &ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

QValidator::State WideSpinBox::validate(QString& input, int&) const {
    const QLocale l = locale();
    const QString t = bare(input, l);
    if (t.isEmpty()) return QValidator::Intermediate;
    // A lone sign is a number half typed, acceptable only while the range has values on that side
    // of zero.
    if (t == l.negativeSign()) return min_ < 0 ? QValidator::Intermediate : QValidator::Invalid;
    if (t == l.positiveSign()) return max_ >= 0 ? QValidator::Intermediate : QValidator::Invalid;
    const auto v = valueFromText(t);
    if (!v) return QValidator::Invalid;
    if (*v >= min_ && *v <= max_) return QValidator::Acceptable;
    // More digits only take a number further from zero: past the far end of the range nothing typed next
    // can bring it back.
    if (*v >= 0) return *v > max_ ? QValidator::Invalid : QValidator::Intermediate;
    return *v < min_ ? QValidator::Invalid : QValidator::Intermediate;
}

void WideSpinBox::fixup(QString& input) const {
    // Text that spells no number is left as it is, which settle then treats as a failed repair.
    if (const auto v = valueFromText(input)) input = textFromValue(std::clamp(*v, min_, max_));
}

void WideSpinBox::setValue(qint64 value) {
    store(std::clamp(value, min_, max_));
    // The text is made from value_ after store has returned, so a valueChanged slot that sets
    // another value still leaves the two in agreement.
    const QString text = textFromValue(value_);
    if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void WideSpinBox::store(qint64 value) {
    if (value == value_) return;
    value_ = value;
    emit valueChanged(value_);
    QAccessibleValueChangeEvent event(this, QVariant::fromValue(value_));
    QAccessible::updateAccessibility(&event);
}

void WideSpinBox::textEdited(const QString& text) {
    if (!keyboardTracking()) return;
    QString t = text;
    int pos = lineEdit()->cursorPosition();
    // Calling store instead of setValue keeps the typed text and cursor untouched while the user
    // is still writing.
    if (validate(t, pos) == QValidator::Acceptable) store(*valueFromText(t));
}

void WideSpinBox::settle() {
    QString t = lineEdit()->text();
    int pos = lineEdit()->cursorPosition();
    if (validate(t, pos) != QValidator::Acceptable) fixup(t);
    // With a range of 10 to 99, "5" is fixed up to "10" and taken. An empty text or a lone sign
    // cannot be fixed, so the last value is put back.
    const auto v = validate(t, pos) == QValidator::Acceptable ? valueFromText(t) : std::nullopt;
    setValue(v ? *v : value_);
}

void WideSpinBox::stepBy(int steps) {
    if (steps == 0) return;
    // Saturates at the ends of the range without overflowing: room / step is how many whole steps fit.
    const quint64 wanted = static_cast<quint64>(std::abs(static_cast<qint64>(steps)));
    const quint64 step = static_cast<quint64>(step_);
    qint64 next;
    if (steps > 0) {
        // The subtraction is unsigned because the distance between the ends can exceed a qint64.
        // From 50 with a maximum of 99 and step 10, the room is 49, so 4 steps fit: 3 steps give
        // 80, while 5 give 99.
        const quint64 room = static_cast<quint64>(max_) - static_cast<quint64>(value_);
        next =
            wanted > room / step ? max_ : static_cast<qint64>(static_cast<quint64>(value_) + wanted * step);
    } else {
        const quint64 room = static_cast<quint64>(value_) - static_cast<quint64>(min_);
        next =
            wanted > room / step ? min_ : static_cast<qint64>(static_cast<quint64>(value_) - wanted * step);
    }
    setValue(next);
    selectAll();
}

QAbstractSpinBox::StepEnabled WideSpinBox::stepEnabled() const {
    if (isReadOnly()) return StepNone;
    StepEnabled enabled = StepNone;
    if (value_ < max_) enabled |= StepUpEnabled;
    if (value_ > min_) enabled |= StepDownEnabled;
    return enabled;
}

QSize WideSpinBox::sizeHint() const {
    ensurePolished();
    // Room for the widest value of the range with its group separators, shown or not, and the cursor.
    QLocale l = locale();
    l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QFontMetrics metrics = fontMetrics();
    // Both ends are measured because the minimum can be the longer text, as with -1000 and 99.
    const int widest = std::max(metrics.horizontalAdvance(l.toString(min_) + u' '),
                                metrics.horizontalAdvance(l.toString(max_) + u' '));
    const int cursor = 2;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option,
                                     QSize(widest + cursor, lineEdit()->sizeHint().height()), this);
}

QSize WideSpinBox::minimumSizeHint() const {
    return sizeHint();
}

} // namespace savegame
