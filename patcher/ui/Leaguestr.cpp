/*
 * Shows a league's divisions as columns of clickable labels and sends the selected club to a
 * neighbouring division. open reads the file into state_; clicks and the move buttons change
 * state_, and refresh copies it back into the labels, which hold no data of their own. Moves stay
 * in memory until "Save it!" writes them to the team file.
 */
#include "patcher/ui/Leaguestr.h"

#include "patcher/ui/ClickLabel.h"
#include "patcher/ui/FormKit.h"

#include "patcher/core/GameFile.h"
#include "patcher/core/GameLocation.h"

#include "gamedata/DataError.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace patcher {

namespace {
// The two styles differ in colours only; equal padding keeps the text in place when the selection
// changes.
const char* const kNormal = "QLabel { color: #e8e8e8; background: black; padding: 1px 4px; }";
const char* const kSelected = "QLabel { color: black; background: white; padding: 1px 4px; }";
// Indexed by the division number counted from 0, as are labels_, headers_ and columns_.
constexpr std::array<const char*, kDivisions> kOrdinals = {"1st", "2nd", "3th", "4th"};

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
} // namespace

// buildUi must come first, since connectUi uses the labels and buttons it creates. The parent owns
// the form, which is still a separate window because of Qt::Window.
Leaguestr::Leaguestr(Session& session, QWidget* competitions)
    : QWidget(competitions, Qt::Window), session_(session), competitions_(competitions) {
    buildUi();
    connectUi();
}

void Leaguestr::buildUi() {
    setObjectName("Leaguestr");
    setWindowTitle("League Structure");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // Every column is created here once; open only shows or hides them, so the label pointers stay
    // valid for the form's whole life.
    for (int d = 0; d < kDivisions; ++d) {
        auto* column = new QWidget(this);
        column->setStyleSheet("background: black;");
        auto* rows = new QVBoxLayout(column);
        rows->setContentsMargins(2, 2, 2, 2);
        rows->setSpacing(0);
        for (int r = 0; r < kDivisionRows; ++r) {
            auto* label = new ClickLabel(QString(), column);
            label->setObjectName(QString("D%1T_%2").arg(d + 1).arg(r));
            // The label's own style sheet is needed besides the column's, as it sets the text
            // colour and padding and is the one refresh switches.
            label->setStyleSheet(kNormal);
            label->setMinimumWidth(170);
            label->setFixedHeight(label->fontMetrics().height() + 4);
            rows->addWidget(label);
            labels_[d][r] = label;
        }
        // Takes up any spare height, so the rows stay together at the top.
        rows->addStretch();
        // Room for all rows plus the margins of 2 above and 2 below: labels 19 high need
        // kDivisionRows * 19 + 4. It reads the first label's height, which the loop has already
        // fixed.
        column->setFixedHeight(kDivisionRows * (labels_[d][0]->height()) + 4);
        headers_[d] = new QLabel(this);
        headers_[d]->setAlignment(Qt::AlignCenter);
        grid->addWidget(headers_[d], 0, d);
        grid->addWidget(column, 1, d);
        columns_[d] = column;
    }
    Command3_ = button("Command3", "Send from 1st to 2nd div.", this);
    Command2_ = button("Command2", "Send from 2nd to 1st div.", this);
    Command5_ = button("Command5", "Send from 2nd to 3th div.", this);
    Command6_ = button("Command6", "Send from 3th to 2nd div.", this);
    Command7_ = button("Command7", "Send from 3th to 4th div.", this);
    Command8_ = button("Command8", "Send from 4th to 3th div.", this);
    Command4_ = button("Command4", "Save it!", this);
    Command1_ = button("Command1", "Done", this);
    // Each pair of buttons stands under the boundary between its two columns.
    auto* moves = new QGridLayout;
    moves->addWidget(Command3_, 0, 0);
    moves->addWidget(Command2_, 1, 0);
    moves->addWidget(Command5_, 0, 1);
    moves->addWidget(Command6_, 1, 1);
    moves->addWidget(Command7_, 0, 2);
    moves->addWidget(Command8_, 1, 2);
    auto* finish = new QHBoxLayout;
    finish->addStretch();
    finish->addWidget(Command4_);
    finish->addWidget(Command1_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel("League Structure", this));
    layout->addLayout(grid);
    layout->addLayout(moves);
    layout->addLayout(finish);
}

void Leaguestr::connectUi() {
    for (int d = 0; d < kDivisions; ++d)
        for (int r = 0; r < kDivisionRows; ++r)
            connect(labels_[d][r], &ClickLabel::clicked, this, [this, d, r] {
                state_.select(d, r);
                refresh();
            });
    // Source and target count from 0, so {Command8_, 3, 2} sends from the 4th division to the 3rd.
    // A changed pair needs a changed caption in buildUi.
    const std::array<std::tuple<QPushButton*, int, int>, 6> moves = {{{Command3_, 0, 1},
                                                                      {Command2_, 1, 0},
                                                                      {Command5_, 1, 2},
                                                                      {Command6_, 2, 1},
                                                                      {Command7_, 2, 3},
                                                                      {Command8_, 3, 2}}};
    for (const auto& [b, from, to] : moves)
        connect(b, &QPushButton::clicked, this, [this, from = from, to = to] { send(from, to); });
    connect(Command4_, &QPushButton::clicked, this, &Leaguestr::saveIt);
    connect(Command1_, &QPushButton::clicked, this, [this] { closeTo(this, competitions_); });
}

void Leaguestr::open(const LeagueDivisions& league, QWidget* anchor) {
    // Reading into a local object first means that an exception from the file leaves the league
    // now shown untouched.
    LeagueStructure fresh;
    fresh.open(session_.game.TeamFilePath, league);
    state_ = fresh;
    // The four buttons that touch the 3rd or 4th division work only for a league of four
    // divisions.
    const bool four = state_.DivisionCount() == 4;
    for (QPushButton* b : {Command5_, Command6_, Command7_, Command8_})
        b->setEnabled(four);
    for (int d = 0; d < kDivisions; ++d) {
        const bool shown = d < state_.DivisionCount();
        columns_[d]->setVisible(shown);
        headers_[d]->setVisible(shown);
        // The heading depends on the league alone, not on the moves, so it is set here once and
        // refresh leaves it alone.
        headers_[d]->setText(
            QString("%1 division (%2)").arg(kOrdinals[d], QString::fromUtf8(league.codes[d])));
    }
    // Must follow the assignment to state_, so that the form appears with the new clubs.
    refresh();
    hide(); // placed afresh beside the form that opened it
    showBeside(this, anchor);
}

void Leaguestr::send(int from, int to) {
    state_.send(from, to);
    // Redraws whether or not a club moved, so the labels agree with state_ in either case.
    refresh();
}

void Leaguestr::saveIt() {
    try {
        state_.save(session_.game.TeamFilePath);
    } catch (const gamedata::DataError& e) {
        // After an error state_ is unchanged by this method and the form stays open, so the user
        // can press the button again.
        session_.messages.error(notWrittenMessage(e, kTeamFileName));
    }
}

// Every label is rewritten each time, which spares the callers from tracking which rows a move or
// a new selection touched.
void Leaguestr::refresh() {
    for (int d = 0; d < kDivisions; ++d)
        for (int r = 0; r < kDivisionRows; ++r) {
            ClickLabel* label = labels_[d][r];
            label->setText(fromGame(state_.labelText(d, r)));
            // A hidden label keeps its place so that the rows of a column stay aligned.
            QSizePolicy policy = label->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            label->setSizePolicy(policy);
            // Visibility is decided per row by state_, so a row can come and go as clubs are
            // moved.
            label->setVisible(state_.labelVisible(d, r));
            label->setStyleSheet(state_.isSelected(d, r) ? kSelected : kNormal);
        }
}

} // namespace patcher
