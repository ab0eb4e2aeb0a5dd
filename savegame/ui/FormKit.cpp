#include "savegame/ui/FormKit.h"

#include "gamedata/Cp1252.h"
#include "platform/MessageService.h"
#include "savegame/core/Messages.h"
#include "savegame/ui/WideSpinBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace savegame {

QString fromGame(std::string_view bytes) {
    return QString::fromStdString(gamedata::cp1252ToUtf8(bytes));
}

std::optional<std::string> toGame(const QString& text, const QString& caption,
                                  platform::MessageService& messages) {
    auto bytes = gamedata::utf8ToCp1252(text.toStdString());
    if (!bytes) {
        QString name = caption.trimmed();
        name.remove('&');
        if (name.endsWith(':')) name.chop(1);
        messages.error("\"" + name.toStdString() + "\" holds a character that the game's texts cannot hold.");
    }
    return bytes;
}

namespace {

/// What every number box shares: its name, range, step and spoken name.
template <class Box, class Value>
Box* numberBoxOf(const char* name, Value min, Value max, QWidget* parent, const char* spoken, Value step) {
    auto* box = new Box(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setAccelerated(true);
    if (spoken) box->setAccessibleName(QString::fromUtf8(spoken));
    return box;
}

} // namespace

namespace {

/// Takes every whole number typed, so that no digit is swallowed on the way to a number the field cannot
/// hold (Confirm refuses that one, naming the field); the arrows and keys step only within the field's range.
class TypedSpinBox final : public QSpinBox {
  public:
    explicit TypedSpinBox(QWidget* parent) : QSpinBox(parent) {}

    void setRange(int min, int max) {
        min_ = min;
        max_ = max;
        QSpinBox::setRange(-kTyped, kTyped);
    }
    void stepBy(int steps) override {
        const qint64 next = static_cast<qint64>(value()) + static_cast<qint64>(steps) * singleStep();
        setValue(static_cast<int>(std::clamp<qint64>(next, min_, max_)));
        selectAll();
    }

  protected:
    StepEnabled stepEnabled() const override {
        if (isReadOnly()) return StepNone;
        StepEnabled e = StepNone;
        if (value() < max_) e |= StepUpEnabled;
        if (value() > min_) e |= StepDownEnabled;
        return e;
    }

  private:
    static constexpr int kTyped = 999999999;
    int min_ = 0, max_ = 99;
};

} // namespace

QSpinBox* spinBox(const char* name, int min, int max, QWidget* parent, const char* spoken, int step) {
    auto* box = numberBoxOf<TypedSpinBox>(name, min, max, parent, spoken, step);
    // Wide enough for the widest value, so that boxes of one range line up.
    const QFontMetrics metrics = box->fontMetrics();
    // Short ranges still get room for three digits, so that a page's boxes do not all differ.
    const int digits =
        std::max({metrics.horizontalAdvance(QString::number(min)),
                  metrics.horizontalAdvance(QString::number(max)), metrics.horizontalAdvance("000")});
    // Fixed: the box takes longer numbers than its field while typing, which would widen it.
    box->setFixedWidth(digits + 44);
    return box;
}

WideSpinBox* wideSpinBox(const char* name, qint64 min, qint64 max, QWidget* parent, const char* spoken,
                         qint64 step) {
    auto* box = numberBoxOf<WideSpinBox>(name, min, max, parent, spoken, step);
    // As spinBox; the box's size hint already leaves room for group separators.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(box->textFromValue(max)) + 44);
    return box;
}

QLineEdit* textBox(const char* name, QWidget* parent, const char* spoken) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(static_cast<int>(kMaxNameLength));
    if (spoken) box->setAccessibleName(QString::fromUtf8(spoken));
    return box;
}

namespace {

/// Enter on a focused button presses it, as Space does and as in the other programs. The buttons are not
/// auto-default, so that Enter in a box never presses a button the user did not pick.
class EnterPressesButton final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled() || key->modifiers() != Qt::NoModifier ||
            (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return false;
        button->click();
        return true;
    }
};

} // namespace

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->installEventFilter(new EnterPressesButton(b));
    return b;
}

QCheckBox* checkBox(const char* name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLabel* labelFor(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

QFont fixedPitchFont() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

QLabel* titleLabel(const QString& text, QWidget* parent, double scale) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void showModal(QDialog* form) {
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return; // nothing to stack there
    form->raise();
    form->activateWindow();
}

} // namespace savegame
