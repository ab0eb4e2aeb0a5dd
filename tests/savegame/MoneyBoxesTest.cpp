// The editors' money boxes: a box left as shown keeps the stored amount exactly, even where the box's range
// or unit cannot show it; a changed box stores its value.
#include "ScriptedMessages.h"
#include "SlotGame.h"

#include "savegame/core/Money.h"
#include "savegame/core/PlayerEditor.h"
#include "savegame/core/RulesEditor.h"
#include "savegame/core/TeamEditor.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace savegame;

/// The largest amount a money field holds exactly (far above what the player and team boxes reach; the
/// match rules' bonus boxes reach it, see RulesEditor.BonusesReachTheWholeMoneyRange).
const std::int64_t kLargest = readMoney(*encodeMoney(kMoneyMax));

struct Case {
    const char* name;
    const char* control;
    std::size_t offset;   ///< the field in the record's fixed block
    std::int64_t stored;  ///< the amount in the file
    int typed;            ///< a value the user enters
    std::int64_t written; ///< what that value stores
};

template <class EditorT, class Block>
void run(const Case& c, Savegame& game, unsigned record, Block& block, fixtures::ScriptedMessages& messages) {
    EditorT editor(game, messages);
    ASSERT_TRUE(block.setMoney(c.offset, c.stored));
    ASSERT_EQ(block.money(c.offset), c.stored);
    const auto before = block.bytes;
    ASSERT_TRUE(editor.show(record));
    ASSERT_TRUE(editor.moneyNote(c.control)) << "the box cannot show " << c.stored;
    EXPECT_NE(editor.moneyNote(c.control)->find(std::to_string(c.stored)), std::string::npos);
    ASSERT_TRUE(editor.confirm()) << messages.last().text;
    EXPECT_EQ(block.money(c.offset), c.stored);
    EXPECT_TRUE(
        std::equal(before.begin() + c.offset, before.begin() + c.offset + 4, block.bytes.begin() + c.offset));

    ASSERT_TRUE(editor.show(record));
    editor.state().values.at(c.control) = c.typed;
    ASSERT_TRUE(editor.confirm()) << messages.last().text;
    EXPECT_EQ(block.money(c.offset), c.written);
    ASSERT_TRUE(editor.show(record));
    EXPECT_FALSE(editor.moneyNote(c.control));
}

TEST(MoneyBoxes, ABoxLeftAsShownKeepsTheStoredAmountAndAChangedOneStoresItsValue) {
    // clang-format off
    const Case players[] = {
        {"wages beyond the box", "wages", playerField::Wages, kLargest, 5000, 5000},
        {"value beyond the box", "se_value", playerField::Value, kLargest, 250, 250000},
        {"value not in whole thousands", "se_value", playerField::Value, 1234567, 1500, 1500000},
    };
    const Case teams[] = {
        {"starting balance beyond the box", "se_money1", teamField::StartingBalance, kLargest, 1000000, 1000000},
        {"income beyond the box", "se_incom1", teamField::Incomes[0], kLargest, 20000, 20000},
        {"expenditure beyond the box", "se_expend4", teamField::Expenditures[3], kLargest, -20000, 20000},
    };
    // clang-format on
    for (const Case& c : players) {
        SCOPED_TRACE(c.name);
        auto game = fixtures::slotGame(fixtures::smallSlot());
        fixtures::ScriptedMessages messages;
        run<PlayerEditor>(c, *game, 1, game->players()[1].block, messages);
    }
    for (const Case& c : teams) {
        SCOPED_TRACE(c.name);
        auto game = fixtures::slotGame(fixtures::smallSlot());
        fixtures::ScriptedMessages messages;
        run<TeamEditor>(c, *game, 1, game->teams()[1].block, messages);
    }
}

// After a Confirm, "left as shown" means the amount Confirm stored: typing the earlier amount back stores
// it again rather than keeping the newer one.
TEST(MoneyBoxes, ConfirmRemembersWhatItStored) {
    auto check = [](auto& editor, unsigned record, auto& block, const char* control, std::size_t offset) {
        ASSERT_TRUE(block.setMoney(offset, 5000));
        ASSERT_TRUE(editor.show(record));
        editor.state().values.at(control) = 9000;
        ASSERT_TRUE(editor.confirm());
        EXPECT_EQ(block.money(offset), 9000);
        editor.state().values.at(control) = 5000;
        ASSERT_TRUE(editor.confirm());
        EXPECT_EQ(block.money(offset), 5000) << control;
    };
    auto game = fixtures::slotGame(fixtures::smallSlot());
    fixtures::ScriptedMessages messages;
    PlayerEditor players(*game, messages);
    check(players, 1, game->players()[1].block, "wages", playerField::Wages);
    TeamEditor teams(*game, messages);
    check(teams, 1, game->teams()[1].block, "se_incom2", teamField::Incomes[1]);
    RulesEditor rules(*game, messages);
    check(rules, 0, game->rules()[0].block, "se6", ruleField::WinBonus);
}

TEST(MoneyBoxes, TheTeamsBalanceCountsTheStoredAmountsOfBoxesLeftAsShown) {
    auto game = fixtures::slotGame(fixtures::smallSlot());
    fixtures::ScriptedMessages messages;
    auto& b = game->teams()[1].block;
    for (std::size_t k = 0; k < teamField::Incomes.size(); ++k)
        b.setMoney(teamField::Incomes[k], 0);
    for (std::size_t k = 0; k < teamField::Expenditures.size(); ++k)
        b.setMoney(teamField::Expenditures[k], 0);
    b.setMoney(teamField::Incomes[0], kLargest);
    b.setMoney(teamField::StartingBalance, kLargest);
    TeamEditor editor(*game, messages);
    ASSERT_TRUE(editor.show(1));
    EXPECT_EQ(editor.state().text("eb_profit"), std::to_string(kLargest));
    EXPECT_EQ(editor.state().text("eb_balance"), std::to_string(2 * kLargest));
}

} // namespace
