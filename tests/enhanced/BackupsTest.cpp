// The enhanced editor's backups: each of its writes into a game file keeps the file first, once a run.
#include "EnhancedFiles.h"

#include "enhanced/core/HistoryEditor.h"
#include "enhanced/core/RecordCursor.h"

#include "gamedata/BackupCopy.h"
#include "gamedata/HistoryFile.h"

#include "FaultyFileOps.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace enhanced;
using namespace enhancedtest;
namespace fs = std::filesystem;

/// One of the editor's writes on the file at `path`, through the run's backups; false after a message.
using Write = std::function<bool(const fs::path&, gamedata::BackupCopy&, fixtures::ScriptedMessages&)>;

// Changes one byte of the record the cursor stands on after opening, then saves it. The edit is
// made on a copy of that record, and the backups are set before the open, as the history writes
// below also do. A failed open returns false without trying to save.
bool saveFirstRecord(EditorKind kind, const fs::path& path, gamedata::BackupCopy& backups,
                     fixtures::ScriptedMessages& messages) {
    RecordCursor cursor(recordKind(kind), messages);
    cursor.setBackups(&backups);
    if (!cursor.open(path)) return false;
    Bytes record(cursor.record().begin(), cursor.record().end());
    // Flipping the lowest bit changes the byte whatever it held: 48 becomes 49, and a second flip
    // turns it back to 48. Two calls in a row therefore both hand the save a record that differs
    // from the file.
    record[record.size() / 2] ^= std::byte{1};
    return cursor.save(record);
}

gamedata::HistoryRecord oneHistory(const char* name) {
    gamedata::HistoryRecord h;
    gamedata::setText(h.HistoryName, name);
    gamedata::setText(h.HistoryNation, "England");
    return h;
}

Bytes twoHistories() {
    const gamedata::HistoryRecord h[] = {oneHistory("Smith,John"), oneHistory("Rossi,Paolo")};
    return historiesFile(h);
}

// The new first name must differ from the shown one, or the save would change nothing in the name:
// John or Paolo becomes Jack, and Jack becomes Jim. A save moves the history behind the others, so
// on a second call number 1 is Rossi, not the Smith edited before.
bool saveHistory(const fs::path& path, gamedata::BackupCopy& backups, fixtures::ScriptedMessages& messages) {
    HistoryEditor editor(messages);
    editor.setBackups(&backups);
    if (!editor.open(path)) return false;
    auto view = editor.show(1);
    if (!view) return false;
    view->firstName = view->firstName == "Jack" ? "Jim" : "Jack";
    return editor.save(*view);
}

// One way of writing into a game file. `file` also decides the name of the backup, which is `file`
// with .bak added, and `bytes` is the content before the write, which the backup has to match.
struct Case {
    const char* name;
    const char* file;
    Bytes bytes;
    Write write;
};

// Covers three ways of writing: a record changed inside the file, the file replaced as a whole,
// and the count corrected while opening. Tests loop over the list, so a new kind of write added
// here is checked for backups by all of them.
std::vector<Case> cases() {
    Bytes wrongCount = twoHistories();
    // The count is stored low byte first, so the bytes 2, 0 become 9, 0 and no longer agree with
    // the two histories that follow.
    wrongCount[0] = std::byte{9}; // opening writes the count of records found over it, in place
    return {
        {"player record", "players.db1", playersFile(3),
         [](auto& p, auto& b, auto& m) { return saveFirstRecord(EditorKind::Player, p, b, m); }},
        {"team record", "tmdata.db1", teamsFile(2),
         [](auto& p, auto& b, auto& m) { return saveFirstRecord(EditorKind::Team, p, b, m); }},
        {"manager record", "mgdata.db1", managersFile(2),
         [](auto& p, auto& b, auto& m) { return saveFirstRecord(EditorKind::Manager, p, b, m); }},
        {"history file replaced whole", "plhist98.bin", twoHistories(), saveHistory},
        {"history count written on open", "plhist98.bin", wrongCount,
         [](auto& p, auto& b, auto& m) {
             // There is no save here: the open itself is the write, so the backups have to be set
             // before it.
             HistoryEditor editor(m);
             editor.setBackups(&b);
             return editor.open(p);
         }},
    };
}

TEST(Backups, TheFirstWriteOfARunKeepsTheFileAndLaterWritesKeepNothingNew) {
    for (const Case& c : cases()) {
        fixtures::TempDir dir;
        fixtures::ScriptedMessages messages;
        const fs::path path = put(dir, c.file, c.bytes);
        const fs::path bak = dir / (std::string(c.file) + ".bak");
        // Both writes below share this object, because it carries what the run remembers about
        // files already kept. A new one for the second write would start another run.
        gamedata::BackupCopy run;
        ASSERT_TRUE(c.write(path, run, messages)) << c.name << ": " << messages.last().text;
        EXPECT_EQ(gamedata::readFile(bak), c.bytes) << c.name;
        // Shows that the write reached the file; without this check a write that made the backup
        // and then changed nothing would pass.
        EXPECT_NE(gamedata::readFile(path), c.bytes) << c.name;
        // Later writes of the run find a file that is no longer the original.
        fs::remove(bak);
        // With the .bak gone, its presence can no longer be what prevents a new copy. The memory
        // in `run` has to do it, or the copy would hold already edited bytes under the name of the
        // original.
        ASSERT_TRUE(c.write(path, run, messages)) << c.name;
        EXPECT_FALSE(fs::exists(bak)) << c.name;
        EXPECT_TRUE(messages.empty()) << c.name << ": " << messages.last().text;
    }
}

// `run` is new in each pass, so it knows of no earlier backup. With the option on, the .bak found
// in the folder is what must hold the copy back.
TEST(Backups, AnOlderBackupIsNeverReplacedAndTheOptionOffKeepsNone) {
    for (const Case& c : cases()) {
        for (const bool on : {true, false}) {
            fixtures::TempDir dir;
            fixtures::ScriptedMessages messages;
            const fs::path path = put(dir, c.file, c.bytes);
            const fs::path bak = dir / (std::string(c.file) + ".bak");
            const Bytes older{std::byte{'o'}, std::byte{'l'}, std::byte{'d'}};
            // The pass with the option off starts without a .bak, so that one appearing there can
            // only come from the write.
            if (on) fixtures::writeBytes(bak, older);
            gamedata::BackupCopy run(on);
            ASSERT_TRUE(c.write(path, run, messages)) << c.name;
            if (on)
                EXPECT_EQ(gamedata::readFile(bak), older) << c.name;
            else
                EXPECT_FALSE(fs::exists(bak)) << c.name;
        }
    }
}

TEST(Backups, ABackupThatCannotBeMadeStopsTheWriteWithAMessageNamingIt) {
    for (const Case& c : cases()) {
        fixtures::TempDir dir;
        fixtures::ScriptedMessages messages;
        const fs::path path = put(dir, c.file, c.bytes);
        fixtures::FaultyFileOps ops;
        ops.failNth("create", 1, std::errc::no_space_on_device); // the backup's temporary file
        gamedata::BackupCopy run;
        {
            // The failing operations apply inside this block alone; the checks after it read the
            // disk through the normal ones.
            const gamedata::ScopedFileOps scoped(ops);
            EXPECT_FALSE(c.write(path, run, messages)) << c.name;
        }
        ASSERT_FALSE(messages.empty()) << c.name;
        EXPECT_NE(messages.last().text.find("The backup " + std::string(c.file) +
                                            ".bak could not be made, so nothing was saved."),
                  std::string::npos)
            << c.name << ": " << messages.last().text;
        EXPECT_EQ(gamedata::readFile(path), c.bytes) << c.name;
        // The game file itself is the one entry expected. A .bak or a temporary file left behind
        // by the failed attempt would make it two.
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path()))
            ++files;
        EXPECT_EQ(files, 1u) << c.name << ": no backup and no temporary file left";
    }
}

// A folder that takes no new file: the record editors write into the file itself, so only the backup needs
// the folder, and the message says how to save without one; with the option off the save goes through.
TEST(Backups, AFolderThatCannotBeWrittenStopsOnlyTheBackup) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "backups on" : "backups off");
        fixtures::TempDir dir;
        fixtures::ScriptedMessages messages;
        const Bytes before = playersFile(3);
        const fs::path path = put(dir, "players.db1", before);
        fixtures::FaultyFileOps ops;
        ops.failNth("openLock", 1, std::errc::permission_denied); // the folder refuses every new name

        gamedata::BackupCopy run(on);
        bool saved;
        {
            const gamedata::ScopedFileOps scoped(ops);
            saved = saveFirstRecord(EditorKind::Player, path, run, messages);
        }
        // The same fault is set up in both passes, but with the option off the save does not run
        // into it.
        EXPECT_EQ(saved, !on);
        if (on) {
            // The cause and its result, that the player was not saved, must arrive as one message
            // and not as two in a row.
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(
                messages.last().text,
                "The folder " + gamedata::displayName(dir.path()) +
                    " cannot be written (Permission denied). Changes are written into players.db1 "
                    "itself, which needs no new file; only its backup players.db1.bak must be created in the "
                    "folder. Give yourself write permission on the folder, or turn off Options > \"Keep .bak "
                    "copies of original files\" to save without a backup.\nThe player was not saved.");
            EXPECT_EQ(gamedata::readFile(path), before);
        } else {
            EXPECT_TRUE(messages.empty()) << messages.last().text;
            EXPECT_NE(gamedata::readFile(path), before);
        }
    }
}

} // namespace
