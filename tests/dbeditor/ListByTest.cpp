// The team picker's lists and the list-by commands of the pop-up menus.
#include "EditorSession.h"

#include "dbeditor/core/TeamPicker.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using dbtest::ScriptedPicker;
using gamedata::setText;
using Strings = std::vector<std::string>;

// Fills only language 0 of the names. The nation decides the team's sort: a continent makes it a
// national team, another nation makes it a club.
gamedata::TeamRecord team(std::string_view longName, std::string_view shortName, std::string_view nation) {
    gamedata::TeamRecord t;
    setText(t.TeamLongName[0], longName);
    setText(t.TeamShortName[0], shortName);
    setText(t.TeamNation, nation);
    return t;
}

// The first name is fixed, so a player is listed as "Silva, Pat" and the second name alone tells
// the rows apart.
gamedata::PlayerRecord player(std::string_view second, std::string_view nation, std::string_view club,
                              int file = 1) {
    auto p = dbtest::namedPlayer("Pat", second);
    setText(p.PlayerNation, nation);
    setText(p.PlayerClub, club);
    p.PlayerFileno = file;
    return p;
}

// Collects the row texts without regard to order. A set also hides repeated rows, so tests that
// care about duplicates check the size of the list as well.
std::set<std::string> listed(const DataEditor& editor, Page page) {
    std::set<std::string> out;
    for (int i = 0; i < editor.list(page).size(); ++i)
        out.insert(editor.list(page).textAt(i));
    return out;
}

class ListBy : public ::testing::Test {
  protected:
    // The continent names are set before the records load, because they tell national teams from
    // clubs. The records hold the awkward spellings on purpose: "port" and " sport  " test case
    // and spaces, "Nobody" has empty references, and "europe" and "South Am" must still count as
    // continents.
    void SetUp() override {
        s.useEnglishContinents();
        s.load(dbtest::OwnRecords{
            .players = {player("Silva", "Portugal", "Sporting"), player("Costa", "port", " sport  "),
                        player("Nobody", "", ""), player("Berg", "Sweden", "Malmo"),
                        player("Ruiz", "Spain", "Real")},
            .teams = {team("Sporting Clube de Portugal", "Sporting CP", "Portugal"),
                      team("Portugal", "Portugal", "Europe"), team("Sweden", "Sweden", "europe"),
                      team("Malmo FF", "Malmo", "Sweden"), team("Real Madrid", "Real", "Spain"),
                      team("Brazil", "Brazil", "South Am")},
        });
    }
    EditorSession s;
    ScriptedPicker picker;
};

TEST_F(ListBy, ThePickerListsNationalTeamsClubsOrTheContinents) {
    // Brazil is offered although its nation is only "South Am": the start of a continent's name is
    // enough to make it a national team.
    EXPECT_EQ(teamPickerNames(s.editor.tables(), kPickPlayerNation),
              (Strings{"Brazil", "Portugal", "Sweden"}));
    EXPECT_EQ(teamPickerNames(s.editor.tables(), kPickClubs),
              (Strings{"Malmo FF", "Real Madrid", "Sporting Clube de Portugal"}));
    // The third argument is the nation now on the page. A continent there means the team is a
    // national one, so the continents are offered in place of nations.
    EXPECT_EQ(teamPickerNames(s.editor.tables(), kPickTeamNation, "Europe"),
              (Strings{"Africa", "Asia", "CONCACAF", "Europe", "Oceania", "South America"}));
    EXPECT_EQ(teamPickerNames(s.editor.tables(), kPickTeamNation, "Sweden"),
              (Strings{"Brazil", "Portugal", "Sweden"}))
        << "a club's nation is offered from the national teams";
}

TEST_F(ListBy, APickerButtonWritesTheChoiceIntoItsEdit) {
    s.editor.selectEntry(Page::Teams, 0);
    // Lower case must still be taken for a continent. If it were not, the picker would offer the
    // three national teams and the count below would be 3 instead of 6.
    s.editor.page(Page::Teams)["TeamNation"] = "oceania";
    picker.answer = "Asia";
    s.editor.pickTeam("TeamNationButton", picker);
    EXPECT_EQ(picker.offered.back().size(), 6u);
    EXPECT_EQ(s.editor.page(Page::Teams)["TeamNation"], "Asia");

    picker.answer = "Malmo FF";
    // The button's name alone decides which page and edit receive the choice; neither page has to
    // be the current one.
    s.editor.pickTeam("ManagerClubButton", picker);
    s.editor.pickTeam("HistoryTeamButton", picker);
    EXPECT_EQ(s.editor.page(Page::Managers)["ManagerManClub"], "Malmo FF");
    EXPECT_EQ(s.editor.page(Page::Histories)["HistoryClubEdit"], "Malmo FF");

    picker.answer.reset(); // Cancel
    s.editor.page(Page::Players)["PlayerNation"] = "typed";
    s.editor.pickTeam("PlayerNationButton", picker);
    // Cancel leaves even text that was typed but not applied.
    EXPECT_EQ(s.editor.page(Page::Players)["PlayerNation"], "typed");
    EXPECT_TRUE(s.messages.empty());
}

TEST_F(ListBy, NationListsThePlayersWhoseNationStartsTheChosenName) {
    // The match runs from the record to the choice: "port" is the start of "Portugal" when case is
    // ignored, so Costa is listed. An empty nation would start every name, hence the exception for
    // Nobody.
    picker.answer = "Portugal";
    s.editor.listBy(Page::Players, ListByCommand::Nation, picker);
    EXPECT_EQ(picker.offered.back(), (Strings{"Brazil", "Portugal", "Sweden"}));
    EXPECT_EQ(listed(s.editor, Page::Players), (std::set<std::string>{"Silva, Pat", "Costa, Pat"}))
        << "an empty nation is never listed";
    EXPECT_EQ(s.editor.groupCaption(Page::Players), "Players: 2");
    EXPECT_EQ(s.editor.lastSearchText(Page::Players), "");
}

TEST_F(ListBy, ClubListsPlayersWhoseTrimmedClubStartsTheLongOrShortName) {
    picker.answer = "Sporting Clube de Portugal";
    s.editor.listBy(Page::Players, ListByCommand::Club, picker);
    // " sport  " is trimmed and then found at the start of "Sporting Clube de Portugal". Without
    // the trim, the leading space would lose Costa.
    EXPECT_EQ(listed(s.editor, Page::Players), (std::set<std::string>{"Silva, Pat", "Costa, Pat"}));
    picker.answer = "Real Madrid";
    s.editor.listBy(Page::Players, ListByCommand::Club, picker);
    EXPECT_EQ(listed(s.editor, Page::Players), (std::set<std::string>{"Ruiz, Pat"}));
}

TEST_F(ListBy, AClubLeftOutOfTheTeamsListByAFindListsNothing) {
    // The find leaves only Malmo FF in the Teams list. Ruiz's club "Real" would match Real Madrid,
    // but the chosen team is looked up among the listed teams, so no player is found.
    s.messages.input("malmo");
    s.editor.find(Page::Teams);
    picker.answer = "Real Madrid";
    s.editor.listBy(Page::Players, ListByCommand::Club, picker);
    EXPECT_TRUE(s.editor.list(Page::Players).empty());
    EXPECT_EQ(s.editor.groupCaption(Page::Players), "Players: 0");
}

TEST_F(ListBy, NationalTeamsAndClubsTogetherListEveryTeamOnce) {
    // Starts from a narrowed list to show that the commands go through the whole team table, not
    // just the rows that the find left.
    s.messages.input("real");
    s.editor.find(Page::Teams);
    s.editor.listBy(Page::Teams, ListByCommand::NationalTeams, picker);
    const auto nations = listed(s.editor, Page::Teams);
    EXPECT_EQ(nations, (std::set<std::string>{"Portugal", "Sweden", "Brazil"}));
    s.editor.listBy(Page::Teams, ListByCommand::Clubs, picker);
    EXPECT_EQ(listed(s.editor, Page::Teams),
              (std::set<std::string>{"Sporting Clube de Portugal", "Malmo FF", "Real Madrid"}));
    s.editor.listBy(Page::Teams, ListByCommand::All, picker);
    // Three national teams and three clubs make six. The size is checked because a set of names
    // would hide a team listed twice.
    EXPECT_EQ(s.editor.list(Page::Teams).size(), 6);
    EXPECT_EQ(s.editor.lastSearchText(Page::Teams), "REAL") << "List all teams keeps the search text";
    EXPECT_TRUE(picker.offered.empty());
}

TEST_F(ListBy, ACancelledPickerOrNoTeamDataChangesNothing) {
    // The picker's answer is still empty, which stands for Cancel, so the five players stay
    // listed.
    s.editor.listBy(Page::Players, ListByCommand::Nation, picker);
    EXPECT_EQ(s.editor.list(Page::Players).size(), 5);

    EditorSession noTeams;
    noTeams.load(dbtest::OwnRecords{.players = {player("Silva", "Portugal", "Sporting")}});
    noTeams.editor.listBy(Page::Players, ListByCommand::Club, picker);
    EXPECT_EQ(noTeams.messages.last().text, "Team data not loaded!");
    noTeams.editor.pickTeam("PlayerClubButton", picker);
    // One message comes from listBy and one from pickTeam: both refuse before a picker is shown
    // when there are no teams.
    EXPECT_EQ(noTeams.messages.messages().size(), 2u);
    EXPECT_EQ(noTeams.editor.list(Page::Players).size(), 1);
    EXPECT_EQ(noTeams.editor.listByMenu(Page::Players).enabled,
              (std::vector<bool>{true, false, false, false, false, false}))
        << "players.db1: no PlData items, and nation and club need team data";
}

TEST(ListByPlData, ListsThePlayersOfOneFile) {
    EditorSession s;
    s.load(dbtest::splitDataSet());
    ScriptedPicker picker;
    s.editor.listBy(Page::Players, ListByCommand::PlData2, picker);
    const auto& players = s.editor.tables().PlayerTable;
    int inFile2 = 0;
    // The comparison adds 1 for a player of file 2 and 0 for the others.
    for (const auto& p : players.inUse())
        inFile2 += p.PlayerFileno == 2;
    // Without a player in file 2, an empty list would pass the checks below and prove nothing.
    ASSERT_GT(inFile2, 0);
    EXPECT_EQ(s.editor.list(Page::Players).size(), inFile2);
    for (int i = 0; i < s.editor.list(Page::Players).size(); ++i)
        EXPECT_EQ(players[s.editor.list(Page::Players).recordAt(i)].PlayerFileno, 2);
    // Teams are loaded and the data set has player files 1 and 2, so just one of the six entries
    // stays disabled.
    EXPECT_EQ(s.editor.listByMenu(Page::Players).enabled,
              (std::vector<bool>{true, true, true, true, true, false}));
    s.editor.listBy(Page::Players, ListByCommand::All, picker);
    EXPECT_EQ(s.editor.list(Page::Players).size(), players.count());
}

TEST_F(ListBy, ManagersAndHistoriesAreListedByNationToo) {
    // Uses a session of its own, since the fixture's data set has neither managers nor histories.
    EditorSession m;
    m.useEnglishContinents();
    gamedata::ManagerRecord a, b;
    setText(a.ManagerSecondName, "Eriksson");
    setText(a.ManagerNation, "Swe");
    setText(b.ManagerSecondName, "Mourinho");
    setText(b.ManagerNation, "Portugal");
    gamedata::HistoryRecord h;
    setText(h.HistoryName, "Lindqvist,Henrik");
    setText(h.HistoryNation, "SWEDEN");
    m.load(dbtest::OwnRecords{
        .teams = {team("Sweden", "Sweden", "Europe")}, .managers = {a, b}, .histories = {h}});
    picker.answer = "Sweden";
    m.editor.listBy(Page::Managers, ListByCommand::Nation, picker);
    // "Swe" starts "Sweden", so Eriksson is found. The empty first name leaves the comma and space
    // at the end of the row.
    EXPECT_EQ(listed(m.editor, Page::Managers), (std::set<std::string>{"Eriksson, "}));
    m.editor.listBy(Page::Histories, ListByCommand::Nation, picker);
    EXPECT_EQ(listed(m.editor, Page::Histories), (std::set<std::string>{"Lindqvist,Henrik"}));
}

} // namespace
