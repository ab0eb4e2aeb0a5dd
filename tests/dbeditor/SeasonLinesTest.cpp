// The season lines of the Histories page: inserting, deleting and changing lines, HistoryApply turning them
// into the record's seasons, and a history started from a player.
#include "EditorSession.h"

#include <gtest/gtest.h>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using dbtest::namedPlayer;
using gamedata::setText;
using gamedata::textOf;
using Kind = fixtures::ScriptedMessages::Kind;
using Lines = std::vector<SeasonLine>;

// All seasons get the same club, appearances and goals, so lines made from them differ in the
// season only.
gamedata::HistoryRecord history(std::string_view name, std::initializer_list<int> seasons) {
    gamedata::HistoryRecord h;
    setText(h.HistoryName, name);
    setText(h.HistoryNation, "Portugal");
    for (int season : seasons) {
        gamedata::SeasonEntry e;
        e.Season = static_cast<std::uint8_t>(season);
        setText(e.Club, "Porto FC");
        e.Appearances = 30;
        e.Goals = 2;
        h.Seasons.push_back(e);
    }
    return h;
}

// The name goes into both the long and the short name.
gamedata::TeamRecord team(std::string_view name, std::string_view nation) {
    gamedata::TeamRecord t;
    setText(t.TeamLongName[0], name);
    setText(t.TeamShortName[0], name);
    setText(t.TeamNation, nation);
    return t;
}

class SeasonLines : public ::testing::Test {
  protected:
    // The two teams give the field checks something to find: a club and a nation named Portugal.
    // The one player, John Smith, is the one whose history the later tests open.
    void load(std::vector<gamedata::HistoryRecord> histories) {
        s.useEnglishContinents();
        s.load(dbtest::OwnRecords{.players = {namedPlayer("John", "Smith")},
                                  .teams = {team("Porto FC", "Portugal"), team("Portugal", "Europe")},
                                  .histories = std::move(histories)});
    }
    // The type is written with its namespace because the fixture has the same name and would hide
    // it. The reference lets tests change a line directly, past the edit controls.
    dbeditor::SeasonLines& lines() { return s.editor.seasonLines(); }
    PageState& page() { return s.editor.page(Page::Histories); }
    void select(int line) { s.editor.selectSeasonLine(line); }

    EditorSession s;
};

TEST_F(SeasonLines, ANewLineTakesTheSeasonNextToItsNeighbour) {
    load({history("Smith,John", {94, 95})});
    select(1);
    // True inserts below the selected line and counts up, 95 to 96. False inserts above it and
    // counts down, 94 to 93. The new line is then selected and shown in the edits.
    s.editor.insertSeasonLine(true);
    EXPECT_EQ(
        lines().lines,
        (Lines{{"94", "Porto FC", "30", "2"}, {"95", "Porto FC", "30", "2"}, {"96", "Team", "0", "0"}}));
    EXPECT_EQ(lines().selected, 2);
    EXPECT_EQ(page()["HistorySeasonEdit"], "96");
    EXPECT_EQ(page()["HistoryClubEdit"], "Team");
    EXPECT_EQ(s.editor.takeWindowRequest().focus, "HistorySeasonEdit");
    EXPECT_FALSE(s.editor.state().DataSaved);

    select(0);
    s.editor.insertSeasonLine(false);
    EXPECT_EQ(lines().lines.front(), (SeasonLine{"93", "Team", "0", "0"}));
    EXPECT_EQ(lines().selected, 0);
    // Inserted after the top line: one above the line over it.
    s.editor.insertSeasonLine(true);
    // The selected 93 gives 94, although the next line is a 94 already: the number comes from the
    // selected line alone.
    EXPECT_EQ(lines().lines[1].season, "94");
}

TEST_F(SeasonLines, ASeasonThatIsNoNumberGivesQuestionMarksAndNinetyNinePlusOneIsAHundred) {
    load({history("Smith,John", {99})});
    s.editor.insertSeasonLine(true);
    EXPECT_EQ(lines().lines[1].season, "100");
    // The text is set in the line itself, and the line is selected again so that the insert takes
    // it as its neighbour.
    lines().lines[1].season = "??";
    select(1);
    s.editor.insertSeasonLine(true);
    EXPECT_EQ(lines().lines[2].season, "??");
}

TEST_F(SeasonLines, TheOnlyLineOfAnEmptyHistoryIsRefusedByApplyUntilItsSeasonIsANumber) {
    load({history("Smith,John", {})});
    s.editor.insertSeasonLine(false);
    // With no line to count from, the season starts as question marks.
    EXPECT_EQ(lines().lines, (Lines{{"??", "Team", "0", "0"}}));
    s.editor.setCurrentPage(Page::Histories);
    s.editor.apply();
    // The literal is split because two question marks followed by an apostrophe form a trigraph,
    // which a compiler that honours trigraphs would replace by one character.
    EXPECT_EQ(s.messages.last().text, "'?"
                                      "?' is not a valid integer value");
    // The apply stops at the bad season before the record is changed.
    EXPECT_TRUE(s.editor.tables().HistoryTable[1].Seasons.empty());
}

TEST_F(SeasonLines, SeventyLinesTakeNoMore) {
    std::vector<int> seasons;
    load({history("Smith,John", {})});
    for (int i = 0; i < gamedata::kMaxSeasons; ++i)
        s.editor.insertSeasonLine(true);
    ASSERT_EQ(lines().lines.size(), 70u);
    // The limit holds for inserting below as well as above the selected line.
    s.editor.insertSeasonLine(true);
    s.editor.insertSeasonLine(false);
    EXPECT_EQ(lines().lines.size(), 70u);
}

TEST_F(SeasonLines, DeletingALineSelectsTheOneAtItsPlaceOrTheNewLast) {
    load({history("Smith,John", {90, 91, 92})});
    s.editor.takeWindowRequest();
    select(1);
    s.editor.deleteSeasonLine();
    EXPECT_EQ(lines().lines.size(), 2u);
    // After 91 is gone, 92 moves up to position 1 and is selected. Deleting that too leaves only
    // 90 at position 0, and with no line left the selection is -1.
    EXPECT_EQ(lines().selected, 1);
    EXPECT_EQ(page()["HistorySeasonEdit"], "92");
    s.editor.deleteSeasonLine();
    EXPECT_EQ(lines().selected, 0);
    EXPECT_EQ(page()["HistorySeasonEdit"], "90");
    s.editor.deleteSeasonLine();
    EXPECT_TRUE(lines().lines.empty());
    EXPECT_EQ(lines().selected, -1);
    EXPECT_EQ(page()["HistorySeasonEdit"], "");
    // A further delete with nothing selected is accepted and does nothing.
    s.editor.deleteSeasonLine();
    EXPECT_TRUE(s.editor.state().DataSaved) << "the following Apply marks the change";
    EXPECT_EQ(s.editor.tables().HistoryTable[1].SeasonCount(), 3)
        << "the record keeps its seasons until an apply";
}

TEST_F(SeasonLines, ApplyingALineChecksItsFieldsThenTakesTheEditsAsTyped) {
    load({history("Smith,John", {90, 91})});
    select(1);
    page()["HistorySeasonEdit"] = "0";
    page()["HistoryClubEdit"] = "*porto";
    page()["HistoryAppsEdit"] = "12";
    page()["HistoryGoalsEdit"] = "3";
    // No to the range question stops the apply before anything reaches the line.
    s.messages.answer(false);
    s.editor.applySeasonLine();
    EXPECT_EQ(s.messages.last().text, "\"Season\" must be in the range 1 - 99. Apply anyway ?");
    EXPECT_EQ(lines().lines[1].season, "91") << "No keeps the line";

    // Only the season is typed anew. The other three edits still hold their texts from the refused
    // attempt, and all four then reach the line together.
    page()["HistorySeasonEdit"] = "96";
    s.editor.applySeasonLine();
    EXPECT_EQ(lines().lines[1], (SeasonLine{"96", "*porto", "12", "3"})) << "the star stays";

    page()["HistoryClubEdit"] = "*Benfica";
    s.editor.applySeasonLine();
    EXPECT_EQ(s.messages.last().kind, Kind::Error);
    // A search backwards from position 0 can only match at the start, so this checks how the
    // message begins and ignores the rest.
    EXPECT_EQ(s.messages.last().text.rfind("Erroneous history club.", 0), 0u);
    EXPECT_EQ(page()["HistoryClubEdit"], "Benfica") << "a failed check shows the text without its star";
    EXPECT_EQ(lines().lines[1].club, "*porto");
    EXPECT_TRUE(s.editor.state().DataSaved) << "no line command marks the data set";
}

TEST_F(SeasonLines, HistoryApplyTurnsTheLinesIntoSeasonsAndShowsThemAgain) {
    load({history("Smith,John", {90})});
    s.editor.insertSeasonLine(true);
    page()["HistoryClubEdit"] = "portugal";
    page()["HistoryAppsEdit"] = "7";
    s.editor.applySeasonLine();
    // Blanks are added past the edit controls, so that the trimming seen below can only come from
    // the page's apply.
    lines().lines[1].club = "  Portugal ";
    s.editor.setCurrentPage(Page::Histories);
    s.editor.apply();
    const auto& seasons = s.editor.tables().HistoryTable[1].Seasons;
    ASSERT_EQ(seasons.size(), 2u);
    EXPECT_EQ(seasons[1].Season, 91);
    EXPECT_EQ(textOf(seasons[1].Club), "Portugal") << "trimmed by the apply";
    EXPECT_EQ(seasons[1].Appearances, 7);
    // The lines are filled again from the record, so the trimmed club also shows on the page.
    EXPECT_EQ(lines().lines[1], (SeasonLine{"91", "Portugal", "7", "0"}));

    s.saveAndReload();
    EXPECT_EQ(s.editor.tables().HistoryTable[1].SeasonCount(), 2);
}

TEST_F(SeasonLines, APlayersHistoryIsFoundByItsNameInAnyCase) {
    load({history("Brown,Bob", {}), history("SMITH,john", {90, 91})});
    s.editor.openPlayerHistory();
    // The player's name is put together as "Smith,John" and matches "SMITH,john", the second
    // record.
    EXPECT_EQ(s.editor.shownRecord(Page::Histories), 2);
    const WindowRequest request = s.editor.takeWindowRequest();
    EXPECT_EQ(request.page, Page::Histories);
    EXPECT_EQ(request.focus, "HistoryName");
    EXPECT_TRUE(s.messages.empty());
    EXPECT_TRUE(s.editor.state().DataSaved);
}

TEST_F(SeasonLines, AMissingHistoryIsAddedFromThePlayerWhenTheUserAgrees) {
    load({history("Brown,Bob", {})});
    // After No, the table must still hold its one history; the same call with Yes then adds the
    // second.
    s.messages.answer(false);
    s.editor.openPlayerHistory();
    EXPECT_EQ(s.messages.last().kind, Kind::ConfirmYesNo);
    EXPECT_EQ(s.messages.last().text,
              "Player does not exist in the History Data File.\nAdd player to the History Data File ?");
    EXPECT_EQ(s.editor.tables().HistoryTable.count(), 1);

    s.messages.answer(true);
    s.editor.openPlayerHistory();
    const auto& histories = s.editor.tables().HistoryTable;
    ASSERT_EQ(histories.count(), 2);
    EXPECT_EQ(textOf(histories[2].HistoryName), "Smith,John");
    const RecordList& list = s.editor.list(Page::Histories);
    // The entry carries the real name at once, unlike Insert on this page, which lists a
    // placeholder.
    EXPECT_EQ(list.textAt(list.selected()), "Smith,John");
    EXPECT_EQ(s.editor.takeWindowRequest().focus, "HistoryName");
    EXPECT_FALSE(s.editor.state().DataSaved);
}

TEST_F(SeasonLines, WithoutHistoryDataTheFirstHistoryStartsAHistoryFile) {
    auto player = namedPlayer("Ann", "Lee");
    setText(player.PlayerNation, "Portugal");
    setText(player.PlayerBirthdate, "01.02.70");
    // No histories are given, so the data set opens without that kind of data and the command has
    // to start it.
    s.load(dbtest::OwnRecords{.players = {player}});
    ASSERT_FALSE(s.editor.state().loadedKinds.histories);
    s.messages.answer(true);
    s.editor.openPlayerHistory();
    EXPECT_EQ(s.messages.last().kind, Kind::WarningOkCancel);
    EXPECT_EQ(s.messages.last().text.rfind(
                  "History Data is not loaded! If you proceed and when you later save\n", 0),
              0u);
    EXPECT_TRUE(s.editor.state().loadedKinds.histories);
    const WindowRequest request = s.editor.takeWindowRequest();
    // A new kind of data is now loaded, and the request asks for the menus besides the change of
    // page.
    EXPECT_TRUE(request.menus);
    EXPECT_EQ(request.page, Page::Histories);

    s.saveAndReload();
    // After the reload the history data is present, so the save wrote it. Name, nation and
    // birthdate were all taken from the player.
    ASSERT_TRUE(s.editor.state().loadedKinds.histories);
    ASSERT_EQ(s.editor.tables().HistoryTable.count(), 1);
    const auto& h = s.editor.tables().HistoryTable[1];
    EXPECT_EQ(textOf(h.HistoryName), "Lee,Ann");
    EXPECT_EQ(textOf(h.HistoryNation), "Portugal");
    EXPECT_EQ(textOf(h.HistoryBirthdate), "01.02.70");
}

} // namespace
