// "Ask before dropping changes that were not applied": an edit of a record page that another entry, another
// page, another folder or the end of the program would drop is offered for applying first.
#include "EditorSession.h"

#include "gamedata/Cp1252.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using Kind = fixtures::ScriptedMessages::Kind;
using Result = DataEditor::OpenResult;
namespace fs = std::filesystem;

// Opens a single-file data set and brings the Managers page forward, so a test begins with a
// manager shown, nothing edited and the messages of the open forgotten.
struct Session {
    EditorSession s;
    Session() {
        s.load(dbtest::singleFileDataSet());
        s.editor.setCurrentPage(Page::Managers);
    }
    // Returns a reference into the live table, so a read after an apply sees what was stored, not
    // what is typed on the page.
    const gamedata::ManagerRecord& shown() const {
        return s.editor.tables().ManagerTable[s.editor.shownRecord(Page::Managers)];
    }
    std::string firstName() const { return std::string(gamedata::textOf(shown().ManagerFirstName)); }
    // Builds the expected question from the selected row of the list. The tests call it before
    // they answer, since applying a new first name may change the text of that row.
    std::string question() const {
        const RecordList& list = s.editor.list(Page::Managers);
        return "The changes to the manager \"" + gamedata::cp1252ToUtf8(list.textAt(list.selected())) +
               "\" have not been applied.\nApply them now?";
    }
    PageState& page() { return s.editor.page(Page::Managers); }
    // Must return void, because ASSERT_TRUE leaves the function with a bare return. A failure here
    // ends only this helper, not the test that called it.
    void setAsking(bool on) {
        Preferences prefs = s.editor.preferences();
        prefs.askBeforeDropping = on;
        ASSERT_TRUE(s.editor.acceptPreferences(prefs));
    }
};

TEST(DropQuestion, AsksOnlyAboutAnEditAndDoesWhatTheAnswerSays) {
    struct Case {
        const char* name;
        bool asking;
        std::optional<std::string> firstName; ///< typed; nullopt: the page is left as shown
        bool refusedEdit;                     ///< the second name emptied too, which Apply refuses
        std::optional<bool> answer;           ///< nullopt: no question is expected
        bool settled;
        // In the refused case this is false although Yes was answered: the empty second name keeps
        // the typed first name out of the table too.
        bool stored;   ///< the table holds the typed first name
        bool pageKept; ///< the page still shows the typed first name
    };
    const std::vector<Case> cases = {
        {"no edit: nothing to ask", true, std::nullopt, false, std::nullopt, true, false, false},
        {"option off: no question, the caller drops it", false, "Ada", false, std::nullopt, true, false,
         true},
        {"No drops the edit", true, "Ada", false, false, true, false, false},
        {"Yes applies it", true, "Ada", false, true, true, true, false},
        {"Yes with a refused apply keeps it to mend", true, "Ada", true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session per case keeps the edits, queued answers and DataSaved state of one row
        // out of the next.
        Session t;
        t.setAsking(c.asking);
        t.s.messages.clear();
        const std::string before = t.firstName();
        const std::string question = t.question();
        // Writing to the page only changes the text of the edit. The table keeps the old name
        // until an apply, which is why before can still be compared with it.
        if (c.firstName) t.page()["ManagerFirstName"] = *c.firstName;
        if (c.refusedEdit) t.page()["ManagerSecondName"] = "";
        // An answer is queued only where a question is expected, so the cases without one must
        // pass through settleEdit with the message list still empty.
        if (c.answer) t.s.messages.answer(*c.answer);

        EXPECT_EQ(t.s.editor.settleEdit(Page::Managers), c.settled);
        if (c.answer) {
            ASSERT_FALSE(t.s.messages.empty());
            EXPECT_EQ(t.s.messages.messages()[0].kind, Kind::ConfirmYesNo);
            EXPECT_EQ(t.s.messages.messages()[0].text, question);
            // The question comes first and the refusal last: Yes starts the apply, and the apply
            // then reports the empty name.
            if (c.refusedEdit) {
                EXPECT_EQ(t.s.messages.last().text, "Second name is empty.");
            }
        } else {
            EXPECT_TRUE(t.s.messages.empty()) << t.s.messages.last().text;
        }
        EXPECT_EQ(t.firstName(), c.stored ? "Ada" : before);
        // When the page is not kept, it must show the table's name again. After No that is the old
        // name; after Yes it is "Ada", now read back from the record.
        EXPECT_EQ(t.page().at("ManagerFirstName"),
                  c.pageKept ? "Ada" : gamedata::cp1252ToUtf8(t.firstName()));
        // Both Yes cases expect DataSaved to be false, the refused one included, even though its
        // first name never reached the table.
        EXPECT_EQ(t.s.editor.state().DataSaved, !(c.answer && *c.answer));
    }
}

TEST(DropQuestion, OpeningAnotherFolderAsksBeforeTheUnsavedChangesQuestion) {
    Session t;
    const fs::path other = t.s.writeDataSet("other", dbtest::splitDataSet());
    t.page()["ManagerFirstName"] = "Ada";
    const std::string question = t.question();
    const std::size_t dialogs = t.s.dialog.offered.size();
    // The answers are used in order: true goes to the question about the edit, false to the
    // warning about unsaved changes that the apply has just caused.
    t.s.messages.answer(true).answer(false); // apply it; then keep the data set after all
    EXPECT_EQ(t.s.open(other), Result::Cancelled);
    ASSERT_EQ(t.s.messages.messages().size(), 2u);
    EXPECT_EQ(t.s.messages.messages()[0].text, question);
    // Calling rfind with position 0 can only match at the start, so this tests for a prefix and
    // leaves the rest of the warning open.
    EXPECT_EQ(
        t.s.messages.messages()[1].text.rfind("WARNING: You have unsaved changes, these will be lost!", 0),
        0u);
    // Cancelling the open does not take the apply back: the name is in the table and the old data
    // set stays open.
    EXPECT_EQ(t.firstName(), "Ada");
    EXPECT_EQ(t.s.dialog.offered.size(), dialogs);

    // A refused apply stops the open at once and asks for the page to come forward.
    t.s.messages.clear();
    t.page()["ManagerSecondName"] = "";
    t.s.messages.answer(true);
    EXPECT_EQ(t.s.open(other), Result::Cancelled);
    EXPECT_EQ(t.s.messages.last().text, "Second name is empty.");
    // The request tells the window which page to show, so that the user finds the edit that was
    // refused.
    EXPECT_EQ(t.s.editor.takeWindowRequest().page, Page::Managers);
    EXPECT_EQ(t.page().at("ManagerSecondName"), "");
    EXPECT_EQ(t.s.dialog.offered.size(), dialogs);
}

TEST(DropQuestion, ClosingAsksAndADroppedEditLeavesNothingUnsaved) {
    Session t;
    // The edit is never applied, so answering No puts the page back to the stored record and
    // leaves DataSaved true. One message in all proves that the exit warning did not follow.
    t.page()["ManagerFirstName"] = "Ada";
    t.s.messages.answer(false);
    EXPECT_TRUE(t.s.editor.closeQuery()) << "dropped: nothing is left unsaved, so nothing more is asked";
    EXPECT_EQ(t.s.messages.messages().size(), 1u);

    // The same session goes on: the first edit is gone, so only this empty name can raise the
    // second question. Yes then fails to apply it, and the close is held back.
    t.page()["ManagerSecondName"] = "";
    t.s.messages.answer(true);
    EXPECT_FALSE(t.s.editor.closeQuery());
    EXPECT_EQ(t.s.messages.last().text, "Second name is empty.");
}

TEST(DropQuestion, TheOptionIsOnByDefaultAndKeptInTq2edIni) {
    Session t;
    EXPECT_TRUE(t.s.editor.settings().AskBeforeDropping);
    EXPECT_TRUE(t.s.editor.preferences().askBeforeDropping);
    t.setAsking(false);
    // Read in binary mode so that the \r\n line ends reach the comparison unchanged on platforms
    // that translate them.
    std::ifstream ini(t.s.home / "tq2ed.ini", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(ini)), {});
    EXPECT_EQ(text, "Backups=yes\r\nAskBeforeDropping=no\r\n");

    // A second editor started on the same settings path shows that the option is read back from
    // the file, not just held in memory.
    DataEditor again(t.s.messages, t.s.progress);
    again.startUp(t.s.home / "tq2ed.dat", "");
    EXPECT_FALSE(again.settings().AskBeforeDropping);
}

} // namespace
