/*
 * Drives the manager and match rules editors as a user would: show a record, change box values,
 * confirm, then read the record's bytes and the last message. The manager tests check that a
 * manager's club or country word and the team's manager word change together, and that a refused
 * Confirm stores nothing. The rules tests check the pulling of values into a box's range and the
 * limits and rounding of money amounts. The Editor fixture owns the game and the messages that
 * both editors work on.
 */
#include "ScriptedMessages.h"
#include "SlotGame.h"

#include "savegame/core/LinkCheck.h"
#include "savegame/core/ManagerEditor.h"
#include "savegame/core/RulesEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace savegame;
using fixtures::ScriptedMessages;

/// Slot with national teams 0 and 25, clubs 1-24 and 26-29; manager i manages team i for i < 6.
struct Editor {
    // Must stay the first member: members are initialised in the order of declaration, and
    // `editor` below dereferences this pointer and binds to `messages`.
    std::unique_ptr<Savegame> game = fixtures::slotGame({10, 30, 6, 2, 1});
    ScriptedMessages messages;
    ManagerEditor editor{*game, messages};
    TManager& manager(unsigned n) { return game->managers()[n]; }
    // The team's end of the link; club() and country() read the manager's end. The tests compare
    // both, since a relink that writes one end alone leaves the tables inconsistent.
    unsigned teamManager(unsigned t) { return game->teams()[t].block.word(teamField::Manager); }
    unsigned club(unsigned m) { return manager(m).block.word(managerField::Club); }
    unsigned country(unsigned m) { return manager(m).block.word(managerField::Country); }
    // Returns a reference, so a test can type into a box by assignment; at() throws for a control
    // name the state does not hold.
    std::int64_t& value(const char* control) { return editor.state().values.at(control); }
};

TEST(ManagerEditor, RelinksClubsAndCountriesBothWays) {
    // setUp changes the tables before the editor loads them, edit plays the user, and expect looks
    // at the stored words after Confirm. A null setUp means the slot is used as built.
    struct Case {
        const char* name;
        std::function<void(Editor&)> setUp; // before show(3)
        std::function<void(Editor&)> edit;
        std::function<void(Editor&)> expect;
    };
    const Case cases[] = {
        {"unticking the club frees it", nullptr, [](Editor& e) { e.value("cb_Team1") = 0; },
         [](Editor& e) {
             EXPECT_EQ(e.club(3), kNone);
             EXPECT_EQ(e.teamManager(3), kNone);
         }},
        {"taking a club with a manager leaves him without it, his country untouched",
         [](Editor& e) {
             // Manager 5 gets a national team on top of club 5, written at both ends, so that the
             // case can tell losing the club from losing the country.
             e.manager(5).block.setWord(managerField::Country, 25);
             e.game->teams()[25].block.setWord(teamField::Manager, 5);
         },
         [](Editor& e) { e.value("cbx_Team1") = choiceOf(e.editor.clubs(), 5); },
         [](Editor& e) {
             // Three links change at once: manager 3 gets club 5, his old club 3 is left without a
             // manager, and manager 5 loses his club word but keeps country 25.
             EXPECT_EQ(e.club(3), 5u);
             EXPECT_EQ(e.teamManager(5), 3u);
             EXPECT_EQ(e.teamManager(3), kNone);
             EXPECT_EQ(e.club(5), kNone);
             EXPECT_EQ(e.country(5), 25u);
         }},
        {"a club without a manager", nullptr,
         [](Editor& e) { e.value("cbx_Team1") = choiceOf(e.editor.clubs(), 20); },
         [](Editor& e) {
             EXPECT_EQ(e.club(3), 20u);
             EXPECT_EQ(e.teamManager(20), 3u);
             EXPECT_EQ(e.teamManager(3), kNone);
         }},
        {"ticking a country takes the national team from its manager", nullptr,
         [](Editor& e) {
             // The country box starts unticked for manager 3, so the tick is needed as well as the
             // choice.
             e.value("cb_Team2") = 1;
             e.value("cbx_Team2") = choiceOf(e.editor.countries(), 0);
         },
         [](Editor& e) {
             EXPECT_EQ(e.country(3), 0u);
             EXPECT_EQ(e.club(3), 3u); // a club and a country at once
             EXPECT_EQ(e.teamManager(0), 3u);
             // Manager 0 held team 0 through his country word, so that is the word to be cleared
             // when manager 3 takes the team.
             EXPECT_EQ(e.country(0), kNone);
         }},
        {"ticked with nothing chosen keeps the link", nullptr, [](Editor& e) { e.value("cbx_Team1") = -1; },
         [](Editor& e) {
             // A choice of -1 means nothing is chosen. With a link already stored, Confirm leaves
             // it alone instead of clearing it.
             EXPECT_EQ(e.club(3), 3u);
             EXPECT_EQ(e.teamManager(3), 3u);
         }},
        {"a team naming another manager keeps him when ours leaves",
         [](Editor& e) { e.game->teams()[3].block.setWord(teamField::Manager, 4); },
         [](Editor& e) { e.value("cb_Team1") = 0; },
         [](Editor& e) {
             // Manager 3 gives up club 3, but the team's word names manager 4. Confirm may clear
             // the team's word just when it names the manager being edited, or it would wipe out
             // somebody else's link.
             EXPECT_EQ(e.club(3), kNone);
             EXPECT_EQ(e.teamManager(3), 4u);
         }},
    };
    for (const auto& c : cases) {
        Editor e;
        if (c.setUp) c.setUp(e);
        ASSERT_TRUE(e.editor.show(3));
        // Manager 3 starts with club 3 and no country; the edits rely on this state of the two
        // tick boxes.
        EXPECT_EQ(e.value("cb_Team1"), 1) << c.name;
        EXPECT_EQ(e.value("cb_Team2"), 0) << c.name;
        c.edit(e);
        ASSERT_TRUE(e.editor.confirm()) << c.name;
        c.expect(e);
        EXPECT_TRUE(e.game->changed()) << c.name;
        // The whole-table check is left out where setUp touched the links, because Confirm may
        // rightly keep a mismatch made there: team 3 still names manager 4, whose club is 4.
        if (!c.setUp) {
            EXPECT_TRUE(checkLinks(e.game->tables()).empty()) << c.name;
        }
    }
}

TEST(ManagerEditor, NamesNationalityYearsAndReputation) {
    Editor e;
    ASSERT_TRUE(e.editor.show(2));
    // National teams 0 and 25 make up the countries; the other 28 of the 30 teams are the clubs.
    EXPECT_EQ(e.editor.countries().size(), 2u);
    EXPECT_EQ(e.editor.clubs().size(), 28u);
    // The box holds UTF-8, where the o with two dots is the bytes C3 B6. The record stores it as
    // the single byte F6 of code page 1252, as the displayText check below expects.
    e.editor.state().texts["eb_name1"] = "Sven-G\xC3\xB6ran";
    e.value("cbx_nation") = choiceOf(e.editor.nations(), 25);
    e.value("se_Years") = 300; // a byte: refused, naming the box and its range
    e.value("se_Reputation") = 7;
    EXPECT_FALSE(e.editor.confirm());
    EXPECT_EQ(e.messages.last().text, "Years as manager: 300 is out of range; enter a number from 0 to 255.");
    EXPECT_FALSE(e.game->changed()); // nothing of the record was written
    e.value("se_Years") = 255;
    ASSERT_TRUE(e.editor.confirm());
    // The refused values were still in the boxes, so correcting the years alone is enough for the
    // second Confirm to store the name, nationality and reputation too.
    EXPECT_EQ(e.manager(2).displayText(), "Sven-G\xF6ran " + e.manager(2).lastName());
    EXPECT_EQ(e.manager(2).block.word(managerField::Nationality), 25);
    EXPECT_EQ(e.manager(2).block.byte(managerField::Years), 255);
    EXPECT_EQ(e.manager(2).block.byte(managerField::Reputation), 7);

    // A club word past the end of the table: ticked, nothing chosen, and kept by Confirm.
    e.manager(1).block.setWord(managerField::Club, 900);
    ASSERT_TRUE(e.editor.show(1));
    EXPECT_EQ(e.value("cb_Team1"), 1);
    EXPECT_EQ(e.value("cbx_Team1"), -1);
    // The text limit is checked although the club link is odd; after the name is corrected, the
    // same Confirm stores it and still leaves 900 in the club word.
    e.editor.state().texts["eb_name2"] = std::string(300, 'z');
    EXPECT_FALSE(e.editor.confirm());
    EXPECT_EQ(e.messages.last().text, "Last name: at most 255 characters can be stored; this text has 300.");
    e.editor.state().texts["eb_name2"] = "Short";
    ASSERT_TRUE(e.editor.confirm());
    EXPECT_EQ(e.club(1), 900u);

    // Ticked for a manager without a club, nothing chosen: refused, nothing stored.
    e.manager(1).block.setWord(managerField::Club, kNone);
    // Differs from the case above in the stored word: kNone is no link that could be kept, so a
    // tick without a choice has no meaning and is refused.
    ASSERT_TRUE(e.editor.show(1));
    e.value("cb_Team1") = 1;
    e.editor.state().texts["eb_name2"] = "Other";
    EXPECT_FALSE(e.editor.confirm());
    EXPECT_EQ(
        e.messages.last().text,
        "Managing club is ticked, but nothing is chosen in its list: choose an entry, or untick the box.");
    EXPECT_EQ(e.manager(1).lastName(), "Short");
}

TEST(RulesEditor, LimitsAndBonuses) {
    Editor e;
    RulesEditor rules(*e.game, e.messages);
    // A reference into the game's own record, so the checks below see what Confirm writes without
    // fetching the block again.
    auto& b = e.game->rules()[1].block;
    b.setByte(ruleField::SubsNamed, 9); // outside the box: pulled to 5
    b.setMoney(ruleField::CupBonus, 1000000);
    ASSERT_TRUE(rules.show(1));
    EXPECT_EQ(rules.state().value("se1"), 5);
    EXPECT_EQ(rules.state().value("se8"), 1000000);
    // 16 is fine here because this box is a plain number, whereas the same 16 in se6 is an amount
    // of money and falls in the gap from 1 to 16 that the field cannot hold.
    rules.state().values["se3"] = 16;
    rules.state().values["se5"] = 0;
    rules.state().values["se6"] = 16; // cannot be held: nothing of the match type is written
    const auto before = b.bytes;
    EXPECT_FALSE(rules.confirm());
    EXPECT_EQ(e.messages.last().text,
              "Winning a match: 16 cannot be stored as an amount of money; an amount is 0 or from 17 up.");
    // The valid changes to se3 and se5 must not be written either: one refused box holds back the
    // whole record.
    EXPECT_EQ(b.bytes, before);
    EXPECT_FALSE(e.game->changed());
    rules.state().values["se6"] = 17;
    ASSERT_TRUE(rules.confirm());
    // The 9 in the file is replaced by the 5 the box was pulled to, unlike a money box left as
    // shown, which keeps its stored amount.
    EXPECT_EQ(b.byte(ruleField::SubsNamed), 5);
    EXPECT_EQ(b.byte(ruleField::ForeignersNamed), 16);
    EXPECT_EQ(b.money(ruleField::WinBonus), 17);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(b.bytes[ruleField::QualifyBonus + k], 0); // 0 is four zero bytes
    EXPECT_TRUE(e.game->changed());
    EXPECT_FALSE(rules.show(2));
}

// A bonus reaches every amount a money field holds (up to 2^33 - 1): what Confirm stores is the amount with
// its top 21 significant bits, and the box then shows what was stored.
TEST(RulesEditor, BonusesReachTheWholeMoneyRange) {
    using Bytes = std::array<std::uint8_t, 4>;
    struct Case {
        const char* name;
        const char* control;
        std::size_t offset;
        std::optional<Bytes> before;        ///< the field's bytes in the file, if set
        std::optional<std::int64_t> typed;  ///< nullopt: the box is left as shown
        std::optional<std::int64_t> stored; ///< nullopt: refused, nothing written
    };
    const Bytes oneAsDouble = {0x00, 0x00, 0xF0, 0x3F}; // reads as 0
    // 6442450944 has two significant bits, so the field holds it exactly. The 64-bit 3 is needed
    // because the shifted value does not fit in 32 bits.
    const Bytes threeTimes2To31 = *encodeMoney(std::int64_t{3} << 31);
    // clang-format off
    const Case cases[] = {
        {"2^31 - 1 keeps its top 21 bits",       "se6", ruleField::WinBonus, {}, 2147483647, 2147482624},
        {"2^31 is exact",                        "se6", ruleField::WinBonus, {}, 2147483648, 2147483648},
        {"2^33 - 1 keeps its top 21 bits",       "se8", ruleField::CupBonus, {}, kMoneyMax, 8589930496},
        {"past 2^33 - 1 is refused",             "se8", ruleField::CupBonus, {}, kMoneyMax + 1, std::nullopt},
        {"21 bits are exact",                    "se5", ruleField::QualifyBonus, {}, 2097151, 2097151},
        {"17 is the smallest amount",            "se7", ruleField::PositionBonus, {}, 17, 17},
        {"16 is refused",                        "se7", ruleField::PositionBonus, {}, 16, std::nullopt},
        {"1 is refused",                         "se5", ruleField::QualifyBonus, {}, 1, std::nullopt},
        {"a large stored amount shows as is",    "se8", ruleField::CupBonus, threeTimes2To31, std::nullopt, 6442450944},
        {"bytes reading as 0 are kept untouched", "se5", ruleField::QualifyBonus, oneAsDouble, std::nullopt, 0},
    };
    // In the order of the boxes se5 to se8: the third character of the control name minus '5' is
    // the index, so "se6" gives 1, "Winning a match".
    const char* captions[] = {"Qualifying for next round", "Winning a match", "Ending in position", "Winning the cup"};
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e;
        RulesEditor rules(*e.game, e.messages);
        auto& b = e.game->rules()[1].block;
        // Copied in as raw bytes because setMoney could not produce them all: the upper half of
        // the double 1.0 reads as 0, and encoding 0 gives four zero bytes.
        if (c.before) std::copy(c.before->begin(), c.before->end(), b.bytes.begin() + c.offset);
        const auto before = b.bytes;
        ASSERT_TRUE(rules.show(1));
        EXPECT_EQ(rules.state().value(c.control), b.money(c.offset));
        EXPECT_FALSE(rules.moneyNote(c.control)); // every amount a field holds fits the box
        if (c.typed) rules.state().values.at(c.control) = *c.typed;
        if (!c.stored) {
            EXPECT_FALSE(rules.confirm());
            const std::string caption = captions[c.control[2] - '5'];
            // Two different refusals: an amount above kMoneyMax is outside the box's range, while
            // 1 and 16 are inside it but have no encoding.
            EXPECT_EQ(
                e.messages.last().text,
                caption + ": " + std::to_string(*c.typed) +
                    (*c.typed > kMoneyMax
                         ? " is out of range; enter a number from 0 to " + std::to_string(kMoneyMax) + "."
                         : " cannot be stored as an amount of money; an amount is 0 or from 17 up."));
            EXPECT_EQ(b.bytes, before);
            EXPECT_FALSE(e.game->changed());
            continue;
        }
        ASSERT_TRUE(rules.confirm());
        EXPECT_EQ(b.money(c.offset), *c.stored);
        if (c.typed) {
            const Bytes written = *encodeMoney(*c.typed > kMoneyMax ? kMoneyMax : *c.typed);
            EXPECT_TRUE(std::equal(written.begin(), written.end(), b.bytes.begin() + c.offset));
        } else {
            EXPECT_EQ(b.bytes, before); // left as shown: the stored bytes stay, byte for byte
        }
        // After typing 2147483647 the box must read 2147482624, the amount without its lowest 10
        // bits, so that the user sees the rounding.
        EXPECT_EQ(rules.state().value(c.control), *c.stored); // the box shows what was stored
        // Holds for the untouched boxes too: a successful Confirm marks the game as changed even
        // when the bytes come out the same.
        EXPECT_TRUE(e.game->changed());
        // A second Confirm with the box as Confirm left it changes nothing.
        const auto stored = b.bytes;
        // The box now holds the rounded amount, so confirming again must not round it a second
        // time or rewrite the bytes.
        ASSERT_TRUE(rules.confirm());
        EXPECT_EQ(b.bytes, stored);
    }
}

} // namespace
