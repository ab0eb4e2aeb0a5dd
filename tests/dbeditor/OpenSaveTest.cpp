/*
 * Drives the editor through opening, applying, saving and closing, against data sets written into
 * temporary folders. An open reads a folder into the tables and shows the first record of each
 * list; edits stay on a page until an apply or a save moves them into the table, and a save
 * encodes the checked kinds back to their files. The tests watch DataSaved, the messages and the
 * raw file bytes together. Many of them take a byte snapshot of the folder before a save and
 * compare it afterwards, so the snapshot must come after any change the test itself makes to the
 * files.
 */
#include "EditorSession.h"
#include "InterruptedSave.h"

#include "dbeditor/core/CheckTeamRef.h"
#include "dbeditor/core/DataSetSaver.h"
#include "dbeditor/core/PlayerPage.h"
#include "dbeditor/core/TextCase.h"
#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"
#include "gamedata/FileStamps.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using dbtest::folderText;
using Kind = fixtures::ScriptedMessages::Kind;
using Result = DataEditor::OpenResult;
namespace fs = std::filesystem;

using FolderBytes = std::map<std::string, gamedata::Bytes>;

// The data files of a folder; the backups a save keeps beside them (FILE.bak) have tests of their own.
FolderBytes filesOf(const fs::path& folder) {
    // Keyed by file name, so comparing two of these maps finds a file that was added or removed as
    // well as one whose bytes differ.
    FolderBytes out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() != ".bak")
            out[entry.path().filename().string()] = gamedata::readFile(entry.path());
    return out;
}

const std::string kMismatch =
    "Version mismatch! PLDATA files in directory all need to be of the same version type!";

/// Applies a new age to the shown player, which marks the data set as changed. The references and ratings
/// are set to values every fixture accepts.
void acceptablePlayer(PageState& page) {
    page["PlayerNation"] = "Portugal";
    page["PlayerClub"] = "FC Lisboa";
    // Ability is kept below potential, because a player whose potential is the lower of the two
    // may be questioned by the apply.
    page["PlayerAbility"] = "10";
    page["PlayerPotential"] = "100";
}

// Puts acceptable values beside the age so that the apply has nothing to ask. It throws if a
// message appears, because an ASSERT in a helper would return to a test that then runs on with the
// edit not stored.
void editShownPlayer(EditorSession& s, const std::string& age) {
    s.editor.setCurrentPage(Page::Players);
    auto& page = s.editor.page(Page::Players);
    acceptablePlayer(page);
    page["PlayerAge"] = age;
    s.editor.apply();
    if (!s.messages.empty()) throw std::runtime_error("the apply asked: " + s.messages.last().text);
}

// Reads the table, not the page, so it shows what has been applied to the record on show.
int shownAge(EditorSession& s) {
    return s.editor.tables().PlayerTable[s.editor.shownRecord(Page::Players)].PlayerAge;
}

TEST(Open, LoadsTheChosenKindsSortedAndShowsTheFirstEntryOfEachList) {
    EditorSession s;
    const auto folder = s.writeDataSet("set", dbtest::splitDataSet());
    ASSERT_EQ(s.open(folder), Result::Loaded);
    EXPECT_TRUE(s.messages.empty());
    ASSERT_EQ(s.dialog.offered.size(), 1u);
    EXPECT_EQ(s.dialog.offered[0], (LoadedKinds{true, true, true, true}));

    const auto& st = s.editor.state();
    EXPECT_EQ(st.DataFolder, folderText(folder));
    EXPECT_TRUE(st.DataSaved);
    EXPECT_EQ(s.editor.windowCaption(), "Quill's TQ2 Data Editor version 3.20b5 - " + folderText(folder));
    EXPECT_EQ(s.editor.tables().PlayerTable.count(), 12);
    EXPECT_EQ(s.editor.groupCaption(Page::Teams), "Teams: 30");
    EXPECT_EQ(s.editor.groupCaption(Page::Histories), "Histories: 5");

    const RecordList& players = s.editor.list(Page::Players);
    // Compares neighbours with case ignored; equal texts may stand side by side, hence "at most
    // 0".
    for (int i = 1; i < players.size(); ++i)
        EXPECT_LE(compareIgnoringCase(players.textAt(i - 1), players.textAt(i)), 0);
    // A row of the sorted list and a record of the table have different numbers, so recordAt is
    // needed to find the record behind row 0.
    const int first = players.recordAt(0);
    EXPECT_EQ(players.selected(), 0);
    EXPECT_EQ(s.editor.page(Page::Players)["PlayerAge"],
              std::to_string(s.editor.tables().PlayerTable[first].PlayerAge));
    EXPECT_EQ(players.textAt(0), playerListText(s.editor.tables().PlayerTable[first]));
}

TEST(Open, RebuildsTheUidFreeListsFromTheNewRecordsOnly) {
    EditorSession s;
    s.load(dbtest::singleFileDataSet(), "a"); // unique IDs 1 to 12 and 1 to 30
    EXPECT_EQ(s.editor.tables().PlayerUidFreeList.entry(0), "13");
    EXPECT_EQ(s.editor.tables().TeamUidFreeList.entry(0), "31");
    // Entry 12 reads "13" when no ID is taken, as the second load shows. With 1 to 12 in use, 13
    // is found at entry 0 and entry 12 holds "x".
    EXPECT_EQ(s.editor.tables().PlayerUidFreeList.entry(12), "x");
    s.load(dbtest::splitDataSet(), "b"); // no unique IDs in these forms
    // If IDs of the first data set were still counted as taken, 1 would not be free here.
    EXPECT_EQ(s.editor.tables().PlayerUidFreeList.entry(0), "1");
    EXPECT_EQ(s.editor.tables().PlayerUidFreeList.entry(12), "13");
    EXPECT_EQ(s.editor.tables().ManagerUidFreeList.entry(0), "1");
}

TEST(Open, AKindWithoutRecordsShowsAnEmptyPageAndAppliesNothing) {
    EditorSession s;
    // Loads managers first, so that the empty page below proves the earlier record was cleared and
    // was not simply never shown.
    s.load(dbtest::splitDataSet(), "a");
    auto spec = dbtest::singleFileDataSet();
    spec.managerCount = 0;
    s.load(spec, "b");
    EXPECT_EQ(s.editor.list(Page::Managers).selected(), -1);
    EXPECT_EQ(s.editor.page(Page::Managers)["ManagerSecondName"], "");
    EXPECT_EQ(s.editor.groupCaption(Page::Managers), "Managers: 0");
    s.editor.setCurrentPage(Page::Managers);
    // Text can still be typed when no record is selected. The apply must neither create a record
    // nor write through the selection of -1.
    s.editor.page(Page::Managers)["ManagerSecondName"] = "New";
    s.editor.page(Page::Managers)["ManagerUID"] = "5000";
    s.editor.apply();
    EXPECT_TRUE(s.messages.empty());
    EXPECT_EQ(s.editor.tables().ManagerTable.count(), 0);
}

TEST(Open, OffersOnlyTheKindsFoundAndLoadsOnlyTheKindsChecked) {
    EditorSession s;
    auto spec = dbtest::splitDataSet();
    spec.managers.reset();
    const auto folder = s.writeDataSet("set", spec);
    // What loads is what was both found and checked: {1,1,0,1} offered and {1,0,1,1} answered give
    // {1,0,0,1}.
    s.dialog.answer =
        LoadedKinds{true, false, true, true}; // TeamCheck unchecked; ManagerCheck checked but disabled
    ASSERT_EQ(s.open(folder), Result::Loaded);
    EXPECT_EQ(s.dialog.offered[0], (LoadedKinds{true, true, false, true}));
    EXPECT_EQ(s.editor.state().loadedKinds, (LoadedKinds{true, false, false, true}));
    EXPECT_EQ(s.editor.saveDialogKinds(), (LoadedKinds{true, false, false, true}));
    EXPECT_EQ(s.editor.list(Page::Teams).size(), 0);
    EXPECT_FALSE(s.editor.menus().pageTabs[1]);

    const FolderBytes before = filesOf(folder);
    // Asks for all four kinds on purpose. Teams were not loaded, so a save that trusted the
    // request alone could replace their file with an empty table.
    ASSERT_TRUE(s.editor.save({true, true, true, true}));
    EXPECT_EQ(filesOf(folder), before);
}

TEST(Open, WhatCannotBeOpenedSaysSoInOneLine) {
    struct Case {
        const char* name;
        // Runs the whole setup and the open inside the session it is given, so that each row can
        // prepare its own failure.
        std::function<Result(EditorSession&)> open;
        Result result;
        fixtures::ScriptedMessages::Kind kind;
        std::string message; // with FOLDER for the folder's text
    };
    const Case cases[] = {
        {"a folder that does not exist", [](EditorSession& s) { return s.open(s.home / "gone"); },
         Result::Failed, fixtures::ScriptedMessages::Kind::Error,
         "FOLDERgone" + std::string(1, fs::path::preferred_separator) + ": the folder does not exist."},
        {"nothing checked that the folder holds",
         [](EditorSession& s) {
             auto spec = dbtest::splitDataSet();
             spec.players.reset();
             // Only players are checked and the folder has none. The open still counts as Loaded,
             // with an information message in place of an error.
             s.dialog.answer = LoadedKinds{true, false, false, false};
             return s.open(s.writeDataSet("set", spec));
         },
         Result::Loaded, fixtures::ScriptedMessages::Kind::Information,
         "FOLDERset" + std::string(1, fs::path::preferred_separator) +
             ": nothing was loaded; the folder holds none of the checked files."},
        {"no folder chosen",
         [](EditorSession& s) {
             s.editor.selectPath(-1);
             return s.editor.open(s.dialog);
         },
         Result::Cancelled, fixtures::ScriptedMessages::Kind::Information,
         "Choose a data folder in the path list first."},
        {"an empty path list",
         [](EditorSession& s) {
             dbeditor::Preferences p = s.editor.preferences();
             p.paths.clear();
             p.DefaultPathIndex = 0;
             s.editor.acceptPreferences(p);
             s.editor.selectPath(-1);
             // Drops whatever the preferences change may have said, because exactly one message is
             // expected after the open.
             s.messages.clear();
             return s.editor.open(s.dialog);
         },
         Result::Cancelled, fixtures::ScriptedMessages::Kind::Information,
         "The path list is empty: add a data folder with P&references first."},
    };
    for (const Case& c : cases) {
        EditorSession s;
        EXPECT_EQ(c.open(s), c.result) << c.name;
        ASSERT_EQ(s.messages.messages().size(), 1u) << c.name;
        std::string expected = c.message;
        // The temporary folder is known only at run time. With a home of "/tmp/x/", "FOLDERgone/:
        // ..." becomes "/tmp/x/gone/: ..."; the 6 is the length of the placeholder.
        if (const auto at = expected.find("FOLDER"); at != std::string::npos)
            expected.replace(at, 6, folderText(s.home.path()));
        EXPECT_EQ(s.messages.last().text, expected) << c.name;
        EXPECT_EQ(s.messages.last().kind, c.kind) << c.name;
    }
}

TEST(Open, AnInterruptedSaveOfTheFolderIsFinishedAndSaidBeforeAnyFileIsRead) {
    EditorSession s;
    const fs::path folder = s.writeDataSet("set", dbtest::splitDataSet());
    std::vector<gamedata::PendingFile> files;
    // Takes the present bytes of two files as the content of the save that is to be interrupted.
    for (const char* name : {"pldata1.db1", "tmdata.db1"})
        files.push_back({folder / name, gamedata::readFile(folder / name)});
    // Changes one byte so that the finished save can be told from the old file; with equal bytes
    // the last check would pass even if nothing had been finished.
    files[1].bytes.back() = std::byte{'X'};
    fixtures::interruptSave(folder, files);
    EXPECT_EQ(s.open(folder), Result::Loaded);
    ASSERT_FALSE(s.messages.messages().empty());
    // The warning has to be the first message, since the recovery must come before the editor
    // reads the files it may replace.
    EXPECT_EQ(s.messages.messages().front().kind, fixtures::ScriptedMessages::Kind::Warning);
    EXPECT_NE(s.messages.messages().front().text.find("it has now been finished"), std::string::npos);
    EXPECT_EQ(gamedata::readFile(folder / "tmdata.db1"), files[1].bytes);
}

TEST(Open, MismatchedPlayerVersionsKeepThePreviousDataSetAndItsUnsavedState) {
    EditorSession s;
    s.load(dbtest::splitDataSet(), "a");
    const std::string folderA = s.editor.state().DataFolder;
    // Leaves an applied but unsaved age in data set "a". It serves as the marker that a failed
    // open must not lose.
    editShownPlayer(s, "33");

    const auto b = s.writeDataSet("b", dbtest::splitDataSet());
    auto second = gamedata::readFile(b / "pldata2.db1");
    // The first byte of a player file gives its version. The other file keeps 47, so the two no
    // longer agree.
    second[0] = std::byte{48};
    fixtures::writeBytes(b / "pldata2.db1", second);

    EXPECT_EQ(s.open(b), Result::Refused);
    ASSERT_EQ(s.messages.messages().size(), 1u);
    EXPECT_EQ(s.messages.last().kind, Kind::Error);
    EXPECT_EQ(s.messages.last().text, kMismatch);
    // The one offer comes from loading "a"; the mismatch is found before a dialog for "b" would
    // appear.
    EXPECT_TRUE(s.dialog.offered.size() == 1) << "the load dialog was not shown";
    EXPECT_EQ(s.editor.state().DataFolder, folderA);
    EXPECT_EQ(s.editor.state().DataSetFormat.players.PlayerVersion, 47);
    EXPECT_FALSE(s.editor.state().DataSaved);
    EXPECT_EQ(shownAge(s), 33);

    // The refused open must not have moved the save to folder "b" or mixed in its format, so the
    // result is read back from folder "a" in a second editor.
    ASSERT_TRUE(s.editor.save({true, true, true, true}));
    EditorSession reread;
    reread.load(dbtest::splitDataSet(), "unused");
    ASSERT_EQ(reread.open(fs::path(folderA)), Result::Loaded);
    EXPECT_EQ(shownAge(reread), 33) << "the save wrote the previous data set to its own folder";
}

TEST(Open, UnsavedChangesAskFirstAndNoOrCancelKeepEverything) {
    EditorSession s;
    s.load(dbtest::splitDataSet(), "a");
    const std::string folderA = s.editor.state().DataFolder;
    editShownPlayer(s, "34");
    const auto b = s.writeDataSet("b", dbtest::singleFileDataSet());
    const std::string question =
        "WARNING: You have unsaved changes, these will be lost! \nLoad chosen data files in "
        "directory: \"" +
        folderText(b) + "\" ?";

    // The open has three gates in order: the warning, the load dialog, the load itself. This
    // answer stops at the first.
    s.messages.answer(false);
    EXPECT_EQ(s.open(b), Result::Cancelled);
    EXPECT_EQ(s.messages.last().kind, Kind::ConfirmYesNo);
    EXPECT_EQ(s.messages.last().text, question);
    EXPECT_EQ(s.dialog.offered.size(), 1u) << "No does not show the load dialog";

    s.messages.answer(true);
    // An empty answer is Cancel in the load dialog. Consent to lose the changes is already given
    // here, yet the data must stay until the new set has really loaded.
    s.dialog.answer.reset();
    EXPECT_EQ(s.open(b), Result::Cancelled);
    EXPECT_EQ(s.dialog.offered.size(), 2u);
    EXPECT_EQ(s.editor.state().DataFolder, folderA);
    EXPECT_FALSE(s.editor.state().DataSetFormat.players.SingleFilePlayers);
    EXPECT_FALSE(s.editor.state().DataSaved);
    EXPECT_EQ(shownAge(s), 34);

    // The earlier Yes was used up by the cancelled open, so the warning comes again and needs a
    // new answer.
    s.messages.answer(true);
    s.dialog.answer = LoadedKinds{true, true, true, true};
    EXPECT_EQ(s.open(b), Result::Loaded);
    EXPECT_EQ(s.editor.state().DataFolder, folderText(b));
    EXPECT_TRUE(s.editor.state().DataSaved);
    EXPECT_TRUE(s.editor.state().DataSetFormat.players.SingleFilePlayers);
}

TEST(Open, AReadOnlyFileIsReportedOnceThenLoadsAndSaves) {
    EditorSession s;
    const auto folder = s.writeDataSet("set", dbtest::splitDataSet());
    // Takes the write permission from owner, group and others, which makes the file read-only on
    // each kind of platform.
    fs::permissions(folder / "plhist.bin",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    ASSERT_EQ(s.open(folder), Result::Loaded);
    s.editor.page(Page::Histories)["HistoryNation"] = "Portugal";
    ASSERT_EQ(s.messages.messages().size(), 1u);
    EXPECT_EQ(s.messages.last().kind, Kind::Information);
    EXPECT_EQ(s.messages.last().text, "One or more files in directory was marked either Hidden, System or "
                                      "ReadOnly.\nAny Hidden (+h), System "
                                      "(+s) or ReadOnly (+r) has been removed to provide file access.");
    // Succeeds only because the open gave the write permission back. The count below shows that
    // the save does not report it a second time.
    EXPECT_TRUE(s.editor.save({false, false, false, true}));
    EXPECT_EQ(s.messages.messages().size(), 1u);
}

TEST(Open, AMalformedFileIsNamedAndThePreviousDataSetStaysIntact) {
    EditorSession s;
    s.load(dbtest::singleFileDataSet(), "a");
    const std::string folderA = s.editor.state().DataFolder;
    // Kept for comparison, since both the list and the table must still hold the first data set's
    // players after the failed open.
    const int players = s.editor.list(Page::Players).size();

    const auto b = s.writeDataSet("b", dbtest::splitDataSet());
    auto bytes = gamedata::readFile(b / "pldata2.db1");
    // Cutting 5 bytes leaves the last record incomplete, while the start of the file, with its
    // version, stays valid.
    bytes.resize(bytes.size() - 5);
    fixtures::writeBytes(b / "pldata2.db1", bytes);

    EXPECT_EQ(s.open(b), Result::Failed);
    ASSERT_EQ(s.messages.messages().size(), 1u);
    EXPECT_EQ(s.messages.last().kind, Kind::Error);
    EXPECT_NE(s.messages.last().text.find("pldata2.db1"), std::string::npos) << s.messages.last().text;
    EXPECT_NE(s.messages.last().text.find("partial record"), std::string::npos) << s.messages.last().text;
    // By the time the second player file fails, the first could already have been read, so the new
    // data must not replace the old until all of it has been read.
    EXPECT_EQ(s.editor.state().DataFolder, folderA);
    EXPECT_TRUE(s.editor.state().DataSetFormat.players.SingleFilePlayers);
    EXPECT_EQ(s.editor.list(Page::Players).size(), players);
    EXPECT_EQ(s.editor.tables().PlayerTable.count(), players);
}

TEST(Save, AnUneditedDataSetIsWrittenBackByteForByteInEveryLayout) {
    struct Case {
        const char* name;
        fixtures::DataSetSpec spec;
    };
    // Takes the spec by value, so a case changes its own copy and the shared defaults stay as they
    // are for the next one.
    auto with = [](fixtures::DataSetSpec s, auto change) {
        change(s);
        return s;
    };
    const Case cases[] = {
        {"split 47, 346-byte teams, 241/178", dbtest::splitDataSet()},
        {"single file, 1024-byte teams, 248, plhist98", dbtest::singleFileDataSet()},
        {"split 46 in three files, 356-byte teams, 241/182, plhist97",
         with(dbtest::splitDataSet(),
              [](auto& s) {
                  s.players = fixtures::splitPlayerFormat(46, true);
                  s.teams = fixtures::teamFormat(356);
                  s.managers = fixtures::managerFormat(false, 182);
                  s.historyFile = "plhist97.bin";
              })},
        {"split 48, 776-byte teams", with(dbtest::splitDataSet(),
                                          [](auto& s) {
                                              s.players = fixtures::splitPlayerFormat(48, false);
                                              s.teams = fixtures::teamFormat(776);
                                          })},
        {"371-byte teams",
         with(dbtest::splitDataSet(), [](auto& s) { s.teams = fixtures::teamFormat(371); })},
        {"345-byte teams",
         with(dbtest::splitDataSet(), [](auto& s) { s.teams = fixtures::teamFormat(345); })},
    };
    for (const auto& c : cases) {
        EditorSession s;
        const auto folder = s.writeDataSet("set", c.spec);
        ASSERT_EQ(s.open(folder), Result::Loaded) << c.name;
        // Taken after the open, so only what the save does to the folder can make a difference.
        const FolderBytes before = filesOf(folder);
        ASSERT_TRUE(s.editor.save({true, true, true, true})) << c.name << ": " << s.messages.last().text;
        EXPECT_EQ(filesOf(folder), before) << c.name;
    }
}

// Another program saved a file of the open data set meanwhile: the save names it and writes nothing, and
// after the folder is opened again (taking that change) a save goes through.
TEST(Save, AFileAnotherProgramChangedSinceTheOpenIsNamedAndNothingIsWritten) {
    EditorSession s;
    const auto folder = s.writeDataSet("set", dbtest::singleFileDataSet());
    // Leaves teams out, so the player's nation and club have no team table to match and the change
    // of age can be applied as it is.
    s.dialog.answer = LoadedKinds{true, false, true, true};
    ASSERT_EQ(s.open(folder), Result::Loaded);
    s.editor.setCurrentPage(Page::Players);
    s.editor.page(Page::Players)["PlayerAge"] = "30";
    s.editor.apply();
    gamedata::Bytes managers = gamedata::readFile(folder / "mgdata.db1");
    // The changed last byte plays the part of another program's edit and is followed through to
    // the end of the test.
    managers.back() = std::byte{'!'};
    const gamedata::PendingFile other{folder / "mgdata.db1", managers};
    gamedata::replaceFilesAtomically(folder, std::span(&other, 1));
    // Taken after the other program's write: the refused save must leave that change in place and
    // must not write the players either.
    const FolderBytes before = filesOf(folder);
    s.messages.clear();
    EXPECT_FALSE(s.editor.save({true, true, true, true}));
    EXPECT_EQ(s.messages.last().text, gamedata::changedSinceReadMessage(folder / "mgdata.db1"));
    // A refused save must not mark the edit as saved, or closing the editor would lose it without
    // a question.
    EXPECT_FALSE(s.editor.state().DataSaved);
    EXPECT_EQ(filesOf(folder), before);
    s.messages.answer(true); // drop the unsaved edit
    ASSERT_EQ(s.open(folder), Result::Loaded);
    EXPECT_TRUE(s.editor.save({true, true, true, true}));
    // The second open read the changed file, so the save writes the other program's byte back
    // instead of the value from the first open.
    EXPECT_EQ(gamedata::readFile(folder / "mgdata.db1"), managers);
}

TEST(Save, AnEditedPlayerChangesOnlyItsOwnBytesAndReadsBackAfterAReload) {
    EditorSession s;
    const auto folder = s.writeDataSet("set", dbtest::singleFileDataSet());
    s.dialog.answer = LoadedKinds{true, false, true, true}; // no team references to satisfy
    ASSERT_EQ(s.open(folder), Result::Loaded);
    const FolderBytes before = filesOf(folder);
    const auto& table = s.editor.tables().PlayerTable;
    // Walks to a player whose potential is not below the ability, since the apply could question
    // the others. The data set must hold at least one, because the loop has no other end.
    int position = 0;
    while (table[s.editor.list(Page::Players).recordAt(position)].PlayerPotential <
           table[s.editor.list(Page::Players).recordAt(position)].PlayerAbility)
        ++position;
    // selectEntry takes a position in the list, while shownRecord gives the record number in the
    // table, which the file offset below depends on.
    s.editor.selectEntry(Page::Players, position);
    const int n = s.editor.shownRecord(Page::Players);
    const int newAge = table[n].PlayerAge + 1;
    s.editor.setCurrentPage(Page::Players);
    s.editor.page(Page::Players)["PlayerAge"] = std::to_string(newAge);
    s.editor.apply();
    ASSERT_TRUE(s.messages.empty()) << s.messages.last().text;
    EXPECT_FALSE(s.editor.state().DataSaved);

    ASSERT_TRUE(s.editor.save({true, true, true, true}));
    EXPECT_TRUE(s.editor.state().DataSaved);
    FolderBytes after = filesOf(folder);
    // Records are numbered from 1 and are 215 bytes long, the first starting at 666, with the age
    // at 174 within a record. Record 1 has its age at 840, record 2 at 1055.
    const std::size_t ageAt = 666 + static_cast<std::size_t>(n - 1) * 215 + 174;
    EXPECT_EQ(std::to_integer<int>(after["players.db1"][ageAt]), newAge);
    // Puts the old age back into the snapshot, so that one comparison of the maps covers all the
    // remaining bytes.
    after["players.db1"][ageAt] = before.at("players.db1")[ageAt];
    EXPECT_EQ(after, before) << "every other byte of every file is unchanged";

    EditorSession again;
    ASSERT_EQ(again.open(folder), Result::Loaded);
    EXPECT_EQ(again.editor.tables().PlayerTable[n].PlayerAge, newAge);
}

TEST(Save, ThePageShownIsAppliedBeforeItsKindIsWritten) {
    EditorSession s;
    const auto folder = s.writeDataSet("set", dbtest::splitDataSet());
    ASSERT_EQ(s.open(folder), Result::Loaded);
    const int n = s.editor.shownRecord(Page::Managers);
    // No apply is called after these edits; the save has to do it itself, or the old number of
    // years would be written.
    s.editor.page(Page::Managers)["ManagerYears"] = "27";
    // The nation and the two clubs refer to teams. An accepted nation and empty clubs keep the
    // apply inside the save from being refused.
    s.editor.page(Page::Managers)["ManagerNation"] = "Portugal";
    s.editor.page(Page::Managers)["ManagerManClub"] = "";
    s.editor.page(Page::Managers)["ManagerFavoured"] = "";
    ASSERT_TRUE(s.editor.save({false, false, true, false})) << s.messages.last().text;
    EditorSession again;
    ASSERT_EQ(again.open(folder), Result::Loaded);
    EXPECT_EQ(again.editor.tables().ManagerTable[n].ManagerYears, 27);
}

TEST(Save, AppliesOnlyThePagesThatWereEdited) {
    struct Case {
        const char* name;
        Page page;
        // Takes the session so that an edit can use the editor's own calls, such as the language
        // choosers, as well as the text of a page.
        std::function<void(EditorSession&)> edit; // nullptr: untouched
        bool edited;
    };
    // Choosing what to look at, a season line or a language, does not count as an edit. Changing
    // text or removing a line does, even when the change is no longer on show.
    const Case cases[] = {
        {"untouched players", Page::Players, nullptr, false},
        {"untouched teams", Page::Teams, nullptr, false},
        {"untouched managers", Page::Managers, nullptr, false},
        {"untouched histories", Page::Histories, nullptr, false},
        {"a player's first name", Page::Players,
         [](EditorSession& s) { s.editor.page(Page::Players)["PlayerFirstName"] = "Zoltan"; }, true},
        {"another season line selected", Page::Histories,
         [](EditorSession& s) { s.editor.selectSeasonLine(1); }, false},
        {"a season line deleted", Page::Histories,
         [](EditorSession& s) { s.editor.seasonLines().lines.pop_back(); }, true},
        {"a team's Italian long name, then back to English", Page::Teams,
         [](EditorSession& s) {
             PageState& team = s.editor.page(Page::Teams);
             s.editor.teamLanguageChosen("TeamLongNameList", 1);
             team["TeamLongName"] = "Squadra";
             // Opening the list is what takes "Squadra" into the Italian text. Afterwards the page
             // shows English as it did at the start, so comparing only the visible edits would
             // miss the change.
             s.editor.teamLanguageListOpened("TeamLongNameList");
             s.editor.teamLanguageChosen("TeamLongNameList", 0);
         },
         true},
        {"a team's language chooser only", Page::Teams,
         [](EditorSession& s) { s.editor.teamLanguageChosen("TeamShortNameList", 2); }, false},
    };
    for (const Case& c : cases) {
        EditorSession s;
        ASSERT_EQ(s.open(s.writeDataSet("set", dbtest::singleFileDataSet())), Result::Loaded); // 7 languages
        // An empty std::function tests as false and must not be called, so the untouched cases
        // skip this step.
        if (c.edit) c.edit(s);
        EXPECT_EQ(s.editor.pageEdited(c.page), c.edited) << c.name;
    }

    // The first player listed names a nation the data set has no team for: an untouched page is not applied,
    // so the save raises no error box about it.
    EditorSession s;
    ASSERT_EQ(s.open(s.writeDataSet("set", dbtest::splitDataSet())), Result::Loaded);
    s.editor.page(Page::Players)["PlayerNation"] = "Nowhere";
    // The save still returns true: a refused page keeps its record as stored, and the files are
    // written from the tables.
    ASSERT_TRUE(s.editor.save({true, true, true, true}));
    ASSERT_EQ(s.messages.texts(), std::vector<std::string>{dbeditor::teamRefError("nation")})
        << "the edited page is applied and refused";
    s.messages.clear();
    s.editor.selectEntry(Page::Players, 0); // shows the stored record again
    ASSERT_TRUE(s.editor.save({true, true, true, true}));
    EXPECT_TRUE(s.messages.empty()) << s.messages.last().text;
}

TEST(Save, OnlyTheCheckedKindsAreWrittenAndTheDataSetCountsAsSaved) {
    EditorSession s;
    const auto folder = s.writeDataSet("set", dbtest::splitDataSet());
    ASSERT_EQ(s.open(folder), Result::Loaded);
    // The team is changed and applied but never saved, which gives the later comparison a
    // difference that would show if teams were written too.
    s.editor.setCurrentPage(Page::Teams);
    s.editor.page(Page::Teams)["TeamCity"] = "Elsewhere";
    s.editor.page(Page::Teams)["TeamNation"] = "Portugal";
    s.editor.apply();
    ASSERT_TRUE(s.messages.empty()) << s.messages.last().text;
    editShownPlayer(s, "30");
    const FolderBytes before = filesOf(folder);

    ASSERT_TRUE(s.editor.save({true, false, false, false}));
    // Saving one kind is enough to set this, although the team edit is still only in memory.
    EXPECT_TRUE(s.editor.state().DataSaved);
    const FolderBytes after = filesOf(folder);
    EXPECT_EQ(after.at("tmdata.db1"), before.at("tmdata.db1"));
    EXPECT_EQ(after.at("mgdata.db1"), before.at("mgdata.db1"));
    // The edited player belongs to one of the two files, and which one depends on the sort order,
    // so a change in either is accepted.
    EXPECT_TRUE(after.at("pldata1.db1") != before.at("pldata1.db1") ||
                after.at("pldata2.db1") != before.at("pldata2.db1"));
}

TEST(Save, APlayerFileNumberBeyondTheFilesIsRefusedByApplyAndTheSaveGoesOn) {
    EditorSession s;
    const auto folder = s.writeDataSet("set", dbtest::splitDataSet());
    ASSERT_EQ(s.open(folder), Result::Loaded);
    s.editor.setCurrentPage(Page::Players);
    const int n = s.editor.shownRecord(Page::Players);
    // A copy, not a reference: it has to keep the record as it was before the apply for the
    // comparison below.
    const gamedata::PlayerRecord stored = s.editor.tables().PlayerTable[n];
    auto& page = s.editor.page(Page::Players);
    acceptablePlayer(page);
    // A valid edit beside the bad file number shows that the refusal is for the whole record and
    // does not store the good fields first.
    page["PlayerFirstName"] = "Zed";
    page["PlayerFileno"] = "3";
    s.editor.apply();
    EXPECT_EQ(s.messages.last().kind, Kind::Error);
    EXPECT_EQ(s.messages.last().text,
              "\"pldata fileno.\" 3 names no player file: the data set has player files 1 to 2.");
    EXPECT_EQ(s.editor.tables().PlayerTable[n], stored) << "nothing of the record is stored";

    // The save applies the edited page again, which is refused again; the rest is written.
    s.messages.clear();
    const FolderBytes before = filesOf(folder);
    // The result is true and one message appears: the refusal is reported, but it does not stop
    // the writing of the other records.
    EXPECT_TRUE(s.editor.save({true, false, false, false}));
    EXPECT_EQ(s.messages.texts().size(), 1u);
    EXPECT_EQ(filesOf(folder), before) << "unedited, the files come back byte for byte";
}

TEST(Save, TheSaveItselfStillRefusesAPlayerWithoutAPlayerFile) {
    // Apply refuses such a number; the save keeps its own check for records that come by another way.
    EditorSession s;
    const auto folder = s.writeDataSet("set", dbtest::splitDataSet());
    ASSERT_EQ(s.open(folder), Result::Loaded);
    auto tables = std::make_unique<Tables>();
    // Copies the records so that one can be changed without the page, and so without the check
    // that the apply makes.
    std::vector<gamedata::PlayerRecord> players(s.editor.tables().PlayerTable.inUse().begin(),
                                                s.editor.tables().PlayerTable.inUse().end());
    // The format allows files 1 and 2, so 3 would leave this player without a file to be written
    // to.
    players[0].PlayerFileno = 3;
    tables->PlayerTable.replaceAll(players);
    platform::NullProgress progress;
    // Caught by hand instead of with a throw assertion, because the wording of the message is
    // checked as well.
    try {
        encodeDataSet(s.editor.state().DataSetFormat, recordsOf(*tables), {true, false, false, false}, folder,
                      progress);
        // Reached only if the encoding went through without an exception, which would mean the
        // player was silently left out or misplaced.
        FAIL() << "encoded";
    } catch (const gamedata::DataError& e) {
        EXPECT_NE(
            std::string(e.what()).find("has the pldata file number 3, which names no player file of this "
                                       "data set (1 to 2). Nothing was saved."),
            std::string::npos)
            << e.what();
    }
}

// Records the progress panel's labels and whether it is up.
class RecordedProgress final : public platform::Progress {
  public:
    std::vector<std::string> labels;
    void setLabel(const std::string& text) override { labels.push_back(text); }
    void setValue(int percent) override { last = percent; }
    // Starts at -1, a value that is no percentage, so a load that never reported progress cannot
    // be taken for a finished one.
    int last = -1;
};

TEST(LoadAndSave, ShowTheirProgressLabelsInOrderWhileThePanelIsUp) {
    dbtest::TempFolder home;
    fixtures::ScriptedMessages messages;
    RecordedProgress progress;
    DataEditor editor(messages, progress);
    editor.startUp(home / "tq2ed.dat", "/x/");
    messages.clear();
    std::vector<bool> busy;
    // Records each switch of the busy state. One load and one save must give true, false, true,
    // false, so the panel comes down after each of them.
    editor.setBusyHandler([&](bool on) { busy.push_back(on); });
    auto spec = dbtest::splitDataSet();
    // This layout has three player files, which gives three loading labels. Writing announces the
    // players once for all files.
    spec.players = fixtures::splitPlayerFormat(46, true);
    fixtures::writeDataSet(home / "set", spec);
    dbtest::ScriptedLoadDialog dialog;
    ASSERT_EQ(editor.openFolder(folderText(home / "set"), dialog), Result::Loaded);
    EXPECT_EQ(progress.labels, (std::vector<std::string>{
                                   "Loading Players(1): ", "Loading Players(2): ", "Loading Players(3): ",
                                   "Loading Teams: ", "Loading Managers: ", "Loading Player Histories: "}));
    EXPECT_EQ(progress.last, 100);
    // Forgets the labels of the load so that the next comparison sees those of the save alone.
    progress.labels.clear();
    editor.page(Page::Players)["PlayerAge"] = "x"; // a refused apply does not stop the save
    editor.page(Page::Teams)["TeamCity"] = "x";
    editor.page(Page::Teams)["TeamNation"] = "x";
    editor.page(Page::Managers)["ManagerNation"] = "x";
    // Each of the four pages now holds a value its apply refuses, which makes four messages, while
    // all four kinds are still written from the stored records.
    editor.page(Page::Histories)["HistoryNation"] = "x";
    ASSERT_TRUE(editor.save({true, true, true, true}));
    EXPECT_EQ(progress.labels,
              (std::vector<std::string>{"Writing Players(all): ", "Writing Teams: ", "Writing Managers: ",
                                        "Writing Player Histories: "}));
    EXPECT_EQ(busy, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(messages.messages().size(), 4u) << "one refusal per page";
}

TEST(Close, AsksOnlyWithUnsavedChanges) {
    EditorSession s;
    // With no data set open there is nothing to lose, so the editor may close at once.
    EXPECT_TRUE(s.editor.closeQuery());
    s.load(dbtest::splitDataSet());
    EXPECT_TRUE(s.editor.closeQuery());
    EXPECT_TRUE(s.messages.empty());
    editShownPlayer(s, "31");
    // No comes first because it must leave the changes unsaved; only then can the second round
    // raise the same question and answer Yes.
    for (bool yes : {false, true}) {
        s.messages.answer(yes);
        EXPECT_EQ(s.editor.closeQuery(), yes);
        EXPECT_EQ(s.messages.last().kind, Kind::ConfirmYesNo);
        EXPECT_EQ(s.messages.last().text,
                  "WARNING: You have unsaved changes! \nReally exit TQ2ED without saving ?");
    }
}

} // namespace

namespace {

// A manager whose UID bytes are FF FF FF FF reads as a value the codec writes back differently.
fs::path writeSpoiledManager(EditorSession& s) {
    // Prepares the file before the editor opens it, so the odd bytes come in by the normal reading
    // path.
    const auto folder = s.writeDataSet("set", dbtest::singleFileDataSet());
    gamedata::Bytes managers = gamedata::readFile(folder / "mgdata.db1");
    for (std::size_t i = 0; i < 4; ++i)
        managers[268 + i] = std::byte{0xFF}; // record 1's ManagerUID
    fixtures::writeBytes(folder / "mgdata.db1", managers);
    return folder;
}

// Finds the row that stands for a table record, since selection works by list position. The record
// must be in the list, as the loop ends only when it is found.
void showManager(EditorSession& s, int record) {
    const auto& list = s.editor.list(Page::Managers);
    int position = 0;
    while (list.recordAt(position) != record)
        ++position;
    s.editor.selectEntry(Page::Managers, position);
    s.editor.setCurrentPage(Page::Managers);
}

TEST(Save, BytesTheCodecCannotWriteBackSurviveAnUneditedSave) {
    EditorSession s;
    const auto folder = writeSpoiledManager(s);
    ASSERT_EQ(s.open(folder), Result::Loaded);
    showManager(s, 1);
    // The snapshot holds the four FF bytes. The codec alone would write them differently, so
    // equality proves that the original bytes were kept for the unchanged record.
    const FolderBytes before = filesOf(folder);
    s.messages.answer(true); // the save applies the page shown: its UID is out of range, and kept
    ASSERT_TRUE(s.editor.save({true, true, true, true})) << s.messages.last().text;
    EXPECT_EQ(filesOf(folder), before);
}

TEST(Apply, ChangingARecordWhoseBytesCannotBeKeptAsksFirst) {
    EditorSession s;
    const auto folder = writeSpoiledManager(s);
    ASSERT_EQ(s.open(folder), Result::Loaded);
    showManager(s, 1);
    s.messages.clear();
    // A reference into the table, so the later checks see each apply; the name below is copied
    // into a string to keep the old text.
    const auto& stored = s.editor.tables().ManagerTable[1];
    const std::string name(gamedata::textOf(stored.ManagerFirstName));
    // Every apply of this manager first asks about its UID, which is out of range; Yes keeps it.
    s.messages.answer(true);
    s.editor.apply(); // nothing else changed: nothing more to ask
    EXPECT_EQ(s.messages.messages().size(), 1u);

    s.messages.clear();
    s.editor.page(Page::Managers)["ManagerFirstName"] = "Edited";
    // The first answer keeps the UID that is out of range, the second declines the loss of the
    // original bytes. The whole apply must then store nothing.
    s.messages.answer(true).answer(false);
    s.editor.apply();
    ASSERT_EQ(s.messages.messages().size(), 2u);
    EXPECT_EQ(s.messages.last().kind, Kind::WarningYesNo);
    EXPECT_NE(s.messages.last().text.find("was read with bytes that cannot be written back as they are "
                                          "(ManagerUID)"),
              std::string::npos)
        << s.messages.last().text;
    EXPECT_EQ(gamedata::textOf(stored.ManagerFirstName), name);

    // The typed name is still on the page after the No, so the same apply can be repeated and asks
    // both questions again.
    s.messages.answer(true).answer(true);
    s.editor.apply();
    EXPECT_EQ(gamedata::textOf(stored.ManagerFirstName), "Edited");

    // Once changed, the record is written anew whatever follows: a further change is not asked about.
    s.messages.clear();
    s.editor.page(Page::Managers)["ManagerFirstName"] = "Again";
    // One answer is enough now: only the question about the UID is left, and the count below
    // confirms that the warning about the bytes is gone.
    s.messages.answer(true);
    s.editor.apply();
    EXPECT_EQ(s.messages.messages().size(), 1u);
    EXPECT_EQ(gamedata::textOf(stored.ManagerFirstName), "Again");
}

} // namespace
