/*
 * Checks the searches for players, teams and managers and the list of match types: which records
 * the filters find, the text of the rows and their order. Each test builds a game in memory,
 * overwrites the few fields its rule depends on, and compares record numbers or columns at fixed
 * offsets. Stored strings are code page 1252 bytes, while filters and row texts are UTF-8, so an
 * accented letter is spelled differently on the two sides.
 */
#include "SlotGame.h"

#include "gamedata/Cp1252.h"
#include "savegame/core/Selection.h"
#include "savegame/core/TextFit.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace savegame;

// Keeps the row order, so comparing the result checks both which records were found and how they
// are sorted.
std::vector<int> records(const std::vector<SelectionRow>& rows) {
    std::vector<int> out;
    for (const auto& r : rows)
        out.push_back(r.record);
    return out;
}

TEST(PlayerSearch, FiltersAndRows) {
    auto game = fixtures::slotGame(fixtures::smallSlot());
    auto& players = game->players();
    players[0].strings = {"Alexandre-Jean-Baptiste", "de Sainte-Marie"};
    players[3].strings = {"Peter", "Smith"};
    players[6].strings = {"\xC9ric", "Dupont"};
    players[8].strings = {"\xE9ric", "Cantona"};
    players[5].block.setWord(playerField::Club, 4000); // past the end: shown as missing

    // An empty filter lets every record through, also player 5 with his missing club. Non-empty
    // filters must all match, and a part of the text is enough: smi finds Smith, and adding
    // Bordeaux leaves nothing.
    EXPECT_EQ(searchPlayers(*game, "", "", "").size(), 10u);
    EXPECT_EQ(records(searchPlayers(*game, "smi", "", "")), std::vector<int>{3});
    EXPECT_EQ(records(searchPlayers(*game, "SMI", "dortMUND", "portugal")), std::vector<int>{3});
    EXPECT_TRUE(searchPlayers(*game, "smi", "Bordeaux", "").empty());
    // Only a to z are compared regardless of case.
    EXPECT_EQ(records(searchPlayers(*game, "\xC3\xA9ric", "", "")), std::vector<int>{8});
    EXPECT_EQ(records(searchPlayers(*game, "\xC3\x89ric", "", "")), std::vector<int>{6});
    EXPECT_TRUE(searchPlayers(*game, "\xC5\x82", "", "").empty()); // a letter code page 1252 lacks

    // The first name has 23 characters and the last name no longer fits, so two spaces bring the
    // row to offset 25, where the club starts. FC Dortmund and its 6 spaces take 17 more, which
    // puts the nationality at 42. The padding needs a nation of at most 15 characters, as 15 -
    // nation.size() is unsigned.
    const auto rows = searchPlayers(*game, "alexandre", "", "");
    ASSERT_EQ(rows.size(), 1u);
    const std::string nation = std::string(game->teamName(players[0].block.word(playerField::Nationality)));
    EXPECT_EQ(rows[0].text,
              "Alexandre-Jean-Baptiste  FC Dortmund      " + nation + std::string(15 - nation.size(), ' '));
    EXPECT_EQ(rows[0].text.substr(42),
              nation + std::string(15 - nation.size(), ' ')); // the nationality at character 43
    const auto missing = searchPlayers(*game, "", "", "");
    const auto five =
        std::find_if(missing.begin(), missing.end(), [](const SelectionRow& r) { return r.record == 5; });
    EXPECT_EQ(five->text.substr(25, 15), std::string(15, ' '));

    // A released player (club word 0, a national team) has no club, and no club filter finds him.
    const unsigned national = players[0].block.word(playerField::Nationality);
    ASSERT_TRUE(game->team(national)->nationalTeam());
    players[3].block.setWord(playerField::Club, national);
    const auto released = searchPlayers(*game, "smith", "", "");
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].text.substr(25, 15), std::string(15, ' '));
    EXPECT_TRUE(searchPlayers(*game, "smith", std::string(game->teamName(national)), "").empty());
}

TEST(PlayerSearch, RowsAreSortedAndConvertedAndProgressSteps) {
    auto game = fixtures::slotGame({45, 4, 0, 0, 20});
    game->players()[44].strings = {"\xC5mund", "Berg"}; // Å: after every plain letter, as the bytes order it
    game->players()[43].strings = {"aaron", "Zwick"};
    std::vector<std::pair<int, int>> steps;
    const auto rows = searchPlayers(*game, "", "", "", [&](int done, int count) {
        steps.push_back({done, count});
    });
    ASSERT_EQ(rows.size(), 45u);
    // aaron comes first although lower-case bytes lie above the upper-case ones, which shows that
    // letters are compared upper-cased.
    EXPECT_EQ(rows.front().record, 43);
    EXPECT_EQ(rows.back().record, 44);
    EXPECT_EQ(rows.back().text.substr(0, 6), "\xC3\x85mund");
    // 45 / 20 gives a step of 2: one report at 0, then 2, 4 and so on up to 44, which is 1 + 22.
    // No closing report with the full count follows.
    ASSERT_EQ(steps.size(), 1u + 22u);
    EXPECT_EQ(steps.front(), (std::pair{0, 45}));
    EXPECT_EQ(steps.back(), (std::pair{44, 45}));
}

TEST(PlayerSearch, RowsSortByTheirWholeTextUpperCasedThenByRecord) {
    // Names that share their first eight bytes or more, differ only in case, or are equal, with bytes above
    // 0x7F, so that every stage of the sort decides some order: the leading bytes, the rest of the row, the
    // record number.
    const std::vector<std::pair<std::string, std::string>> names = {{"Johannes", "Berg"},
                                                                    {"johannes", "Berg"},
                                                                    {"Johannes", "Bergkamp"},
                                                                    {"Johannes", "berg"},
                                                                    {"Johann", "Sebastian"},
                                                                    {"Jo", "Ng"},
                                                                    {"\xC5mund", "Berg"},
                                                                    {"\xE5mund", "Berg"},
                                                                    {"", ""},
                                                                    {"Johannesburg", "Township"},
                                                                    {"Zz", "Top"},
                                                                    {"zz", "top"},
                                                                    {"A", "B"},
                                                                    {"a", "b"}};
    // 300 players share 14 names and 5 club words, at most 70 pairs, so repeated pairs are
    // certain. The fixed seed and the plain remainder give the same choice with every standard
    // library, which a distribution class would not promise.
    auto game = fixtures::slotGame({300, 4, 0, 0, 20});
    std::mt19937 pick(7);
    auto& players = game->players();
    for (auto& p : players) {
        const auto& [first, last] = names[pick() % names.size()];
        p.strings = {first, last};
        p.block.setWord(playerField::Club, static_cast<unsigned>(pick() % 5)); // 4: past the end of the teams
    }
    const auto rows = searchPlayers(*game, "", "", "");
    ASSERT_EQ(rows.size(), players.size());
    // The order is defined on code page 1252 bytes, so the row is converted back first. Record
    // numbers are unique, so no two keys are equal and the strict comparison also catches a
    // repeated row.
    auto key = [](const SelectionRow& r) {
        return std::pair{upperAZ(*gamedata::utf8ToCp1252(r.text)), r.record};
    };
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(key(rows[i - 1]), key(rows[i])) << "row " << i;
}

TEST(TeamSearch, NationalTeamsAreTheirOwnCountry) {
    auto game = fixtures::slotGame(fixtures::smallSlot());
    auto& teams = game->teams();
    teams[2].block.setWord(teamField::Nation, kNone);
    teams[3].block.setByte(teamField::NationalTeam + 1, 1); // the search reads both bytes as the flag
    const auto rows = searchTeams(*game, "", "");
    ASSERT_EQ(rows.size(), 4u);
    // The four rows asserted above are records 0 to 3, so the lookup finds each of them; an
    // unknown number would dereference the end iterator.
    auto rowOf = [&](int record) {
        return std::find_if(rows.begin(), rows.end(),
                            [&](const SelectionRow& r) { return r.record == record; })
            ->text;
    };
    EXPECT_EQ(rowOf(0), "Portugal                 Portugal               ");
    EXPECT_EQ(rowOf(1), "FC Dortmund              Portugal               ");
    EXPECT_EQ(rowOf(2), "FC Bordeaux                                     ");
    EXPECT_EQ(rowOf(3), "FC Genova                FC Genova              ");
    // Record 2 has no nation, and record 3 counts as its own country, so neither belongs to
    // Portugal; record 0 does but lacks fc in its name.
    EXPECT_EQ(records(searchTeams(*game, "fc", "portugal")), std::vector<int>{1});
    EXPECT_EQ(records(searchTeams(*game, "", "genova")), std::vector<int>{3});
}

TEST(ManagerSearch, ClubsAndNationalities) {
    auto game = fixtures::slotGame(fixtures::smallSlot());
    auto& managers = game->managers();
    managers[1].strings = {"Ruud", "Kranzl"};
    const auto rows = searchManagers(*game, "kranz", "", "");
    ASSERT_EQ(records(rows), std::vector<int>{1});
    EXPECT_EQ(rows[0].text.substr(0, 42), "Ruud Kranzl              FC Dortmund      ");
    // Manager 0 manages a country, not a club: his club column is empty, and "Country name" is his
    // nationality.
    const auto zero = searchManagers(*game, gamedata::cp1252ToUtf8(managers[0].displayText()), "", "");
    EXPECT_EQ(zero.at(0).text.substr(25, 15), std::string(15, ' '));
    EXPECT_EQ(searchManagers(*game, "", "", "portugal").size(), 3u);
    EXPECT_TRUE(searchManagers(*game, "", "dortmund", "nowhere").empty());
}

TEST(MatchTypes, ListedInRecordOrder) {
    auto game = fixtures::slotGame({0, 0, 0, 3});
    // The fourth string of a rule is the name shown. It is stored in code page 1252, where 0xE9 is
    // é, and the row carries it in UTF-8 without padding.
    game->rules()[1].strings[3] = "Copa Am\xE9rica";
    const auto rows = matchTypeRows(*game);
    ASSERT_EQ(records(rows), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rows[1].text, "Copa América");
}

} // namespace
