// Change-all: one attribute of every listed record, texts cut to their width, numbers through the range
// question once per record, then the list built again by the page's last search text.
#include "EditorSession.h"

#include "dbeditor/core/ChangeAll.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using gamedata::textOf;
using Kind = fixtures::ScriptedMessages::Kind;

// The first test needs a search that finds several of the forty players but not the whole table.
// The 5 is the history count that the reset test later expects in its list.
fixtures::DataSetSpec fortyPlayers() {
    return fixtures::demoLayouts(40, 30, 6, 5, 4);
}

// Fixture for the tests that run the command inside a whole editor session. The command asks its
// questions while it runs, so each test queues the replies beforehand and then reads back the
// messages, the tables and the list.
class ChangeAll : public ::testing::Test {
  protected:
    /// Clicks the label `caption`, types `value` and confirms; `answers` go to the range questions.
    void changeAll(Page page, const std::string& caption, const std::string& value,
                   std::initializer_list<bool> answers = {}) {
        // The queue has to follow the order of the questions: first the new value, then the OK to
        // the warning about the whole list, then one reply for each record whose value is out of
        // range.
        s.messages.input(value);
        s.messages.answer(true);
        for (bool a : answers)
            s.messages.answer(a);
        s.editor.changeAll(page, caption);
    }
    // Returns record numbers in the order the list shows them. List positions count from 0 while
    // record numbers count from 1, so the two must not be mixed when indexing a table.
    std::vector<int> listedRecords(Page page) const {
        std::vector<int> out;
        for (int i = 0; i < s.editor.list(page).size(); ++i)
            out.push_back(s.editor.list(page).recordAt(i));
        return out;
    }
    // This is a reference to the live table, so a read after a command sees the new values. A test
    // that needs the old state must copy it first.
    const auto& players() const { return s.editor.tables().PlayerTable; }

    EditorSession s;
};

TEST_F(ChangeAll, SetsEveryListedRecordAndListsThemAgainByTheSameSearch) {
    s.load(fortyPlayers());
    s.messages.input("sporting");
    s.editor.find(Page::Players);
    const std::vector<int> found = listedRecords(Page::Players);
    // The search has to find more than one player and fewer than forty. Otherwise the loop below
    // could not show both that listed records change and that the others are left alone.
    ASSERT_GT(found.size(), 1u);
    ASSERT_LT(found.size(), 40u);
    // Messages and progress labels left by the search are dropped here, so that index 0 and
    // front() below belong to the change-all command.
    s.messages.clear();
    s.progress.labels.clear();
    // The leading 0 fills index 0, which no record uses, so that ages[n] is the old age of record
    // n.
    std::vector<int> ages{0};
    for (int n = 1; n <= 40; ++n)
        ages.push_back(players()[n].PlayerAge);

    changeAll(Page::Players, "Age", "25");
    EXPECT_EQ(s.messages.messages()[0].text, "ChangeAll Feature: Enter new value for Age: ");
    EXPECT_EQ(s.messages.messages()[1].kind, Kind::WarningOkCancel);
    EXPECT_EQ(s.messages.messages()[1].text, "ALL players listed in the list are about to \nget the chosen "
                                             "attribute set to the NEW value!\nProceed ?");
    // Only the input and the warning appear, because 25 lies within the range for Age and so
    // raises no question for any record.
    EXPECT_EQ(s.messages.messages().size(), 2u);
    for (int n = 1; n <= 40; ++n) {
        // A listed record must now hold 25, while any other must still hold the age saved above.
        // For example, if record 7 was not found by the search, its age is compared with ages[7].
        const bool listed = std::find(found.begin(), found.end(), n) != found.end();
        EXPECT_EQ(players()[n].PlayerAge, listed ? 25 : ages[static_cast<std::size_t>(n)]) << n;
    }
    // Comparing the vectors checks the order as well as the members: an age plays no part in the
    // search, so the rebuilt list must be the same one.
    EXPECT_EQ(listedRecords(Page::Players), found);
    EXPECT_EQ(s.editor.page(Page::Players)["PlayerAge"], "25");
    EXPECT_FALSE(s.editor.state().DataSaved);
    EXPECT_EQ(s.progress.labels.front(), "Changing all (players):");
    // The last progress label comes from the search, which shows that the list is built again
    // after the records are changed, not before. The search text appears in upper case although it
    // was typed in lower case.
    EXPECT_EQ(s.progress.labels.back(), "Searching: SPORTING");
}

TEST_F(ChangeAll, ANoToTheRangeQuestionStopsAtThatRecord) {
    s.load(fortyPlayers());
    // The order of the list decides which records are reached before the refusal, so it is kept
    // here and used below in place of plain record numbers.
    const std::vector<int> order = listedRecords(Page::Players);
    const int selected = s.editor.list(Page::Players).selected();
    // The value 30 is above the limit of 20, so each record asks its own question. Three are
    // accepted and the fourth is refused.
    changeAll(Page::Players, "Aggression", "30", {true, true, true, false});
    // Only the yes-or-no questions are counted, which leaves out the value input and the
    // OK-or-cancel warning. A count of 4 shows that no fifth record was asked about after the
    // refusal.
    const auto questions = std::count_if(s.messages.messages().begin(), s.messages.messages().end(),
                                         [](const auto& m) { return m.kind == Kind::WarningYesNo; });
    EXPECT_EQ(questions, 4);
    EXPECT_EQ(s.messages.last().text, "\"Aggression\" must be in the range 0 - 20. Apply anyway ?");
    // Positions 0, 1 and 2 were accepted and hold 30. Position 3 was refused and the later ones
    // were never reached, so they must not hold it. Changes made before the refusal are kept, not
    // rolled back.
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(players()[order[i]].PlayerAggression == 30, i < 3) << "position " << i;
    // Three records did change, so the data set counts as unsaved even though the run stopped
    // early.
    EXPECT_FALSE(s.editor.state().DataSaved);
    EXPECT_EQ(listedRecords(Page::Players), order) << "not listed again";
    EXPECT_EQ(s.editor.list(Page::Players).selected(), selected);
    // The page shows what the record now holds, so an apply does not put the old value back.
    EXPECT_EQ(s.editor.page(Page::Players)["PlayerAggression"], "30");
}

// One row of the table test: the label to click, the text to type and the stored result to expect.
struct AttributeCase {
    const char* name;
    Page page;
    const char* caption;
    const char* value;
    // Reads the field of record n as text, so that number fields and text fields can be compared
    // with the same kind of expected string.
    std::function<std::string(const Tables&, int)> field;
    const char* expected;
};

// The parameter is the only thing this suite takes from its class. Each case makes its own session
// in the test body, so no change carries over to the next case.
class ChangeAllAttributes : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(ChangeAllAttributes, WritesTheFieldTheLabelShows) {
    const AttributeCase& c = GetParam();
    EditorSession s;
    // Each of the four tables gets five records, so the loop from 1 to 5 below is valid whichever
    // page the case names.
    s.load(fixtures::demoLayouts(5, 5, 5, 5, 4));
    s.messages.input(c.value).answer(true);
    s.editor.changeAll(c.page, c.caption);
    // Each value in the table is meant to be accepted without a range question. If an error or
    // such a question turns up, the test stops here and prints the last message, which tells more
    // than five wrong fields would.
    ASSERT_TRUE(std::none_of(s.messages.messages().begin(), s.messages.messages().end(), [](const auto& m) {
        return m.kind == Kind::Error || m.kind == Kind::WarningYesNo;
    })) << s.messages.last().text;
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(c.field(s.editor.tables(), n), c.expected) << "record " << n;
}

// The lambdas return std::string, and a string_view does not convert to one implicitly, so the
// conversion is spelled out here.
std::string str(std::string_view v) {
    return std::string(v);
}

// The name of each case becomes part of the test name, so it must be unique and made of letters
// and digits. Cash is typed in whole units but stored in thousands with the rest dropped: 2500 is
// stored as 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeAllAttributes,
    ::testing::Values(AttributeCase{"TextCutToWidth", Page::Players, "First Name",
                                    "Maximilian-Alexander-Friedrich-Wilhelm",
                                    [](const Tables& tb, int n) {
                                        // The field keeps 30 characters.
                                        // "Maximilian-Alexander-Friedrich" is 10 + 1 + 9 + 1 + 9 =
                                        // 30 characters long, so "-Wilhelm" is cut off without an
                                        // error.
                                        return str(textOf(tb.PlayerTable[n].PlayerFirstName));
                                    },
                                    "Maximilian-Alexander-Friedrich"},
                      AttributeCase{"Defender", Page::Players, "Defender", "2",
                                    [](const Tables& tb, int n) {
                                        return std::to_string(tb.PlayerTable[n].PlayerDefender);
                                    },
                                    "2"},
                      AttributeCase{"AnchorMan", Page::Players, "Anchor Man", "1",
                                    [](const Tables& tb, int n) {
                                        return std::to_string(tb.PlayerTable[n].PlayerAnchor);
                                    },
                                    "1"},
                      AttributeCase{"Potential", Page::Players, "Potential", "180",
                                    [](const Tables& tb, int n) {
                                        return std::to_string(tb.PlayerTable[n].PlayerPotential);
                                    },
                                    "180"},
                      AttributeCase{
                          "CashInThousands", Page::Teams, "Cash", "2500",
                          [](const Tables& tb, int n) { return std::to_string(tb.TeamTable[n].TeamCash); },
                          "2"},
                      AttributeCase{"ShortNameIsTheUkOne", Page::Teams, "Short Name", "Athletic",
                                    [](const Tables& tb, int n) {
                                        // A team has two short names and the label stands for the
                                        // one at index 0. The second part of the result tells
                                        // whether index 1 was written too, so a change to both
                                        // would give "Athletic|changed" and fail.
                                        return str(textOf(tb.TeamTable[n].TeamShortName[0])) +
                                               (textOf(tb.TeamTable[n].TeamShortName[1]) == "Athletic"
                                                    ? "|changed"
                                                    : "|kept");
                                    },
                                    "Athletic|kept"},
                      AttributeCase{
                          "Blend", Page::Teams, "Blend", "7",
                          [](const Tables& tb, int n) { return std::to_string(tb.TeamTable[n].TeamBlend); },
                          "7"},
                      AttributeCase{
                          "Colour", Page::Teams, "2nd Away Col", "VLTRQ",
                          [](const Tables& tb, int n) { return str(textOf(tb.TeamTable[n].TeamAwayCol2)); },
                          "VLTRQ"},
                      AttributeCase{"ManagerReputationIs16Bit", Page::Managers, "Reputation", "150",
                                    [](const Tables& tb, int n) {
                                        // 150 is more than a signed byte can hold (127), so a
                                        // field read back through such a type would not give the
                                        // same number.
                                        return std::to_string(tb.ManagerTable[n].ManagerReputation);
                                    },
                                    "150"},
                      AttributeCase{"AppointedClub", Page::Managers, "Appointed club", "01.97 Porto",
                                    [](const Tables& tb, int n) {
                                        // "01.97 Porto" has 11 characters and the field keeps 10,
                                        // so the final "o" is lost.
                                        return str(textOf(tb.ManagerTable[n].ManagerAppClub));
                                    },
                                    "01.97 Port"},
                      AttributeCase{"HistoryBirthDate", Page::Histories, "Birth date", "01.02.75",
                                    [](const Tables& tb, int n) {
                                        return str(textOf(tb.HistoryTable[n].HistoryBirthdate));
                                    },
                                    "01.02.75"},
                      // Each label changes its own field (these once passed another label's
                      // caption, or none).
                      AttributeCase{"DateJoined", Page::Players, "Date Joined", "07.98",
                                    [](const Tables& tb, int n) {
                                        return str(textOf(tb.PlayerTable[n].PlayerDateJoined));
                                    },
                                    "07.98"},
                      AttributeCase{"ContractEnds", Page::Players, "Contract Ends", "06.01",
                                    [](const Tables& tb, int n) {
                                        return str(textOf(tb.PlayerTable[n].PlayerContractEnds));
                                    },
                                    "06.01"},
                      AttributeCase{"Adaptability", Page::Players, "Adaptability", "13",
                                    [](const Tables& tb, int n) {
                                        return std::to_string(tb.PlayerTable[n].PlayerAdaptability);
                                    },
                                    "13"},
                      AttributeCase{
                          "UnderTwentyOne", Page::Teams, "Under 21", "1",
                          [](const Tables& tb, int n) { return std::to_string(tb.TeamTable[n].Under21); },
                          "1"},
                      AttributeCase{"TransferRecord", Page::Teams, "Transfer Rec", "5000000",
                                    [](const Tables& tb, int n) {
                                        // Unlike the cash of a team, this amount is stored as
                                        // typed, with no division by 1000.
                                        return std::to_string(tb.TeamTable[n].TransferRecord);
                                    },
                                    "5000000"},
                      AttributeCase{"Judgment", Page::Managers, "Judgment", "120",
                                    [](const Tables& tb, int n) {
                                        return std::to_string(tb.ManagerTable[n].ManagerJudgment);
                                    },
                                    "120"},
                      AttributeCase{"BoardConfidence", Page::Managers, "Board conf.", "90",
                                    [](const Tables& tb, int n) {
                                        return std::to_string(tb.ManagerTable[n].ManagerBoardConf);
                                    },
                                    "90"},
                      AttributeCase{"HistoryCaps", Page::Histories, "Int. caps", "12",
                                    [](const Tables& tb, int n) {
                                        return std::to_string(tb.HistoryTable[n].HistoryCaps) + "|" +
                                               str(textOf(tb.HistoryTable[n].HistoryBirthdate)).substr(0, 0);
                                    },
                                    "12|"},
                      AttributeCase{"HistoryNationIn1252", Page::Histories, "Nation",
                                    "Cura\xC3\xA7"
                                    "ao",
                                    [](const Tables& tb, int n) {
                                        // The text is typed in UTF-8, where the cedilla letter
                                        // takes the two bytes C3 A7, and is stored in code page
                                        // 1252 as the single byte E7. The literals are split
                                        // before "ao" because "a" is a hex digit and would
                                        // otherwise be read as part of the escape.
                                        return str(textOf(tb.HistoryTable[n].HistoryNation));
                                    },
                                    "Cura\xE7"
                                    "ao"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ChangeAll, AValueTheFieldCannotTakeChangesNoRecord) {
    s.load(fortyPlayers());
    // This copies the records in use by value. The later comparison then covers every field of
    // every player, not just the one the command was aimed at.
    const auto before = std::vector(players().inUse().begin(), players().inUse().end());
    // The text must be a number as a whole. The leading 25 is not taken on its own.
    changeAll(Page::Players, "Age", "25 years");
    EXPECT_EQ(s.messages.last().text, "'25 years' is not a valid integer value");
    // The "ü" does exist in code page 1252, so the snowman alone makes the value unusable. The
    // whole value is refused; the character is neither dropped nor replaced.
    changeAll(Page::Players, "Club", "Z\xC3\xBCrich \xE2\x98\x83"); // no snowman in code page 1252
    EXPECT_EQ(s.messages.last().text, "The value for \"Club\" holds a character that cannot be stored in the "
                                      "data files (code page 1252). No record was changed.");
    EXPECT_EQ(std::vector(players().inUse().begin(), players().inUse().end()), before);
    EXPECT_TRUE(s.editor.state().DataSaved);
}

TEST_F(ChangeAll, CancelAtEitherQuestionChangesNothing) {
    s.load(fortyPlayers());
    const auto before = std::vector(players().inUse().begin(), players().inUse().end());
    // An empty input stands for cancelling the first question. No reply to the warning is queued,
    // because the command ends before it gets that far.
    s.messages.input("");
    s.editor.changeAll(Page::Players, "Age");
    // Here a value is given but the warning is declined, which must also leave the records and the
    // saved state untouched.
    s.messages.input("30").answer(false);
    s.editor.changeAll(Page::Players, "Age");
    EXPECT_EQ(std::vector(players().inUse().begin(), players().inUse().end()), before);
    EXPECT_TRUE(s.editor.state().DataSaved);
}

TEST_F(ChangeAll, ACaptionOfNoFieldIsNoCommandAndAnEmptyListChangesNothing) {
    s.load(fortyPlayers());
    const auto before = std::vector(players().inUse().begin(), players().inUse().end());
    s.editor.changeAll(Page::Players, "No such field"); // nothing asked: no answer is queued
    EXPECT_TRUE(s.messages.empty());
    EXPECT_TRUE(s.editor.state().DataSaved);

    // This search matches nobody and leaves the players list empty, so the command below has no
    // record to write to, even though its value is valid and its warning is confirmed.
    s.messages.input("nobody at all");
    s.editor.find(Page::Players);
    changeAll(Page::Players, "Age", "25");
    EXPECT_EQ(std::vector(players().inUse().begin(), players().inUse().end()), before);
    EXPECT_TRUE(s.editor.list(Page::Players).empty());
    EXPECT_EQ(s.progress.labels.back(), "Searching: NOBODY AT ALL");
}

TEST_F(ChangeAll, AfterAResetEverythingIsListedAgainAndANewNameTakesItsSortedPlace) {
    s.load(fortyPlayers());
    s.messages.input("sporting");
    s.editor.find(Page::Players);
    // A reset forgets the search text of the page. Without it, the rebuild after change-all would
    // list only the records that match the earlier search.
    s.editor.reset(Page::Players);
    s.messages.input("a");
    s.editor.find(Page::Histories);
    s.editor.reset(Page::Histories);
    // A history holds the name of its player in one field, second name first, with a comma between
    // the two.
    changeAll(Page::Histories, "Name", "Aaron,Zed");
    EXPECT_EQ(s.editor.list(Page::Histories).size(), 5);
    // Every history was listed and so receives the same name, which means position 0 must show it
    // whichever record ends up there.
    EXPECT_EQ(s.editor.list(Page::Histories).textAt(0), "Aaron,Zed");
    EXPECT_EQ(s.editor.page(Page::Histories)["HistoryName"], "Aaron,Zed");
}

TEST_F(ChangeAll, ChangesSurviveASave) {
    s.load(fortyPlayers());
    changeAll(Page::Teams, "Stadium Name", "Estadio Nacional");
    changeAll(Page::Players, "Reputation", "150");
    // Two pages are changed before a single save, so the check covers two tables. The values below
    // are read from the tables as loaded again, not from those the command wrote to.
    s.saveAndReload();
    for (const auto& t : s.editor.tables().TeamTable.inUse())
        EXPECT_EQ(textOf(t.TeamStadium), "Estadio Nacional");
    for (const auto& p : players().inUse())
        EXPECT_EQ(p.PlayerReputation, 150);
}

// Calls the lookup directly, without a session. The limits depend on the format of the data set as
// well as on the caption: the highest file number is 2, or 3 once the format has a third player
// file.
TEST(ChangeAllAttribute, TheFileNumberRangeFollowsTheThirdPlayerFile) {
    gamedata::DataSetFormat format;
    EXPECT_EQ(changeAllAttribute(Page::Players, "pldata file no", format)->max, 2);
    format.players.ThirdPlayerFile = true;
    EXPECT_EQ(changeAllAttribute(Page::Players, "pldata file no", format)->max, 3);
    EXPECT_FALSE(changeAllAttribute(Page::Players, "age", format)) << "captions match with their letter case";
    EXPECT_EQ(changeAllAttribute(Page::Histories, "Int. caps", format)->max, 255);
    // The lower limit is not 0 for every field: a total capacity starts at 1.
    EXPECT_EQ(changeAllAttribute(Page::Teams, "Tot. Capacity", format)->min, 1);
}

} // namespace
