/*
 * Drives the page of competition boxes without a window. The form fills its boxes from ExeData on
 * open and when it turns to another league, and writes them back only on apply, so the tests check
 * both what the boxes show and what reaches the data. The data is passed to each of these calls,
 * and text typed into a box is lost if the page turns before apply.
 */
#include "PatcherTestSupport.h"

#include "patcher/core/Competitions.h"

#include <gtest/gtest.h>

using namespace patcher;
using namespace std::string_literals;

namespace {

struct CompetitionsTest : ::testing::Test {
    // The image is needed only for this load; the tests then work on the data in memory.
    ExeData data = [] {
        fixtures::TempDir dir;
        return LoadExeData(fixtures::writeExeImage(dir.path()));
    }();
    Competitions form;
    void SetUp() override { form.open(data); }
    // Takes a league from 1 to 9 and only pages forward; a lower league leaves the page where it
    // is. A number past 9 would loop without end, as next stays on index 8.
    void goTo(int league) {
        while (form.LeagueIndex() + 1 < league)
            form.next(data);
    }
};

} // namespace

// Each league shows exactly the boxes whose field it has, each limited to that field's read width.
TEST_F(CompetitionsTest, EveryLeagueShowsTheBoxesOfItsOwnFields) {
    for (int league = 1; league <= kLeagues; ++league) {
        goTo(league);
        EXPECT_EQ(form.leagueCaption(), "League " + std::to_string(league));
        for (const CompetitionBox& b : kCompetitionBoxes) {
            const auto field = findField(b.role, league);
            const auto& box = form.box(b.control);
            EXPECT_EQ(box.visible, field.has_value()) << b.control << " on league " << league;
            // A box without a field in this league only has to be hidden; its text and length are
            // not checked.
            if (!field) continue;
            EXPECT_EQ(box.maxLength, kExeCatalog[*field].readWidth) << b.control;
            EXPECT_EQ(box.text, shownText(data.values[*field])) << b.control;
        }
    }
}

TEST_F(CompetitionsTest, LeagueEightHidesTheSuperCupNameButShowsItsBannerAndSecondTeam) {
    goTo(8);
    EXPECT_FALSE(form.box("Text14").visible);
    EXPECT_TRUE(form.box("Text18").visible);
    EXPECT_TRUE(form.box("Text15").visible);
    EXPECT_FALSE(form.box("Text3").visible);
}

TEST_F(CompetitionsTest, PagingStopsAtTheFirstAndLastLeague) {
    form.previous(data);
    EXPECT_EQ(form.LeagueIndex(), 0);
    goTo(9);
    form.next(data);
    EXPECT_EQ(form.LeagueIndex(), 8);
    EXPECT_EQ(form.leagueCaption(), "League 9");
}

TEST_F(CompetitionsTest, EditsArePlacedOnlyByApplyChanges) {
    form.next(data);
    form.box("Text2").text = "Coppa";
    form.next(data);
    EXPECT_EQ(data.value("CupName", 2), "Coppa Italia");

    // Having gone on to league 3 and back, the box is filled from the data again, so the edit has
    // to be typed a second time.
    form.previous(data);
    form.box("Text2").text = "Coppa";
    form.box("Text10").text = "New game";
    form.box("Text12").text = "v2";
    form.box("Text11").text = ".2";
    form.box("Text13").text = "X";
    form.apply(data);
    EXPECT_EQ(data.value("CupName", 2), "Coppa");
    EXPECT_EQ(data.value("GameName"), "New game");
    EXPECT_EQ(data.value("VersionPart1"), "v2");
    EXPECT_EQ(data.value("VersionPart2"), ".2");
    EXPECT_EQ(data.value("VersionPart3"), "X");
    // The zero character from loading is still there: apply rewrites only the league on show, and
    // a rewritten text would have lost it.
    EXPECT_EQ(data.value("CupName", 1), "Association Cup\0"s) << "another league's field is untouched";
}

TEST_F(CompetitionsTest, ApplyWithoutEditsDropsTheTrailingZeroCharacters) {
    data.value("CupWinner", 1) = "Arsenal";
    data.value("CupWinner", 2) = "Lazio\0\0"s;
    // The boxes hold their own texts, so the form must be opened again to show values changed in
    // the data.
    form.open(data);
    EXPECT_EQ(form.box("Text4").text, "Arsenal");
    form.apply(data);
    EXPECT_EQ(data.value("Division1Name", 1), "Premier League");
    form.next(data);
    EXPECT_EQ(form.box("Text4").text, "Lazio");
    EXPECT_EQ(form.divisions().codes[1], "ISB");
    EXPECT_EQ(form.divisions().count, 2);
}
