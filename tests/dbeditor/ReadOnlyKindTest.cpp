// A data file whose write permission cannot be restored: the folder opens all the same, that kind can be
// viewed, and every change or save of it is refused with a message naming the file.
#include "EditorSession.h"

#include "FaultyFileOps.h"
#include "gamedata/FileIO.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using Kind = fixtures::ScriptedMessages::Kind;
namespace fs = std::filesystem;

/// The demo's layouts with tmdata.db1 read-only for good: detection frees players.db1 (call 1), then fails
/// on tmdata.db1 (call 2).
struct ReadOnlyTeams {
    // Declaration order matters: the session must exist before it can write the folder, and the
    // file path is built from that folder.
    EditorSession s;
    fs::path folder = s.writeDataSet("set", dbtest::singleFileDataSet());
    fs::path teams = folder / "tmdata.db1";

    ReadOnlyTeams() {
        // Really removes the write bits, so that opening has a permission to restore. The injected
        // failure is still needed, because a process that owns the file could otherwise restore
        // it.
        fs::permissions(teams, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        fixtures::FaultyFileOps ops;
        ops.failNth("freeAttributes", 2, std::errc::operation_not_permitted);
        // Faults apply only until the constructor ends, so later commands, saves and reopenings
        // run without them. Declared after ops, it is destroyed first and never refers to a dead
        // object.
        const gamedata::ScopedFileOps scoped(ops);
        // Throws because fatal gtest assertions return from the function and cannot be used in a
        // constructor.
        if (s.open(folder) != DataEditor::OpenResult::Loaded)
            throw std::runtime_error("the folder did not open");
    }

    // Builds the text shared by both refusals: "changed" for edits, "saved" for saves, where the
    // save test appends its own advice.
    std::string refusal(const std::string& doing) const {
        return "The teams cannot be " + doing + ": " + teams.string() +
               " is read-only, because its write permission could not be restored when the folder was "
               "opened. "
               "Make it writable, then open the folder again.";
    }
};

TEST(ReadOnlyKind, TheFolderOpensAfterANoticeWithThatKindForViewing) {
    ReadOnlyTeams f;
    ASSERT_EQ(f.s.messages.messages().size(), 1u);
    EXPECT_EQ(f.s.messages.last().kind, Kind::Warning);
    EXPECT_EQ(
        f.s.messages.last().text,
        f.teams.string() + " " + gamedata::kWriteNotRestored +
            " (Operation not permitted). The teams are opened read-only: you can view them, but changes to "
            "them cannot be applied or saved.");
    // Loaded and read-only are separate sets: teams stay loaded, with all 30 listed, while also
    // being the one read-only kind.
    EXPECT_EQ(f.s.editor.state().loadedKinds, (LoadedKinds{true, true, true, true}));
    EXPECT_EQ(f.s.editor.readOnlyKinds(), (LoadedKinds{false, true, false, false}));
    EXPECT_EQ(f.s.editor.list(Page::Teams).size(), 30);
    EXPECT_FALSE(f.s.editor.page(Page::Teams).at("TeamShortName").empty()) << "the first team is shown";
    // An empty string means the change is allowed.
    EXPECT_EQ(f.s.editor.readOnlyRefusal(Page::Players, "changed"), "");

    // Opened again once the file can be written, the kind is as any other.
    f.s.messages.clear();
    // Nothing here puts the write bits back; this second open succeeds in doing so because the
    // injected fault is gone, and the read-only mark is cleared.
    ASSERT_EQ(f.s.open(f.folder), DataEditor::OpenResult::Loaded);
    EXPECT_EQ(f.s.editor.readOnlyKinds(), LoadedKinds{});
}

TEST(ReadOnlyKind, EveryChangeOfThatKindIsRefusedNamingTheFileAndNothingIsMarked) {
    const std::vector<std::pair<const char*, std::function<void(DataEditor&)>>> commands = {
        {"Apply",
         [](DataEditor& e) {
             // apply() takes no page, so the current page has to be Teams before the edit is
             // applied.
             e.setCurrentPage(Page::Teams);
             e.page(Page::Teams)["TeamCity"] = "Elsewhere";
             e.apply();
         }},
        {"Insert", [](DataEditor& e) { e.insertRecord(Page::Teams); }},
        {"Delete", [](DataEditor& e) { e.deleteRecord(Page::Teams); }},
        {"Paste",
         [](DataEditor& e) {
             // Copying only reads, so it must stay silent: the single message expected below has
             // to come from the paste.
             e.copy(Page::Teams);
             e.paste(Page::Teams);
         }},
        {"ChangeAll", [](DataEditor& e) { e.changeAll(Page::Teams, "City"); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        // A new folder and session for each command, so one command's effects cannot hide
        // another's.
        ReadOnlyTeams f;
        // Drops the warning from opening, leaving only what the command itself reports.
        f.s.messages.clear();
        // A copy by value, so the later comparison detects a change made in place; the count and
        // list size catch an added or removed record.
        const auto before = f.s.editor.tables().TeamTable[1];
        command(f.s.editor);
        ASSERT_EQ(f.s.messages.messages().size(), 1u);
        EXPECT_EQ(f.s.messages.last().kind, Kind::Error);
        EXPECT_EQ(f.s.messages.last().text, f.refusal("changed"));
        EXPECT_EQ(f.s.editor.tables().TeamTable.count(), 30);
        EXPECT_TRUE(f.s.editor.tables().TeamTable[1] == before);
        EXPECT_EQ(f.s.editor.list(Page::Teams).size(), 30);
        EXPECT_TRUE(f.s.editor.state().DataSaved);
    }
}

TEST(ReadOnlyKind, AutoApplyLeavesItAloneAndTheOtherKindsApplyAsEver) {
    ReadOnlyTeams f;
    f.s.messages.clear();
    f.s.editor.toggleAutoApply();
    f.s.editor.page(Page::Teams)["TeamCity"] = "Elsewhere";
    // Leaving the edited team would normally be the moment to apply it; here focus is granted with
    // no message and nothing marked unsaved.
    EXPECT_TRUE(f.s.editor.listFocused(Page::Teams)) << "the list moves on: nothing can be applied";
    EXPECT_TRUE(f.s.messages.empty());
    EXPECT_TRUE(f.s.editor.state().DataSaved);

    f.s.editor.setCurrentPage(Page::Managers);
    f.s.editor.page(Page::Managers)["ManagerFirstName"] = "Ada";
    f.s.editor.apply();
    // The streamed text is evaluated only when the check fails, so last() is not called on an
    // empty list.
    EXPECT_TRUE(f.s.messages.empty()) << f.s.messages.last().text;
    EXPECT_EQ(gamedata::textOf(
                  f.s.editor.tables().ManagerTable[f.s.editor.shownRecord(Page::Managers)].ManagerFirstName),
              "Ada");
}

TEST(ReadOnlyKind, ASaveOfThatKindIsRefusedBeforeAnythingIsWrittenAndTheOthersSave) {
    ReadOnlyTeams f;
    f.s.messages.clear();
    f.s.editor.setCurrentPage(Page::Managers);
    f.s.editor.page(Page::Managers)["ManagerFirstName"] = "Ada";
    f.s.editor.apply();
    // Taken after the apply but before any save, so these bytes are the baseline for both save
    // attempts.
    const auto managers = gamedata::readFile(f.folder / "mgdata.db1");
    const auto teams = gamedata::readFile(f.teams);

    // Managers hold a pending change and teams are refused, so the unchanged file and absent .bak
    // below show that the whole save stops before its first write.
    EXPECT_FALSE(f.s.editor.save({true, true, true, true}));
    ASSERT_EQ(f.s.messages.messages().size(), 1u);
    EXPECT_EQ(f.s.messages.last().kind, Kind::Error);
    EXPECT_EQ(f.s.messages.last().text,
              f.refusal("saved") + " Nothing was saved; leave \"Team data\" unchecked in the save dialog "
                                   "to save the rest.");
    EXPECT_EQ(gamedata::readFile(f.folder / "mgdata.db1"), managers);
    EXPECT_FALSE(fs::exists(f.folder / "mgdata.db1.bak"));
    // The manager edit is still pending after the refusal, so the retry has something to write.
    EXPECT_FALSE(f.s.editor.state().DataSaved);

    f.s.messages.clear();
    // Same save with only the second flag, teams, turned off: the manager file changes, the team
    // file keeps its bytes, and the data counts as saved although teams were left out.
    EXPECT_TRUE(f.s.editor.save({true, false, true, true}));
    EXPECT_TRUE(f.s.messages.empty()) << f.s.messages.last().text;
    EXPECT_NE(gamedata::readFile(f.folder / "mgdata.db1"), managers);
    EXPECT_EQ(gamedata::readFile(f.teams), teams);
    EXPECT_TRUE(f.s.editor.state().DataSaved);
}

} // namespace
