/*
 * Checks the trip of the qualification table into text boxes and back: numbers become texts, and
 * edited texts are stored after all of them have been accepted.
 */
#include "patcher/core/WcQualification.h"

#include <gtest/gtest.h>

using namespace patcher;

TEST(WcQualification, BoxesShowTheValuesAndDoneStoresThem) {
    WcTable table;
    table.at(WcColumn::Plus, 3) = 12;
    WcBoxes boxes = wcBoxTexts(table);
    // Boxes are indexed by column and then team, so column 4 is Plus; a value never set shows as
    // "0", not as an empty box.
    EXPECT_EQ(boxes[4][3], "12");
    EXPECT_EQ(boxes[0][48], "0");
    boxes[1][5] = "4";
    boxes[2][5] = "2";
    ASSERT_EQ(applyWcBoxes(boxes, table), std::nullopt);
    EXPECT_EQ(table.at(WcColumn::Wins, 5), 4);
    EXPECT_EQ(table.at(WcColumn::Draws, 5), 2);
    EXPECT_EQ(table.at(WcColumn::Plus, 3), 12);
}

TEST(WcQualification, DoneRefusesABoxThatIsNotANumberNamingTeamAndColumn) {
    struct Case {
        int column, team;
        std::string text, message;
    };
    // Parsing is strict: an empty text, a letter, a minus sign and a leading space are each
    // refused.
    const Case cases[] = {
        {0, 0, "", "'' is not a valid number for Denmark (1st Group), column \"M\"."},
        {1, 15, "x", "'x' is not a valid number for Scotland (4th Group), column \"W\"."},
        {5, 48, "-1", "'-1' is not a valid number for Albania (9th Group), column \"--\"."},
        {4, 30, " 3", "' 3' is not a valid number for Far. Islands (6th Group), column \"+\"."},
    };
    for (const Case& c : cases) {
        WcTable table;
        // A non-zero value lets the final comparison notice a table that was reset.
        table.at(WcColumn::Wins, 0) = 1;
        WcBoxes boxes = wcBoxTexts(table);
        boxes[0][1] = "7"; // a valid edit before the bad box is not stored either
        boxes[c.column][c.team] = c.text;
        const WcTable before = table;
        EXPECT_EQ(applyWcBoxes(boxes, table), c.message);
        EXPECT_EQ(table, before);
    }
}
