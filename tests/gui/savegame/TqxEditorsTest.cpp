// TQX's editors wired to the core: a player's club change through the windows reaches both squads on disk,
// and the team, manager and match rules editors store what their controls show.
#include "TqxHarness.h"

#include "savegame/ui/KitPicture.h"
#include "savegame/ui/ManagerEditorWindow.h"
#include "savegame/ui/ManagerSelectionWindow.h"
#include "savegame/ui/MatchRulesEditorWindow.h"
#include "savegame/ui/MatchTypeSelectionWindow.h"
#include "savegame/ui/PlayerEditorWindow.h"
#include "savegame/ui/PlayerSelectionWindow.h"
#include "savegame/ui/RowListModel.h"
#include "savegame/ui/TeamEditorWindow.h"
#include "savegame/ui/TeamSelectionWindow.h"
#include "savegame/ui/WideSpinBox.h"

#include "gamedata/Cp1252.h"
#include "savegame/core/Messages.h"
#include "savegame/core/Money.h"
#include "savegame/core/Records.h"
#include "savegame/core/Savegame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

using namespace savegame;
using namespace tqxtest;
using Kind = fixtures::ScriptedMessages::Kind;

namespace {

unsigned clubOf(const Savegame& s, unsigned player) {
    return s.players()[player].block.word(playerField::Club);
}

std::vector<unsigned> squadOf(const Savegame& s, unsigned team) {
    std::vector<unsigned> out;
    const TTeam& t = s.teams()[team];
    for (int k = 1; k <= t.editableSquadCount(); ++k)
        out.push_back(t.squadEntry(k));
    return out;
}

bool holds(const std::vector<unsigned>& squad, unsigned player) {
    return std::find(squad.begin(), squad.end(), player) != squad.end();
}

/// Opens record `number` from a selection window: search with empty filters, pick its row, "Edit".
void editFrom(SelectionWindow* selection, int number) {
    selection->search();
    QVERIFY(selection->selectRecord(number));
    choose(selection->list(), selection->list()->currentIndex().row());
    click(selection->findChild<QPushButton*>(selection->objectName() == "Tfrm_M_Selection" ? "bt_Edit"
                                                                                           : "Button1"));
}

/// The position of a club in the editor's club list other than `notThis` whose squad is below `below`.
int clubEntry(const Savegame& s, const std::vector<TeamChoice>& clubs, unsigned notThis, int below) {
    for (std::size_t i = 0; i < clubs.size(); ++i)
        if (clubs[i].team != notThis && s.teams()[clubs[i].team].squadCount() < below)
            return static_cast<int>(i);
    return -1;
}

} // namespace

class TqxEditors : public QObject {
    Q_OBJECT

  private slots:
    // Player > Edit, a player, another club, Confirm, File > Save; the slot opened again shows him in the
    // new club's squad and no longer in the old one's.
    void clubChangeReachesBothSquadsOnDisk() {
        Tqx t;
        QVERIFY(t.openSlot(1));
        Savegame& s = t.main->savegame();
        const unsigned player = 7;
        const unsigned oldClub = clubOf(s, player);
        QVERIFY(holds(squadOf(s, oldClub), player));

        t.main->action("PlayerEdit1")->trigger();
        editFrom(t.main->playerSelection(), player);
        PlayerEditorWindow* editor = t.main->playerEditor();
        QVERIFY(editor->isVisible());
        QCOMPARE_EQ(editor->notebook()->currentIndex(), 0);
        QCOMPARE_EQ(editor->currentPlayer(), int(player));
        QCOMPARE_EQ(t.main->playerSelection()->rows()->rowCount(), 0); // "Edit" empties the list

        const int entry = clubEntry(s, editor->editor().clubs(), oldClub, kSquadLimit);
        QVERIFY(entry >= 0);
        const unsigned newClub = editor->editor().clubs()[static_cast<std::size_t>(entry)].team;
        child<QComboBox>(editor, "cbx_Team")->setCurrentIndex(entry);
        // Every digit typed is taken; a number the field cannot hold is refused by Confirm, naming the box.
        auto* ability = child<QSpinBox>(editor, "se_ability");
        ability->selectAll();
        QTest::keyClicks(ability, "300");
        QCOMPARE(ability->text(), QString("300"));
        click(child<QPushButton>(editor, "Button3"));
        QCOMPARE(t.messages.last().text,
                 std::string("Ability: 300 is out of range; enter a number from 0 to 255."));
        QVERIFY(!s.changed());
        t.messages.clear();
        ability->setValue(123);
        click(child<QPushButton>(editor, "Button3"));
        QVERIFY(t.messages.empty());
        QVERIFY(s.changed());
        QVERIFY(editor->isVisible()); // Confirm leaves the editor open

        editor->close();
        t.main->action("Savesavegame1")->trigger();
        QVERIFY(!s.changed());
        QVERIFY(t.openSlot(2));
        QVERIFY(t.openSlot(1));
        QCOMPARE_EQ(clubOf(s, player), newClub);
        QVERIFY(holds(squadOf(s, newClub), player));
        QVERIFY(!holds(squadOf(s, oldClub), player));
        QCOMPARE_EQ(int(s.players()[player].block.byte(playerField::Ability)), 123);
        QVERIFY(t.messages.empty());
    }

    // An edit not confirmed is asked about when the editor closes: Cancel stays, No drops it, Yes confirms
    // it.
    void closingAnEditorAsksAboutAnEditNotConfirmed() {
        Tqx t;
        QVERIFY(t.openSlot(1));
        Savegame& s = t.main->savegame();
        const unsigned player = 3;
        const unsigned before = s.players()[player].block.byte(playerField::Ability);
        t.main->action("PlayerEdit1")->trigger();
        editFrom(t.main->playerSelection(), player);
        PlayerEditorWindow* editor = t.main->playerEditor();
        auto* ability = child<QSpinBox>(editor, "se_ability");
        auto* close = child<QPushButton>(editor, "bt_Close");

        ability->setValue(static_cast<int>(before == 117 ? 118 : 117));
        t.messages.answerCancel();
        click(close);
        QCOMPARE(t.messages.last().text,
                 std::string("The changes to this player have not been confirmed.\nConfirm them now?"));
        QVERIFY(editor->isVisible());
        t.messages.answer(false);
        click(close);
        QVERIFY(!editor->isVisible());
        QCOMPARE_EQ(unsigned(s.players()[player].block.byte(playerField::Ability)), before);
        QVERIFY(!s.changed());

        t.main->action("PlayerEdit1")->trigger();
        editFrom(t.main->playerSelection(), player);
        t.messages.clear();
        click(close); // nothing edited: nothing asked
        QVERIFY(t.messages.empty());
        t.main->action("PlayerEdit1")->trigger();
        editFrom(t.main->playerSelection(), player);
        ability->setValue(117);
        t.messages.answer(true);
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Return); // Enter on a focused button presses it
        QVERIFY(!editor->isVisible());
        QCOMPARE_EQ(unsigned(s.players()[player].block.byte(playerField::Ability)), 117u);
    }

    // A full club is refused with the message; the club box goes back to the stored club and the player's
    // other edits are stored all the same.
    void aFullSquadRefusesTheClub() {
        Tqx t({400, 12, 6, 4, 32, 9});
        QVERIFY(t.openSlot(1));
        Savegame& s = t.main->savegame();
        const unsigned player = 3;
        const unsigned oldClub = clubOf(s, player);
        PlayerEditorWindow* editor = t.main->playerEditor();
        editor->prepare(player);
        editor->show();
        auto* club = child<QComboBox>(editor, "cbx_Team");
        const int stored = club->currentIndex();
        const int full = clubEntry(s, editor->editor().clubs(), oldClub, kSquadLimit + 1);
        QVERIFY(full >= 0);
        const unsigned fullClub = editor->editor().clubs()[static_cast<std::size_t>(full)].team;
        QCOMPARE_EQ(s.teams()[fullClub].squadCount(), kSquadLimit);
        club->setCurrentIndex(full);
        child<QSpinBox>(editor, "se_talent")->setValue(77);
        click(child<QPushButton>(editor, "Button3"));
        QCOMPARE_EQ(t.messages.last().text, editor->editor().fullSquadMessage(fullClub));
        QCOMPARE_EQ(club->currentIndex(), stored);
        QCOMPARE_EQ(clubOf(s, player), oldClub);
        QCOMPARE_EQ(int(s.players()[player].block.byte(playerField::Talent)), 77);
    }

    void editWithoutARowSaysSo() {
        Tqx t;
        QVERIFY(t.openSlot(1));
        const std::pair<SelectionWindow*, const char*> windows[] = {
            {t.main->playerSelection(), kSelectPlayerFirst},
            {t.main->teamSelection(), kSelectClubFirst},
            {t.main->managerSelection(), kSelectManagerFirst},
        };
        for (const auto& [window, message] : windows) {
            window->prepare();
            window->search();
            window->edit();
            QCOMPARE_EQ(t.messages.last().text, std::string(message));
        }
        t.main->rulesCommand();
        click(child<QPushButton>(t.main->rulesSelection(), "Button1"));
        QCOMPARE_EQ(t.messages.last().text, std::string(kSelectMatchTypeFirst));
    }

    // Names, a kit click that wraps, the finances' Calculate, and Confirm into the record.
    void teamEditorStoresWhatItShows() {
        Tqx t;
        QVERIFY(t.openSlot(1));
        Savegame& s = t.main->savegame();
        t.main->action("TeamEdit1")->trigger();
        editFrom(t.main->teamSelection(), 2);
        TeamEditorWindow* editor = t.main->teamEditor();
        QVERIFY(editor->isVisible());
        child<QLineEdit>(editor, "eb_name1")->setText("Real Tactora");

        auto* shirt = child<QSpinBox>(editor, "sb_Home1");
        const int code = shirt->value();
        shirt->stepBy(1);
        const int up = code >= 45 || code < 1 ? 1 : code + 1;
        QCOMPARE_EQ(shirt->value(), up);
        QCOMPARE_EQ(child<KitPicture>(editor, "img_TsHome")->shirt(), up);

        const char* incomes[] = {"se_incom1", "se_incom2", "se_incom3", "se_incom4", "se_incom5"};
        const int incomeValues[] = {200000, 200000, 200000, 200000, 200000};
        for (int i = 0; i < 5; ++i)
            child<QSpinBox>(editor, incomes[i])->setValue(incomeValues[i]);
        const char* costs[] = {"se_expend1", "se_expend2", "se_expend3", "se_expend4"};
        for (const char* c : costs)
            child<QSpinBox>(editor, c)->setValue(-100000);
        child<QSpinBox>(editor, "se_money1")->setValue(2000000);
        click(child<QPushButton>(editor, "bt_calc"));
        QCOMPARE_EQ(child<QLineEdit>(editor, "eb_profit")->text(), QString("600000"));
        QCOMPARE_EQ(child<QLineEdit>(editor, "eb_balance")->text(), QString("2600000"));

        click(child<QPushButton>(editor, "Button1"));
        const TTeam& team = s.teams()[2];
        QCOMPARE_EQ(team.strings[0], std::string("Real Tactora"));
        QCOMPARE_EQ(int(team.block.byte(teamField::HomeShirt)), up + 127);
        QCOMPARE_EQ(team.block.money(teamField::Expenditures[0]), 100000);
        QVERIFY(s.changed());
    }

    // The small controls: "=" copies the capacity into the seaters, the B-team list follows its box, and a
    // stored kit byte outside the colour table shows "?" and a hatched picture until a click picks a code.
    void teamEditorSmallControls() {
        Tqx t;
        QVERIFY(t.openSlot(1));
        Savegame& s = t.main->savegame();
        s.teams()[3].block.setByte(teamField::AwayShorts, 200);
        TeamEditorWindow* editor = t.main->teamEditor();
        editor->prepare(3);
        editor->show();

        child<QSpinBox>(editor, "se_std")->setValue(41000);
        click(child<QWidget>(editor, "sb_equal"));
        QCOMPARE_EQ(child<QSpinBox>(editor, "se_sit")->value(), 41000);

        auto* bTeam = child<QCheckBox>(editor, "cb_bteam");
        bTeam->setChecked(false);
        QVERIFY(!child<QComboBox>(editor, "cbx_bteam")->isEnabled());
        bTeam->setChecked(true);
        QVERIFY(child<QComboBox>(editor, "cbx_bteam")->isEnabled());

        auto* shorts = child<QSpinBox>(editor, "sb_Away2");
        QCOMPARE_EQ(shorts->text(), QString("?"));
        QCOMPARE_EQ(child<KitPicture>(editor, "img_TsAway")->shorts(), 200 - 127);
        shorts->stepBy(-1);
        QCOMPARE_EQ(shorts->text(), QString("45"));
        QCOMPARE_EQ(child<KitPicture>(editor, "img_TsAway")->shorts(), 45);
        shorts->stepBy(1);
        QCOMPARE_EQ(shorts->value(), 1);
    }

    // The editor always opens on "General"; the small button beside "Work Permit" explains the join date.
    void playerEditorOpensOnGeneral() {
        Tqx t;
        QVERIFY(t.openSlot(1));
        PlayerEditorWindow* editor = t.main->playerEditor();
        editor->prepare(1);
        editor->show();
        editor->notebook()->setCurrentIndex(3);
        click(child<QWidget>(editor, "sb_Workpermit"));
        QCOMPARE_EQ(t.messages.last().text, std::string(kWorkPermitNote));
        editor->prepare(2);
        QCOMPARE_EQ(editor->notebook()->currentIndex(), 0);
        QCOMPARE_EQ(child<QLineEdit>(editor, "eb_name1")->text().toStdString(),
                    gamedata::cp1252ToUtf8(t.main->savegame().players()[2].firstName()));
    }

    // "Sack him !" takes effect at once: the row leaves the list, the player leaves the squad with club
    // word 0, and the change counts as unsaved.
    void sackingTakesEffectAtOnce() {
        Tqx t;
        QVERIFY(t.openSlot(1));
        Savegame& s = t.main->savegame();
        const unsigned team = 1;
        const std::vector<unsigned> before = squadOf(s, team);
        QVERIFY(before.size() >= 2);
        TeamEditorWindow* editor = t.main->teamEditor();
        editor->prepare(team);
        editor->show();
        click(child<QPushButton>(editor, "bt_Free"));
        QCOMPARE_EQ(t.messages.last().text, std::string(kSelectPlayerFirst));
        choose(editor->squad(), 0);
        click(child<QPushButton>(editor, "bt_Free"));
        QCOMPARE_EQ(editor->squadRows()->rowCount(), int(before.size()) - 1);
        QCOMPARE_EQ(clubOf(s, before[0]), 0u);
        QVERIFY(!holds(squadOf(s, team), before[0]));
        QVERIFY(s.changed());
    }

    // "Edit" on the squad page stacks the player editor over the team editor; moving the player away shows
    // in the squad once the player editor closes.
    void squadEditOpensThePlayerEditor() {
        Tqx t;
        QVERIFY(t.openSlot(1));
        Savegame& s = t.main->savegame();
        TeamEditorWindow* teamEditor = t.main->teamEditor();
        const unsigned team = 1;
        teamEditor->prepare(team);
        teamEditor->show();
        const int rows = teamEditor->squadRows()->rowCount();
        choose(teamEditor->squad(), 0);
        click(child<QPushButton>(teamEditor, "bt_Edit"));
        PlayerEditorWindow* playerEditor = t.main->playerEditor();
        QVERIFY(playerEditor->isVisible());
        const unsigned player = squadOf(s, team)[0];
        QCOMPARE_EQ(playerEditor->currentPlayer(), int(player));
        const int entry = clubEntry(s, playerEditor->editor().clubs(), team, kSquadLimit);
        child<QComboBox>(playerEditor, "cbx_Team")->setCurrentIndex(entry);
        click(child<QPushButton>(playerEditor, "Button3"));
        playerEditor->close();
        QCOMPARE_EQ(teamEditor->squadRows()->rowCount(), rows - 1);
    }

    // Unticking "Managing club" frees the club on both sides; ticking another club takes it from its
    // manager.
    void managerRelinksBothSides() {
        Tqx t;
        QVERIFY(t.openSlot(1));
        Savegame& s = t.main->savegame();
        unsigned manager = 0;
        while (s.managers()[manager].block.word(managerField::Club) == kNone)
            ++manager;
        const unsigned club = s.managers()[manager].block.word(managerField::Club);
        QCOMPARE_EQ(unsigned(s.teams()[club].block.word(teamField::Manager)), manager);

        t.main->action("ManagerEdit1")->trigger();
        editFrom(t.main->managerSelection(), int(manager));
        ManagerEditorWindow* editor = t.main->managerEditor();
        QVERIFY(editor->isVisible());
        auto* managing = child<QCheckBox>(editor, "cb_Team1");
        QVERIFY(managing->isChecked());
        QVERIFY(child<QComboBox>(editor, "cbx_Team1")->isEnabled());
        managing->setChecked(false);
        QVERIFY(!child<QComboBox>(editor, "cbx_Team1")->isEnabled());
        child<QSpinBox>(editor, "se_Years")->setValue(12);
        click(child<QPushButton>(editor, "bt_confirm"));
        QCOMPARE_EQ(unsigned(s.managers()[manager].block.word(managerField::Club)), kNone);
        QCOMPARE_EQ(unsigned(s.teams()[club].block.word(teamField::Manager)), kNone);
        QCOMPARE_EQ(int(s.managers()[manager].block.byte(managerField::Years)), 12);

        // Back to the club: the link is made on both sides again.
        managing->setChecked(true);
        auto* clubs = child<QComboBox>(editor, "cbx_Team1");
        clubs->setCurrentIndex(choiceOf(editor->editor().clubs(), club));
        click(child<QPushButton>(editor, "bt_confirm"));
        QCOMPARE_EQ(unsigned(s.teams()[club].block.word(teamField::Manager)), manager);
        QCOMPARE_EQ(unsigned(s.managers()[manager].block.word(managerField::Club)), club);
    }

    // A bonus the money field cannot hold is refused, naming the field, and nothing of the match type is
    // stored; a sound one is.
    void rulesEditorRefusesAnAmountItCannotStore() {
        Tqx t;
        QVERIFY(t.openSlot(1));
        Savegame& s = t.main->savegame();
        t.main->action("RulesEdit1")->trigger();
        MatchTypeSelectionWindow* selection = t.main->rulesSelection();
        QCOMPARE_EQ(selection->rows()->rowCount(), int(s.rules().size()));
        choose(selection->list(), 1);
        click(child<QPushButton>(selection, "Button1"));
        MatchRulesEditorWindow* editor = t.main->rulesEditor();
        QVERIFY(editor->isVisible());
        const auto before = s.rules()[1].block.bytes;
        child<QSpinBox>(editor, "se1")->setValue(4);
        child<WideSpinBox>(editor, "se6")->setValue(5);
        click(child<QPushButton>(editor, "bt_Confirm"));
        QCOMPARE_EQ(t.messages.last().kind, Kind::Error);
        QVERIFY(t.messages.last().text.find("Winning a match") != std::string::npos);
        QVERIFY(s.rules()[1].block.bytes == before);
        QVERIFY(!s.changed());

        child<WideSpinBox>(editor, "se6")->setValue(25000);
        click(child<QPushButton>(editor, "bt_Confirm"));
        QCOMPARE_EQ(int(s.rules()[1].block.byte(ruleField::SubsNamed)), 4);
        QCOMPARE_EQ(s.rules()[1].block.money(ruleField::WinBonus), 25000);
        QVERIFY(s.changed());
    }

    // A bonus takes any amount a money field holds, past 2^31: typed into the box, stored as the field keeps
    // it (its top 21 significant bits), shown so after Confirm, after reopening the editor and after a save
    // and a reopening of the slot. A large stored amount shows as it is and is kept when left alone.
    void rulesEditorTakesBonusesPast2To31() {
        Tqx t;
        QVERIFY(t.openSlot(1));
        Savegame* s = &t.main->savegame();
        const std::int64_t large = std::int64_t{3} << 31; // 6442450944
        QVERIFY(s->rules()[1].block.setMoney(ruleField::CupBonus, large));
        auto openEditor = [&] {
            t.main->action("RulesEdit1")->trigger();
            MatchTypeSelectionWindow* selection = t.main->rulesSelection();
            choose(selection->list(), 1);
            click(child<QPushButton>(selection, "Button1"));
            return t.main->rulesEditor();
        };
        MatchRulesEditorWindow* editor = openEditor();
        QVERIFY(editor->isVisible());
        auto* cup = child<WideSpinBox>(editor, "se8");
        QCOMPARE_EQ(cup->value(), large);
        QCOMPARE_EQ(cup->text(), QString("6442450944"));
        QVERIFY(!cup->toolTip().contains("The file holds"));

        auto* qualify = child<WideSpinBox>(editor, "se5");
        qualify->setValue(0);
        qualify->setFocus();
        QTest::keyClick(qualify, Qt::Key_Up);
        QCOMPARE_EQ(qualify->value(), 1000);
        QTest::keyClick(qualify, Qt::Key_Down);
        QCOMPARE_EQ(qualify->value(), 0);

        const std::int64_t typed = 5000000000;
        const std::int64_t kept = readMoney(*encodeMoney(typed));
        QVERIFY(kept < typed); // 5000000000 has more than 21 significant bits
        auto* win = child<WideSpinBox>(editor, "se6");
        win->setFocus();
        win->selectAll();
        QTest::keyClicks(win, "5000000000");
        QCOMPARE_EQ(win->value(), typed);
        QTest::keyClick(win, Qt::Key_9); // 50000000009 is past what a money field holds: refused as typed
        QCOMPARE_EQ(win->text(), QString("5000000000"));
        QCOMPARE_EQ(win->value(), typed);
        click(child<QPushButton>(editor, "bt_Confirm"));
        QCOMPARE_EQ(s->rules()[1].block.money(ruleField::WinBonus), kept);
        QCOMPARE_EQ(s->rules()[1].block.money(ruleField::CupBonus), large);
        QCOMPARE_EQ(win->value(), kept);
        QCOMPARE_EQ(win->text(), QString::number(kept));
        QVERIFY(s->changed());

        editor->close();
        editor = openEditor();
        QCOMPARE_EQ(child<WideSpinBox>(editor, "se6")->value(), kept);
        editor->close();
        t.main->action("Savesavegame1")->trigger();
        QVERIFY(!s->changed());
        QVERIFY(t.openSlot(2));
        QVERIFY(t.openSlot(1));
        s = &t.main->savegame();
        QCOMPARE_EQ(s->rules()[1].block.money(ruleField::WinBonus), kept);
        editor = openEditor();
        QCOMPARE_EQ(child<WideSpinBox>(editor, "se6")->value(), kept);
        QCOMPARE_EQ(child<WideSpinBox>(editor, "se8")->value(), large);
    }
};

QTEST_MAIN(TqxEditors)
#include "TqxEditorsTest.moc"
