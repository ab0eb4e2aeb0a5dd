/*
 * Drives a TeamEditor over a small generated savegame as a user would: show() loads a team into
 * named controls, the test changes their values and texts, and confirm() checks them and writes
 * them to the team's record. Setup and checks go straight to the record, so both directions of the
 * conversion are tested. Sacking is the exception: it changes the tables at once. Each scenario
 * starts with a new Editor, so no change leaks into the next.
 */
#include "ScriptedMessages.h"
#include "SlotGame.h"

#include "savegame/core/KitColours.h"
#include "savegame/core/LinkCheck.h"
#include "savegame/core/Messages.h"
#include "savegame/core/PlayerEditor.h"
#include "savegame/core/TeamEditor.h"

#include <gtest/gtest.h>

namespace {

using namespace savegame;
using fixtures::ScriptedMessages;

// Members are initialised in the order declared, and editor takes both game and messages by
// reference, so it has to stay last.
struct Editor {
    std::unique_ptr<Savegame> game = fixtures::slotGame(fixtures::smallSlot());
    ScriptedMessages messages;
    TeamEditor editor{*game, messages};
    TTeam& team(unsigned n) { return game->teams()[n]; }
    // at() throws for a name the state does not hold, so a mistyped control fails the test instead
    // of adding an entry.
    std::int64_t& value(const char* control) { return editor.state().values.at(control); }
    std::vector<unsigned> squadRows() const {
        std::vector<unsigned> out;
        for (const auto& r : editor.squad())
            out.push_back(r.player);
        return out;
    }
};

// The shown code is the stored byte minus 127: 172 shows as 45, and one click up wraps to 1,
// stored as 128. From a code outside 1 to 45, up leads to 1 and down to 45; the bytes 0 (shown as
// -127) and 200 (shown as 73) check this.
TEST(TeamEditor, KitButtonsWrapRoundTheColourTable) {
    struct Case {
        int stored; // byte in the record
        bool up;
        int shown; // code after the click
        int byte;  // byte stored by Confirm
    };
    const Case cases[] = {
        {127 + 45, true, 1, 128}, {127 + 1, false, 45, 172}, {127 + 20, true, 21, 148},
        {0, true, 1, 128},        {200, false, 45, 172},
    };
    for (const auto& c : cases) {
        Editor e;
        e.team(1).block.setByte(teamField::AwayShorts, static_cast<unsigned>(c.stored));
        ASSERT_TRUE(e.editor.show(1));
        EXPECT_EQ(e.value("sb_Away2"), c.stored - 127);
        if (c.up)
            e.editor.kitUp("sb_Away2");
        else
            e.editor.kitDown("sb_Away2");
        EXPECT_EQ(e.value("sb_Away2"), c.shown) << c.stored;
        ASSERT_TRUE(e.editor.confirm());
        EXPECT_EQ(e.team(1).block.byte(teamField::AwayShorts), c.byte) << c.stored;
    }
    // A colour the table lacks stays as stored until a button changes it.
    Editor e;
    e.team(1).block.setByte(teamField::HomeShirt, 7);
    ASSERT_TRUE(e.editor.show(1));
    // 7 - 127 gives -120, which has no colour; Confirm must still write the 7 back.
    EXPECT_FALSE(kitColour(e.editor.kitCode("sb_Home1")));
    ASSERT_TRUE(e.editor.confirm());
    EXPECT_EQ(e.team(1).block.byte(teamField::HomeShirt), 7);
    EXPECT_EQ(kitColour(2), 0xFFFFFFu);
    EXPECT_EQ(kitColour(45), 0x009090u);
}

// Incomes of 1000000 less costs of 400000 give the profit 600000, and with the starting 2000000
// the balance 2600000. After the edits the costs are 450000 and the start is 0, so both totals
// read 550000.
TEST(TeamEditor, FinancesShowExpendituresNegatedAndCalculate) {
    Editor e;
    auto& b = e.team(2).block;
    const std::array<std::int64_t, 5> incomes = {400000, 300000, 200000, 100000, 0};
    const std::array<std::int64_t, 4> costs = {250000, 100000, 50000, 0};
    for (std::size_t k = 0; k < 5; ++k)
        b.setMoney(teamField::Incomes[k], incomes[k]);
    for (std::size_t k = 0; k < 4; ++k)
        b.setMoney(teamField::Expenditures[k], costs[k]);
    b.setMoney(teamField::StartingBalance, 2000000);
    ASSERT_TRUE(e.editor.show(2));
    EXPECT_EQ(e.value("se_expend1"), -250000);
    EXPECT_EQ(e.editor.state().text("eb_profit"), "600000");
    EXPECT_EQ(e.editor.state().text("eb_balance"), "2600000");
    e.value("se_expend1") = -300000;
    e.value("se_money1") = 0;
    e.editor.calculate();
    EXPECT_EQ(e.editor.state().text("eb_profit"), "550000");
    EXPECT_EQ(e.editor.state().text("eb_balance"), "550000");
    ASSERT_TRUE(e.editor.confirm());
    // The control holds a cost as a negative number; Confirm turns the sign back.
    EXPECT_EQ(b.money(teamField::Expenditures[0]), 300000);
    EXPECT_EQ(b.money(teamField::StartingBalance), 0);
    EXPECT_EQ(b.money(teamField::Incomes[0]), 400000);
}

TEST(TeamEditor, RefusedMoneyStoresNothing) {
    struct Case {
        const char* control;
        int value;
        std::string message;
    };
    // The last case enters -9 in a cost control, which means a cost of 9, hence the positive 9 in
    // its message.
    const Case cases[] = {
        {"se_money1", -5000,
         "Starting balance: -5000 cannot be stored as an amount of money; an amount is 0 or from 17 up."},
        {"se_money1", 16,
         "Starting balance: 16 cannot be stored as an amount of money; an amount is 0 or from 17 up."},
        {"se_incom3", 1,
         "TV / prizes: 1 cannot be stored as an amount of money; an amount is 0 or from 17 up."},
        {"se_expend4", -9,
         "Other costs: 9 cannot be stored as an amount of money; an amount is 0 or from 17 up."},
    };
    for (const auto& c : cases) {
        Editor e;
        const TTeam before = e.team(1);
        ASSERT_TRUE(e.editor.show(1));
        // Two valid changes go in beside the bad amount, to prove that the refusal keeps them out
        // of the record too.
        e.editor.state().texts["eb_name1"] = "Renamed";
        e.value("se_pop") = 20;
        e.value(c.control) = c.value;
        EXPECT_FALSE(e.editor.confirm()) << c.control;
        EXPECT_EQ(e.messages.last().text, c.message);
        EXPECT_EQ(e.team(1).block.bytes, before.block.bytes);
        EXPECT_EQ(e.team(1).strings, before.strings);
        EXPECT_FALSE(e.game->changed());
    }
}

TEST(TeamEditor, StadiumBTeamAndNames) {
    Editor e;
    ASSERT_TRUE(e.editor.show(1));
    EXPECT_EQ(e.value("cb_bteam"), 1);
    // cbx_bteam holds a position in bTeams(), not a club number.
    EXPECT_EQ(e.editor.bTeams().at(static_cast<std::size_t>(e.value("cbx_bteam"))).team, 2u);
    // This value needs all three bytes of the field, whose limit is 16777215.
    e.value("se_std") = 16000000;
    e.editor.copyCapacityToSeaters();
    EXPECT_EQ(e.value("se_sit"), 16000000);
    e.editor.state().texts["eb_name1"] = "Borussia";
    e.editor.state().texts["eb_Name6"] = "Westfalen";
    e.value("cbx_bteam") = -1; // ticked with no club chosen: the stored B-team stays
    ASSERT_TRUE(e.editor.confirm());
    // A reference into the record, so it also sees what the later Confirms store.
    const auto& b = e.team(1).block;
    EXPECT_EQ(b.u24(teamField::Capacity), 16000000u);
    EXPECT_EQ(b.u24(teamField::Seaters), 16000000u);
    EXPECT_EQ(b.word(teamField::BTeam), 2);
    EXPECT_EQ(e.team(1).displayText(), "Borussia");
    EXPECT_EQ(e.team(1).strings[5], "Westfalen");
    EXPECT_EQ(e.game->teamName(1), "Borussia");

    e.value("cb_bteam") = 0;
    ASSERT_TRUE(e.editor.confirm());
    EXPECT_EQ(b.word(teamField::BTeam), kNone);
    ASSERT_TRUE(e.editor.show(1));
    EXPECT_EQ(e.value("cb_bteam"), 0);
    e.value("cb_bteam") = 1;
    e.value("cbx_bteam") = choiceOf(e.editor.bTeams(), 3);
    ASSERT_TRUE(e.editor.confirm());
    EXPECT_EQ(b.word(teamField::BTeam), 3);
    EXPECT_EQ(TeamEditor::hint("se_pop"), "Popularity means : how gladly a player will come to your club !");
}

TEST(TeamEditor, SackingReleasesThePlayerAtOnce) {
    Editor e;
    ASSERT_TRUE(e.editor.show(1));
    EXPECT_EQ(e.squadRows(), (std::vector<unsigned>{0, 3, 6}));
    EXPECT_FALSE(e.editor.sack(-1));
    EXPECT_EQ(e.messages.last().text, kSelectPlayerFirst);
    // Rows count from 0, so row 3 is just past a squad of three.
    EXPECT_FALSE(e.editor.editSquadPlayer(3));
    EXPECT_EQ(e.editor.editSquadPlayer(1), 3u);

    ASSERT_TRUE(e.editor.sack(0)); // the first of three
    // The last player fills the gap, the others keep their places: [0, 3, 6] becomes [6, 3].
    EXPECT_EQ(e.squadRows(), (std::vector<unsigned>{6, 3}));
    EXPECT_EQ(e.team(1).squadCount(), 2);
    EXPECT_EQ(e.game->players()[0].block.word(playerField::Club), 0);
    EXPECT_TRUE(e.game->changed());                    // no Confirm needed, and not lost on exit
    EXPECT_TRUE(checkLinks(e.game->tables()).empty()); // a released player is no broken link
}

TEST(TeamEditor, TheSquadFollowsThePlayerEditor) {
    Editor e;
    ASSERT_TRUE(e.editor.show(1));
    const auto player = e.editor.editSquadPlayer(2);
    ASSERT_TRUE(player);
    PlayerEditor players(*e.game, e.messages);
    ASSERT_TRUE(players.show(*player));
    players.state().values["cbx_Team"] = choiceOf(players.clubs(), 3);
    players.state().texts["eb_name1"] = "Moved";
    ASSERT_TRUE(players.confirm());
    // The player editor changed the squads through the shared game, so this list has to be read
    // again.
    e.editor.refreshSquad();
    EXPECT_EQ(e.squadRows(), (std::vector<unsigned>{0, 3}));
    ASSERT_TRUE(e.editor.show(3));
    EXPECT_EQ(e.editor.squad().back().text.substr(0, 6), "Moved ");
}

TEST(TeamEditor, ASquadCountOver32IsShownAndEditedUpTo32) {
    Editor e;
    auto& t = e.team(2);
    for (int k = 4; k <= 40; ++k)
        t.setSquadEntry(k, 9);
    // Entry 32 differs from the 9s around it, so the check below proves that the gap is filled
    // from entry 32 and not from entry 40.
    t.setSquadEntry(32, 5);
    t.block.setByte(teamField::SquadCount, 40);
    ASSERT_TRUE(e.editor.show(2));
    EXPECT_EQ(e.editor.squad().size(), 32u);
    ASSERT_TRUE(e.editor.sack(1)); // player 4: entry 32 (player 5) takes his place, the count drops to 31
    EXPECT_EQ(t.squadCount(), 31);
    EXPECT_EQ(t.squadEntry(2), 5u);
    EXPECT_EQ(e.editor.squad().size(), 31u);
}

} // namespace
