#pragma once
// A spin box whose value is a 64-bit integer: for the boxes whose range goes past what QSpinBox (int) holds,
// such as a money field reaching 2^33 - 1.
#include <QAbstractSpinBox>
#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace savegame {

/// Behaves as QSpinBox does for the user (typing with the widget's locale, group separators accepted while
/// typing and shown when isGroupSeparatorShown(), the arrows, Up/Down/PageUp/PageDown and the wheel stepping
/// by singleStep(), no wrapping), with qint64 value, range and step. A typed digit that takes the number past
/// the range is refused as QSpinBox refuses it.
class WideSpinBox final : public QAbstractSpinBox {
    Q_OBJECT
    // Read by Qt's accessibility layer (the value interface) by these names.
    Q_PROPERTY(qint64 value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(qint64 minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(qint64 maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(qint64 singleStep READ singleStep WRITE setSingleStep)

  public:
    explicit WideSpinBox(QWidget* parent = nullptr);

    qint64 value() const { return value_; }
    qint64 minimum() const { return min_; }
    qint64 maximum() const { return max_; }
    qint64 singleStep() const { return step_; }

    /// The range; a value outside it is pulled in (max below min is taken as min).
    void setRange(qint64 min, qint64 max);
    void setMinimum(qint64 min) { setRange(min, std::max(min, max_)); }
    void setMaximum(qint64 max) { setRange(std::min(min_, max), max); }
    /// The amount an arrow, Up/Down or a wheel step moves the value; 0 or less keeps the current step.
    void setSingleStep(qint64 step);

    /// The text the box shows for `value`.
    QString textFromValue(qint64 value) const;
    /// The number `text` spells (group separators allowed); nullopt when it spells none.
    std::optional<qint64> valueFromText(const QString& text) const;

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// Up where the value is below the maximum, down where it is above the minimum (none when read-only).
    StepEnabled stepEnabled() const override;

  public slots:
    /// Pulled into the range; the text shows it, valueChanged when it differs from the value before.
    void setValue(qint64 value);

  signals:
    void valueChanged(qint64 value);

  private:
    // A typed number that fits the range becomes the value at once (as QSpinBox with keyboard tracking).
    void textEdited(const QString& text);
    // Enter or leaving the box: the text settles on the value (a half-typed number is fixed up or dropped).
    void settle();
    void store(qint64 value);

    qint64 value_ = 0;
    qint64 min_ = 0;
    qint64 max_ = 99;
    qint64 step_ = 1;
};

} // namespace savegame
