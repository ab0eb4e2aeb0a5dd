/*
 * Builds the team editor's four tab pages and moves values between their controls and one
 * TeamEditor, which does the work on the record. prepare() comes first: it selects the team and
 * fills the controls. Actions on typed values follow one pattern: readState() takes the controls
 * into the editor's state, the editor acts, and showState() writes the result back, so typing not
 * yet confirmed survives. Squad actions bypass that pattern and refresh just the list. A stored
 * confirm or a sacking emits changed().
 */
#include "savegame/ui/TeamEditorWindow.h"

#include "savegame/ui/EditorKit.h"
#include "savegame/ui/FormKit.h"
#include "savegame/ui/KitPicture.h"
#include "savegame/ui/PlayerEditorWindow.h"
#include "savegame/ui/RowListModel.h"

#include "platform/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace savegame {

namespace {

// Tabs stand in the order of the calls, and the constructor builds General first, so index 0 in
// prepare() means that page.
QWidget* page(QTabWidget* notebook, const char* name, const QString& caption) {
    auto* w = new QWidget(notebook);
    w->setObjectName(QString::fromLatin1(name));
    notebook->addTab(w, caption);
    return w;
}

QLineEdit* readOnlyBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(140);
    return box;
}

} // namespace

TeamEditorWindow::TeamEditorWindow(Savegame& savegame, platform::MessageService& messages,
                                   PlayerEditorWindow* playerEditor, QWidget* parent)
    : EditorDialog(messages, "team", parent), editor_(savegame, messages), playerEditor_(playerEditor) {
    setObjectName("Tfrm_T_Edit");
    setWindowTitle("Team Editor");

    Button1_ = button("Button1", "&Confirm", this);
    title_ = titleLabel(QString(), this, 1.3);
    title_->setObjectName("lbl_Team");
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notebook_ = new QTabWidget(this);
    notebook_->setObjectName("tnb_team");
    generalPage();
    squadPage();
    financialPage();
    shirtsPage();
    auto* close = button("bt_Close", "Close", this);

    auto* top = new QHBoxLayout;
    top->addWidget(Button1_);
    top->addSpacing(12);
    top->addWidget(title_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(notebook_, 1);
    layout->addWidget(close, 0, Qt::AlignRight);

    connect(Button1_, &QPushButton::clicked, this, &TeamEditorWindow::confirm);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

TeamEditorWindow::~TeamEditorWindow() = default;

QWidget* TeamEditorWindow::generalPage() {
    QWidget* w = page(notebook_, "General", "General");
    auto* names = new QGroupBox("Names", w);
    names->setObjectName("gb_Names");
    auto* namesGrid = new QGridLayout(names);
    // The position fixes the meaning: 0 to 4 are the names, 5 the area or region, 6 the stadium
    // name. Object names are case-sensitive, so the mixed spelling must be kept wherever they are
    // looked up.
    constexpr std::array<const char*, 7> boxNames = {"eb_name1", "eb_Name2", "eb_Name3", "eb_name4",
                                                     "eb_Name5", "eb_Name6", "eb_name7"};
    for (std::size_t i = 0; i < boxNames.size(); ++i) {
        QLineEdit* box = textBox(boxNames[i], names);
        box->setMinimumWidth(220);
        QString caption = "Name";
        if (i < 5) box->setAccessibleName(QString("Name %1").arg(i + 1));
        if (i == 5) caption = "Area / region";
        if (i == 6) {
            caption = "Stadium";
            box->setAccessibleName("Stadium name");
        }
        namesGrid->addWidget(labelFor(caption, box, names), static_cast<int>(i), 0);
        namesGrid->addWidget(box, static_cast<int>(i), 1);
        names_[i] = box;
    }

    auto* club = new QGroupBox("Club", w);
    club->setObjectName("gb_Club");
    auto* grid = new QGridLayout(club);
    const auto ranges = TeamEditor::boxes();
    static constexpr BoxPlace ratings[] = {
        {"se_pop", "Popularity"},
        {"se_flex", "Flexibility"},
        {"se_sup", "Supporters"},
    };
    // The ratings fill rows 0 to 2, which is why the controls below are placed by hand from row 3
    // on.
    addNumberRows(club, grid, 0, 0, ranges, ratings);
    for (const BoxPlace& r : ratings) {
        // The lookup needs the boxes that addNumberRows() has just made, so each name in ratings
        // must belong to a QSpinBox inside club. The hint is a string_view, which need not end in
        // a zero, so its length is passed along.
        const std::string_view hint = TeamEditor::hint(r.name);
        club->findChild<QSpinBox*>(r.name)->setToolTip(
            QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size())));
    }
    QAbstractSpinBox* stadium = numberBox(ranges, "se_std", club);
    stadium->setAccessibleName("Stadium capacity");
    auto* equal = new QToolButton(club);
    equal->setObjectName("sb_equal");
    equal->setText("=");
    equal->setAccessibleName("Seaters as many as the stadium holds");
    equal->setToolTip("Makes the seaters equal to the stadium capacity");
    equal->setFocusPolicy(Qt::StrongFocus);
    QAbstractSpinBox* seaters = numberBox(ranges, "se_sit", club);
    grid->addWidget(labelFor("Stadium", stadium, club), 3, 0);
    grid->addWidget(stadium, 3, 1, Qt::AlignLeft);
    grid->addWidget(equal, 4, 1, Qt::AlignLeft);
    grid->addWidget(labelFor("Seaters", seaters, club), 5, 0);
    grid->addWidget(seaters, 5, 1, Qt::AlignLeft);
    cb_bteam_ = checkBox("cb_bteam", "B-Team", club);
    cbx_bteam_ = new QComboBox(club);
    cbx_bteam_->setObjectName("cbx_bteam");
    cbx_bteam_->setAccessibleName("B-Team club");
    cbx_bteam_->setMaxVisibleItems(20);
    cbx_bteam_->setMinimumWidth(200);
    cbx_bteam_->setEnabled(false);
    grid->addWidget(cb_bteam_, 6, 0);
    grid->addWidget(cbx_bteam_, 6, 1);
    grid->setRowStretch(7, 1);
    connect(equal, &QToolButton::clicked, this, [this] {
        // Reading first brings the capacity just typed into the state; without it showState()
        // would put older values back over unconfirmed typing.
        readState(this, editor_.state());
        editor_.copyCapacityToSeaters();
        showState(this, editor_);
    });
    connect(cb_bteam_, &QCheckBox::toggled, cbx_bteam_, &QComboBox::setEnabled);

    auto* layout = new QHBoxLayout(w);
    layout->addWidget(names, 1, Qt::AlignTop);
    layout->addWidget(club, 1, Qt::AlignTop);
    return w;
}

QWidget* TeamEditorWindow::squadPage() {
    QWidget* w = page(notebook_, "Squad", "Squad");
    squadRows_ = new RowListModel(this);
    lbx_Squad_ = new QListView(w);
    lbx_Squad_->setObjectName("lbx_Squad");
    lbx_Squad_->setAccessibleName("Squad");
    lbx_Squad_->setModel(squadRows_);
    lbx_Squad_->setUniformItemSizes(true);
    lbx_Squad_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbx_Squad_->setSelectionMode(QAbstractItemView::SingleSelection);
    lbx_Squad_->setAlternatingRowColors(true);
    auto* edit = button("bt_Edit", "&Edit", w);
    auto* sack = button("bt_Free", "Sack him !", w);
    squadCount_ = new QLabel(w);
    squadCount_->setObjectName("lbl_SquadCount");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(edit);
    buttons->addWidget(sack);
    buttons->addStretch();
    buttons->addWidget(squadCount_);
    auto* layout = new QHBoxLayout(w);
    layout->addWidget(lbx_Squad_, 1);
    layout->addLayout(buttons);
    connect(edit, &QPushButton::clicked, this, &TeamEditorWindow::editPlayer);
    connect(lbx_Squad_, &QListView::doubleClicked, this, &TeamEditorWindow::editPlayer);
    connect(sack, &QPushButton::clicked, this, &TeamEditorWindow::sackPlayer);
    return w;
}

QWidget* TeamEditorWindow::financialPage() {
    QWidget* w = page(notebook_, "Financial", "Financial");
    auto* top = new QGridLayout;
    const auto ranges = TeamEditor::boxes();
    static constexpr BoxPlace balance[] = {{"se_money1", "Starting balance"}};
    addNumberRows(w, top, 0, 0, ranges, balance);
    top->setColumnStretch(2, 1);

    auto* income = new QGroupBox("Income", w);
    income->setObjectName("gb_Income");
    auto* incomeGrid = new QGridLayout(income);
    static constexpr BoxPlace incomes[] = {
        {"se_incom1", "Season tickets"}, {"se_incom2", "Gate receipts"}, {"se_incom3", "TV / prizes"},
        {"se_incom4", "Player Sales"},   {"se_incom5", "Other income"},
    };
    addNumberRows(income, incomeGrid, 0, 0, ranges, incomes);
    // The stretch lies in the first row below the five entries, 0 to 4, so spare height gathers at
    // the bottom. Expenditure has four entries and stretches row 4 for the same reason.
    incomeGrid->setRowStretch(5, 1);

    auto* expenditure = new QGroupBox("Expenditure", w);
    expenditure->setObjectName("gb_Expenditure");
    auto* expenditureGrid = new QGridLayout(expenditure);
    static constexpr BoxPlace expenditures[] = {
        {"se_expend1", "P. wages"},
        {"se_expend2", "P. Bonuses"},
        {"se_expend3", "P. purchases"},
        {"se_expend4", "Other costs"},
    };
    addNumberRows(expenditure, expenditureGrid, 0, 0, ranges, expenditures);
    expenditureGrid->setRowStretch(4, 1);

    auto* groups = new QHBoxLayout;
    groups->addWidget(income);
    groups->addWidget(expenditure);

    auto* result = new QGridLayout;
    auto* calc = button("bt_calc", "C&alculate", w);
    eb_profit_ = readOnlyBox("eb_profit", w);
    eb_balance_ = readOnlyBox("eb_balance", w);
    result->addWidget(calc, 0, 0, 2, 1, Qt::AlignTop);
    result->addWidget(labelFor("Profit", eb_profit_, w), 0, 1);
    result->addWidget(eb_profit_, 0, 2);
    result->addWidget(labelFor("Current balance", eb_balance_, w), 1, 1);
    result->addWidget(eb_balance_, 1, 2);
    result->setColumnStretch(3, 1);
    connect(calc, &QPushButton::clicked, this, &TeamEditorWindow::calculate);

    auto* layout = new QVBoxLayout(w);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addLayout(result);
    layout->addStretch();
    return w;
}

QWidget* TeamEditorWindow::shirtsPage() {
    QWidget* w = page(notebook_, "Shirts", "Shirts");
    // Builds one kit group and returns it with its picture. The argument first is where its two
    // boxes start in kitBoxes_: home uses 0 and 1, away 2 and 3, so the away shorts land at 2 + 1
    // = 3.
    auto kit = [&](const char* picture, const char* title, std::array<const char*, 2> boxes,
                   std::array<const char*, 2> spoken, std::size_t first) {
        auto* group = new QGroupBox(QString::fromUtf8(title), w);
        group->setObjectName(QString("gb_%1").arg(title));
        auto* image = new KitPicture(picture, group);
        image->setAccessibleName(QString("%1 kit").arg(title));
        auto* grid = new QGridLayout(group);
        grid->addWidget(image, 0, 0, 1, 2, Qt::AlignHCenter);
        const char* captions[2] = {"Shirt", "Shorts"};
        for (std::size_t i = 0; i < 2; ++i) {
            auto* box = new KitCodeBox(boxes[i], spoken[i], group);
            box->setToolTip(QString("Colour code 1 to 45 of the %1").arg(QString(captions[i]).toLower()));
            grid->addWidget(labelFor(captions[i], box, group), static_cast<int>(i) + 1, 0);
            grid->addWidget(box, static_cast<int>(i) + 1, 1, Qt::AlignLeft);
            kitBoxes_[first + i] = box;
            // The handler runs after this function has returned, so it keeps its own copy of the
            // name, which also selects the code inside the editor.
            const std::string name = boxes[i];
            connect(box, &KitCodeBox::stepped, this, [this, name](int direction) {
                readState(this, editor_.state());
                // A positive step goes up and anything else goes down. The boxes are read
                // beforehand so that a code typed by hand is not lost, and showKits() comes last
                // because it draws what the editor then holds.
                direction > 0 ? editor_.kitUp(name) : editor_.kitDown(name);
                showState(this, editor_);
                showKits();
            });
        }
        grid->setColumnStretch(1, 1);
        return std::pair{group, image};
    };
    auto [home, homeImage] =
        kit("img_TsHome", "Home", {"sb_Home1", "sb_Home2"}, {"Home shirt colour", "Home shorts colour"}, 0);
    auto [away, awayImage] =
        kit("img_TsAway", "Away", {"sb_Away1", "sb_Away2"}, {"Away shirt colour", "Away shorts colour"}, 2);
    img_TsHome_ = homeImage;
    img_TsAway_ = awayImage;
    auto* layout = new QHBoxLayout(w);
    layout->addWidget(home, 0, Qt::AlignTop);
    layout->addWidget(away, 0, Qt::AlignTop);
    layout->addStretch();
    return w;
}

void TeamEditorWindow::prepare(int number) {
    notebook_->setCurrentIndex(0);
    // The sign is tested before the cast, since -1 would become a huge unsigned number. For a
    // negative or refused number the controls keep their earlier contents and just the tab has
    // changed.
    if (number < 0 || !editor_.show(static_cast<unsigned>(number))) return;
    QStringList bTeams;
    for (const TeamChoice& c : editor_.bTeams())
        bTeams << QString::fromStdString(c.name);
    // The choices are listed after show() has set the team and before showEditor() writes the
    // state into the controls, so the combo box already has its entries by then.
    cbx_bteam_->clear();
    cbx_bteam_->addItems(bTeams);
    showEditor();
    names_[0]->setFocus();
    markShown(editor_.state());
}

void TeamEditorWindow::showEditor() {
    showState(this, editor_);
    // toggled is sent only on a change, so the enabled state is set outright here and does not
    // depend on what the previous team left behind.
    cbx_bteam_->setEnabled(cb_bteam_->isChecked());
    title_->setText(names_[0]->text());
    fillSquad();
    showKits();
}

void TeamEditorWindow::fillSquad() {
    std::vector<RowListModel::Row> rows;
    // Rows keep the order of editor_.squad(). The editor is later given a bare row number, so
    // sorting the rows here alone would make it name another player.
    for (const TeamEditor::SquadRow& r : editor_.squad())
        rows.push_back({r.text, static_cast<int>(r.player)});
    squadRows_->setRows(std::move(rows));
    squadCount_->setText(QString("%1 of %2 players").arg(squadRows_->rowCount()).arg(kSquadLimit));
}

void TeamEditorWindow::showKits() {
    img_TsHome_->setCodes(editor_.kitCode("sb_Home1"), editor_.kitCode("sb_Home2"));
    img_TsAway_->setCodes(editor_.kitCode("sb_Away1"), editor_.kitCode("sb_Away2"));
}

bool TeamEditorWindow::confirm() {
    readState(this, editor_.state());
    const bool stored = editor_.confirm();
    // The controls are written back even when nothing was stored, so they show what the editor
    // holds after the attempt.
    showState(this, editor_);
    if (stored) {
        markShown(editor_.state());
        title_->setText(names_[0]->text());
        emit changed();
    }
    return stored;
}

void TeamEditorWindow::calculate() {
    // The figures come from what is typed now, confirmed or not; showState() then brings the
    // editor's result into the window.
    readState(this, editor_.state());
    editor_.calculate();
    showState(this, editor_);
}

namespace {
// Gives -1 when no row is selected. The current index alone is not enough: after a Ctrl click on
// the selected row it stays current but is no longer selected, and no player should be edited or
// sacked then.
int selectedRow(const QListView* list) {
    const QModelIndex current = list->currentIndex();
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}
} // namespace

// The player editor stacks over this one; the squad is read again when it closes (the player may have
// moved to another club or changed his name).
void TeamEditorWindow::editPlayer() {
    const std::optional<unsigned> player = editor_.editSquadPlayer(selectedRow(lbx_Squad_));
    if (!player) return;
    playerEditor_->prepare(static_cast<int>(*player));
    // The player editor is one shared, reused dialog. A lasting connection would pile up, so the
    // third edit would reload the squad three times, and it would also fire for players opened
    // from elsewhere. Connecting before showModal() makes sure that the closing is not missed.
    connect(
        playerEditor_, &QDialog::finished, this,
        [this] {
            // Just the squad is reloaded; a full showEditor() would overwrite unconfirmed typing
            // on the other pages.
            editor_.refreshSquad();
            fillSquad();
        },
        Qt::SingleShotConnection);
    showModal(playerEditor_);
}

void TeamEditorWindow::sackPlayer() {
    // With no selection sack() receives -1, and a false result ends here without a signal. A
    // successful sacking does not wait for Confirm, so changed() is sent at once.
    if (!editor_.sack(selectedRow(lbx_Squad_))) return;
    fillSquad();
    emit changed();
}

} // namespace savegame
