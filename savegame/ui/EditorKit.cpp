/*
 * Builds the labelled boxes and rating groups of the editor pages, and copies an editor's state to
 * and from them. The object name given to a widget is the link: showState and readState look up
 * each key of the state under that name and choose the conversion by the widget's type. A key
 * without a matching widget is skipped, so one state can serve a form that shows just part of it.
 */
#include "savegame/ui/EditorKit.h"

#include "savegame/ui/FormKit.h"
#include "savegame/ui/WideSpinBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace savegame {

namespace {

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Searches the whole tree below the form. The result is null when the name is absent, which the
// callers' qobject_cast passes on as null.
QWidget* control(const QWidget* form, const std::string& name) {
    return form->findChild<QWidget*>(QString::fromStdString(name));
}

// The button ids are the ratings themselves, as ratingGroup sets them; a group with nothing
// checked reads as 0.
int ratingOf(const QGroupBox* group) {
    const auto* buttons = group->findChild<QButtonGroup*>();
    return buttons && buttons->checkedId() >= 0 ? buttons->checkedId() : 0;
}

void setRating(QGroupBox* group, int rating) {
    if (auto* buttons = group->findChild<QButtonGroup*>())
        if (QAbstractButton* b = buttons->button(rating)) b->setChecked(true);
}

} // namespace

QAbstractSpinBox* numberBox(std::span<const NumberBox> ranges, const char* name, QWidget* parent) {
    const NumberBox& box = boxNamed(ranges, name);
    using Int = std::numeric_limits<int>;
    // The step has to fit as well as both limits, since all three are narrowed to int. A maximum
    // of 1000000000 still fits, while 3000000000 would need the wide box.
    if (box.min >= Int::min() && box.max <= Int::max() && box.step <= Int::max())
        return spinBox(name, static_cast<int>(box.min), static_cast<int>(box.max), parent, nullptr,
                       static_cast<int>(box.step));
    return wideSpinBox(name, box.min, box.max, parent, nullptr, box.step);
}

void addNumberRows(QWidget* parent, QGridLayout* grid, int row, int column, std::span<const NumberBox> ranges,
                   std::span<const BoxPlace> places) {
    for (const BoxPlace& place : places) {
        QAbstractSpinBox* box = numberBox(ranges, place.name, parent);
        grid->addWidget(labelFor(QString::fromUtf8(place.caption), box, parent), row, column);
        grid->addWidget(box, row, column + 1, Qt::AlignLeft);
        // This moves a local copy on; a caller adding more below must count one row per place
        // itself.
        ++row;
    }
}

void addDateRow(QWidget* parent, QGridLayout* grid, int row, int column, std::span<const NumberBox> ranges,
                const DateRow& date) {
    const QString caption = QString::fromUtf8(date.caption);
    const char* parts[3] = {"day", "month", "year"};
    // Has no parent at first; the grid takes it over in addLayout at the end.
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(4);
    QAbstractSpinBox* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        QAbstractSpinBox* box = numberBox(ranges, date.names[i], parent);
        box->setAccessibleName(caption + " " + parts[i]);
        box->setToolTip(QString::fromLatin1(parts[i]));
        boxes->addWidget(box);
        // The row has one label for three boxes, so it is tied to the day box.
        if (!first) first = box;
    }
    boxes->addStretch();
    grid->addWidget(labelFor(caption, first, parent), row, column);
    grid->addLayout(boxes, row, column + 1);
}

QGroupBox* ratingGroup(const char* name, const char* caption, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setAccessibleName(QString::fromUtf8(caption) + " rating");
    // Made a child of the group box because ratingOf and setRating find it by searching the
    // group's children.
    auto* buttons = new QButtonGroup(group);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(8, 2, 8, 2);
    for (int i = 0; i < 3; ++i) {
        auto* choice = new QRadioButton(QString::number(i), group);
        // The suffix keeps these names apart from the group's own, so a lookup of the state's key
        // finds the group and not one of its buttons.
        choice->setObjectName(QString("%1_%2").arg(QString::fromLatin1(name)).arg(i));
        choice->setAccessibleName(QString("%1 %2").arg(QString::fromUtf8(caption)).arg(i));
        buttons->addButton(choice, i);
        row->addWidget(choice);
    }
    // Starts the group with a choice made, so it has a rating before any state is shown.
    buttons->button(0)->setChecked(true);
    return group;
}

void showState(QWidget* form, const EditorState& state) {
    for (const auto& [name, text] : state.texts)
        if (auto* edit = qobject_cast<QLineEdit*>(control(form, name))) {
            // A stored name longer than the box takes is shown whole (and kept whole unless it is edited):
            // the box's limit grows to it for this record.
            const QString shown = q(text);
            // Kept once, before the limit is first raised; taken again later, a raised limit would
            // pass for the normal one. With a limit of 20, a name of 25 raises it to 25, and a
            // following name of 10 brings it back to 20.
            if (!edit->property("typingLimit").isValid()) edit->setProperty("typingLimit", edit->maxLength());
            edit->setMaxLength(
                std::max(edit->property("typingLimit").toInt(), static_cast<int>(shown.size())));
            // Must follow the new limit, as QLineEdit cuts a text longer than its maximum length.
            edit->setText(shown);
            edit->setCursorPosition(0);
        }
    for (const auto& [name, value] : state.values) {
        QWidget* w = control(form, name);
        // Clamped while still 64 bits wide, then narrowed, so a large value cannot wrap. A stored
        // 300 in a box of 1 to 255 shows 255, and readState then returns 255.
        if (auto* spin = qobject_cast<QSpinBox*>(w))
            spin->setValue(
                static_cast<int>(std::clamp<std::int64_t>(value, spin->minimum(), spin->maximum())));
        else if (auto* wide = qobject_cast<WideSpinBox*>(w))
            wide->setValue(value);
        else if (auto* check = qobject_cast<QCheckBox*>(w))
            check->setChecked(value != 0);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setCurrentIndex(value >= 0 && value < combo->count() ? static_cast<int>(value) : -1);
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            setRating(group, value >= 0 && value <= 2 ? static_cast<int>(value) : -1);
    }
}

void showState(QWidget* form, const Editor& editor) {
    showState(form, editor.state());
    for (const auto& [name, value] : editor.state().values) {
        auto* spin = qobject_cast<QAbstractSpinBox*>(control(form, name));
        // The values also hold check boxes, drop-downs and ratings, which carry no money note.
        if (!spin) continue;
        // The box's own hint is kept aside while a note stands in its place.
        if (!spin->property("plainHint").isValid()) spin->setProperty("plainHint", spin->toolTip());
        const auto note = editor.moneyNote(name);
        // Without a note the kept hint goes back, so a note from the record shown before does not
        // linger.
        spin->setToolTip(note ? q(*note) : spin->property("plainHint").toString());
    }
}

// Overwrites only entries the state already has, so it must come in with its keys filled; an empty
// state stays empty. An entry whose control is not on the form keeps its value.
void readState(const QWidget* form, EditorState& state) {
    for (auto& [name, text] : state.texts)
        if (auto* edit = qobject_cast<const QLineEdit*>(control(form, name)))
            text = edit->text().toStdString();
    // Values come back in the form showState takes: 1 or 0 for a check box, and -1 for a drop-down
    // with nothing chosen.
    for (auto& [name, value] : state.values) {
        const QWidget* w = control(form, name);
        if (auto* spin = qobject_cast<const QSpinBox*>(w))
            value = spin->value();
        else if (auto* wide = qobject_cast<const WideSpinBox*>(w))
            value = wide->value();
        else if (auto* check = qobject_cast<const QCheckBox*>(w))
            value = check->isChecked() ? 1 : 0;
        else if (auto* combo = qobject_cast<const QComboBox*>(w))
            value = combo->currentIndex();
        else if (auto* group = qobject_cast<const QGroupBox*>(w))
            value = ratingOf(group);
    }
}

} // namespace savegame
