/*
 * Shows one player on six tabbed pages and passes the edits to a PlayerEditor, which holds the
 * state and does the storing. The constructor builds the controls, which stay without a player
 * until prepare() picks one, fills the choice lists and loads the state. confirm() goes the other
 * way: controls into state, state to the editor, then the state back into the controls. Most
 * controls have no member here; showState() and readState() get the whole window, so object names
 * are what tells the controls apart and must stay as they are.
 */
#include "savegame/ui/PlayerEditorWindow.h"

#include "savegame/ui/EditorKit.h"
#include "savegame/ui/FormKit.h"

#include "platform/MessageService.h"
#include "savegame/core/Messages.h"
#include "savegame/core/PlayerLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace savegame {

namespace {

// A nullptr name marks a filler: the array is four deep, and columns with three ratings are padded
// to that depth.
struct RatingSpec {
    const char* name;
    const char* caption;
};
// Three columns: Gk D M A; C R L; Sweeper Anchor Support.
constexpr std::array<std::array<RatingSpec, 4>, 3> kRatingColumns = {{
    {{{"rg_gk", "Gk"}, {"rg_def", "D"}, {"rg_mid", "M"}, {"rg_att", "A"}}},
    {{{"rg_center", "C"}, {"rg_right", "R"}, {"rg_left", "L"}, {nullptr, nullptr}}},
    {{{"rg_swp", "Sweeper"}, {"rg_anch", "Anchor"}, {"rg_sup", "Support"}, {nullptr, nullptr}}},
}};

// The skills as the page shows them, eight to a column: "Adaptability" (SpinEdit14) heads the first.
constexpr std::array<int, 24> kSkillPlaces = {14, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                              12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

// A nullptr in boxes leaves that cell of the table empty. The average is kept apart because it
// stands after a gap, outside the seven counted columns.
struct StatsRow {
    const char* caption;
    std::array<const char*, 7> boxes; ///< Apps, Goal, Assist, Mom, Yel, Red, Dsp (nullptr: none)
    const char* average;
};
// The rows use SpinEdit25 to SpinEdit46 without a break: eight boxes for Domestic with its
// average, then seven each for the two rows that have no Dsp, 22 in all.
constexpr std::array<StatsRow, 3> kStatsRows = {{
    {"Domestic",
     {"SpinEdit25", "SpinEdit26", "SpinEdit27", "SpinEdit28", "SpinEdit29", "SpinEdit30", "SpinEdit31"},
     "SpinEdit32"},
    {"European",
     {"SpinEdit33", "SpinEdit34", "SpinEdit35", "SpinEdit36", "SpinEdit37", "SpinEdit38", nullptr},
     "SpinEdit39"},
    {"International",
     {"SpinEdit40", "SpinEdit41", "SpinEdit42", "SpinEdit43", "SpinEdit44", "SpinEdit45", nullptr},
     "SpinEdit46"},
}};
// Must keep the order of StatsRow::boxes, since statsPage() uses one index for both the heading
// and the box.
constexpr std::array<const char*, 7> kStatsColumns = {"Apps", "Goal", "Assist", "Mom", "Yel", "Red", "Dsp"};

// Adds an empty tab and leaves the layout to the caller. Tabs appear in the order of these calls.
QWidget* page(QTabWidget* notebook, const char* name, const QString& caption) {
    auto* w = new QWidget(notebook);
    w->setObjectName(QString::fromLatin1(name));
    notebook->addTab(w, caption);
    return w;
}

// The size policy keeps the width independent of the entries, so refilling a list with long names
// does not stretch the page; width is the least it gets.
QComboBox* dropDown(const char* name, QWidget* parent, int width = 240) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setMaxVisibleItems(20);
    combo->setMinimumWidth(width);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

} // namespace

// The notebook must exist before the page methods run, as each adds its tab to notebook_, and
// their order is the tab order. The "General" page has to stay first, because prepare() returns to
// index 0.
PlayerEditorWindow::PlayerEditorWindow(Savegame& savegame, platform::MessageService& messages,
                                       QWidget* parent)
    : EditorDialog(messages, "player", parent), messages_(messages), editor_(savegame, messages) {
    setObjectName("Tfrm_P_Edit");
    setWindowTitle("Player Editor");

    Button3_ = button("Button3", "&Confirm", this);
    // Empty for now: prepare() and a successful confirm() set it from the two name boxes.
    title_ = titleLabel(QString(), this, 1.3);
    title_->setObjectName("lbl_Player");
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notebook_ = new QTabWidget(this);
    notebook_->setObjectName("TabbedNotebook1");
    generalPage();
    skillsPage();
    conditionPage();
    contractPage();
    statsPage();
    unknownPage();
    auto* close = button("bt_Close", "Close", this);

    auto* top = new QHBoxLayout;
    top->addWidget(Button3_);
    top->addSpacing(12);
    top->addWidget(title_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(notebook_, 1);
    layout->addWidget(close, 0, Qt::AlignRight);

    connect(Button3_, &QPushButton::clicked, this, &PlayerEditorWindow::confirm);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

PlayerEditorWindow::~PlayerEditorWindow() = default;

// Sets two grids side by side, the names and date of birth on the left and the numbers on the
// right, with the position ratings below them.
QWidget* PlayerEditorWindow::generalPage() {
    QWidget* w = page(notebook_, "General", "General");
    // Made without a parent because the page gets its own layout further down, and a widget can
    // have only one; this grid is nested in that one.
    auto* grid = new QGridLayout;
    eb_name1_ = textBox("eb_name1", w);
    eb_name2_ = textBox("eb_name2", w);
    eb_name1_->setMinimumWidth(240);
    cbx_nation_ = dropDown("cbx_nation", w);
    grid->addWidget(labelFor("First name", eb_name1_, w), 0, 0);
    grid->addWidget(eb_name1_, 0, 1);
    grid->addWidget(labelFor("Last name", eb_name2_, w), 1, 0);
    grid->addWidget(eb_name2_, 1, 1);
    grid->addWidget(labelFor("Nationality", cbx_nation_, w), 2, 0);
    grid->addWidget(cbx_nation_, 2, 1);
    const auto ranges = PlayerEditor::boxes();
    addDateRow(w, grid, 3, 0, ranges, {{"gebdat1", "gebdat2", "gebdat3"}, "Date of birth"});
    // Rows 0 to 3 are taken, so the empty row 4 soaks up spare height and keeps the fields
    // together at the top.
    grid->setRowStretch(4, 1);

    static constexpr BoxPlace numbers[] = {
        {"se_ability", "Ability"},     {"se_Potential", "Potential"}, {"se_reputation", "Reputation"},
        {"se_talent", "Talent"},       {"se_Caps", "Caps"},           {"se_Goals", "Goals"},
        {"se_value", "Value (x1000)"},
    };
    auto* right = new QGridLayout;
    addNumberRows(w, right, 0, 0, ranges, numbers);
    right->setRowStretch(7, 1);

    auto* ratings = new QGroupBox("Position ratings", w);
    ratings->setObjectName("gb_Ratings");
    auto* columns = new QHBoxLayout(ratings);
    for (const auto& column : kRatingColumns) {
        auto* groups = new QVBoxLayout;
        for (const RatingSpec& r : column) {
            // Skips the fillers of the columns that have three ratings.
            if (!r.name) continue;
            groups->addWidget(ratingGroup(r.name, r.caption, ratings));
        }
        groups->addStretch();
        columns->addLayout(groups);
    }

    auto* upper = new QHBoxLayout;
    upper->addLayout(grid, 3);
    upper->addSpacing(24);
    upper->addLayout(right, 2);
    auto* layout = new QVBoxLayout(w);
    layout->addLayout(upper);
    layout->addWidget(ratings);
    layout->addStretch();
    return w;
}

// Lays 24 skills out in three blocks of eight. Each block takes three grid columns: label, box and
// a gap.
QWidget* PlayerEditorWindow::skillsPage() {
    QWidget* w = page(notebook_, "Playingskills", "Playing skills");
    auto* grid = new QGridLayout(w);
    grid->setHorizontalSpacing(12);
    for (std::size_t place = 0; place < kSkillPlaces.size(); ++place) {
        // place decides the position and n the skill. Place 0 is SpinEdit14 at row 0, column 0;
        // place 8 is SpinEdit8 at row 0, column 3; place 23 is SpinEdit24 at row 7, column 6.
        const int n = kSkillPlaces[place];
        const int column = static_cast<int>(place / 8) * 3;
        const int row = static_cast<int>(place % 8);
        QAbstractSpinBox* box = numberBox(PlayerEditor::boxes(), qPrintable(QString("SpinEdit%1").arg(n)), w);
        // The labels are in the order of the SpinEdit numbers, not of the places: SpinEdit14 takes
        // kSkillLabels[13].
        const std::string_view caption = kSkillLabels[static_cast<std::size_t>(n - 1)];
        // A string_view need not end in a null character, so its length is passed along.
        grid->addWidget(
            labelFor(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), box, w), row,
            column);
        grid->addWidget(box, row, column + 1);
    }
    // Columns 2 and 5 are the gaps between blocks; column 8 takes the width left over.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnMinimumWidth(5, 24);
    grid->setColumnStretch(8, 1);
    grid->setRowStretch(8, 1);
    return w;
}

// The number rows come in two groups so that the suspension date can stand between them: injuries
// in row 0, upper in 1 to 3, the date in 4, lower in 5 and 6. One more entry in upper means moving
// the later row numbers, the stretch row included.
QWidget* PlayerEditorWindow::conditionPage() {
    QWidget* w = page(notebook_, "Conditionavailab", "Condition/availab.");
    auto* grid = new QGridLayout(w);
    ComboBox1_ = dropDown("ComboBox1", w);
    grid->addWidget(labelFor("injuries", ComboBox1_, w), 0, 0);
    grid->addWidget(ComboBox1_, 0, 1, Qt::AlignLeft);
    const auto ranges = PlayerEditor::boxes();
    static constexpr BoxPlace upper[] = {
        {"periodout", "period out"},
        {"condition", "condition"},
        {"dombans", "domestic bans"},
    };
    addNumberRows(w, grid, 1, 0, ranges, upper);
    addDateRow(w, grid, 4, 0, ranges, {{"datesus1", "datesus2", "datesus3"}, "date of domestic suspension"});
    static constexpr BoxPlace lower[] = {
        {"eurbans", "european bans"},
        {"intbans", "international bans"},
    };
    addNumberRows(w, grid, 5, 0, ranges, lower);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(7, 1);
    return w;
}

// Sets the club, dates, permit, transfer status and wages on the left and the bonus and clause
// groups on the right. Both drop-downs stay empty until fillChoiceLists().
QWidget* PlayerEditorWindow::contractPage() {
    QWidget* w = page(notebook_, "Contractinfo", "Contract info");
    auto* grid = new QGridLayout;
    cbx_Team_ = dropDown("cbx_Team", w);
    grid->addWidget(labelFor("Club", cbx_Team_, w), 0, 0);
    grid->addWidget(cbx_Team_, 0, 1);
    const auto ranges = PlayerEditor::boxes();
    addDateRow(w, grid, 1, 0, ranges, {{"joined1", "joined2", "joined3"}, "Join date"});

    auto* permit = new QHBoxLayout;
    QCheckBox* workPermit = checkBox("CheckBox12", "Work Permit", w);
    auto* note = new QToolButton(w);
    note->setObjectName("sb_Workpermit");
    note->setText("?");
    note->setAccessibleName("About the work permit");
    note->setToolTip("When is the work permit renewed?");
    note->setFocusPolicy(Qt::StrongFocus);
    connect(note, &QToolButton::clicked, this, [this] { messages_.information(kWorkPermitNote); });
    permit->addWidget(workPermit);
    permit->addWidget(note);
    permit->addStretch();
    grid->addLayout(permit, 2, 1);

    ComboBox2_ = dropDown("ComboBox2", w);
    grid->addWidget(labelFor("Transfer status", ComboBox2_, w), 3, 0);
    grid->addWidget(ComboBox2_, 3, 1);
    addDateRow(w, grid, 4, 0, ranges, {{"contrdat1", "contrdat2", "contrdat3"}, "Contract expires"});
    static constexpr BoxPlace wages[] = {{"wages", "Wages"}};
    addNumberRows(w, grid, 5, 0, ranges, wages);
    grid->addWidget(checkBox("CheckBox1", "Out of contract", w), 6, 1);
    grid->setRowStretch(7, 1);

    // Makes a titled group of five check boxes numbered on from first: 2 gives CheckBox2 to
    // CheckBox6, and 7 gives CheckBox7 to CheckBox11. CheckBox1 and CheckBox12 are made above, so
    // the ranges must not grow into them.
    auto group = [w](const char* name, const char* title, int first, std::array<const char*, 5> captions) {
        auto* box = new QGroupBox(QString::fromUtf8(title), w);
        box->setObjectName(QString::fromLatin1(name));
        auto* column = new QVBoxLayout(box);
        for (int i = 0; i < 5; ++i)
            column->addWidget(checkBox(qPrintable(QString("CheckBox%1").arg(first + i)),
                                       QString::fromUtf8(captions[static_cast<std::size_t>(i)]), box));
        return box;
    };
    auto* right = new QVBoxLayout;
    right->addWidget(group(
        "gb_Bonuses", "Bonuses", 2,
        {"win bonus", "goal bonus", "promotion bonus", "domestic trophy bonus", "european trophy bonus"}));
    right->addWidget(group("gb_Clauses", "Clauses", 7,
                           {"big club release", "relegation release", "non-promotion release",
                            "free transfer on expiry", "manager job release"}));
    right->addStretch();

    auto* layout = new QHBoxLayout(w);
    layout->addLayout(grid, 3);
    layout->addSpacing(16);
    layout->addLayout(right, 2);
    return w;
}

// Grid column 0 holds the row captions, 1 to 7 the counts, 8 a gap, 9 the average and 10 the spare
// width.
QWidget* PlayerEditorWindow::statsPage() {
    QWidget* w = page(notebook_, "Stats", "Stats");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    for (std::size_t c = 0; c < kStatsColumns.size(); ++c)
        grid->addWidget(new QLabel(QString::fromUtf8(kStatsColumns[c]), w), 0, static_cast<int>(c) + 1,
                        Qt::AlignHCenter);
    grid->addWidget(new QLabel("Avg ( x100 )", w), 0, 9, Qt::AlignHCenter);
    int row = 1;
    for (const StatsRow& r : kStatsRows) {
        const QString caption = QString::fromUtf8(r.caption);
        grid->addWidget(new QLabel(caption, w), row, 0);
        for (std::size_t c = 0; c < r.boxes.size(); ++c) {
            // The cell is skipped but c still counts on, so the boxes stay under their headings.
            if (!r.boxes[c]) continue;
            QAbstractSpinBox* box = numberBox(PlayerEditor::boxes(), r.boxes[c], w);
            // The headings are plain labels not tied to a box, so each box gets a name of its own,
            // such as "Domestic Goal".
            box->setAccessibleName(caption + " " + QString::fromUtf8(kStatsColumns[c]));
            grid->addWidget(box, row, static_cast<int>(c) + 1);
        }
        QAbstractSpinBox* average = numberBox(PlayerEditor::boxes(), r.average, w);
        average->setAccessibleName(caption + " average x100");
        average->setToolTip("The average match rating times 100");
        grid->addWidget(average, row, 9);
        ++row;
    }
    grid->setColumnMinimumWidth(8, 12);
    grid->setColumnStretch(10, 1);
    auto* layout = new QVBoxLayout(w);
    layout->addLayout(grid);
    layout->addStretch();
    return w;
}

// Rows 0 to 2 hold the three numbers and row 3 takes the spare height.
QWidget* PlayerEditorWindow::unknownPage() {
    QWidget* w = page(notebook_, "Unknown", "Unknown");
    auto* grid = new QGridLayout(w);
    static constexpr BoxPlace numbers[] = {
        {"se_uk1", "Unknown 1"},
        {"se_uk2", "Unknown 2"},
        {"se_uk3", "Unknown 3"},
    };
    addNumberRows(w, grid, 0, 0, PlayerEditor::boxes(), numbers);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    return w;
}

// The order matters: the lists need their entries before showState() can select one, the title is
// read from name boxes that showState() has filled, and markShown() comes last so that it gets the
// state as loaded.
void PlayerEditorWindow::prepare(int number) {
    notebook_->setCurrentIndex(0);
    // The sign is tested first, because the cast would turn -1 into a huge player number. If the
    // number is negative or the editor refuses it, the controls keep what they had and only the
    // tab has changed.
    if (number < 0 || !editor_.show(static_cast<unsigned>(number))) return;
    fillChoiceLists();
    showState(this, editor_);
    title_->setText(eb_name1_->text() + " " + eb_name2_->text());
    eb_name1_->setFocus();
    markShown(editor_.state());
}

// The lists follow the slot open now and the teams' names as they are now.
void PlayerEditorWindow::fillChoiceLists() {
    auto fill = [](QComboBox* combo, const std::vector<TeamChoice>& choices) {
        QStringList names;
        names.reserve(static_cast<qsizetype>(choices.size()));
        for (const TeamChoice& c : choices)
            names << QString::fromStdString(c.name);
        combo->clear();
        combo->addItems(names);
    };
    fill(cbx_nation_, editor_.nations());
    fill(cbx_Team_, editor_.clubs());
    // Injuries and transfer statuses are fixed tables, so they are added once. The count of
    // ComboBox1_ stands for both lists, which are always filled together.
    if (ComboBox1_->count() == 0) {
        for (std::string_view injury : kInjuries)
            ComboBox1_->addItem(QString::fromUtf8(injury.data(), static_cast<qsizetype>(injury.size())));
        for (std::string_view status : kTransferStatuses)
            ComboBox2_->addItem(QString::fromUtf8(status.data(), static_cast<qsizetype>(status.size())));
    }
}

// Takes the controls into the editor's state and asks the editor to store it. When that fails, the
// title and the state last given to markShown() stay as they were, confirmed() is not emitted and
// the caller gets false.
bool PlayerEditorWindow::confirm() {
    readState(this, editor_.state());
    const bool stored = editor_.confirm();
    // A refused club change puts the stored club back in its box.
    showState(this, editor_);
    if (stored) {
        // Marks the state just stored as the one shown, before confirmed() tells any listener.
        markShown(editor_.state());
        title_->setText(eb_name1_->text() + " " + eb_name2_->text());
        emit confirmed();
    }
    return stored;
}

} // namespace savegame
