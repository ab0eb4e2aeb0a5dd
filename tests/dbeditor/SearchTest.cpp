// Find and Reset: the search key of each table, the whole-table rule, the last search text and what the page
// shows after a Find that finds nothing.
#include "EditorSession.h"

#include "dbeditor/core/SearchKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using dbtest::namedPlayer;
using gamedata::setText;
using Kind = fixtures::ScriptedMessages::Kind;

// The names go into a set because these tests ask which records were found, not in what order.
std::set<std::string> listed(const DataEditor& editor, Page page) {
    std::set<std::string> out;
    for (int i = 0; i < editor.list(page).size(); ++i)
        out.insert(editor.list(page).textAt(i));
    return out;
}

gamedata::PlayerRecord agedPlayer(std::string_view second, int age, int caps) {
    auto p = namedPlayer("Pat", second);
    p.PlayerAge = static_cast<std::uint8_t>(age);
    p.PlayerCaps = static_cast<std::uint8_t>(caps);
    return p;
}

class Search : public ::testing::Test {
  protected:
    // Find asks for its text through a message, so the scripted answer must be queued before the
    // call.
    void find(Page page, const std::string& typed) {
        s.messages.input(typed);
        s.editor.find(page);
    }
    EditorSession s;
};

TEST_F(Search, FindsTheTextInEitherNameWhateverItsCase) {
    s.load(dbtest::OwnRecords{.players = {namedPlayer("John", "SMITH"), namedPlayer("Anna", "Smithson"),
                                          namedPlayer("Smith", "Jones"), namedPlayer("Adam", "Smyth")}});
    find(Page::Players, "smith");
    EXPECT_EQ(s.messages.messages().front().text, "Player search: Text to search for");
    EXPECT_EQ(listed(s.editor, Page::Players),
              (std::set<std::string>{"SMITH, John", "Smithson, Anna", "Jones, Smith"}));
    // The typed text is turned into upper case before the search, and that form is what is
    // remembered and shown in the progress label.
    EXPECT_EQ(s.editor.lastSearchText(Page::Players), "SMITH");
    EXPECT_EQ(s.progress.labels.back(), "Searching: SMITH");
    // The first entry is selected and shown.
    EXPECT_EQ(s.editor.list(Page::Players).selected(), 0);
    // "Jones, Smith" sorts before the two other hits, so it is the first entry although it is the
    // third record in the table.
    EXPECT_EQ(s.editor.page(Page::Players)["PlayerSecondName"], "Jones");
    EXPECT_EQ(s.editor.groupCaption(Page::Players), "Players: 3");
    EXPECT_TRUE(s.editor.state().DataSaved) << "Find changes no record";
}

TEST_F(Search, NumbersFollowEachOtherWithoutSeparators) {
    s.load(dbtest::OwnRecords{.players = {agedPlayer("Aged", 23, 0), agedPlayer("Capped", 0, 23),
                                          agedPlayer("Both", 2, 3), agedPlayer("Other", 32, 0)}});
    // Age and caps stand side by side in the key: 23 and 0 give "230", 0 and 23 give "023", 2 and
    // 3 give "23". The last player gives "320", which does not contain the typed text.
    find(Page::Players, "23");
    EXPECT_EQ(listed(s.editor, Page::Players),
              (std::set<std::string>{"Aged, Pat", "Capped, Pat", "Both, Pat"}));
}

TEST_F(Search, ASearchTextSpansTwoTextFieldsOnlyWhenTheFirstIsFull) {
    const std::string full(30, 'A'); // fills the first name to its last byte
    s.load(dbtest::OwnRecords{.players = {namedPlayer(full, "Bell"), namedPlayer("Anna", "Bell")}});
    // The last A of the full first name is followed directly by "BELL", so "ABEL" is found across
    // the border of the two fields.
    find(Page::Players, "ABEL");
    EXPECT_EQ(listed(s.editor, Page::Players), (std::set<std::string>{"Bell, " + full}));
    find(Page::Players, "NABE"); // "Anna" is followed by zero bytes
    EXPECT_TRUE(s.editor.list(Page::Players).empty());
}

TEST_F(Search, EveryFindSearchesTheWholeTableNotTheListShown) {
    s.load(dbtest::OwnRecords{.players = {namedPlayer("John", "Smith"), namedPlayer("Anna", "Jones")}});
    find(Page::Players, "smith");
    ASSERT_EQ(listed(s.editor, Page::Players), (std::set<std::string>{"Smith, John"}));
    find(Page::Players, "anna");
    EXPECT_EQ(listed(s.editor, Page::Players), (std::set<std::string>{"Jones, Anna"}));
}

TEST_F(Search, AFindThatFindsNothingLeavesThePageAndCaptionUntilAListAll) {
    s.load(dbtest::OwnRecords{.players = {namedPlayer("John", "Smith"), namedPlayer("Anna", "Jones")}});
    find(Page::Players, "smith");
    const PageState shown = s.editor.page(Page::Players);
    find(Page::Players, "nobody");
    EXPECT_TRUE(s.editor.list(Page::Players).empty());
    // Record numbers start at 1, so 0 means that no record is shown.
    EXPECT_EQ(s.editor.shownRecord(Page::Players), 0);
    // The page still shows the player of the earlier Find, although no entry is listed any more.
    EXPECT_EQ(s.editor.page(Page::Players), shown);
    EXPECT_EQ(s.editor.groupCaption(Page::Players), "Players: 1") << "the counter keeps its text";
    s.editor.reset(Page::Players); // no entry is selected: Reset does nothing
    EXPECT_TRUE(s.editor.list(Page::Players).empty());
    EXPECT_EQ(s.editor.lastSearchText(Page::Players), "NOBODY");

    // Listing all records needs no choice, so the picker gets no scripted answer.
    dbtest::ScriptedPicker none;
    s.editor.listBy(Page::Players, ListByCommand::All, none);
    EXPECT_EQ(s.editor.list(Page::Players).size(), 2);
    // List all forgets the search text, as Reset does when an entry is selected.
    EXPECT_EQ(s.editor.lastSearchText(Page::Players), "");
    EXPECT_EQ(s.editor.groupCaption(Page::Players), "Players: 2");
}

TEST_F(Search, ResetListsEveryRecordAndForgetsTheSearchText) {
    s.load(dbtest::singleFileDataSet());
    find(Page::Teams, "fc lisboa");
    ASSERT_EQ(s.editor.list(Page::Teams).size(), 1);
    s.editor.reset(Page::Teams);
    EXPECT_EQ(s.editor.list(Page::Teams).size(), 30);
    EXPECT_EQ(s.editor.lastSearchText(Page::Teams), "");
    EXPECT_EQ(s.progress.labels.back(), "Resetting...");
}

TEST_F(Search, AnEmptyAnswerOrCancelSearchesNothing) {
    s.load(dbtest::singleFileDataSet());
    // An empty answer keeps both the full list of 30 teams and the empty search text.
    find(Page::Teams, "");
    EXPECT_EQ(s.editor.list(Page::Teams).size(), 30);
    EXPECT_EQ(s.editor.lastSearchText(Page::Teams), "");
}

TEST_F(Search, ATextTheDataFilesCannotHoldIsRefused) {
    s.load(dbtest::singleFileDataSet());
    // The euro sign and the dash in front of the snowman do have a byte there, so a single
    // character that cannot be converted is enough to refuse the whole text.
    find(Page::Teams, "\xE2\x82\xAC\xE2\x80\x94\xE2\x98\x83"); // a snowman has no byte in code page 1252
    EXPECT_EQ(s.messages.last().kind, Kind::Error);
    // Only the key phrase is looked for, which leaves the rest of the message free to change.
    EXPECT_NE(s.messages.last().text.find("code page 1252"), std::string::npos);
    EXPECT_EQ(s.editor.list(Page::Teams).size(), 30);
}

TEST_F(Search, TeamKeysHoldTheUkNamesOnlyAndCashInUnits) {
    gamedata::TeamRecord team;
    // Index 0 is the name that Find searches; index 1 is a language variant that it passes over.
    setText(team.TeamLongName[0], "Rome City");
    setText(team.TeamLongName[1], "Citta di Roma");
    // The key multiplies the stored thousands out, so 2 is found as "2000", the amount a user
    // would type.
    team.TeamCash = 2; // thousands
    s.load(dbtest::OwnRecords{.teams = {team}});
    find(Page::Teams, "roma");
    EXPECT_TRUE(s.editor.list(Page::Teams).empty()) << "language variants are not searched";
    find(Page::Teams, "2000");
    EXPECT_EQ(s.editor.list(Page::Teams).size(), 1);
}

TEST_F(Search, AHistoryIsFoundByAnyClubItPlayedFor) {
    // Each club gets a season of its own, counted up from 90.
    auto history = [](std::string_view name, std::initializer_list<const char*> clubs) {
        gamedata::HistoryRecord h;
        setText(h.HistoryName, name);
        std::uint8_t season = 90;
        for (const char* club : clubs) {
            gamedata::SeasonEntry e;
            e.Season = season++;
            setText(e.Club, club);
            h.Seasons.push_back(e);
        }
        return h;
    };
    s.load(dbtest::OwnRecords{.histories = {history("Smith,John", {"Ajax", "Porto"}),
                                            history("Jones,Ann", {"Benfica", "Porto"}),
                                            history("Brown,Bob", {"Ajax"})}});
    // Porto is the second club in both matching histories, so the hits show that the key goes on
    // past the first season.
    find(Page::Histories, "porto");
    EXPECT_EQ(listed(s.editor, Page::Histories), (std::set<std::string>{"Smith,John", "Jones,Ann"}));
}

TEST(SearchKeys, TextFieldsKeepTheirFullWidthAndNumbersTheirDecimalText) {
    gamedata::ManagerRecord m;
    setText(m.ManagerFirstName, "Jo");
    setText(m.ManagerSecondName, "Bo");
    m.ManagerYears = 7;
    m.ManagerAbility = 150;
    m.ManagerReputation = 3;
    std::string key;
    appendSearchKey(key, m);
    // The padding fills each text field to its width: "Jo" and 18 zero bytes make 20, "Bo" and 33
    // make 35. Numbers take only their digits, so the ability 150 and the reputation 3 join to
    // "1503". The fields left empty still count with their full width.
    std::string expected = "Jo" + std::string(18, '\0') + "Bo" + std::string(33, '\0') +
                           std::string(35, '\0') + "7" + std::string(35, '\0') + "1503" +
                           std::string(10 + 10 + 35 + 10 + 35 + 10, '\0');
    EXPECT_EQ(key, expected);
    key = "keep";
    // The second call starts with a filled buffer. It must add the same key behind "keep" and not
    // overwrite it.
    appendSearchKey(key, m);
    EXPECT_EQ(key, "keep" + expected) << "a key is appended to what the buffer holds";
}

} // namespace

namespace {

TEST(SearchKeys, UpperCasingTouchesTheLettersAToZOnly) {
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    // This makes 293 bytes, 36 blocks of eight and 5 left over, so the bytes after the last whole
    // block are tested too.
    all += all.substr(0, 37); // not a whole number of eight-byte blocks
    std::string expected = all;
    // The expected text is built one byte at a time: 'a' is 97 and becomes 65. Every other value,
    // accented letters above 127 included, has to stay as it is.
    for (char& c : expected)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    dbeditor::upperCaseAsciiInPlace(all);
    EXPECT_EQ(all, expected);
}

} // namespace
