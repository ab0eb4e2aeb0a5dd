/*
 * Builds form pages from tables of specs. buildPage() sets a page's columns side by side, with an
 * optional button row below, and addColumn() turns each spec into a grid row of label or chooser,
 * input control and button. Widgets take their object names from the specs, so other code can find
 * them by name. They are children of the page, which deletes them.
 */
#include "FormSpec.h"

#include "ClickLabel.h"
#include "DropDownCombo.h"
#include "dbeditor/core/ItemLists.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace dbeditor {

QStringList itemTexts(const char* control) {
    QStringList out;
    for (const std::string& item : dbeditor::itemsOf(std::string_view(control)))
        out << QString::fromStdString(item);
    return out;
}

namespace {

// Makes the input widget alone; the label, chooser and button of the same spec are added by
// addColumn().
QWidget* makeControl(QWidget* page, const ControlSpec& c) {
    QWidget* w = nullptr;
    switch (c.kind) {
    case Ctl::Edit:
    case Ctl::UidEdit: {
        auto* edit = new QLineEdit(page);
        if (c.maxLength > 0) edit->setMaxLength(c.maxLength);
        if (c.kind == Ctl::UidEdit) {
            // Grey and out of the tab order, yet typable: Apply checks and takes a typed unique ID.
            edit->setFocusPolicy(Qt::ClickFocus);
            edit->setStyleSheet(
                QStringLiteral("QLineEdit { background: palette(window); color: palette(dark); }"));
        }
        // Numbers get a box for ten digits (the largest the files hold, 268435455, has nine); texts one for
        // their field width in average letters, at least the common width so that the columns line up.
        const QFontMetrics metrics = edit->fontMetrics();
        const int frame = 14;
        // A maxLength of 20 asks for the width of twenty letters n plus the frame, and kEditWidth
        // wins if that is larger. A length of 0 sets no limit and marks a plain edit as a number
        // field.
        if (c.maxLength > 0)
            edit->setFixedWidth(std::max(
                kEditWidth, metrics.horizontalAdvance(QString(c.maxLength, QLatin1Char('n'))) + frame));
        else if (c.kind == Ctl::UidEdit)
            edit->setFixedWidth(kEditWidth);
        else
            edit->setFixedWidth(
                std::max(kNumberWidth, metrics.horizontalAdvance(QStringLiteral("0000000000")) + frame));
        w = edit;
        break;
    }
    case Ctl::List:
    case Ctl::EditList: {
        auto* combo = new QComboBox(page);
        combo->setEditable(c.kind == Ctl::EditList);
        const QStringList items = itemTexts(c.name);
        combo->addItems(items);
        combo->setMaxVisibleItems(20);
        // addItems() has selected the first entry, so the index is set back to -1 to start with an
        // empty text. NoInsert keeps typed texts from joining the list when Enter is pressed.
        if (combo->isEditable()) {
            combo->setInsertPolicy(QComboBox::NoInsert);
            if (c.maxLength > 0) combo->lineEdit()->setMaxLength(c.maxLength);
            combo->setCurrentIndex(-1);
        }
        // A fixed list of three items gets the narrow box, one of four the wide one; editable
        // lists are wide whatever their length.
        combo->setFixedWidth(c.kind == Ctl::EditList || items.size() > 3 ? kEditWidth : kNumberWidth + 30);
        w = combo;
        break;
    }
    }
    w->setObjectName(QString::fromLatin1(c.name));
    if (c.spoken) w->setAccessibleName(QString::fromUtf8(c.spoken));
    if (c.hint) w->setToolTip(QString::fromUtf8(c.hint));
    return w;
}

QLabel* makeLabel(QWidget* page, const ControlSpec& c, QWidget* buddy) {
    const QString caption = QString::fromUtf8(c.label);
    QLabel* label = nullptr;
    // Null and empty differ here: an empty clickAs gives a plain label, while null still gives a
    // ClickLabel, made with an empty click caption.
    if (c.clickAs && *c.clickAs == '\0')
        label = new QLabel(caption, page); // the UID labels have no click action
    else
        label = new ClickLabel(caption, c.clickAs ? QString::fromUtf8(c.clickAs) : QString(), page);
    // Without a labelName, a control named PlayerClub gets a label named PlayerClubLabel.
    label->setObjectName(c.labelName ? QString::fromLatin1(c.labelName)
                                     : QString::fromLatin1(c.name) + "Label");
    label->setBuddy(buddy);
    return label;
}

QWidget* makeChooser(QWidget* page, const ControlSpec& c) {
    auto* combo = new DropDownCombo(page);
    combo->setObjectName(QString::fromLatin1(c.chooser));
    combo->addItems(itemTexts(c.chooser));
    combo->setCurrentIndex(0);
    // The chooser stands in the label column of the grid, hence the label width.
    combo->setFixedWidth(kLabelWidth);
    combo->setAccessibleName(QString::fromUtf8(c.label ? c.label : c.spoken) + QLatin1String(" language"));
    return combo;
}

// The label's click from the keyboard, while the label is there to be clicked.
void clickFromKeyboard(QWidget* control, QLabel* label) {
    // The cast gives null for a plain QLabel, so labels without a click action get no shortcut.
    auto* clickable = qobject_cast<ClickLabel*>(label);
    if (!clickable || clickable->clickCaption().isEmpty()) return;
    auto* key = new QShortcut(QKeySequence(QString::fromLatin1(kLabelClickKey)), control);
    // The same key is set on many controls; limiting it to the one holding the focus keeps them
    // from clashing. Children are included because an editable list's focus can be in its inner
    // line edit.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, clickable, [clickable] {
        if (clickable->isVisible() && clickable->isEnabled()) clickable->activate();
    });
}

} // namespace

void addColumn(QWidget* page, QGridLayout* grid, int gridColumn, Column column) {
    // Starts at the first row with a free control cell, so a further column added to the same
    // place continues below: with rows 0 to 2 taken, it begins at row 3.
    int row = 0;
    while (grid->itemAtPosition(row, gridColumn + 1))
        ++row;
    QLabel* cellLabel = nullptr; // the label of the row; a control sharing the cell shares it
    for (const ControlSpec& c : column) {
        // After a control in row 4 the counter stands at 5; stepping back puts this one in row 4
        // as well, and the increment at the end restores 5.
        if (c.sameCell && row > 0) --row;
        // Made in the order of the screen, which is the order of the Tab key: the chooser stands left of its
        // edit.
        QWidget* chooser = c.chooser ? makeChooser(page, c) : nullptr;
        QWidget* control = makeControl(page, c);
        grid->addWidget(control, row, gridColumn + 1, Qt::AlignLeft);
        if (c.label) {
            cellLabel = makeLabel(page, c, control);
            grid->addWidget(cellLabel, row, gridColumn, Qt::AlignLeft | Qt::AlignVCenter);
        } else if (!c.sameCell) {
            // Without this, an unlabelled row would take over the label of the row above and its
            // keyboard click.
            cellLabel = nullptr;
        }
        if (cellLabel) clickFromKeyboard(control, cellLabel);
        if (chooser) grid->addWidget(chooser, row, gridColumn, Qt::AlignLeft);
        if (c.button) {
            auto* button = new QPushButton(QString::fromUtf8(c.buttonCaption), page);
            button->setObjectName(QString::fromLatin1(c.button));
            grid->addWidget(button, row, gridColumn + 2, Qt::AlignLeft);
        }
        ++row;
    }
}

void buildPage(QWidget* page, const PageSpec& spec) {
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(12, 12, 12, 12);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(24);
    for (Column column : spec.columns) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(5);
        grid->setColumnMinimumWidth(0, kLabelWidth);
        addColumn(page, grid, 0, column);
        // The empty row after the last one takes the spare height, so the controls stay together
        // at the top.
        grid->setRowStretch(grid->rowCount(), 1);
        columns->addLayout(grid);
    }
    // Spare width goes to the right of the columns instead of spreading them apart.
    columns->addStretch(1);
    // The stretch of 1 gives the columns the spare height and keeps the button row at the bottom.
    outer->addLayout(columns, 1);
    if (!spec.buttons.empty()) {
        auto* buttons = new QHBoxLayout;
        // A stretch ahead of the buttons pushes them to the right edge.
        buttons->addStretch(1);
        for (const ButtonSpec& b : spec.buttons) {
            auto* button = new QPushButton(QString::fromUtf8(b.caption), page);
            button->setObjectName(QString::fromLatin1(b.name));
            if (b.hint) button->setToolTip(QString::fromUtf8(b.hint));
            buttons->addWidget(button);
        }
        outer->addLayout(buttons);
    }
}

} // namespace dbeditor
