/*
 * Shows one league's clubs in a column per division and lets the user move them between
 * neighbouring divisions and save the result. The clubs, the selection and the unsaved moves live
 * in state_; a click, key or button changes state_ first, and refresh then redraws every label
 * from it. open replaces state_ with a fresh reading of the file. Opening another league, "Done"
 * and closing the window all pass through settleMoves first, so that unsaved moves are offered for
 * saving while the form is visible.
 */
#include "patcher/ui/LeagueStructureWindow.h"

#include "patcher/ui/ClickLabel.h"
#include "patcher/ui/FormKit.h"

#include "patcher/core/GameFile.h"
#include "patcher/core/GameLocation.h"

#include "gamedata/DataError.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace patcher {

namespace {
// Both styles use the same padding, so a club's text does not shift when it is selected.
const char* const kNormal = "QLabel { color: #e8e8e8; background: black; padding: 1px 4px; }";
const char* const kSelected = "QLabel { color: black; background: white; padding: 1px 4px; }";
// Our own captions say "3rd"; the buttons keep the form's captions.
constexpr std::array<const char*, kDivisions> kOrdinals = {"1st", "2nd", "3rd", "4th"};

// d counts from 0, so d = 2 gives "3rd division" followed by the league's code in brackets.
QString divisionName(int d, const LeagueDivisions& league) {
    return QString("%1 division (%2)").arg(kOrdinals[d], QString::fromUtf8(league.codes[d]));
}

// A column is one stop of the Tab key: the arrow keys move the selection, a frame shows the focus.
class DivisionColumn final : public QWidget {
  public:
    DivisionColumn(QWidget* parent, std::function<void(int key)> onKey)
        : QWidget(parent), onKey_(std::move(onKey)) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_StyledBackground);
    }
    // Set after construction and possibly empty, hence the test in focusInEvent.
    std::function<void()> onFocus;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Returning without the base class keeps the event accepted, so the parent does not
            // act on the same key. Other keys go to QWidget, which leaves them to the parent.
            onKey_(event->key());
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        if (onFocus) onFocus();
        // The frame depends on hasFocus(), so both gaining and losing the focus must ask for a
        // repaint.
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        painter.setPen(QPen(QColor("#f0c020"), 2));
        // A pen 2 wide on a rectangle drawn 1 inside the edge fills just the outer 2 pixels. Those
        // are the margins buildUi leaves around the labels; a frame further in would be covered by
        // them.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }

  private:
    std::function<void(int)> onKey_;
};

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
} // namespace

// Qt::Window makes this a window of its own although it has a parent; the parent still deletes it.
LeagueStructureWindow::LeagueStructureWindow(Session& session, QWidget* competitions)
    : QWidget(competitions, Qt::Window), session_(session), competitions_(competitions) {
    buildUi();
    connectUi();
}

void LeagueStructureWindow::buildUi() {
    setObjectName("Leaguestr");
    setWindowTitle("League Structure");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // All columns are built once, whatever the league; open hides those beyond its number of
    // divisions.
    for (int d = 0; d < kDivisions; ++d) {
        auto* column = new DivisionColumn(this, [this, d](int key) { moveSelection(d, key); });
        column->setObjectName(QString("Division%1").arg(d + 1));
        // This also runs when moveSelection itself moves the focus with Left or Right. The first
        // club is then selected for a moment, until moveSelection goes on to select the row it had
        // remembered.
        column->onFocus = [this, d] {
            // Tab into a column without a selection there selects its first club.
            if (!state_.selection() || state_.selection()->first != d) moveSelection(d, Qt::Key_Home);
        };
        column->setStyleSheet("background: black;");
        auto* rows = new QVBoxLayout(column);
        rows->setContentsMargins(2, 2, 2, 2);
        rows->setSpacing(0);
        for (int r = 0; r < kDivisionRows; ++r) {
            auto* label = new ClickLabel(QString(), column);
            label->setObjectName(QString("D%1T_%2").arg(d + 1).arg(r));
            label->setStyleSheet(kNormal);
            label->setKeyboardActivation(false); // the column takes the keys
            label->setMinimumWidth(170);
            label->setFixedHeight(label->fontMetrics().height() + 4);
            rows->addWidget(label);
            labels_[d][r] = label;
        }
        rows->addStretch();
        // The 4 are the top and bottom margins of 2 each. With a font 15 high a label is 19, and
        // 24 rows make 24 * 19 + 4 = 460. The label's height must be fixed before it is read here.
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
    // Tab goes along the rows as they stand on the screen.
    for (auto [a, b] : {std::pair{Command3_, Command5_},
                        {Command5_, Command7_},
                        {Command7_, Command2_},
                        {Command2_, Command6_},
                        {Command6_, Command8_},
                        {Command8_, Command4_}})
        QWidget::setTabOrder(a, b);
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

void LeagueStructureWindow::connectUi() {
    for (int d = 0; d < kDivisions; ++d)
        for (int r = 0; r < kDivisionRows; ++r)
            connect(labels_[d][r], &ClickLabel::clicked, this, [this, d, r] {
                state_.select(d, r);
                refresh();
            });
    // Divisions count from 0 here: {Command5_, 1, 2} sends from the 2nd to the 3rd. The pairs must
    // agree with the captions given in buildUi.
    const std::array<std::tuple<QPushButton*, int, int>, 6> moves = {{{Command3_, 0, 1},
                                                                      {Command2_, 1, 0},
                                                                      {Command5_, 1, 2},
                                                                      {Command6_, 2, 1},
                                                                      {Command7_, 2, 3},
                                                                      {Command8_, 3, 2}}};
    // The captures are written from = from because a structured binding cannot be captured by its
    // plain name before C++20.
    for (const auto& [b, from, to] : moves)
        connect(b, &QPushButton::clicked, this, [this, from = from, to = to] { send(from, to); });
    connect(Command4_, &QPushButton::clicked, this, &LeagueStructureWindow::saveIt);
    connect(Command1_, &QPushButton::clicked, this, [this] {
        if (settleMoves()) closeTo(this, competitions_);
    });
}

// Closing the window is "Done".
void LeagueStructureWindow::closeEvent(QCloseEvent* event) {
    if (!settleMoves()) {
        // An ignored close event keeps the window open, so the moves are still on screen after a
        // failed save.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    closeTo(this, competitions_);
}

bool LeagueStructureWindow::settleMoves() {
    // A hidden form never asks: whatever state_ still holds from its last showing is dropped when
    // open replaces it.
    if (!isVisible() || !state_.hasUnsavedMoves()) return true;
    // Answering no counts as settled: the caller goes on and the moves stay out of the file.
    if (!session_.messages.confirmYesNo("The clubs moved in the league structure were not saved to " +
                                        session_.game.TeamFilePath.filename().string() + ".\nSave them now?"))
        return true;
    return saveIt();
}

void LeagueStructureWindow::open(const LeagueDivisions& league, QWidget* anchor) {
    // The form may still be showing another league with unsaved moves; if saving them fails, that
    // league stays on screen.
    if (!settleMoves()) return;
    // The file is read into a local object, so if reading throws, state_, league_ and the labels
    // still belong together.
    LeagueStructure fresh;
    // The file is recorded before it is read, and saveIt hands this same record to save.
    session_.read.record(session_.game.TeamFilePath);
    fresh.open(session_.game.TeamFilePath, league);
    state_ = fresh;
    // Kept because refresh and the messages need the division codes after open has returned.
    league_ = league;
    // Moves that touch the 3rd or 4th division are enabled only for a league of four; the pair
    // between 1st and 2nd is left alone.
    const bool four = state_.DivisionCount() == 4;
    for (QPushButton* b : {Command5_, Command6_, Command7_, Command8_})
        b->setEnabled(four);
    for (int d = 0; d < kDivisions; ++d) {
        const bool shown = d < state_.DivisionCount();
        columns_[d]->setVisible(shown);
        headers_[d]->setVisible(shown);
        columns_[d]->setAccessibleName(divisionName(d, league));
    }
    refresh();
    hide(); // placed afresh beside the form that opened it
    showBeside(this, anchor);
    // Comes last, so the warnings appear when the form they speak of is already filled and shown.
    reportOverfullDivisions();
}

// The columns show 24 clubs: the others of a larger division stay where the file has them.
void LeagueStructureWindow::reportOverfullDivisions() {
    // Each overfull division gets its own warning. With 26 clubs found and 24 rows, it says that 2
    // are not shown.
    for (int d = 0; d < state_.DivisionCount(); ++d)
        if (state_.clubsFound(d) > kDivisionRows)
            session_.messages.warning(session_.game.TeamFilePath.filename().string() + " lists " +
                                      std::to_string(state_.clubsFound(d)) + " clubs in the " +
                                      divisionName(d, league_).toStdString() + "; its column shows " +
                                      std::to_string(kDivisionRows) + ". The " +
                                      std::to_string(state_.clubsFound(d) - kDivisionRows) +
                                      " not shown cannot be moved here and keep their division.");
}

void LeagueStructureWindow::send(int from, int to) {
    const auto selected = state_.selection();
    // The message appears only when a club would really have moved: the selection is in the source
    // column, its entry is not 0 (an empty row) and the target is full. In other cases state_.send
    // is called and decides for itself.
    if (selected && selected->first == from && state_.entry(from, selected->second) != 0 &&
        state_.isFull(to)) {
        session_.messages.information("The " + divisionName(to, league_).toStdString() + " already holds " +
                                      std::to_string(kDivisionRows) + " clubs; no club can move into it.");
        return;
    }
    state_.send(from, to);
    refresh();
}

bool LeagueStructureWindow::saveIt() {
    const std::string file = session_.game.TeamFilePath.filename().string();
    try {
        state_.save(session_.game.TeamFilePath, session_.backups, &session_.read);
    } catch (const gamedata::DataError& e) {
        session_.messages.error(notWrittenMessage(e, kTeamFileName));
        return false;
    }
    // Reached only when save has not thrown, so after an error the moves are not marked as saved
    // and the user can try again. Only DataError is caught; other exceptions leave this method.
    state_.markSaved();
    session_.messages.information("League structure saved to " + file);
    return true;
}

void LeagueStructureWindow::moveSelection(int division, int key) {
    const auto selected = state_.selection();
    int d = division;
    // -1 means that this column has no selection. Down then gives min(count - 1, 0) = 0 and Up
    // gives max(0, -2) = 0, so either key starts at the first club.
    int row = selected && selected->first == division ? selected->second : -1;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const int to = d + (key == Qt::Key_Left ? -1 : 1);
        // No wrapping round: Left in the first column and Right in the last shown one do nothing.
        if (to < 0 || to >= state_.DivisionCount()) return;
        d = to;
        // Gaining the focus runs the column's onFocus, which may select its first club. row was
        // read before that, so the old row number still decides below.
        columns_[d]->setFocus(Qt::OtherFocusReason);
    }
    const int count = state_.DivisionCountShown(d);
    // An empty column has no row to select, and clamp below needs an upper bound of at least 0.
    // After Left or Right the focus has moved by now, but the selection stays where it was.
    if (count == 0) return;
    if (key == Qt::Key_Up)
        row = std::max(0, row - 1);
    else if (key == Qt::Key_Down)
        row = std::min(count - 1, row + 1);
    else if (key == Qt::Key_Home)
        row = 0;
    else if (key == Qt::Key_End)
        row = count - 1;
    else
        row = std::clamp(row, 0, count - 1);
    state_.select(d, row);
    refresh();
}

// Goes over all columns, hidden ones too, so no label keeps a club from the league shown before.
void LeagueStructureWindow::refresh() {
    for (int d = 0; d < kDivisions; ++d)
        for (int r = 0; r < kDivisionRows; ++r) {
            ClickLabel* label = labels_[d][r];
            label->setText(fromGame(state_.labelText(d, r)));
            // A hidden label keeps its place so that the rows of a column stay aligned.
            QSizePolicy policy = label->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            label->setSizePolicy(policy);
            label->setVisible(state_.labelVisible(d, r));
            label->setStyleSheet(state_.isSelected(d, r) ? kSelected : kNormal);
        }
    for (int d = 0; d < kDivisions; ++d) {
        const int n = state_.DivisionCountShown(d);
        // The count follows the moves, so the heading is written here and not in open: "1 club",
        // but "0 clubs" and "2 clubs".
        headers_[d]->setText(divisionName(d, league_) + QString(": %1 club%2").arg(n).arg(n == 1 ? "" : "s"));
        const auto selected = state_.selection();
        // The selection is otherwise shown by colour alone; this gives it to screen readers as
        // text, and clears it in columns without a selected club.
        columns_[d]->setAccessibleDescription(
            selected && selected->first == d && state_.entry(d, selected->second) != 0
                ? "Selected: " + fromGame(state_.labelText(d, selected->second))
                : QString());
    }
}

} // namespace patcher
