/*
 * Builds a record editor's widgets from the core's box table and copies texts between them and a
 * PageState. boxGroup looks each control up in the form, and addBox chooses the widget by the
 * box's kind. readPage and writePage later find the widgets again by object name, so that name
 * links table, widget and page and must be unique within a window.
 */
#include "enhanced/ui/FormParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QValidator>

namespace enhanced {

namespace {

// Refuses input longer than the box's present limit, which it asks for at each check because
// setShownText may move it. QLineEdit's own setMaxLength would not do: it also cuts text set by
// the program.
class TypedLength final : public QValidator {
  public:
    // The cast is needed only to make the box the validator's parent and so its owner; box_ is
    // just read.
    explicit TypedLength(const TextBox* box) : QValidator(const_cast<TextBox*>(box)), box_(box) {}
    State validate(QString& input, int&) const override {
        return input.size() <= box_->typingLimit() ? Acceptable : Invalid;
    }

  private:
    const TextBox* box_;
};

// A position box: a spin box whose text is read-only, so that only its arrows (and the arrow keys) move the
// value, between 0 and 2 without wrapping. The spin box is the up-down control, its text the position box.
class PositionBox final : public QSpinBox {
  public:
    PositionBox(const BoxSpec& box, QWidget* parent) : QSpinBox(parent) {
        setRange(static_cast<int>(box.low), static_cast<int>(box.high));
        setWrapping(false);
        lineEdit()->setReadOnly(true);
        // The inner edit carries the control's name, so readPage and writePage find it as they
        // find other edit boxes. The spin box around it gets its UpDown name in addBox.
        lineEdit()->setObjectName(box.control);
        setFixedWidth(56);
        // A file may hold more than 2: it is shown, and the first step down brings the box back into range.
        connect(this, &QSpinBox::valueChanged, this, [this, high = static_cast<int>(box.high)](int v) {
            // With high at 2 and a shown 5, the maximum stays 5 while the value passes 4 and 3,
            // and falls to 2 once the value reaches 2. From then on the arrows cannot climb above
            // 2.
            if (v <= high && maximum() > high) setMaximum(high);
        });
    }
    void showValue(int v) {
        // The maximum has to grow first, because setValue clamps to it and the box would show
        // another number than the file holds.
        if (v > maximum()) setMaximum(v);
        setValue(v);
    }
};

// The player's position boxes have the up-downs UpDown1 to UpDown10, in this order; 0 for any other box.
int upDownNumber(const BoxSpec& box) {
    static const char* const kPositions[] = {"Gk",   "Sw",     "Def",   "Anchor", "Mid",
                                             "Supp", "Attack", "Right", "Left",   "Central"};
    for (int n = 0; n < 10; ++n)
        if (QString(kPositions[n]) == box.control) return n + 1;
    return 0;
}

} // namespace

TextBox::TextBox(int maxChars, QWidget* parent) : QLineEdit(parent), maxChars_(maxChars), limit_(maxChars) {
    setValidator(new TypedLength(this));
}

void TextBox::setShownText(const QString& text) {
    // With a limit of 10, a shown text of 14 characters raises it to 14; a later text of 6 brings
    // it back to 10.
    limit_ = std::max(maxChars_, static_cast<int>(text.size()));
    setText(text);
    setModified(false);
}

QWidget* addBox(QGridLayout* grid, int row, int column, const BoxSpec& box, QWidget* parent) {
    // A tick box carries its own caption, so it needs no label and spans the caption and box
    // cells.
    if (box.kind == Box::Tick) {
        auto* tick = new QCheckBox(box.label, parent);
        tick->setObjectName(box.control);
        grid->addWidget(tick, row, column, 1, 2);
        return tick;
    }
    auto* label = new QLabel(box.label, parent);
    label->setObjectName(QString(box.control) + "Caption");
    grid->addWidget(label, row, column);
    QWidget* control = nullptr;
    if (box.kind == Box::Uid) {
        // The record number is shown in a label, "No." until a record is shown.
        auto* number = new QLabel("No.", parent);
        number->setObjectName(box.control);
        number->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setObjectName("UniqueIdCaption");
        control = number;
    } else if (const int n = upDownNumber(box); n > 0) {
        auto* spin = new PositionBox(box, parent);
        spin->setObjectName(QString("UpDown%1").arg(n));
        control = spin;
    } else {
        auto* edit = new TextBox(box.maxChars, parent);
        edit->setObjectName(box.control);
        // Numbers get half the width of as many Ws, since digits are narrower: 3 characters take
        // half of "WWW" plus 16 pixels, while a text box of 27 takes the full 27 Ws plus 16. The
        // floor of 3 keeps the smallest boxes wide enough to use.
        const bool number = box.kind != Box::Text && box.kind != Box::BirthDate;
        // Room for the characters the box takes, and a little more for the frame.
        const int chars = std::max(box.maxChars, 3);
        edit->setMinimumWidth(
            edit->fontMetrics().horizontalAdvance(QString(chars, 'W')) * (number ? 1 : 2) / 2 + 16);
        if (number) {
            edit->setAlignment(Qt::AlignRight);
            edit->setMaximumWidth(edit->minimumWidth() + 8);
        }
        control = edit;
    }
    label->setBuddy(control);
    // Heard without the colon the caption shows.
    if (box.kind != Box::Uid) control->setAccessibleName(qs(captionOf(box)));
    grid->addWidget(control, row, column + 1, Qt::AlignLeft);
    return control;
}

QGroupBox* boxGroup(const QString& title, const RecordForm& form, std::initializer_list<const char*> controls,
                    QWidget* parent, int columns) {
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    int i = 0;
    for (const char* control : controls) {
        const BoxSpec* box = form.box(control);
        // A name the form does not know is passed over without leaving a gap, because i counts the
        // boxes placed and not the names read.
        if (!box) continue;
        // Each box uses two grid columns, caption and control. With columns at 2, i = 1 goes to
        // row 0, grid column 2, and i = 2 to row 1, grid column 0.
        addBox(grid, i / columns, (i % columns) * 2, *box, group);
        ++i;
    }
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c * 2 + 1, 1);
    // The empty row after the last takes the spare height, which keeps the boxes together at the
    // top.
    grid->setRowStretch(grid->rowCount(), 1);
    return group;
}

void alignCaptions(std::initializer_list<QGroupBox*> groups) {
    int widest = 0;
    for (QGroupBox* g : groups) {
        auto* grid = qobject_cast<QGridLayout*>(g->layout());
        for (int i = 0; grid && i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            // Only captions count here. A tick box also starts in column 0 but spans two columns,
            // and its width would push the other boxes to the right.
            if (column == 0 && columns == 1 && grid->itemAt(i)->widget())
                widest = std::max(widest, grid->itemAt(i)->widget()->sizeHint().width());
        }
    }
    for (QGroupBox* g : groups)
        if (auto* grid = qobject_cast<QGridLayout*>(g->layout())) grid->setColumnMinimumWidth(0, widest);
}

PageState readPage(const QWidget* window, const RecordForm& form) {
    PageState page;
    for (const BoxSpec& box : form.boxes()) {
        // A box without a widget in the window is left out of the page. The record number is read
        // too, from its label.
        if (auto* tick = window->findChild<QCheckBox*>(box.control)) {
            page[box.control] = tick->isChecked() ? "1" : "0";
        } else if (auto* edit = window->findChild<QLineEdit*>(box.control)) {
            page[box.control] = ss(edit->text());
        } else if (auto* label = window->findChild<QLabel*>(box.control)) {
            page[box.control] = ss(label->text());
        }
    }
    return page;
}

void writePage(QWidget* window, const PageState& page) {
    for (const auto& [control, text] : page) {
        const QString name = qs(control);
        if (auto* tick = window->findChild<QCheckBox*>(name)) {
            tick->setChecked(text == "1");
        } else if (auto* edit = window->findChild<QLineEdit*>(name)) {
            // The parent tells a position box from a plain edit; dynamic_cast is used because
            // PositionBox has no Q_OBJECT. Its text must be a number, as std::stoi throws
            // otherwise.
            if (auto* spin = dynamic_cast<PositionBox*>(edit->parentWidget()))
                spin->showValue(std::stoi(text));
            else if (auto* box = qobject_cast<TextBox*>(edit))
                box->setShownText(qs(text));
            else
                edit->setText(qs(text));
        } else if (auto* label = window->findChild<QLabel*>(name)) {
            label->setText(qs(text));
        }
    }
}

void centreOnScreen(QWidget* window) {
    // The window's rect starts at 0, 0, so subtracting its centre gives the top left corner. If
    // the free area is centred on 960, 520, a window of 800 by 600 moves to 561, 221.
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace enhanced
