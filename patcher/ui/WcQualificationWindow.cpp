/*
 * Shows the qualification tables as a grid of edit boxes and moves their texts to and from
 * session_.data.wc. reload() fills the boxes from ExeData, boxTexts() collects them again, and
 * store() hands them to applyWcBoxes, which may refuse them. Between the two stands settleEdits(),
 * which compares boxes with ExeData and asks before typed text is lost; opening and closing both
 * go through it. Nothing here writes to the game files: a stored table changes the session's data
 * only.
 */
#include "patcher/ui/WcQualificationWindow.h"

#include "patcher/ui/FormKit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace patcher {

namespace {
// What a reader says for each column's one-letter header.
constexpr std::array<const char*, kWcColumns> kSpokenColumns = {"matches", "wins",      "draws",
                                                                "losses",  "goals for", "goals against"};
} // namespace

WcQualificationWindow::WcQualificationWindow(Session& session, QWidget* menu)
    : QWidget(menu, Qt::Window), session_(session), menu_(menu) {
    buildUi();
    connect(Command1_, &QPushButton::clicked, this, &WcQualificationWindow::done);
}

void WcQualificationWindow::buildUi() {
    setObjectName("Wcqualfrm");
    setWindowTitle("WC Qualifications Tables");
    auto* groups = new QGridLayout;
    // Two digits at most: a box that shows them whole keeps the 3 x 3 groups beside the menu on a screen
    // 1280 pixels wide.
    const int boxWidth = fontMetrics().horizontalAdvance("00") + 14;
    // One width that fits the longest team name, used in every group so that the number columns
    // line up from group to group.
    int nameWidth = 0;
    for (const char* name : kWcTeamNames)
        nameWidth = std::max(nameWidth, fontMetrics().horizontalAdvance(name) + 14);
    for (int g = 0; g < kWcGroups; ++g) {
        auto* group = new QGroupBox(kWcGroupLabels[g], this);
        group->setObjectName(QString("Frame%1").arg(g + 1));
        auto* grid = new QGridLayout(group);
        grid->setHorizontalSpacing(3);
        grid->setVerticalSpacing(2);
        for (int c = 0; c < kWcColumns; ++c) {
            auto* header = new QLabel(kWcHeaders[c], group);
            header->setAlignment(Qt::AlignCenter);
            grid->addWidget(header, 0, c + 1);
        }
        // t counts teams across all groups and row only within this one. Box names and boxes_ use
        // t, while the name fields and grid positions use row; row 0 of the grid holds the
        // headers, hence row + 1.
        for (int t = wcFirstTeamOf(g); t < wcFirstTeamOf(g) + kWcGroupSizes[g]; ++t) {
            const int row = t - wcFirstTeamOf(g);
            auto* name = new QLineEdit(kWcTeamNames[t], group);
            name->setObjectName(QString("group%1_%2").arg(g + 1).arg(row));
            name->setReadOnly(true);
            name->setAccessibleName(kWcTeamNames[t]);
            name->setFocusPolicy(Qt::NoFocus);
            name->setFixedWidth(nameWidth);
            grid->addWidget(name, row + 1, 0);
            for (int c = 0; c < kWcColumns; ++c) {
                auto* box = new QLineEdit(group);
                box->setObjectName(QString("%1_%2").arg(kWcControls[c]).arg(t));
                box->setAlignment(Qt::AlignCenter);
                box->setAccessibleName(QString("%1 %2").arg(kWcTeamNames[t], kSpokenColumns[c]));
                limitTyping(box, kWcMaxLength[c]);
                box->setFixedWidth(boxWidth);
                grid->addWidget(box, row + 1, c + 1);
                boxes_[c][t] = box;
            }
        }
        // Row 7 takes the spare height, so the rows above it stay close together when a taller
        // group shares the line.
        grid->setRowStretch(7, 1);
        groups->addWidget(group, g / 3, g % 3);
    }
    Command1_ = new QPushButton("Done", this);
    Command1_->setObjectName("Command1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel("WC Qualifications Tables", this));
    layout->addLayout(groups);
    layout->addWidget(Command1_, 0, Qt::AlignHCenter);
}

void WcQualificationWindow::open() {
    // If the user wanted to store but a box was refused, the typed text stays for correction
    // instead of being overwritten.
    if (settleEdits()) reload();
    showBeside(this, menu_);
}

void WcQualificationWindow::reload() {
    const WcBoxes texts = wcBoxTexts(session_.data.wc);
    for (int c = 0; c < kWcColumns; ++c)
        for (int t = 0; t < kWcTeams; ++t)
            boxes_[c][t]->setText(QString::fromStdString(texts[c][t]));
}

WcBoxes WcQualificationWindow::boxTexts() const {
    WcBoxes texts;
    for (int c = 0; c < kWcColumns; ++c)
        for (int t = 0; t < kWcTeams; ++t)
            texts[c][t] = boxes_[c][t]->text().toStdString();
    return texts;
}

bool WcQualificationWindow::hasUnstoredEdits() const {
    // A hidden window never counts as edited: its boxes may be empty or stale until open() reloads
    // them. The comparison is between texts, not numbers.
    return isVisible() && boxTexts() != wcBoxTexts(session_.data.wc);
}

bool WcQualificationWindow::settleEdits() {
    if (!hasUnstoredEdits()) return true;
    // No returns true with the boxes left as they are; the typed text goes at the next reload().
    if (!session_.messages.confirmYesNo(
            "The changes on \"WC Qualifications Tables\" were not stored.\nStore them now?"))
        return true;
    return store();
}

// Closing the window drops what "Done" would store: asked first.
void WcQualificationWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, so that a refused box can be corrected.
    if (!settleEdits()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    closeTo(this, menu_);
}

bool WcQualificationWindow::store() {
    // A returned value is the text of the problem; an empty optional means the boxes were
    // accepted.
    if (const auto problem = applyWcBoxes(boxTexts(), session_.data.wc)) {
        session_.messages.error(*problem);
        return false;
    }
    return true;
}

void WcQualificationWindow::done() {
    if (store()) closeTo(this, menu_);
}

} // namespace patcher
