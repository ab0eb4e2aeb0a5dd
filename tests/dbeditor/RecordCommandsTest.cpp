// Insert, Delete and Clear on the four pages: a table without holes, the unique IDs from the free lists, the
// lists still naming the right records, and what a save then writes.
#include "EditorSession.h"

#include "dbeditor/core/PlayerPage.h"
#include "dbeditor/core/TeamPage.h"
#include "gamedata/Cp1252.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using gamedata::textOf;
using Kind = fixtures::ScriptedMessages::Kind;
namespace fs = std::filesystem;

// The team count is the one setting the tests vary: 10 for a plain delete, 40 where a Find must
// leave out part of the table, kTeamCapacity where no slot may be free.
fixtures::DataSetSpec withTeams(std::size_t teams) {
    fixtures::DataSetSpec spec = dbtest::singleFileDataSet();
    spec.teamCount = teams;
    return spec;
}

/// Every entry of a page's list names a record in use whose list text it shows.
void expectListInStep(DataEditor& editor, Page page) {
    const RecordList& list = editor.list(page);
    const auto& tables = editor.tables();
    // List positions start at 0 and record numbers at 1, so recordAt(i) is used as a table index
    // without any shift.
    for (int i = 0; i < list.size(); ++i) {
        const int n = list.recordAt(i);
        std::string text;
        switch (page) {
        case Page::Players:
            // The bound is checked before the table is read. A slot past count() can still hold a
            // deleted record, so a stale entry could otherwise match its old text and go
            // unnoticed.
            ASSERT_LE(n, tables.PlayerTable.count());
            text = playerListText(tables.PlayerTable[n]);
            break;
        case Page::Teams:
            ASSERT_LE(n, tables.TeamTable.count());
            text = teamListText(tables.TeamTable[n]);
            break;
        default:
            // Managers and Histories have no case here, so a test that passes one of them fails
            // instead of comparing against an empty text.
            FAIL() << "not used here";
        }
        EXPECT_EQ(list.textAt(i), text) << "entry " << i << " lists record " << n;
    }
}

// The commands work on the entry selected in a page's list, while the tests think in record
// numbers. The fixture translates between the two, and as the framework builds a new fixture for
// each test, no session state carries over.
class RecordCommands : public ::testing::Test {
  protected:
    // Call it after a load. A failed ASSERT returns from this helper only: the test itself runs on
    // with the entry that was selected before, so later failures may just follow from this one.
    void select(Page page, int record) {
        const int position = s.editor.list(page).positionOfRecord(record);
        ASSERT_GE(position, 0) << "record " << record << " is not listed";
        s.editor.selectEntry(page, position);
    }
    // This gives a reference into the table, and it also reaches slots past count(). A test that
    // compares a record across a command has to copy it first.
    const gamedata::TeamRecord& team(int n) { return s.editor.tables().TeamTable[n]; }

    EditorSession s;
};

TEST_F(RecordCommands, DeleteMovesTheLastRecordIntoTheHoleAndInsertBringsTheDeletedOneBack) {
    s.load(withTeams(10));
    // Both are copies because the delete exchanges the contents of slots 5 and 10. References
    // would show the new contents and the checks below would compare a slot with itself.
    const gamedata::TeamRecord fifth = team(5), tenth = team(10);
    select(Page::Teams, 5);
    s.editor.deleteRecord(Page::Teams);

    // With 10 teams and record 5 deleted, the count drops to 9, slot 5 takes what was record 10,
    // and slot 10, now out of use, takes the old record 5.
    EXPECT_EQ(s.editor.tables().TeamTable.count(), 9);
    EXPECT_EQ(team(5), tenth);
    EXPECT_EQ(team(10), fifth) << "the deleted team waits past the end of the table";
    EXPECT_EQ(s.editor.list(Page::Teams).size(), 9);
    // Number 10 is no longer in use, so no entry may carry it. The entry of the moved team is
    // renumbered to 5 and keeps its text.
    EXPECT_EQ(s.editor.list(Page::Teams).positionOfRecord(10), -1);
    EXPECT_EQ(s.editor.list(Page::Teams).textAt(s.editor.list(Page::Teams).positionOfRecord(5)),
              teamListText(tenth));
    expectListInStep(s.editor, Page::Teams);
    EXPECT_EQ(s.editor.tables().TeamUidFreeList.entry(0), "5") << "the deleted team's ID heads the free list";
    EXPECT_FALSE(s.editor.state().DataSaved);
    EXPECT_EQ(s.editor.groupCaption(Page::Teams), "Teams: 9");

    s.editor.insertRecord(Page::Teams); // "Undelete"
    // Raising the count to 10 brings slot 10 back into use with the deleted team still in it. That
    // is why an insert straight after a delete works as an undelete.
    EXPECT_EQ(s.editor.tables().TeamTable.count(), 10);
    gamedata::TeamRecord back = team(10);
    EXPECT_EQ(back.TeamUID, 5);
    // Once ID 5 is handed out again, its own entry in the free list reads "x" instead of a number.
    EXPECT_EQ(s.editor.tables().TeamUidFreeList.entry(5), "x");
    // The ID was checked on its own above. Setting it equal here lets one comparison cover all the
    // other fields.
    back.TeamUID = fifth.TeamUID;
    EXPECT_EQ(back, fifth);
    const RecordList& list = s.editor.list(Page::Teams);
    EXPECT_EQ(list.selected(), list.size() - 1) << "appended at the end of the list";
    // The entry shows a placeholder although the record holds the old names. The list is out of
    // step with the table at this point, so expectListInStep would fail here.
    EXPECT_EQ(list.textAt(list.selected()), "lastname, firstname");
    EXPECT_EQ(list.selectedRecord(), 10);
    EXPECT_EQ(s.editor.page(Page::Teams)["TeamUID"], "5");
    const WindowRequest request = s.editor.takeWindowRequest();
    EXPECT_EQ(request.focus, "TeamShortName");
    EXPECT_EQ(request.subPage, 0);
    // Neither command asked anything: the question before a delete has to be switched on first.
    EXPECT_TRUE(s.messages.empty());
}

TEST_F(RecordCommands, DeletingTheLastRecordOfTheTableLeavesTheOthersInPlace) {
    s.load(withTeams(10));
    // The records are copied out, since the span of records in use changes with the delete.
    // Dropping the last copy then gives the expected table: deleting record 10 of 10 leaves no
    // hole to fill.
    std::vector<gamedata::TeamRecord> before(s.editor.tables().TeamTable.inUse().begin(),
                                             s.editor.tables().TeamTable.inUse().end());
    select(Page::Teams, 10);
    // The position is noted before the delete. The list is ordered by text, so record 10 need not
    // be its last entry.
    const int position = s.editor.list(Page::Teams).selected();
    s.editor.deleteRecord(Page::Teams);
    before.pop_back();
    EXPECT_EQ(std::vector<gamedata::TeamRecord>(s.editor.tables().TeamTable.inUse().begin(),
                                                s.editor.tables().TeamTable.inUse().end()),
              before);
    expectListInStep(s.editor, Page::Teams);
    // The entry now at the deleted one's position is selected and shown (or the new last one).
    const RecordList& list = s.editor.list(Page::Teams);
    // Nine entries remain. A deleted entry at position 4 leaves 4 selected, now the entry that
    // followed it; one at position 9 leaves 8, the new last.
    EXPECT_EQ(list.selected(), std::min(position, list.size() - 1));
    EXPECT_EQ(s.editor.page(Page::Teams)["TeamUID"], std::to_string(team(list.selectedRecord()).TeamUID));
}

TEST_F(RecordCommands, DeleteAfterAFindStillFillsTheHoleWithTheTableLastRecord) {
    s.load(withTeams(40));
    s.messages.input("fc ");
    s.editor.find(Page::Teams);
    const RecordList& list = s.editor.list(Page::Teams);
    // The test needs at least two entries, so that one of them is not record 40, and fewer than
    // 40, so that the list really differs from the table.
    ASSERT_GT(list.size(), 1);
    ASSERT_LT(list.size(), 40);
    // Whether the Find lists record 40 depends on the names in the data set. The answer is kept so
    // that the check after the delete holds in both cases.
    const bool lastListed = list.positionOfRecord(40) >= 0;
    const gamedata::TeamRecord last = team(40);
    // Record 40 must not be the deleted one, because removing the table's last record opens no
    // hole and nothing would move.
    const int deleted = list.recordAt(0) == 40 ? list.recordAt(1) : list.recordAt(0);
    select(Page::Teams, deleted);
    const int listed = list.size();
    s.editor.deleteRecord(Page::Teams);
    EXPECT_EQ(s.editor.tables().TeamTable.count(), 39);
    EXPECT_EQ(team(deleted), last);
    EXPECT_EQ(list.size(), listed - 1);
    // If record 40 was listed, its entry now carries the number of the deleted record. If it was
    // not, that number must have left the list, or a team the Find did not match would appear in
    // it.
    EXPECT_EQ(list.positionOfRecord(deleted) >= 0, lastListed) << "the moved record is listed where it was";
    expectListInStep(s.editor, Page::Teams);
}

TEST_F(RecordCommands, ConfirmDeleteAsksAndCancelKeepsEverything) {
    s.load(withTeams(10));
    s.editor.toggleConfirmDelete();
    // Answers are queued before the command that asks. No entry is selected by the test: the load
    // already leaves one selected, and the delete acts on that.
    s.messages.answer(false);
    s.editor.deleteRecord(Page::Teams);
    EXPECT_EQ(s.messages.last().kind, Kind::WarningOkCancel);
    EXPECT_EQ(s.messages.last().text, "Delete current record ?");
    EXPECT_EQ(s.editor.tables().TeamTable.count(), 10);
    // A cancelled delete must not mark the data as changed either, or the user would be asked to
    // save nothing.
    EXPECT_TRUE(s.editor.state().DataSaved);
    s.messages.answer(true);
    s.editor.deleteRecord(Page::Teams);
    EXPECT_EQ(s.editor.tables().TeamTable.count(), 9);
}

TEST_F(RecordCommands, DeletingTheOnlyListedEntryLeavesAnEmptyListAndThePageAsItWas) {
    s.load(withTeams(10));
    s.messages.input("fc lisboa"); // one club of that name
    s.editor.find(Page::Teams);
    ASSERT_EQ(s.editor.list(Page::Teams).size(), 1);
    // This is a copy, since page() returns the live state that the delete could change.
    const PageState shown = s.editor.page(Page::Teams);
    s.editor.deleteRecord(Page::Teams);
    EXPECT_TRUE(s.editor.list(Page::Teams).empty());
    EXPECT_EQ(s.editor.page(Page::Teams), shown);
    EXPECT_EQ(s.editor.tables().TeamTable.count(), 9);
    // The caption counts list entries, not records: it says 0 while the table still holds 9 teams.
    // A Find without a match behaves differently and leaves the old caption standing.
    EXPECT_EQ(s.editor.groupCaption(Page::Teams), "Teams: 0");
    s.editor.deleteRecord(Page::Teams); // nothing left to delete
    EXPECT_EQ(s.editor.tables().TeamTable.count(), 9);
}

TEST_F(RecordCommands, DeletingAHistoryDropsItsSeasonsAndInsertListsTheSlotUnderAPlaceholderName) {
    s.load(dbtest::singleFileDataSet());
    const auto& histories = s.editor.tables().HistoryTable;
    // The data set has five histories, so record 5 is the one that moves into the hole. Both are
    // copied before the slots change.
    const gamedata::HistoryRecord second = histories[2], last = histories[5];
    // Without seasons in the deleted history, the later check that they were dropped would pass
    // for no reason.
    ASSERT_FALSE(second.Seasons.empty());
    select(Page::Histories, 2);
    s.editor.deleteRecord(Page::Histories);
    EXPECT_EQ(histories.count(), 4);
    EXPECT_EQ(histories[2], last) << "the last history moved in, seasons and all";
    // The deleted history waits in slot 5 with its name but without its seasons, whereas a deleted
    // team is kept whole.
    EXPECT_TRUE(histories[5].Seasons.empty());
    EXPECT_EQ(textOf(histories[5].HistoryName), textOf(second.HistoryName));

    s.editor.insertRecord(Page::Histories);
    EXPECT_EQ(histories.count(), 5);
    const RecordList& list = s.editor.list(Page::Histories);
    EXPECT_EQ(list.textAt(list.selected()), "lastname,firstname");
    EXPECT_EQ(list.selectedRecord(), 5);
    // The record holds code page 1252 bytes and the page UTF-8, so the name is converted before
    // the comparison. The page shows the old name even though the list entry has only the
    // placeholder.
    EXPECT_EQ(s.editor.page(Page::Histories)["HistoryName"],
              gamedata::cp1252ToUtf8(textOf(second.HistoryName)));
    EXPECT_TRUE(s.editor.seasonLines().lines.empty());
    EXPECT_EQ(s.editor.takeWindowRequest().focus, "HistoryName");
}

TEST_F(RecordCommands, InsertOnThePlayersPageCopiesTheShownPlayerUnderANewIdAndClearsThePage) {
    s.load(dbtest::singleFileDataSet());
    select(Page::Players, 4);
    // Copied before the insert, both to compare with the new record and because a reference would
    // follow later changes of the table.
    const gamedata::PlayerRecord shown = s.editor.tables().PlayerTable[4];
    s.editor.page(Page::Players)["PlayerFileno"] = "1";
    s.editor.insertRecord(Page::Players);

    const auto& players = s.editor.tables().PlayerTable;
    // The data set starts with 12 players, so the new one is record 13. This is an ASSERT because
    // the next line reads that slot.
    ASSERT_EQ(players.count(), 13);
    gamedata::PlayerRecord added = players[13];
    EXPECT_EQ(added.PlayerUID, 13) << "the lowest free ID";
    added.PlayerUID = shown.PlayerUID;
    EXPECT_EQ(added, shown);
    EXPECT_EQ(s.editor.copyBuffers().player.PlayerUID, 13);
    const RecordList& list = s.editor.list(Page::Players);
    EXPECT_EQ(list.selectedRecord(), 13);
    EXPECT_EQ(list.textAt(list.selected()), "lastname, firstname");
    // From here the page and the record differ: the table already holds the full copy of player 4,
    // while the page is empty until an apply writes it back.
    PageState& page = s.editor.page(Page::Players);
    EXPECT_EQ(page["PlayerSecondName"], "");
    EXPECT_EQ(page["PlayerAbility"], "0");
    EXPECT_EQ(page["PlayerUID"], "13") << "Clear keeps the unique ID";
    EXPECT_FALSE(s.editor.state().DataSaved);
    const WindowRequest request = s.editor.takeWindowRequest();
    EXPECT_EQ(request.focus, "PlayerFirstName");
    EXPECT_EQ(request.subPage, 0);

    // Applied as it stands, the cleared page is refused for its empty second name.
    s.editor.setCurrentPage(Page::Players);
    s.editor.apply();
    EXPECT_EQ(s.messages.last().text, "Second name is empty.");
}

TEST_F(RecordCommands, InsertOnThePlayersPageWithANamelessPlayerShownChangesNothing) {
    // The folder gets a players file only, written by hand, because the generated data set has no
    // player without a second name.
    auto players = fixtures::makePlayers(3, fixtures::singlePlayerFormat());
    gamedata::setText(players[0].PlayerSecondName, "");
    const fs::path folder = s.home / "nameless";
    fs::create_directories(folder);
    fixtures::writeBytes(folder / "players.db1",
                         fixtures::playerFileBytes(fixtures::singlePlayerFormat(), 1, players));
    ASSERT_EQ(s.open(folder), DataEditor::OpenResult::Loaded);
    // Messages from opening the folder are dropped, so the final check speaks of the insert alone.
    s.messages.clear();
    ASSERT_EQ(s.editor.list(Page::Players).selectedRecord(), 1) << "the nameless player sorts first";
    s.editor.insertRecord(Page::Players);
    // The insert does nothing and says nothing here: no record, no change mark and no message,
    // unlike the refusal for a full table.
    EXPECT_EQ(s.editor.tables().PlayerTable.count(), 3);
    EXPECT_TRUE(s.editor.state().DataSaved);
    EXPECT_TRUE(s.messages.empty());
}

TEST_F(RecordCommands, InsertIntoAFullTableIsRefusedWithAReason) {
    s.load(withTeams(gamedata::kTeamCapacity));
    s.editor.insertRecord(Page::Teams);
    EXPECT_EQ(s.messages.last().kind, Kind::Error);
    EXPECT_EQ(s.messages.last().text, "The teams table is full (2300 teams): no team was added.");
    // The checks use the number 2300 and not kTeamCapacity, so a changed capacity shows up here
    // together with the text of the message.
    EXPECT_EQ(s.editor.tables().TeamTable.count(), 2300);
    EXPECT_EQ(s.editor.list(Page::Teams).size(), 2300);
    EXPECT_TRUE(s.editor.state().DataSaved);
}

TEST_F(RecordCommands, AnIdTypedOutsideTheListFreesTheOldOneSoInsertsFillTheTable) {
    // 999 managers hold the IDs 1 to 999. One of them is given the ID 5000 (accepted at the range question):
    // his old ID is free again, so after deleting him two inserts still find IDs, and the table fills up.
    fixtures::DataSetSpec spec = dbtest::singleFileDataSet();
    // The table takes 1000 managers, so 999 leave one slot open. Deleting one makes 998, and two
    // inserts bring it to exactly 1000.
    spec.managerCount = 999;
    s.load(spec);
    PageState& page = s.editor.page(Page::Managers);
    page["ManagerUID"] = "5000";
    page["ManagerNation"] = "Portugal"; // the one national team of the data set
    page["ManagerManClub"] = page["ManagerFavoured"] = "";
    // This answers the question about 5000 being out of range. The apply must succeed, as the old
    // ID is only given up when the new one reaches the record.
    s.messages.answer(true);
    ASSERT_TRUE(s.editor.applyPage(Page::Managers));
    s.editor.deleteRecord(Page::Managers);
    s.editor.insertRecord(Page::Managers);
    s.editor.insertRecord(Page::Managers);
    const auto& managers = s.editor.tables().ManagerTable;
    ASSERT_EQ(managers.count(), 1000);
    // A set drops duplicates, so its size reaches 1000 only when no two managers share an ID.
    std::set<int> ids;
    for (const auto& m : managers.inUse())
        ids.insert(m.ManagerUID);
    EXPECT_EQ(ids.size(), 1000u) << "every manager has an ID of his own";
    s.messages.clear();

    s.editor.insertRecord(Page::Managers);
    EXPECT_EQ(s.messages.last().text, "The managers table is full (1000 managers): no manager was added.");
    EXPECT_EQ(managers.count(), 1000);
}

// One row for each page. Controls under cleared are compared with a fixed text, those under kept
// with whatever the page showed before the Clear.
struct ClearCase {
    Page page;
    std::vector<std::pair<const char*, const char*>> cleared; // control, text after Clear
    std::vector<const char*> kept;
    const char* focus;
};

TEST_F(RecordCommands, ClearEmptiesThePageControlsOnlyAndKeepsTheIdentifyingOnes) {
    s.load(dbtest::singleFileDataSet());
    const ClearCase cases[] = {
        {Page::Players,
         {{"PlayerFirstName", ""},
          {"PlayerClub", ""},
          {"PlayerAge", "0"},
          {"PlayerUnavailable", "0"},
          {"PlayerCenter", "0"},
          {"PlayerPotential", "0"},
          {"PlayerIntelligence", "0"}},
         {"PlayerFileno", "PlayerUID", "PlayerDateJoined", "PlayerContractEnds"},
         "PlayerFirstName"},
        {Page::Teams,
         {{"TeamShortName", ""},
          {"TeamCash", "0"},
          {"TeamMemberOfEec", "0"},
          {"TeamLastDiv", "0"},
          {"TeamDivision", ""},
          {"TeamTransferSys", "0"}},
         {"TeamUID", "Under21", "TransferRecord", "TeamDescription", "TeamGender"},
         "TeamShortName"},
        {Page::Managers,
         {{"ManagerSecondName", ""}, {"ManagerAbility", "0"}, {"ManagerPlayer", "0"}, {"ManagerAppInt", ""}},
         {"ManagerUID", "ManagerJudgment", "ManagerBoardConf"},
         "ManagerFirstName"},
        {Page::Histories,
         {{"HistoryName", ""}, {"HistoryBirthdate", ""}, {"HistorySeasonEdit", ""}, {"HistoryClubEdit", ""}},
         {"HistoryCaps", "HistoryGoals"},
         "HistoryName"},
    };
    for (const ClearCase& c : cases) {
        PageState before = s.editor.page(c.page);
        // The shown history is compared on every pass, not just for the Histories page. It matters
        // most there, since Clear empties the season lines on screen and must not touch the
        // seasons in the record.
        const auto tablesBefore = s.editor.tables().HistoryTable[s.editor.shownRecord(Page::Histories)];
        s.editor.clearPage(c.page);
        PageState& after = s.editor.page(c.page);
        for (const auto& [control, text] : c.cleared)
            EXPECT_EQ(after[control], text) << control;
        for (const char* control : c.kept)
            EXPECT_EQ(after[control], before[control]) << control;
        EXPECT_EQ(s.editor.takeWindowRequest().focus, c.focus);
        EXPECT_EQ(s.editor.tables().HistoryTable[s.editor.shownRecord(Page::Histories)], tablesBefore);
    }
    EXPECT_TRUE(s.editor.seasonLines().lines.empty()) << "the lines go, the record keeps its seasons";
    EXPECT_TRUE(s.editor.state().DataSaved) << "Clear changes no record";
}

TEST_F(RecordCommands, ASaveWritesTheTablesTheCommandsLeft) {
    s.load(withTeams(12));
    // Each command leaves the tables in a different state for the save: a team brought back into
    // the last slot, a history added to the end and a player copied from another.
    select(Page::Teams, 3);
    s.editor.deleteRecord(Page::Teams);
    s.editor.insertRecord(Page::Teams);
    s.editor.insertRecord(Page::Histories);
    select(Page::Players, 2);
    s.editor.insertRecord(Page::Players);
    // The lambda fetches the tables anew and copies the records in use on each call, so the second
    // call reads what the reload produced and not the memory from before the save.
    const auto snapshot = [&] {
        const auto& t = s.editor.tables();
        return std::tuple(std::vector(t.PlayerTable.inUse().begin(), t.PlayerTable.inUse().end()),
                          std::vector(t.TeamTable.inUse().begin(), t.TeamTable.inUse().end()),
                          std::vector(t.HistoryTable.inUse().begin(), t.HistoryTable.inUse().end()));
    };
    const auto before = snapshot();
    // The page Insert cleared for the new player was never applied: the reopen asks, and it is dropped.
    s.messages.answer(false);
    s.saveAndReload();
    // Equal snapshots mean that records, order and counts of the three tables survived the way
    // through the files.
    EXPECT_EQ(snapshot(), before);
}

} // namespace
