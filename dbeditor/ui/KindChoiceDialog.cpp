/*
 * Builds a modal dialog with four check boxes and turns their state into a LoadedKinds value. One
 * order, players, teams, managers, histories, runs through the captions, the object names, the
 * flags and the results, so a change to it has to be made in all of them. Cancel is wired to
 * reject here, while OK is left unconnected for a derived class to decide when to accept. A
 * derived class calls setBoxes before showing the dialog, and the result is read from the boxes
 * afterwards.
 */
#include "KindChoiceDialog.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dbeditor {

namespace {
// Object names by box index, in the same order as Texts::boxes.
constexpr const char* kBoxNames[] = {"PlayerCheck", "TeamCheck", "ManagerCheck", "HistoryCheck"};
}

KindChoiceDialog::KindChoiceDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(texts.objectName);
    setWindowTitle(QString::fromUtf8(texts.caption));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(QString::fromUtf8(texts.heading), this));
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = new QCheckBox(QString::fromUtf8(texts.boxes[i]), this);
        boxes_[i]->setObjectName(kBoxNames[i]);
        layout->addWidget(boxes_[i]);
    }
    ok_ = new QPushButton(tr("&OK"), this);
    ok_->setObjectName("OkButton");
    ok_->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName("CancelButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // Wide enough that a window manager's title bar (bold, beside its buttons) shows the whole caption.
    QFont titleFont = font();
    titleFont.setBold(true);
    // In a vertical layout a strut sets a minimum width: the caption measured in bold plus 120
    // pixels.
    layout->addStrut(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 120);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Ignores whether a box is enabled, so a box that is checked but greyed out counts here, unlike in
// chosen().
LoadedKinds KindChoiceDialog::checked() const {
    return {boxes_[0]->isChecked(), boxes_[1]->isChecked(), boxes_[2]->isChecked(), boxes_[3]->isChecked()};
}

LoadedKinds KindChoiceDialog::chosen() const {
    auto on = [this](std::size_t i) { return boxes_[i]->isChecked() && boxes_[i]->isEnabled(); };
    return {on(0), on(1), on(2), on(3)};
}

// Checks all four boxes, including those it disables. With only teams enabled, checked() then
// reports four kinds and chosen() reports teams alone.
void KindChoiceDialog::setBoxes(const LoadedKinds& enabled) {
    const bool flags[] = {enabled.players, enabled.teams, enabled.managers, enabled.histories};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setChecked(true);
        boxes_[i]->setEnabled(flags[i]);
    }
}

} // namespace dbeditor
