/*
 * Runs the open, save and close cycle of a Savegame against real files in a temporary game folder.
 * A typical test builds a new folder, opens a slot, edits or damages something, runs a command
 * with scripted answers, and then compares the message, the changed flag and a byte snapshot taken
 * before the command. Two rules recur: a refused open keeps the slot already in memory, and a
 * refused save leaves the data files as they stood. setGameFolder comes before every open, and
 * edits go straight into the tables, so tests that need the changed flag call markChanged
 * themselves.
 */
#include "Fixtures.h"
#include "SavegameSlot.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"
#include "gamedata/FileStamps.h"
#include "savegame/core/Savegame.h"

#include "FaultyFileOps.h"
#include "InterruptedSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace savegame;
using fixtures::ScriptedMessages;
using fixtures::TempDir;
using gamedata::Bytes;
namespace fs = std::filesystem;

// Keyed by file name, so two snapshots compare equal whatever order the directory lists its
// entries in. A folder is recorded with empty bytes instead of being read; its name still counts
// in the comparison. Subfolders are not entered.
std::map<std::string, Bytes> snapshot(const fs::path& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = e.is_regular_file() ? gamedata::readFile(e.path()) : Bytes{};
    return files;
}

/// A game folder with slots 1 and 2 in use and slot 3 named but without its marker.
struct GameFolder {
    TempDir dir;
    // The first two numbers are players and teams: 40 and 10 here, 25 and 8 for slot 2. Because
    // the counts differ, a test can tell from players().size() which slot is loaded.
    SlotTables one = fixtures::makeSlotTables({40, 10, 6, 3, 3, 1});
    SlotTables two = fixtures::makeSlotTables({25, 8, 4, 2, 3, 2});
    GameFolder() {
        fixtures::writeSlotIndex(dir.path(), {"One", "Two", "Three", "", "", "", ""});
        fixtures::writeSlot(dir.path(), 1, one);
        fixtures::writeSlot(dir.path(), 2, two);
        fixtures::writeSlot(dir.path(), 3, two, false);
    }
    fs::path operator/(const std::string& name) const { return dir / name; }
};

TEST(Savegame, ListsTheSevenSlots) {
    GameFolder game;
    const auto slots = listSlots(game.dir.path());
    EXPECT_EQ(slots[0].name, "One");
    EXPECT_TRUE(slots[0].inUse);
    EXPECT_TRUE(slots[1].inUse);
    EXPECT_EQ(slots[2].name, "Three");
    EXPECT_FALSE(slots[2].inUse); // data files alone do not make a slot
    EXPECT_FALSE(slots[6].inUse);
    EXPECT_EQ(slots[6].slot, 7);
    fs::remove(game / "gamess16.idx");
    EXPECT_THROW(listSlots(game.dir.path()), gamedata::DataError);
}

TEST(Savegame, OpeningASlotFinishesAnInterruptedSaveOfTheFolderFirstAndSaysSo) {
    GameFolder game;
    std::vector<gamedata::PendingFile> files;
    // Each pending file carries the bytes it already has, so finishing the save changes no content
    // and slot 1 still opens normally afterwards.
    for (const char* name : {"pldata1.s16", "tmdata1.s16"})
        files.push_back({game / name, gamedata::readFile(game / name)});
    fixtures::interruptSave(game.dir.path(), files);
    Savegame s;
    s.setGameFolder(game.dir.path());
    ScriptedMessages messages;
    ASSERT_TRUE(s.openCommand(1, messages));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.last().kind, ScriptedMessages::Kind::Warning);
    EXPECT_NE(messages.last().text.find("it has now been finished"), std::string::npos)
        << messages.last().text;
    EXPECT_FALSE(fs::exists(game / ".tq-save-journal"));
}

TEST(Savegame, ASlotFileAnotherProgramChangedSinceTheOpenIsNamedAndNothingIsWritten) {
    GameFolder game;
    Savegame s;
    s.setGameFolder(game.dir.path());
    s.open(1);
    Bytes rules = gamedata::readFile(game / "cpdata1.s16");
    // Only one byte changes and the length stays the same, so a comparison of file sizes could not
    // notice it.
    rules.back() = std::byte{0x7F};
    fixtures::writeBytes(game / "cpdata1.s16", rules); // in place, as an editor of single records writes
    // Taken after the foreign edit, so the final comparison shows two things: the edit was not
    // overwritten, and the other slot files were not changed either.
    const auto before = snapshot(game.dir.path());
    s.markChanged();
    ScriptedMessages messages;
    EXPECT_FALSE(s.saveCommand(messages));
    EXPECT_EQ(messages.last().text, gamedata::changedSinceReadMessage(game / "cpdata1.s16"));
    EXPECT_TRUE(s.changed());
    EXPECT_EQ(snapshot(game.dir.path()), before);
}

TEST(Savegame, SavingWithoutEditsGivesBackEveryByteAndWritesNothingElse) {
    GameFolder game;
    Savegame s;
    s.setGameFolder(game.dir.path());
    s.open(2);
    EXPECT_EQ(s.openSlot(), 2);
    EXPECT_EQ(s.players().size(), 25u);
    EXPECT_EQ(s.teamName(1), s.teams()[1].displayText());
    EXPECT_EQ(s.teamName(kNone), "");
    EXPECT_EQ(s.teamName(8), ""); // past the end of the table: missing, not a crash
    const auto before = snapshot(game.dir.path());
    // The snapshot compares contents only; a rewrite of the index with identical bytes would show
    // up in the time stamp alone.
    const auto stamp = fs::last_write_time(game / "gamess16.idx");
    s.markChanged();
    s.save();
    EXPECT_FALSE(s.changed());
    EXPECT_EQ(snapshot(game.dir.path()), before); // same names, same bytes, no temporary file left
    EXPECT_EQ(fs::last_write_time(game / "gamess16.idx"), stamp);
}

TEST(Savegame, FileNamesAreFoundRegardlessOfCaseAndSavedUnderTheirOwnNames) {
#ifdef _WIN32
    // Names that differ only in case are one name there, and a replaced file may take either spelling.
    GTEST_SKIP() << "letter case of file names does not distinguish files on Windows";
#endif
    GameFolder game;
    fs::rename(game / "tmdata1.s16", game / "TMDATA1.S16");
    fs::rename(game / "gndata1.s16", game / "GNDATA1.S16");
    Savegame s;
    s.setGameFolder(game.dir.path());
    s.open(1);
    s.teams()[0].strings[0] = "Portugal XI";
    s.save();
    // By the names in the folder: on a file system that ignores case, exists() cannot tell them apart.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(game.dir.path()))
        names.push_back(e.path().filename().string());
    // Both checks are needed. A save that created tmdata1.s16 next to the old file would leave
    // TMDATA1.S16 in the folder and pass the first one.
    EXPECT_NE(std::find(names.begin(), names.end(), "TMDATA1.S16"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "tmdata1.s16"), names.end());
    s.open(1);
    EXPECT_EQ(s.teams()[0].displayText(), "Portugal XI");
}

TEST(Savegame, AFailedOpenLeavesTheOpenSlotAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const GameFolder&)> damage;
        std::string file;
        std::string problem;
    };
    // Rewrites the file without its last drop bytes. The file must hold at least that many, since
    // the size is unsigned and the subtraction would wrap.
    auto cut = [](const fs::path& p, std::size_t drop) {
        Bytes b = gamedata::readFile(p);
        b.resize(b.size() - drop);
        fixtures::writeBytes(p, b);
    };
    // The expected numbers follow from the cuts. Players have no trailing block, so one missing
    // byte falls into the last record, number 24 when counting 25 from 0. Teams and managers end
    // in a block, so 10 missing bytes leave 4625 - 10 = 4615 and 73649 - 10 = 73639 of it.
    const Case cases[] = {
        {"missing players", [](const GameFolder& g) { fs::remove(g / "pldata2.s16"); }, "pldata2.s16",
         ": not found."},
        {"missing match types", [](const GameFolder& g) { fs::remove(g / "cpdata2.s16"); }, "cpdata2.s16",
         ": not found."},
        {"players shorter than their count", [&](const GameFolder& g) { cut(g / "pldata2.s16", 1); },
         "pldata2.s16", ": the file ends inside record 24 of 25."},
        {"teams cut in their trailing block", [&](const GameFolder& g) { cut(g / "tmdata2.s16", 10); },
         "tmdata2.s16",
         ": the file ends inside its 4625-byte trailing block (4615 bytes found after the records)."},
        {"managers cut in their trailing block", [&](const GameFolder& g) { cut(g / "mgdata2.s16", 10); },
         "mgdata2.s16",
         ": the file ends inside its 73649-byte trailing block (73639 bytes found after the records)."},
        {"no marker", [](const GameFolder& g) { fs::remove(g / "gndata2.s16"); }, "gndata2.s16",
         ": not found; slot 2 is not in use."},
        {"a folder in place of a file",
         [](const GameFolder& g) {
             fs::remove(g / "mgdata2.s16");
             fs::create_directory(g / "mgdata2.s16");
         },
         "mgdata2.s16", ": not a regular file; it is a folder."},
    };
    for (const auto& c : cases) {
        GameFolder game;
        Savegame s;
        s.setGameFolder(game.dir.path());
        s.open(1);
        s.players()[0].strings[0] = "Edited";
        s.markChanged();
        // Slot 2 is damaged only after slot 1 is open and edited, so the state checked below is
        // what the failed switch left behind.
        c.damage(game);
        ScriptedMessages messages;
        messages.answer(false); // do not save the edit first
        EXPECT_FALSE(s.openCommand(2, messages)) << c.name;
        EXPECT_EQ(messages.last().text, (game / c.file).string() + c.problem) << c.name;
        EXPECT_EQ(messages.last().kind, ScriptedMessages::Kind::Error) << c.name;
        EXPECT_EQ(s.openSlot(), 1) << c.name;
        EXPECT_TRUE(s.changed()) << c.name;
        EXPECT_EQ(s.players().size(), 40u) << c.name;
        EXPECT_EQ(s.players()[0].firstName(), "Edited") << c.name;
        EXPECT_EQ(s.files()[0], game / "pldata1.s16") << c.name;
    }
}

TEST(Savegame, AFailureAtAnyFileOfASaveLeavesAllFourAsTheyWere) {
    // Every file takes a turn as the one that fails. With mgdata1.s16 blocked, the three others
    // could be written and must still come out unchanged.
    for (const char* name : {"pldata1.s16", "tmdata1.s16", "cpdata1.s16", "mgdata1.s16"}) {
        GameFolder game;
        Savegame s;
        s.setGameFolder(game.dir.path());
        s.open(1);
        // All four tables get an edit, so any file written before the failure would differ from
        // the snapshot. With unchanged data a partial save would leave the same bytes and go
        // unnoticed.
        for (auto& p : s.players())
            p.strings[1] = "Changed";
        for (auto& t : s.teams())
            t.block.setByte(teamField::Popularity, 20);
        for (auto& r : s.rules())
            r.strings[3] = "Changed";
        for (auto& m : s.managers())
            m.block.setByte(managerField::Years, 1);
        s.markChanged();
        // The file cannot be replaced: a folder stands in its place.
        fs::remove(game / name);
        fs::create_directory(game / name);
        // The blocking folder is part of this snapshot, as a name with empty bytes, so the
        // comparison also fails if the save removes it.
        const auto before = snapshot(game.dir.path());
        ScriptedMessages messages;
        EXPECT_FALSE(s.saveCommand(messages)) << name;
        EXPECT_EQ(messages.last().kind, ScriptedMessages::Kind::Error) << name;
        EXPECT_NE(messages.last().text.find((game / name).string()), std::string::npos)
            << messages.last().text;
        EXPECT_EQ(snapshot(game.dir.path()), before) << name;
        EXPECT_TRUE(s.changed()) << name;
    }
}

TEST(Savegame, ATextTooLongForItsFileStopsTheSaveBeforeAnyFileIsWritten) {
    // Files are encoded as they are written; the last one written must still be refused before the first.
    const std::string tooLong(70000, 'x');
    // Each entry puts the text into the last record of its table, so encoding reaches it only
    // after the rest of that file's records. 70000 characters exceed the 65535 that a 16-bit
    // length word can hold. The lambdas capture nothing, which lets them convert to plain function
    // pointers.
    const std::pair<const char*, void (*)(Savegame&, const std::string&)> cases[] = {
        {"pldata1.s16", [](Savegame& s, const std::string& t) { s.players().back().strings[0] = t; }},
        {"tmdata1.s16", [](Savegame& s, const std::string& t) { s.teams().back().strings[6] = t; }},
        {"cpdata1.s16", [](Savegame& s, const std::string& t) { s.rules().back().strings[3] = t; }},
        {"mgdata1.s16", [](Savegame& s, const std::string& t) { s.managers().back().strings[1] = t; }},
    };
    for (const auto& [name, lengthen] : cases) {
        GameFolder game;
        Savegame s;
        s.setGameFolder(game.dir.path());
        s.open(1);
        // In the three later cases pldata1.s16 itself can be encoded and has changed, so writing
        // it before the bad text is found would break the snapshot comparison.
        for (auto& p : s.players())
            p.strings[1] = "Changed";
        lengthen(s, tooLong);
        s.markChanged();
        const auto before = snapshot(game.dir.path());
        ScriptedMessages messages;
        EXPECT_FALSE(s.saveCommand(messages)) << name;
        EXPECT_NE(messages.last().text.find(name), std::string::npos) << messages.last().text;
        EXPECT_NE(messages.last().text.find("70000 characters"), std::string::npos) << messages.last().text;
        EXPECT_EQ(snapshot(game.dir.path()), before) << name;
        EXPECT_TRUE(s.changed()) << name;
    }
}

TEST(Savegame, CommandsAskBeforeLosingChanges) {
    GameFolder game;
    Savegame s;
    s.setGameFolder(game.dir.path());
    ScriptedMessages messages;
    EXPECT_FALSE(s.requireOpenSlot(messages));
    EXPECT_FALSE(s.saveCommand(messages));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{kOpenBeforeEdit, kOpenBeforeSave}));
    EXPECT_TRUE(s.closeQuery(messages)); // nothing open, nothing asked
    messages.clear();

    ASSERT_TRUE(s.openCommand(1, messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(s.closeQuery(messages)); // no change, no question
    s.players()[3].strings[0] = "Saved";
    s.markChanged();
    // The answer has to be set before the command, which asks while it runs. On Yes it saves slot
    // 1, opens slot 2 and leaves the flag cleared.
    messages.answer(true); // Yes: save slot 1 first
    ASSERT_TRUE(s.openCommand(2, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kSaveChangesQuestion});
    EXPECT_EQ(s.openSlot(), 2);
    EXPECT_FALSE(s.changed());
    s.markChanged();
    // Cancel: neither another slot nor the end of the program; the changes stay.
    messages.answerCancel();
    EXPECT_FALSE(s.openCommand(1, messages));
    messages.answerCancel();
    EXPECT_FALSE(s.closeQuery(messages));
    EXPECT_EQ(s.openSlot(), 2);
    EXPECT_TRUE(s.changed());
    messages.answer(false);
    EXPECT_TRUE(s.closeQuery(messages)); // No: close without writing
    messages.answer(true);
    EXPECT_TRUE(s.closeQuery(messages));
    EXPECT_FALSE(s.changed());

    // A second Savegame reads the folder afresh, so the name it finds must have come from the file
    // written when Yes was answered for slot 1.
    Savegame again;
    again.setGameFolder(game.dir.path());
    again.open(1);
    EXPECT_EQ(again.players()[3].firstName(), "Saved");
}

TEST(Savegame, AFailedSaveOnCloseKeepsTheWindowOpen) {
    GameFolder game;
    Savegame s;
    s.setGameFolder(game.dir.path());
    s.open(1);
    s.markChanged();
    // With a folder in place of mgdata1.s16 the save that Yes asks for cannot succeed. closeQuery
    // then returns false, which tells the caller to stay open, and the changes remain marked.
    fs::remove(game / "mgdata1.s16");
    fs::create_directory(game / "mgdata1.s16");
    ScriptedMessages messages;
    messages.answer(true);
    EXPECT_FALSE(s.closeQuery(messages));
    EXPECT_TRUE(s.changed());
    messages.answer(false);
    EXPECT_TRUE(s.closeQuery(messages)); // the user may still leave without saving
}

TEST(Savegame, BackupsKeepEachFileOnceARunBeforeItsFirstReplace) {
    const char* const kFiles[] = {"pldata1.s16", "tmdata1.s16", "cpdata1.s16", "mgdata1.s16"};
    GameFolder game;
    const auto original = snapshot(game.dir.path());
    fs::path older = game / "mgdata1.s16.bak"; // from an earlier run: never replaced
    fixtures::writeBytes(older, Bytes{std::byte{'o'}});
    {
        Savegame s;
        s.backups().setEnabled(true);
        s.setGameFolder(game.dir.path());
        s.open(1);
        s.players()[0].strings[1] = "First";
        s.save();
        for (const char* name : kFiles) {
            const std::string bak = std::string(name) + ".bak";
            if (bak == "mgdata1.s16.bak")
                EXPECT_EQ(gamedata::readFile(older), Bytes{std::byte{'o'}});
            else
                EXPECT_EQ(gamedata::readFile(game / bak), original.at(name)) << bak;
        }
        EXPECT_FALSE(fs::exists(game / "pldata2.s16.bak")) << "only the slot saved is kept";
        // The run's next save finds the file no longer original: no backup of it is made again.
        fs::remove(game / "pldata1.s16.bak");
        // Two rules could explain a skipped backup: one was already made in this run, or a file of
        // that name exists. Deleting the .bak leaves only the first. A backup made now would
        // contain First, not the bytes from before the run.
        s.players()[0].strings[1] = "Second";
        s.save();
        EXPECT_FALSE(fs::exists(game / "pldata1.s16.bak"));
    }
    // Off: nothing is kept.
    Savegame off;
    // Backups stay off on a new Savegame unless setEnabled(true) is called. Slot 2 was not saved
    // above, so a pldata2.s16.bak could come only from this save.
    off.setGameFolder(game.dir.path());
    off.open(2);
    off.markChanged();
    off.save();
    EXPECT_FALSE(fs::exists(game / "pldata2.s16.bak"));
}

TEST(Savegame, ABackupThatCannotBeMadeStopsTheSaveAndNothingIsWritten) {
    GameFolder game;
    Savegame s;
    s.backups().setEnabled(true);
    s.setGameFolder(game.dir.path());
    s.open(1);
    s.players()[0].strings[1] = "Changed";
    s.markChanged();
    const auto before = snapshot(game.dir.path());
    fixtures::FaultyFileOps ops;
    ops.failNth("create", 3, std::errc::no_space_on_device); // the third backup's temporary file
    ScriptedMessages messages;
    {
        // The faulty operations apply only inside this block. When the guard goes out of scope,
        // the retry further down works with the normal ones again.
        const gamedata::ScopedFileOps scoped(ops);
        EXPECT_FALSE(s.saveCommand(messages));
    }
    EXPECT_NE(
        messages.last().text.find("The backup cpdata1.s16.bak could not be made, so nothing was saved."),
        std::string::npos)
        << messages.last().text;
    EXPECT_TRUE(s.changed());
    // The data files are as they were; the two backups made before the failure are copies of them.
    auto after = snapshot(game.dir.path());
    EXPECT_EQ(after.at("pldata1.s16.bak"), before.at("pldata1.s16"));
    EXPECT_EQ(after.at("tmdata1.s16.bak"), before.at("tmdata1.s16"));
    after.erase("pldata1.s16.bak");
    after.erase("tmdata1.s16.bak");
    EXPECT_EQ(after, before);
    // The next attempt of the run makes the missing backup and saves.
    ASSERT_TRUE(s.saveCommand(messages));
    EXPECT_EQ(gamedata::readFile(game / "cpdata1.s16.bak"), before.at("cpdata1.s16"));
}

} // namespace
