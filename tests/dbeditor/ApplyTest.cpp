/*
 * Drives the editor's Apply command page by page and compares the stored record, the messages and
 * the text left on the page. A test opens a generated data set, types into the page as strings,
 * queues its yes or no answers and applies; the shown-record helpers then read the live tables.
 * Together the tests separate three outcomes: a refusal that stops the whole apply, a refused
 * unique ID that drops just that field on the player and team pages, and an accepted out-of-range
 * value that is stored after all.
 */
#include "EditorSession.h"

#include "dbeditor/core/PlayerPage.h"
#include "dbeditor/core/UidChain.h"
#include "gamedata/Cp1252.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using gamedata::textOf;
using Kind = fixtures::ScriptedMessages::Kind;

// An editor with a data set loaded, the English continent names, and the first entry of every page shown.
class ApplyTest : public ::testing::Test {
  protected:
    void open(const fixtures::DataSetSpec& spec) {
        // Default preferences are accepted before the load, so a case does not depend on what the
        // session started with.
        Preferences prefs = s.editor.preferences();
        prefs.setDefaults();
        ASSERT_TRUE(s.editor.acceptPreferences(prefs));
        s.load(spec);
        // Values every fixture record accepts, so that a case only meets its own question.
        auto& p = s.editor.page(Page::Players);
        p["PlayerNation"] = "Portugal";
        p["PlayerClub"] = "FC Lisboa";
        p["PlayerAbility"] = "10";
        p["PlayerPotential"] = "100";
        s.editor.page(Page::Teams)["TeamNation"] = "Portugal";
        auto& m = s.editor.page(Page::Managers);
        m["ManagerNation"] = "Portugal";
        // The manager's two club fields stay empty on purpose: the manager test expects no message
        // about them.
        m["ManagerManClub"] = "";
        m["ManagerFavoured"] = "";
        s.editor.page(Page::Histories)["HistoryNation"] = "Portugal";
    }

    /// Runs the Apply command on a page; the answers are queued for its questions.
    void apply(Page page, std::initializer_list<bool> answers = {}) {
        // Answers are queued before the command runs, since its questions are asked and answered
        // inside apply().
        for (bool a : answers)
            s.messages.answer(a);
        s.editor.setCurrentPage(page);
        s.editor.apply();
        // This holds for refused applies too. A test that expects the data set to stay unchanged
        // has to call the editor's apply() directly instead of this helper.
        EXPECT_FALSE(s.editor.state().DataSaved) << "Apply marks the data set as changed, stored or not";
    }

    // Gives a reference into the live table, so calling it again after an apply shows the new
    // contents. A test that needs the old state must copy the record first.
    const gamedata::PlayerRecord& shownPlayer() {
        return s.editor.tables().PlayerTable[s.editor.shownRecord(Page::Players)];
    }
    const gamedata::TeamRecord& shownTeam() {
        return s.editor.tables().TeamTable[s.editor.shownRecord(Page::Teams)];
    }
    const gamedata::ManagerRecord& shownManager() {
        return s.editor.tables().ManagerTable[s.editor.shownRecord(Page::Managers)];
    }
    const gamedata::HistoryRecord& shownHistory() {
        return s.editor.tables().HistoryTable[s.editor.shownRecord(Page::Histories)];
    }

    // One session serves the editor, its scripted messages and the helpers above; it is fresh for
    // each test, as the fixture is.
    EditorSession s;
};

// One row of the range test: the fields typed over a good page, the one answer queued, the exact
// message expected, and a check of the record. A null check means the record must equal its state
// before the apply.
struct RangeCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> typed;
    bool answer;
    std::string question;
    std::function<bool(const gamedata::PlayerRecord&)> stored; // null: nothing is stored
};

TEST_F(ApplyTest, PlayerRangeQuestionsStopOnNoAndStoreTheCutValueOnYes) {
    // Accepted values are cut to what the field holds: 300 becomes 300 - 256 = 44 and -1 becomes
    // 255, while 150 and 201 are kept whole. The upper bound for Ability is the typed potential,
    // hence "0 - 140" and even "0 - -1". The file number rows lie just outside files 1 to 2; these
    // are refused outright, so the Yes queued for 3 changes nothing.
    const RangeCase cases[] = {
        {"ability above potential",
         {{"PlayerAbility", "150"}, {"PlayerPotential", "140"}},
         true,
         "\"Ability\" must be in the range 0 - 140. Apply anyway ?",
         [](const auto& r) { return r.PlayerAbility == 150 && r.PlayerPotential == 140; }},
        {"age kept in a byte",
         {{"PlayerAge", "300"}},
         true,
         "\"Age\" must be in the range 0 - 255. Apply anyway ?",
         [](const auto& r) { return r.PlayerAge == 44; }},
        {"age refused",
         {{"PlayerAge", "300"}, {"PlayerFirstName", "Changed"}},
         false,
         "\"Age\" must be in the range 0 - 255. Apply anyway ?",
         nullptr},
        {"negative caps",
         {{"PlayerCaps", "-1"}},
         true,
         "\"Int.Caps\" must be in the range 0 - 255. Apply anyway ?",
         [](const auto& r) { return r.PlayerCaps == 255; }},
        {"potential in the split form",
         {{"PlayerPotential", "-1"}, {"PlayerAbility", "-1"}},
         false,
         "\"Ability\" must be in the range 0 - -1. Apply anyway ?",
         nullptr},
        {"reputation",
         {{"PlayerReputation", "201"}},
         true,
         "\"Reputation\" must be in the range 0 - 200. Apply anyway ?",
         [](const auto& r) { return r.PlayerReputation == 201; }},
        {"intelligence",
         {{"PlayerIntelligence", "21"}},
         false,
         "\"Intelligence\" must be in the range 0 - 20. Apply anyway ?",
         nullptr},
        {"file number below the files",
         {{"PlayerFileno", "0"}},
         false,
         "\"pldata fileno.\" 0 names no player file: the data set has player files 1 to 2.",
         nullptr},
        {"file number beyond the files, refused without a question",
         {{"PlayerFileno", "3"}},
         true,
         "\"pldata fileno.\" 3 names no player file: the data set has player files 1 to 2.",
         nullptr},
    };
    open(dbtest::splitDataSet());
    const PageState shown = s.editor.page(Page::Players);
    for (const auto& c : cases) {
        s.editor.page(Page::Players) = shown;
        s.editor.selectEntry(Page::Players, 0);
        // The good values are put back after selecting, whatever selectEntry showed, because an
        // earlier row may have stored odd values in the record. Without this a row could meet a
        // question left over from another one.
        s.editor.page(Page::Players) = shown;
        // A copy, not a reference: the comparison below would otherwise set the record against
        // itself.
        const gamedata::PlayerRecord before = shownPlayer();
        for (const auto& [control, text] : c.typed)
            s.editor.page(Page::Players)[control] = text;
        s.messages.clear();
        apply(Page::Players, {c.answer});
        // Exactly one message shows that the other fields passed without a question; it also
        // guards the call to last() below.
        ASSERT_EQ(s.messages.messages().size(), 1u) << c.name;
        EXPECT_EQ(s.messages.last().text, c.question) << c.name;
        if (c.stored)
            EXPECT_TRUE(c.stored(shownPlayer())) << c.name;
        else
            EXPECT_EQ(shownPlayer(), before) << c.name;
    }
}

// No to the unique ID question skips that field alone: 20001 is one past the limit and is dropped,
// while the age, potential and adaptability typed with it are stored. The range questions of the
// test before stop everything on No.
TEST_F(ApplyTest, ARefusedPlayerUniqueIdKeepsTheOldOneAndTheRestIsStored) {
    open(dbtest::singleFileDataSet());
    const int oldUid = shownPlayer().PlayerUID;
    auto& page = s.editor.page(Page::Players);
    page["PlayerUID"] = "20001";
    page["PlayerAge"] = "29";
    page["PlayerPotential"] = "200";
    page["PlayerIntelligence"] = "17"; // shows the adaptability here
    apply(Page::Players, {false});
    EXPECT_EQ(s.messages.texts(), std::vector<std::string>{
                                      "\"Player Unique ID\" must be in the range 0 - 20000. Apply anyway ?"});
    EXPECT_EQ(shownPlayer().PlayerUID, oldUid);
    // The page is filled again from the record, so the refused 20001 does not stay visible.
    EXPECT_EQ(s.editor.page(Page::Players).at("PlayerUID"), std::to_string(oldUid))
        << "the page shows what was stored";
    EXPECT_EQ(shownPlayer().PlayerAge, 29);
    EXPECT_EQ(shownPlayer().PlayerPotential, 200);
    EXPECT_EQ(shownPlayer().PlayerAdaptability, 17);
}

// A typed unique ID another record holds is refused, naming that record; one that is free is taken, so that
// Insert never hands it out again.
TEST_F(ApplyTest, ATypedUniqueIdIsRefusedWhenHeldAndTakenWhenFree) {
    open(dbtest::singleFileDataSet());
    // A reference to the live table, so it also sees the record that insertRecord adds further
    // down.
    const auto& players = s.editor.tables().PlayerTable;
    const int shown = s.editor.shownRecord(Page::Players);
    // Picks a record other than the shown one, so that the typed ID is really held by somebody
    // else. Records count from 1.
    const int other = shown == 1 ? 2 : 1;
    const int oldUid = shownPlayer().PlayerUID;
    s.editor.page(Page::Players)["PlayerUID"] = std::to_string(players[other].PlayerUID);
    apply(Page::Players);
    EXPECT_EQ(s.messages.texts(),
              std::vector<std::string>{"The unique ID " + std::to_string(players[other].PlayerUID) +
                                       " is held by the player \"" +
                                       gamedata::cp1252ToUtf8(playerListText(players[other])) +
                                       "\" already. Nothing was applied."});
    EXPECT_EQ(shownPlayer().PlayerUID, oldUid);

    // The next ID an insert would hand out, read from the free list before the player takes it.
    const int free = *nextUid(s.editor.tables().PlayerUidFreeList);
    s.messages.clear();
    s.editor.page(Page::Players)["PlayerUID"] = std::to_string(free);
    apply(Page::Players);
    EXPECT_TRUE(s.messages.empty()) << s.messages.last().text;
    EXPECT_EQ(shownPlayer().PlayerUID, free);
    s.editor.insertRecord(Page::Players);
    // The new record is the last one, at index count(). Its ID shows both halves of the exchange:
    // the typed ID has left the free list and the player's former ID has gone back into it.
    const int inserted = players[players.count()].PlayerUID;
    EXPECT_NE(inserted, free);
    EXPECT_EQ(inserted, oldUid) << "the ID the player gave up is free again";
}

// Each case pairs a first name with stray blanks or tabs with one input that stops the apply. The
// name must come back as "Ann" on the page although the record and its list entry stay as they
// were, so trimming reaches the page before the apply gives up.
TEST_F(ApplyTest, TextsAreTrimmedAndWrittenBackEvenWhenTheApplyStops) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> typed;
        std::string message;
        Kind kind;
    };
    const Case cases[] = {
        {"not a number",
         {{"PlayerFirstName", "  Ann  "}, {"PlayerAge", "2x"}},
         "'2x' is not a valid integer value",
         Kind::Error},
        {"empty second name",
         {{"PlayerFirstName", "\tAnn "}, {"PlayerSecondName", "   "}},
         "Second name is empty.",
         Kind::Error},
        {"character outside code page 1252",
         {{"PlayerFirstName", " Ann"}, {"PlayerClub", "FC \xE2\x88\x9E"}},
         "The field \"Club\" holds a character that cannot be stored in the data files (code page 1252). "
         "Nothing was "
         "applied.",
         Kind::Error},
        {"empty club with team data",
         {{"PlayerFirstName", "Ann "}, {"PlayerClub", " "}},
         "Erroneous club. The typed data does not seem to exist in the team data files.\nPlease ensure "
         "\"club\" is a "
         "complete or partial reference to an existing club in the team data.\nPartial here meaning written "
         "as it "
         "can be identified to one specified club.",
         Kind::Error},
    };
    open(dbtest::splitDataSet());
    const PageState shown = s.editor.page(Page::Players);
    const std::string listText = s.editor.list(Page::Players).textAt(0);
    for (const auto& c : cases) {
        // Restoring the page is enough here, without selecting the entry again, because no case
        // gets as far as changing the record.
        s.editor.page(Page::Players) = shown;
        const gamedata::PlayerRecord before = shownPlayer();
        for (const auto& [control, text] : c.typed)
            s.editor.page(Page::Players)[control] = text;
        s.messages.clear();
        apply(Page::Players);
        ASSERT_EQ(s.messages.messages().size(), 1u) << c.name;
        EXPECT_EQ(s.messages.last().text, c.message) << c.name;
        EXPECT_EQ(s.messages.last().kind, c.kind) << c.name;
        EXPECT_EQ(shownPlayer(), before) << c.name;
        EXPECT_EQ(s.editor.list(Page::Players).textAt(0), listText) << c.name;
        EXPECT_EQ(s.editor.page(Page::Players)["PlayerFirstName"], "Ann") << c.name;
    }
}

// "fc l" is accepted for FC Lisboa and "afr" for a nation, so case is ignored and a beginning will
// do. The record keeps the short text as typed and is not given the full name.
TEST_F(ApplyTest, TeamReferencesArePrefixesAndTheTypedTextIsWhatIsStored) {
    open(dbtest::splitDataSet());
    auto& page = s.editor.page(Page::Players);
    page["PlayerFirstName"] = "Alexandre-Jean-Baptiste de Sainte-Marie"; // 40 characters
    page["PlayerSecondName"] = "Fran\xC3\xA7ois"; // UTF-8 on the page, 1252 in the record
    page["PlayerClub"] = "fc l";
    page["PlayerNation"] = "afr";
    apply(Page::Players);
    EXPECT_TRUE(s.messages.empty()) << s.messages.last().text;
    EXPECT_EQ(textOf(shownPlayer().PlayerClub), "fc l");
    EXPECT_EQ(textOf(shownPlayer().PlayerNation), "afr");
    // The first name is cut to 30 characters without a message.
    EXPECT_EQ(textOf(shownPlayer().PlayerFirstName), "Alexandre-Jean-Baptiste de Sai");
    // List entries are in code page 1252 and put the second name first: the two UTF-8 bytes C3 A7
    // typed on the page have become the single byte E7.
    EXPECT_EQ(s.editor.list(Page::Players).textAt(0), "Fran\xE7ois, Alexandre-Jean-Baptiste de Sai")
        << "the entry is renamed in place";
}

TEST_F(ApplyTest, TeamCashIsKeptInThousandsAndARefusedTeamUidKeepsTheOldOne) {
    open(dbtest::singleFileDataSet());
    const int oldUid = shownTeam().TeamUID;
    auto& page = s.editor.page(Page::Teams);
    page["TeamCash"] = "2500";
    page["TeamUID"] = "2301";
    page["TeamDeveloped"] = "4";
    // The answers are used in the order of the questions: No to the unique ID, then Yes to
    // Developed. That the second question comes at all shows that the refused ID did not end the
    // apply.
    apply(Page::Teams, {false, true});
    EXPECT_EQ(s.messages.texts(),
              (std::vector<std::string>{"\"Team Unique ID\" must be in the range 0 - 2300. Apply anyway ?",
                                        "\"Developed\" must be in the range 0 - 3. Apply anyway ?"}));
    EXPECT_EQ(shownTeam().TeamUID, oldUid);
    // 2500 is divided by 1000 and stored as 2, which the page then shows as 2000; the odd 500 is
    // lost.
    EXPECT_EQ(shownTeam().TeamCash, 2);
    EXPECT_EQ(shownTeam().TeamDeveloped, 4);
    // The page shows the record as stored: the kept ID, the cash cut to whole thousands.
    EXPECT_EQ(page.at("TeamUID"), std::to_string(oldUid));
    EXPECT_EQ(page.at("TeamCash"), "2000");
    // Selecting the entry again fills the page from the record, so the 2000 does not merely
    // survive from the apply.
    s.editor.selectEntry(Page::Teams, 0);
    EXPECT_EQ(s.editor.page(Page::Teams)["TeamCash"], "2000");
}

// Unlike on the player and team pages, No to the manager's unique ID ends the apply, and the years
// typed along with it are not stored. The trimmed "1001" still reaches the page.
TEST_F(ApplyTest, ManagerUidFormChecksStopOnNoAndEmptyClubsPass) {
    open(dbtest::singleFileDataSet());
    const gamedata::ManagerRecord before = shownManager();
    auto& page = s.editor.page(Page::Managers);
    page["ManagerUID"] = " 1001 ";
    page["ManagerYears"] = "12";
    apply(Page::Managers, {false});
    EXPECT_EQ(s.messages.texts(), std::vector<std::string>{
                                      "\"Manager Unique ID\" must be in the range 0 - 1000. Apply anyway ?"});
    EXPECT_EQ(page["ManagerUID"], "1001");
    EXPECT_EQ(shownManager(), before);

    s.messages.clear();
    page["ManagerUID"] = "7";
    page["ManagerBoardConf"] = "101";
    apply(Page::Managers, {true});
    EXPECT_EQ(s.messages.texts(),
              std::vector<std::string>{"\"Board confedence\" must be in the range 0 - 100. Apply anyway ?"});
    EXPECT_EQ(shownManager().ManagerUID, 7);
    EXPECT_EQ(shownManager().ManagerBoardConf, 101);
    // The 12 was typed before the first, refused apply. It stayed on the page and is stored by the
    // second one.
    EXPECT_EQ(shownManager().ManagerYears, 12);
}

TEST_F(ApplyTest, HistoryLinesBecomeTheSeasonsOnlyWhenEveryLineConverts) {
    open(dbtest::splitDataSet());
    const gamedata::HistoryRecord before = shownHistory();
    // A reference to the editor's own lines, so the edits below change what the next apply reads.
    auto& lines = s.editor.seasonLines().lines;
    ASSERT_FALSE(lines.empty());
    lines[0].season = "??";
    apply(Page::Histories);
    EXPECT_EQ(s.messages.texts(), std::vector<std::string>{"'?\?' is not a valid integer value"});
    EXPECT_EQ(shownHistory(), before);

    s.messages.clear();
    s.editor.page(Page::Histories)["HistoryName"] = "  ";
    apply(Page::Histories);
    EXPECT_EQ(s.messages.texts(), std::vector<std::string>{"Name is empty."});

    s.messages.clear();
    s.editor.page(Page::Histories)["HistoryName"] = "Smith,John";
    // The whole set of lines is replaced, and the record must end up with exactly these two
    // seasons, the club name trimmed.
    lines = {{"94", "  FC Lisboa ", "30", "2"}, {"95", "FC Lisboa", "31", "3"}};
    apply(Page::Histories);
    EXPECT_TRUE(s.messages.empty()) << s.messages.last().text;
    const auto& h = shownHistory();
    ASSERT_EQ(h.SeasonCount(), 2);
    EXPECT_EQ(textOf(h.Seasons[0].Club), "FC Lisboa");
    EXPECT_EQ(h.Seasons[1].Appearances, 31);
    EXPECT_EQ(s.editor.list(Page::Histories).textAt(s.editor.list(Page::Histories).selected()), "Smith,John");
    EXPECT_EQ(s.editor.page(Page::Histories)["HistoryClubEdit"], "FC Lisboa") << "the record is shown again";
}

// Calls the editor directly because the apply helper expects a changed data set. The first half
// has to run before open(), while there is no data set; the second has one loaded but shows the
// Start page.
TEST_F(ApplyTest, ApplyDoesNothingWithoutADataSetOrOnTheStartPage) {
    s.editor.setCurrentPage(Page::Players);
    s.editor.apply();
    EXPECT_TRUE(s.editor.state().DataSaved);
    open(dbtest::splitDataSet());
    s.editor.setCurrentPage(Page::Start);
    s.editor.apply();
    EXPECT_TRUE(s.editor.state().DataSaved);
    EXPECT_TRUE(s.messages.empty());
}

} // namespace
