/*
 * Edits the names of one league at a time, together with the game's name and version. state_ holds
 * the texts last read or applied, while the line edits in boxes_, keyed by control name, hold what
 * the user typed. applyChanges() carries the typed texts into state_ and from there into
 * session_.data. Paging, opening and closing go through settleEdits() first, because the boxes are
 * refilled or hidden afterwards. Closing also needs the league structure window to settle its own
 * moves.
 */
#include "patcher/ui/CompetitionsWindow.h"

#include "patcher/ui/FormKit.h"
#include "patcher/ui/LeagueStructureWindow.h"

#include "gamedata/DataError.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace patcher {

namespace {
// The boxes of the left group (names as the game lists them); the others are the banner texts.
bool isBannerRole(std::string_view role) {
    // SuperCupTeam2 lacks the suffix, so it is named separately.
    return role.ends_with("Banner") || role == "SuperCupTeam2";
}

// The longest text the box takes in any league: its width does not change from league to league.
int widestOf(const CompetitionBox& b) {
    // Starting at 1 gives a usable width even to a box that no league has.
    int widest = 1;
    for (int league = 1; league <= kLeagues; ++league)
        if (b.leagues[league - 1])
            widest = std::max<int>(widest, kExeCatalog[fieldIndex(b.role, league)].readWidth);
    return widest;
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
} // namespace

CompetitionsWindow::CompetitionsWindow(Session& session, QWidget* menu)
    : QWidget(menu, Qt::Window), session_(session), menu_(menu),
      leaguestr_(new LeagueStructureWindow(session, this)) {
    // The button pointers are null until buildUi() sets them, so the signals can only be connected
    // after it.
    buildUi();
    connectUi();
}

// Creates the boxes empty; their texts come from open() or reload().
void CompetitionsWindow::buildUi() {
    setObjectName("Competitionfrm");
    setWindowTitle("Competitions");
    auto* names = new QGroupBox("Names", this);
    auto* namesForm = new QFormLayout(names);
    auto* banners = new QGroupBox("On the banners", this);
    auto* bannersForm = new QFormLayout(banners);
    auto* game = new QGroupBox("The game", this);
    auto* gameForm = new QFormLayout(game);
    for (QFormLayout* f : {namesForm, bannersForm, gameForm})
        f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    // Group by group, so that the Tab key goes through one group before the next.
    std::array<CompetitionBox, kCompetitionBoxes.size()> ordered = kCompetitionBoxes;
    // A stable partition keeps the table's order inside each group. Qt's default Tab order follows
    // the order in which the edits are created below.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const CompetitionBox& b) { return !isBannerRole(b.role); });
    for (const CompetitionBox& b : ordered) {
        QFormLayout* form = isBannerRole(b.role) ? bannersForm : namesForm;
        auto* label = new QLabel(QString::fromUtf8(b.caption), this);
        // The long captions ("... (on the banner)") take two lines: the form then stands beside the menu on a
        // screen 1280 pixels wide.
        const int width = label->fontMetrics().horizontalAdvance("Name of the league cup: ") + 4;
        if (label->sizeHint().width() > width) {
            label->setWordWrap(true);
            label->setFixedWidth(width);
        }
        auto* edit = new QLineEdit(this);
        label->setBuddy(edit);
        edit->setObjectName(QString::fromUtf8(b.control));
        fitWidthTo(edit, widestOf(b));
        // A box the league lacks keeps its place: the others stay where they are from league to league.
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(edit)}) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
        form->addRow(label, edit);
        // The label's text doubles as the box's name in error messages, where toGame() drops the
        // colon.
        boxes_.emplace(std::string(b.control), BoxWidgets{label, edit, form, label->text()});
    }
    // These entries have a null label, so code that walks all of boxes_ must not use it. Each
    // control of kGlobalBoxes has to be added here, because later lookups use the result of find()
    // directly.
    auto global = [&](std::string_view control, int width, const QString& caption) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(control));
        fitWidthTo(edit, width);
        boxes_.emplace(std::string(control), BoxWidgets{nullptr, edit, gameForm, caption});
        return edit;
    };
    gameForm->addRow("Name of the game:", global("Text10", 26, "Name of the game"));
    auto* version = new QHBoxLayout;
    int part = 0;
    for (const auto& [control, length] : {std::pair{"Text12", 4}, {"Text11", 4}, {"Text13", 3}}) {
        QLineEdit* edit = global(control, length, "Version");
        // The three edits share the caption "Version"; the part number lets a screen reader tell
        // them apart.
        edit->setAccessibleName(QString("Version, part %1").arg(++part));
        version->addWidget(edit);
    }
    version->addStretch();
    gameForm->addRow("Version:", version);
    // The game name reads 27 characters but takes 26 typed.
    for (const GlobalBox& g : kGlobalBoxes)
        limitTyping(boxes_.find(g.control)->second.edit, g.maxLength);

    Command6_ = button("Command6", "League structure", this);
    Command4_ = button("Command4", "<", this);
    Command5_ = button("Command5", "League 1", this);
    Command3_ = button("Command3", ">", this);
    Command2_ = button("Command2", "Apply changes", this);
    Command1_ = button("Command1", "Done", this);
    Command4_->setAccessibleName("Previous league");
    Command3_->setAccessibleName("Next league");
    Command4_->setMaximumWidth(40);
    Command3_->setMaximumWidth(40);
    // Flat because connectUi() gives it no action: it is the caption between the two arrows, and
    // showLeague() rewrites it.
    Command5_->setFlat(true);
    Command5_->setMinimumWidth(90);
    for (QPushButton* b : {Command6_, Command2_})
        b->setMinimumWidth(150);

    auto* columns = new QHBoxLayout;
    columns->addWidget(names, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(banners);
    right->addWidget(game);
    right->addStretch();
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command6_);
    buttons->addStretch();
    for (QPushButton* b : {Command4_, Command5_, Command3_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Command2_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel("Competitions", this));
    layout->addLayout(columns);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(Command1_, 0, Qt::AlignHCenter);
}

void CompetitionsWindow::connectUi() {
    connect(Command4_, &QPushButton::clicked, this, [this] { page(false); });
    connect(Command3_, &QPushButton::clicked, this, [this] { page(true); });
    connect(Command2_, &QPushButton::clicked, this, &CompetitionsWindow::applyChanges);
    connect(Command6_, &QPushButton::clicked, this, &CompetitionsWindow::openLeagueStructure);
    connect(Command1_, &QPushButton::clicked, this, &CompetitionsWindow::done);
}

void CompetitionsWindow::page(bool forward) {
    // Has to come before the move: the boxes are compared with state_, which must still be on the
    // league they show. After next() or previous(), the old league's texts would be checked
    // against, and applied to, the new one.
    if (!settleEdits()) return;
    if (forward)
        state_.next(session_.data);
    else
        state_.previous(session_.data);
    showLeague();
}

void CompetitionsWindow::done() {
    // Both windows stay open unless both agree. If the edits here cannot be applied, the league
    // structure window is not asked at all.
    if (!settleEdits() || !leaguestr_->settleMoves()) return;
    leaguestr_->hide();
    closeTo(this, menu_);
}

// Closing the window is "Done".
void CompetitionsWindow::closeEvent(QCloseEvent* event) {
    if (settleEdits() && leaguestr_->settleMoves()) {
        leaguestr_->hide();
        QWidget::closeEvent(event);
        closeTo(this, menu_);
    } else {
        // An ignored close event leaves the window open, with the text that could not be applied
        // still there to correct.
        event->ignore();
    }
}

bool CompetitionsWindow::hasUnappliedEdits() const {
    // After a "No" the window hides with the dropped text still in its boxes. Counting a hidden
    // window as clean keeps the question from coming back; open() refills the boxes.
    if (!isVisible()) return false;
    // state_ goes through the same conversion that filled the boxes, so the comparison is between
    // displayed texts, not between bytes and a QString.
    for (const auto& [control, w] : boxes_)
        if (w.edit->text() != fromGame(state_.box(control).text)) return true;
    return false;
}

bool CompetitionsWindow::settleEdits() {
    if (!hasUnappliedEdits()) return true;
    // LeagueIndex() counts from 0, the user from 1.
    const std::string league = "league " + std::to_string(state_.LeagueIndex() + 1);
    // "No" returns true: the caller goes on and the edits are given up. Only a "Yes" whose
    // applyChanges() fails stops the caller.
    if (!session_.messages.confirmYesNo("The changes to " + league + " were not applied.\nApply them now?"))
        return true;
    return applyChanges();
}

// Asks nothing and overwrites typed text that was not applied. A caller that wants to keep it must
// call settleEdits() before changing ExeData.
void CompetitionsWindow::reload() {
    state_.refresh(session_.data);
    for (const GlobalBox& g : kGlobalBoxes)
        boxes_.find(g.control)->second.edit->setText(fromGame(state_.box(g.control).text));
    showLeague();
}

void CompetitionsWindow::open() {
    // Reached with false only when the window is already visible and its edits cannot be applied:
    // it is brought forward with the typed text kept.
    if (!settleEdits()) {
        showBeside(this, menu_);
        return;
    }
    // state_ must be filled first, since the loops over the boxes read their texts from it.
    state_.open(session_.data);
    for (const GlobalBox& g : kGlobalBoxes) {
        boxes_.find(g.control)->second.edit->setText(fromGame(state_.box(g.control).text));
    }
    showLeague();
    showBeside(this, menu_);
}

// Only the per-league boxes: the game name and version keep what the user typed while paging.
void CompetitionsWindow::showLeague() {
    Command5_->setText(QString::fromStdString(state_.leagueCaption()));
    for (const CompetitionBox& b : kCompetitionBoxes) {
        const Competitions::Box& box = state_.box(b.control);
        const BoxWidgets& w = boxes_.find(b.control)->second;
        w.label->setVisible(box.visible);
        w.edit->setVisible(box.visible);
        // The limit is set before the text because QLineEdit cuts a text to the limit in force:
        // with 10 left over from the previous league, a name of 15 characters would lose its last
        // 5.
        w.edit->setMaxLength(std::max(box.maxLength, 1));
        w.edit->setText(fromGame(box.text));
    }
}

bool CompetitionsWindow::applyChanges() {
    // Works on a copy, because a conversion may fail after earlier boxes were already taken over.
    // state_ and ExeData change only when all the boxes have been converted.
    Competitions edited = state_;
    for (const auto& [control, w] : boxes_) {
        auto bytes = toGame(w.edit->text(), w.caption, session_.messages);
        // toGame() has already told the user which box is at fault.
        if (!bytes) return false;
        edited.box(control).text = *bytes;
    }
    state_ = edited;
    state_.apply(session_.data);
    return true;
}

void CompetitionsWindow::openLeagueStructure() {
    // Qt does not support exceptions that leave a slot, so a DataError becomes a message here.
    try {
        leaguestr_->open(state_.divisions(), this);
    } catch (const gamedata::DataError& e) {
        session_.messages.error(e.what());
    }
}

} // namespace patcher
