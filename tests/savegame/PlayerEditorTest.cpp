/*
 * Runs the player editor against a small slot: show a player, change its boxes, confirm, and
 * compare the record, the squads and the messages. The field cases check how a stored byte, word
 * or amount turns into a box value and back. The club cases check that moving a player updates his
 * club word and both squads together, with a full squad refusing the move alone. The remaining
 * tests cover refusals that must store nothing, names kept as stored, and choice lists rebuilt by
 * show().
 */
#include "ScriptedMessages.h"
#include "SlotGame.h"

#include "savegame/core/LinkCheck.h"
#include "savegame/core/PlayerEditor.h"
#include "savegame/core/TeamEditor.h"

#include <gtest/gtest.h>

namespace {

using namespace savegame;
using fixtures::ScriptedMessages;

// Squad entries are numbered from 1, and those beyond the count are leftovers, so the loop stops
// at the count and leaves them out.
std::vector<unsigned> squadOf(const TTeam& t) {
    std::vector<unsigned> out;
    for (int k = 1; k <= t.squadCount(); ++k)
        out.push_back(t.squadEntry(k));
    return out;
}

struct Editor {
    // Declared before `editor`, which dereferences it during construction; members are initialised
    // in this order.
    std::unique_ptr<Savegame> game = fixtures::slotGame(fixtures::smallSlot());
    ScriptedMessages messages;
    PlayerEditor editor{*game, messages};
    TPlayer& player(unsigned n) { return game->players()[n]; }
    TTeam& team(unsigned n) { return game->teams()[n]; }
    std::int64_t& value(const char* control) { return editor.state().values.at(control); }
    // The box holds a position in the club list, not a team number. The list is sorted by name and
    // leaves out national teams, so the number has to be looked up.
    void chooseClub(unsigned team) { value("cbx_Team") = choiceOf(editor.clubs(), team); }
};

TEST(PlayerEditor, ShowsAndStoresEachFieldByItsRule) {
    // When `typed` equals `shown` the case tests a box left alone. Some fields then keep a stored
    // value the box cannot show, while others are rewritten from what the box shows.
    struct Case {
        const char* name;
        std::function<void(TPlayer&)> stored; // what the file holds
        const char* control;
        int shown; // what the box shows
        int typed; // what the user leaves in the box (shown when equal)
        std::function<void(const TPlayer&)> expect;
    };
    using namespace playerField;
    // Two cases need tracing. The player's value is shown in thousands up to 50000, so 60,000,000
    // survives if the box is left alone, and 49000 stores 49,000,000. The third rating byte packs
    // two bits per rating: in F6, bits 2 and 3 hold 1, which rg_center shows. Typing 2 gives 0A:
    // the low pair keeps its 2, the next pair becomes 2, and the upper four bits are cleared.
    const Case cases[] = {
        {"a skill of 0 shows the box's minimum 1 and is stored as 1",
         [](TPlayer& p) { p.block.setByte(Skills + 3, 0); }, "SpinEdit4", 1, 1,
         [](const TPlayer& p) { EXPECT_EQ(p.block.byte(Skills + 3), 1); }},
        {"value 60,000,000 shows 50000 and is kept while the box is left so",
         [](TPlayer& p) { p.block.setMoney(Value, 60000000); }, "se_value", 50000, 50000,
         [](const TPlayer& p) { EXPECT_EQ(p.block.money(Value), 60000000); }},
        {"value 60,000,000 shows 50000; 49000 is stored as 49,000,000",
         [](TPlayer& p) { p.block.setMoney(Value, 60000000); }, "se_value", 50000, 49000,
         [](const TPlayer& p) { EXPECT_EQ(p.block.money(Value), 49000000); }},
        {"rating sum 73 over 10 apps shows 730 and comes back as 73",
         [](TPlayer& p) {
             // The average is shown in hundredths: 73 over 10 is 7.30, so 730. Going back, 730
             // times 10 over 100 gives 73 again.
             p.block.setByte(DomesticStats, 10);
             p.block.setWord(DomesticStats + 3, 73);
         },
         "SpinEdit32", 730, 730, [](const TPlayer& p) { EXPECT_EQ(p.block.word(DomesticStats + 3), 73); }},
        {"rating sum 7 over 3 apps shows 233 and comes back as 6",
         [](TPlayer& p) {
             // Here the round trip loses a point: 700 over 3 is cut to 233, and 233 times 3 is
             // 699, which over 100 is cut to 6. The sum is recomputed even though the box was left
             // as shown.
             p.block.setByte(EuropeanStats, 3);
             p.block.setWord(EuropeanStats + 3, 7);
         },
         "SpinEdit39", 233, 233, [](const TPlayer& p) { EXPECT_EQ(p.block.word(EuropeanStats + 3), 6); }},
        {"no apps shows an average of 0",
         [](TPlayer& p) {
             // With 0 appearances there is nothing to divide by, so the average is 0 whatever the
             // sum, and the stored 50 becomes 0 on Confirm.
             p.block.setByte(InternationalStats, 0);
             p.block.setWord(InternationalStats + 3, 50);
         },
         "SpinEdit46", 0, 0, [](const TPlayer& p) { EXPECT_EQ(p.block.word(InternationalStats + 3), 0); }},
        {"birth year byte 75 shows 1975; 2001 is stored as 101",
         [](TPlayer& p) { p.block.setByte(BirthDate + 2, 75); }, "gebdat3", 1975, 2001,
         [](const TPlayer& p) { EXPECT_EQ(p.block.byte(BirthDate + 2), 101); }},
        {"the suspension year is raw", [](TPlayer& p) { p.block.setByte(DomesticSuspension + 2, 98); },
         "datesus3", 98, 99, [](const TPlayer& p) { EXPECT_EQ(p.block.byte(DomesticSuspension + 2), 99); }},
        {"a flag is checked only for the byte 1", [](TPlayer& p) { p.block.setByte(WinBonus + 1, 2); },
         "CheckBox3", 0, 1, [](const TPlayer& p) { EXPECT_EQ(p.block.byte(WinBonus + 1), 1); }},
        {"work permit", [](TPlayer& p) { p.block.setByte(WorkPermit, 1); }, "CheckBox12", 1, 0,
         [](const TPlayer& p) { EXPECT_EQ(p.block.byte(WorkPermit), 0); }},
        {"a rating of 3 shows 2", [](TPlayer& p) { p.block.setByte(Ratings, 0x03); }, "rg_gk", 2, 1,
         [](const TPlayer& p) { EXPECT_EQ(p.block.byte(Ratings) & 3, 1); }},
        {"rating bits 4 to 7 of the third byte are cleared",
         [](TPlayer& p) { p.block.setByte(Ratings + 2, 0xF6); }, "rg_center", 1, 2,
         [](const TPlayer& p) { EXPECT_EQ(p.block.byte(Ratings + 2), 0x0A); }},
        {"injury index", [](TPlayer& p) { p.block.setByte(Injury, 21); }, "ComboBox1", 21, 34,
         [](const TPlayer& p) { EXPECT_EQ(p.block.byte(Injury), 34); }},
        {"an injury byte past the list shows none and is kept",
         [](TPlayer& p) { p.block.setByte(Injury, 200); }, "ComboBox1", -1, -1,
         [](const TPlayer& p) { EXPECT_EQ(p.block.byte(Injury), 200); }},
        {"transfer status", [](TPlayer& p) { p.block.setByte(TransferStatus, 3); }, "ComboBox2", 3, 5,
         [](const TPlayer& p) { EXPECT_EQ(p.block.byte(TransferStatus), 5); }},
        {"period out is a word", [](TPlayer& p) { p.block.setWord(PeriodOut, 300); }, "periodout", 300, 1000,
         [](const TPlayer& p) { EXPECT_EQ(p.block.word(PeriodOut), 1000); }},
        {"wages as they are", [](TPlayer& p) { p.block.setMoney(Wages, 20000); }, "wages", 20000, 0,
         [](const TPlayer& p) { EXPECT_EQ(p.block.money(Wages), 0); }},
        {"a nationality that is no national team shows none and is kept",
         [](TPlayer& p) { p.block.setWord(Nationality, 2); }, "cbx_nation", -1, -1,
         [](const TPlayer& p) { EXPECT_EQ(p.block.word(Nationality), 2); }},
        {"a nationality past the end of the table", [](TPlayer& p) { p.block.setWord(Nationality, 65535); },
         "cbx_nation", -1, -1, [](const TPlayer& p) { EXPECT_EQ(p.block.word(Nationality), 65535); }},
    };
    for (const auto& c : cases) {
        // A new game for each case, because changed() is checked at the end and must not be left
        // over from an earlier Confirm.
        Editor e;
        c.stored(e.player(4));
        ASSERT_TRUE(e.editor.show(4));
        EXPECT_EQ(e.value(c.control), c.shown) << c.name;
        e.value(c.control) = c.typed;
        EXPECT_TRUE(e.editor.confirm()) << c.name;
        c.expect(e.player(4));
        EXPECT_TRUE(e.game->changed()) << c.name;
    }
}

TEST(PlayerEditor, ConfirmWithoutChangesKeepsEveryByteOfAPlainRecord) {
    Editor e;
    // A copy, not a reference: Confirm writes into the game's own record, and a reference would
    // compare that record with itself.
    const TPlayer before = e.player(4);
    ASSERT_TRUE(e.editor.show(4));
    ASSERT_TRUE(e.editor.confirm());
    EXPECT_EQ(e.player(4).block.bytes, before.block.bytes);
    EXPECT_EQ(e.player(4).strings, before.strings);
    EXPECT_TRUE(e.messages.empty());
}

// A stored name longer than a box takes (or holding bytes the box shows otherwise) stays as it is when
// another field is confirmed; edited, it is checked as typed.
TEST(PlayerEditor, ANameLeftAsShownKeepsItsStoredBytes) {
    Editor e;
    // 280 characters are over the limit of 255 for typed names, so this name can be kept just
    // because its box is not edited.
    const std::string longName(280, 'q');
    e.player(4).strings[1] = longName;
    ASSERT_TRUE(e.editor.show(4));
    e.value("se_ability") = 117;
    ASSERT_TRUE(e.editor.confirm());
    EXPECT_EQ(e.player(4).lastName(), longName);
    EXPECT_EQ(e.player(4).block.byte(playerField::Ability), 117u);

    // One character shorter than the stored name, yet refused: once the text differs from what was
    // shown, the limit applies, even if the name was longer before.
    e.editor.state().texts["eb_name2"] = std::string(279, 'q');
    EXPECT_FALSE(e.editor.confirm());
    EXPECT_EQ(e.messages.last().text, "Last name: at most 255 characters can be stored; this text has 279.");
    EXPECT_EQ(e.player(4).lastName(), longName);
}

TEST(PlayerEditor, ClubChangesKeepBothSquadsInStep) {
    Editor e;
    // Player 3 moves from club 1 [0, 3, 6] to club 3 [2, 5, 8]: 6 takes his place, he joins the end.
    ASSERT_TRUE(e.editor.show(3));
    e.chooseClub(3);
    ASSERT_TRUE(e.editor.confirm());
    // The last entry fills the gap, so the order of a squad may change: taking 0 out of [0, 3, 6]
    // would give [6, 3].
    EXPECT_EQ(squadOf(e.team(1)), (std::vector<unsigned>{0, 6}));
    EXPECT_EQ(e.team(1).squadEntry(3), 6u); // the old last entry stays beyond the new count
    EXPECT_EQ(squadOf(e.team(3)), (std::vector<unsigned>{2, 5, 8, 3}));
    EXPECT_EQ(e.player(3).block.word(playerField::Club), 3);
    // Checks the club word and the squads against each other over the whole slot, which the
    // comparisons of single lists above do not.
    EXPECT_TRUE(checkLinks(e.game->tables()).empty());

    // The last entry moving out just shortens the list.
    ASSERT_TRUE(e.editor.show(3));
    e.chooseClub(2);
    ASSERT_TRUE(e.editor.confirm());
    EXPECT_EQ(squadOf(e.team(3)), (std::vector<unsigned>{2, 5, 8}));
    // He joins at the end again; the squads he passed through keep no counted entry for him.
    EXPECT_EQ(squadOf(e.team(2)), (std::vector<unsigned>{1, 4, 7, 3}));

    // A released player (club word 0, in no squad) joins a club without leaving anything behind.
    ASSERT_TRUE(e.editor.show(9));
    EXPECT_EQ(e.value("cbx_Team"), -1); // team 0 is a national team, not in the club list
    e.chooseClub(1);
    ASSERT_TRUE(e.editor.confirm());
    EXPECT_EQ(squadOf(e.team(1)), (std::vector<unsigned>{0, 6, 9}));
    // A club word of 0 is also the number of a real team, so leaving "club 0" must not touch that
    // team's squad.
    EXPECT_EQ(squadOf(e.team(0)), std::vector<unsigned>{});
    EXPECT_TRUE(checkLinks(e.game->tables()).empty());
}

TEST(PlayerEditor, AFullSquadRefusesTheMoveButStoresTheRest) {
    Editor e;
    // Club 3 holds 31 players: the 32nd gets in, the 33rd is refused.
    TTeam& full = e.team(3);
    for (int k = 4; k <= 31; ++k)
        full.setSquadEntry(k, 9); // stand-ins: only the count matters here
    // The count is set by hand to one below the maximum of 32, so that a single move reaches the
    // limit.
    full.block.setByte(teamField::SquadCount, 31);
    ASSERT_TRUE(e.editor.show(0));
    e.chooseClub(3);
    ASSERT_TRUE(e.editor.confirm());
    EXPECT_EQ(full.squadCount(), 32);
    EXPECT_EQ(full.squadEntry(32), 0u);

    // Player 1 comes from club 2 and carries two other edits, to show which parts of a Confirm
    // survive the refused move.
    ASSERT_TRUE(e.editor.show(1));
    e.chooseClub(3);
    e.value("se_ability") = 99;
    e.editor.state().texts["eb_name2"] = "Still Stored";
    // Confirm still succeeds: a full squad is reported by a message and drops the club change,
    // unlike an invalid amount or name, which stops the whole record.
    EXPECT_TRUE(e.editor.confirm());
    EXPECT_EQ(e.messages.last().text,
              "The squad of FC Genova has reached the maximum number of players. You have to "
              "choose another club for this player.");
    // The box is put back as well, so a further Confirm does not try the same move again.
    EXPECT_EQ(e.value("cbx_Team"), choiceOf(e.editor.clubs(), 2)); // back to his own club
    EXPECT_EQ(e.player(1).block.word(playerField::Club), 2);
    // The old club must keep him; taking him out before finding the new squad full would leave him
    // in no squad.
    EXPECT_EQ(squadOf(e.team(2)), (std::vector<unsigned>{1, 4, 7}));
    EXPECT_EQ(full.squadCount(), 32);
    EXPECT_EQ(e.player(1).block.byte(playerField::Ability), 99);
    EXPECT_EQ(e.player(1).lastName(), "Still Stored");
}

TEST(PlayerEditor, RefusalsStoreNothing) {
    struct Case {
        const char* name;
        std::function<void(EditorState&)> type;
        std::string message;
    };
    // The three refusals come from different checks: an amount with no encoding, a text one
    // character too long, and a letter (C5 81 in UTF-8) that code page 1252 does not have.
    const Case cases[] = {
        {"wages of 5", [](EditorState& s) { s.values["wages"] = 5; },
         "Wages: 5 cannot be stored as an amount of money; an amount is 0 or from 17 up."},
        {"a name of 256 characters", [](EditorState& s) { s.texts["eb_name2"] = std::string(256, 'x'); },
         "Last name: at most 255 characters can be stored; this text has 256."},
        {"a letter code page 1252 lacks", [](EditorState& s) { s.texts["eb_name1"] = "\xC5\x81ukasz"; },
         "First name: the text holds a character that the game's texts (code page 1252) cannot store."},
    };
    for (const auto& c : cases) {
        Editor e;
        const TPlayer before = e.player(4);
        const auto squads = squadOf(e.team(2));
        ASSERT_TRUE(e.editor.show(4));
        // Two valid edits go along with the bad one. If Confirm wrote fields as it checked them,
        // the ability or the squads would differ below.
        e.value("se_ability") = 1;
        e.chooseClub(3);
        c.type(e.editor.state());
        EXPECT_FALSE(e.editor.confirm()) << c.name;
        EXPECT_EQ(e.messages.last().text, c.message) << c.name;
        EXPECT_EQ(e.player(4).block.bytes, before.block.bytes) << c.name;
        EXPECT_EQ(e.player(4).strings, before.strings) << c.name;
        EXPECT_EQ(squadOf(e.team(2)), squads) << c.name;
        EXPECT_FALSE(e.game->changed()) << c.name;
    }
    Editor e;
    ASSERT_TRUE(e.editor.show(4));
    // Exactly 255 characters, the longest text accepted; the refused case above has 256.
    e.editor.state().texts["eb_name1"] = std::string(255, 'y');
    // The literal is split because a hex escape takes in as many hex digits as follow: without the
    // break, the "a" of "alves" would become part of \xA7.
    e.editor.state().texts["eb_name2"] = "Gon\xC3\xA7"
                                         "alves";
    EXPECT_TRUE(e.editor.confirm());
    EXPECT_EQ(e.player(4).displayText(), std::string(255, 'y') + " Gon\xE7"
                                                                 "alves");
    // The slot has 10 players, numbered 0 to 9.
    EXPECT_FALSE(e.editor.show(10)); // past the end of the table
}

TEST(PlayerEditor, ChoiceListsFollowRenamesAndSlots) {
    Editor e;
    ASSERT_TRUE(e.editor.show(0));
    ASSERT_EQ(e.editor.clubs().size(), 3u);
    EXPECT_EQ(e.editor.clubs()[0].name, "FC Bordeaux"); // sorted by name
    // Renamed behind the editor's back; the next show() has to rebuild and sort the list, moving
    // the club from first to last.
    e.team(2).strings[0] = "Girondins";
    ASSERT_TRUE(e.editor.show(0));
    EXPECT_EQ(e.editor.clubs().back().name, "Girondins");
    EXPECT_EQ(e.editor.clubs().back().team, 2u);
    // The tables are replaced while the editor stays, as when another slot is loaded. The lists
    // must follow the new 30 teams: 2 national teams and 28 clubs.
    e.game->tables() = fixtures::makeSlotTables({5, 30, 0, 0});
    ASSERT_TRUE(e.editor.show(0));
    EXPECT_EQ(e.editor.nations().size(), 2u);
    EXPECT_EQ(e.editor.clubs().size(), 28u);
}

} // namespace
