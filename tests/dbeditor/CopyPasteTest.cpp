// Copy and Paste: whole records through one buffer per table, kept for the whole run whatever data set is
// open; the history buffer owns its own season entries.
#include "EditorSession.h"

#include "dbeditor/core/ManagerPage.h"
#include "dbeditor/core/PlayerPage.h"

#include <gtest/gtest.h>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using gamedata::textOf;

class CopyPaste : public ::testing::Test {
  protected:
    // Tests name records by number, but the editor selects by list position, so the number is
    // translated first. A record that is not listed gives a negative position and fails the test
    // here.
    void select(Page page, int record) {
        const int position = s.editor.list(page).positionOfRecord(record);
        ASSERT_GE(position, 0);
        s.editor.selectEntry(page, position);
    }
    EditorSession s;
};

TEST_F(CopyPaste, PastingTwiceGivesTwoCopiesThatDifferOnlyInTheirUniqueIds) {
    s.load(dbtest::singleFileDataSet());
    select(Page::Players, 3);
    // Taken by value, so that the comparison below does not depend on what the pastes do to the
    // table.
    const gamedata::PlayerRecord copied = s.editor.tables().PlayerTable[3];
    s.editor.copy(Page::Players);
    s.editor.paste(Page::Players);
    s.editor.paste(Page::Players);

    const auto& players = s.editor.tables().PlayerTable;
    ASSERT_EQ(players.count(), 14);
    EXPECT_EQ(players[13].PlayerUID, 13);
    EXPECT_EQ(players[14].PlayerUID, 14);
    for (int n : {13, 14}) {
        gamedata::PlayerRecord pasted = players[n];
        // The unique ID is the one field that may differ, so it is set to that of the original
        // before the whole records are compared.
        pasted.PlayerUID = copied.PlayerUID;
        EXPECT_EQ(pasted, copied) << n;
        const RecordList& list = s.editor.list(Page::Players);
        EXPECT_EQ(list.textAt(list.positionOfRecord(n)), playerListText(copied));
    }
    // After a paste the new record is selected and shown, so the second copy, number 14, is the
    // current one.
    EXPECT_EQ(s.editor.list(Page::Players).selectedRecord(), 14);
    EXPECT_EQ(s.editor.page(Page::Players)["PlayerUID"], "14");
    EXPECT_EQ(s.editor.takeWindowRequest().focus, "PlayerList");
    EXPECT_FALSE(s.editor.state().DataSaved);
}

TEST_F(CopyPaste, EachPageHasItsOwnBuffer) {
    s.load(dbtest::singleFileDataSet());
    s.editor.copy(Page::Teams);
    // Only a team has been copied so far, so the managers page has nothing to paste and its count
    // stays at 6.
    s.editor.paste(Page::Managers);
    EXPECT_EQ(s.editor.tables().ManagerTable.count(), 6) << "no manager was copied yet";
    EXPECT_FALSE(s.editor.state().DataSaved) << "an empty buffer still marks the data set";

    select(Page::Managers, 2);
    s.editor.copy(Page::Managers);
    s.editor.paste(Page::Managers);
    EXPECT_EQ(s.editor.tables().ManagerTable.count(), 7);
    EXPECT_EQ(s.editor.list(Page::Managers).textAt(s.editor.list(Page::Managers).selected()),
              managerListText(s.editor.tables().ManagerTable[2]));
    // The team was copied before the manager and is still there to paste, so copying on one page
    // does not overwrite the buffer of another.
    s.editor.paste(Page::Teams);
    EXPECT_EQ(s.editor.tables().TeamTable.count(), 31) << "the team copy waited in its own buffer";
}

TEST_F(CopyPaste, APastedHistoryKeepsItsSeasonsWhenTheCopiedOneIsDeleted) {
    s.load(fixtures::demoLayouts(12, 30, 6, 5, 12));
    const auto& histories = s.editor.tables().HistoryTable;
    // Looks for a history with the full 12 seasons, so that lost or shared season entries would
    // show. The 0 means none was found, as record numbers start at 1.
    int twelve = 0;
    for (int n = 1; n <= histories.count() && !twelve; ++n)
        if (histories[n].SeasonCount() == 12) twelve = n;
    ASSERT_NE(twelve, 0);
    const gamedata::HistoryRecord copied = histories[twelve];
    select(Page::Histories, twelve);
    s.editor.copy(Page::Histories);
    s.editor.paste(Page::Histories);
    ASSERT_EQ(histories.count(), 6);
    EXPECT_EQ(histories[6], copied);
    const RecordList& list = s.editor.list(Page::Histories);
    EXPECT_EQ(list.textAt(list.selected()), std::string(textOf(copied.HistoryName)));
    EXPECT_EQ(s.editor.seasonLines().lines.size(), 12u);

    // Deleting the original moves the last record, the paste with number 6, into its place. Record
    // number `twelve` is therefore the paste from here on, and its seasons must not have gone with
    // the deleted record.
    select(Page::Histories, twelve);
    s.editor.deleteRecord(Page::Histories);
    EXPECT_EQ(histories[twelve].Seasons, copied.Seasons)
        << "the paste (moved into the hole) kept its 12 seasons";
    EXPECT_EQ(s.editor.copyBuffers().history.Seasons, copied.Seasons);
}

TEST_F(CopyPaste, ARecordCopiedFromOneDataSetIsPastedIntoAnother) {
    s.load(dbtest::singleFileDataSet(), "first");
    select(Page::Players, 5);
    const gamedata::PlayerRecord copied = s.editor.tables().PlayerTable[5];
    s.editor.copy(Page::Players);
    // Loading another data set replaces the tables but leaves the copy buffer alone, so the paste
    // below still has player 5 of the first set.
    s.load(fixtures::demoLayouts(20, 30, 6, 5, 4), "second");
    s.editor.paste(Page::Players);
    ASSERT_EQ(s.editor.tables().PlayerTable.count(), 21);
    EXPECT_EQ(textOf(s.editor.tables().PlayerTable[21].PlayerSecondName), textOf(copied.PlayerSecondName));
    // The pasted record gets a unique ID that fits the table it joins, 21 for the 21st player, and
    // does not bring along the one from the first set.
    EXPECT_EQ(s.editor.tables().PlayerTable[21].PlayerUID, 21);

    s.saveAndReload();
    ASSERT_EQ(s.editor.tables().PlayerTable.count(), 21);
    gamedata::PlayerRecord saved = s.editor.tables().PlayerTable[21];
    saved.PlayerUID = copied.PlayerUID;
    EXPECT_EQ(saved, copied);
}

TEST_F(CopyPaste, PastingIntoAFullTableIsRefusedAndChangesNoRecord) {
    fixtures::DataSetSpec spec = dbtest::singleFileDataSet();
    // The table is filled to its capacity of 20000 players, so the paste has no free record to
    // use.
    spec.playerCount = gamedata::kPlayerCapacity;
    s.load(spec);
    s.editor.copy(Page::Players);
    // The last record is kept to show that a refused paste does not overwrite it.
    const gamedata::PlayerRecord last = s.editor.tables().PlayerTable[20000];
    s.editor.paste(Page::Players);
    EXPECT_EQ(s.messages.last().text, "The players table is full (20000 players): no player was added.");
    EXPECT_EQ(s.editor.tables().PlayerTable.count(), 20000);
    EXPECT_EQ(s.editor.tables().PlayerTable[20000], last);
    EXPECT_TRUE(s.editor.state().DataSaved);
}

TEST_F(CopyPaste, WithAnEmptyListCopyAndPasteDoNothing) {
    s.load(dbtest::singleFileDataSet());
    // The copy is made while teams are still listed, so the buffer is filled. Only the empty list
    // can then be what stops the paste.
    s.editor.copy(Page::Teams);
    s.messages.input("no such team");
    s.editor.find(Page::Teams);
    ASSERT_TRUE(s.editor.list(Page::Teams).empty());
    s.editor.paste(Page::Teams);
    EXPECT_EQ(s.editor.tables().TeamTable.count(), 30);
    EXPECT_TRUE(s.editor.state().DataSaved);
}

} // namespace
