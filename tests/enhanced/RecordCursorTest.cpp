/*
 * Drives RecordCursor over small generated data files: opening, stepping, searching and saving. A
 * test builds a file in memory, writes it into a temporary directory and opens it with a cursor.
 * It then compares three things: the record on show, what the cursor reports or asks through
 * ScriptedMessages, and the bytes on disk. Record numbers count from 1, and at() turns them into
 * file offsets for the tests.
 */
#include "EnhancedFiles.h"

#include "enhanced/core/Messages.h"
#include "enhanced/core/RecordCursor.h"

#include <gtest/gtest.h>

namespace {

using namespace enhanced;
using namespace enhancedtest;
using Kind = fixtures::ScriptedMessages::Kind;

const RecordKind& players() {
    return recordKind(EditorKind::Player);
}
const RecordKind& teams() {
    return recordKind(EditorKind::Team);
}
const RecordKind& managers() {
    return recordKind(EditorKind::Manager);
}

// The record must not be 0, as the unsigned subtraction would wrap. Players have a header of 666
// bytes and records of 215, so at(players(), 11) is 666 + 10 * 215 = 2816. The number after the
// last record gives the end of the last one.
std::size_t at(const RecordKind& k, std::size_t record, std::size_t offset = 0) {
    return k.headerSize + (record - 1) * k.recordSize + offset;
}

// The steps of a row are made in order on a freshly opened file; the position and buttons are
// checked once, after the last of them.
struct StepCase {
    const char* name;
    std::size_t records;
    std::vector<Step> steps;
    std::size_t shown;
    // The first two flags say whether there is a record before and after the one on show. The
    // third, for Search Next, stays false in this table because no row searches.
    ButtonStates buttons;
};

// A step of ten that would overshoot is cut to the first or last record, not ignored: in 25
// records, Next10 three times goes 1, 11, 21, 25, and End with Previous10 three times goes 25, 15,
// 5, 1.
TEST(RecordCursor, StepsAndButtonStates) {
    using enum Step;
    // clang-format off
    const StepCase cases[] = {
        {"opening", 25, {}, 1, {false, true, false}},
        {"next", 25, {Next}, 2, {true, true, false}},
        {"next 10 once", 25, {Next10}, 11, {true, true, false}},
        {"next 10 twice", 25, {Next10, Next10}, 21, {true, true, false}},
        {"next 10 past the end lands on the last", 25, {Next10, Next10, Next10}, 25, {true, false, false}},
        {"ten past the end stays on the last", 25, {End, Next10, Next}, 25, {true, false, false}},
        {"end", 25, {End}, 25, {true, false, false}},
        {"previous from the end", 25, {End, Previous}, 24, {true, true, false}},
        {"previous 10 from the end", 25, {End, Previous10}, 15, {true, true, false}},
        {"previous 10 before the first lands on it", 25, {End, Previous10, Previous10, Previous10}, 1,
         {false, true, false}},
        {"home", 25, {End, Home}, 1, {false, true, false}},
        {"previous at the first stays", 25, {Previous, Previous10}, 1, {false, true, false}},
        {"next 10 in five records", 5, {Next10}, 5, {true, false, false}},
        {"one record: nothing to step to", 1, {}, 1, {false, false, false}},
        {"one record after steps", 1, {Next, Next10, End}, 1, {false, false, false}},
    };
    // clang-format on
    for (const auto& c : cases) {
        fixtures::TempDir dir;
        fixtures::ScriptedMessages messages;
        const Bytes file = managersFile(c.records);
        RecordCursor cursor(managers(), messages);
        ASSERT_TRUE(cursor.open(put(dir, "mgdata.db1", file))) << c.name;
        // The result of step() is not looked at, since some rows step where there is nowhere to
        // go.
        for (Step s : c.steps)
            cursor.step(s);
        EXPECT_EQ(cursor.recordNumber(), c.shown) << c.name;
        EXPECT_EQ(cursor.buttons(), c.buttons) << c.name;
        const auto start = static_cast<std::ptrdiff_t>(at(managers(), c.shown));
        // The right number could still come with the wrong bytes, so the record is compared with
        // the same stretch of the file built in memory.
        EXPECT_EQ(str(cursor.record()), str(std::span(file).subspan(start, managers().recordSize))) << c.name;
        // Running into either end is no error and must stay silent.
        EXPECT_TRUE(messages.empty()) << c.name;
    }
}

// The file misses by a single byte: 666 + 215 = 881 are needed and pop_back() leaves 880. The same
// cursor then tries a path that does not exist, which gets a reason of its own.
TEST(RecordCursor, RefusesAFileTooShortForOneRecord) {
    fixtures::TempDir dir;
    fixtures::ScriptedMessages messages;
    Bytes file = playersFile(1);
    file.pop_back();
    const auto path = put(dir, "players.db1", file);
    RecordCursor cursor(players(), messages);
    EXPECT_FALSE(cursor.open(path));
    EXPECT_FALSE(cursor.isOpen());
    EXPECT_EQ(messages.last().kind, Kind::Error);
    EXPECT_EQ(messages.last().text,
              path.string() + ": the file has 880 bytes; players.db1 needs a header of 666 bytes and at "
                              "least one record of 215 bytes (881 bytes). It is not opened.");
    messages.clear();
    EXPECT_FALSE(cursor.open(dir / "missing.db1"));
    EXPECT_EQ(messages.last().text, (dir / "missing.db1").string() + ": does not exist.");
}

// A tail shorter than a record is reported but does not stop the opening. Its 100 bytes are less
// than the 776 of a team, so the count stays 3 and End goes to record 3.
TEST(RecordCursor, OpensTheWholeRecordsOfARaggedFileAndNeverTouchesTheRest) {
    fixtures::TempDir dir;
    fixtures::ScriptedMessages messages;
    Bytes file = teamsFile(3);
    const Bytes tail(100, std::byte{0xAB});
    file.insert(file.end(), tail.begin(), tail.end());
    const auto path = put(dir, "tmdata.db1", file);
    RecordCursor cursor(teams(), messages);
    ASSERT_TRUE(cursor.open(path));
    EXPECT_EQ(cursor.recordCount(), 3u);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.last().kind, Kind::Information);
    EXPECT_EQ(messages.last().text, path.string() +
                                        ": the last 100 bytes after its 3 whole records make no whole "
                                        "record of 776 bytes. They are kept as they are and never changed.");
    cursor.step(Step::End);
    EXPECT_EQ(cursor.position(), at(teams(), 3));
    Bytes edited(cursor.record().begin(), cursor.record().end());
    edited[10] = std::byte{'Q'};
    ASSERT_TRUE(cursor.save(edited));
    const Bytes after = gamedata::readFile(path);
    // The single differing offset shows that the edit landed where it should and that the other
    // records and the tail kept their bytes. It needs a generated byte other than Q at that place.
    EXPECT_EQ(differences(file, after), std::vector<std::size_t>{at(teams(), 3, 10)});
    EXPECT_EQ(after.size(), file.size());
}

// Next10 from record 1 shows record 11, so only offsets 2816 to 3030 may change. Record 12 behind
// it would reveal a write that runs too far.
TEST(RecordCursor, SaveWritesTheRecordOnShowOnly) {
    fixtures::TempDir dir;
    fixtures::ScriptedMessages messages;
    const Bytes file = playersFile(12);
    const auto path = put(dir, "players.db1", file);
    RecordCursor cursor(players(), messages);
    ASSERT_TRUE(cursor.open(path));
    cursor.step(Step::Next10);
    Bytes edited(players().recordSize, std::byte{0x5A});
    ASSERT_TRUE(cursor.save(edited));
    const Bytes after = gamedata::readFile(path);
    ASSERT_EQ(after.size(), file.size());
    for (std::size_t i = 0; i < file.size(); ++i) {
        const bool inRecord = i >= at(players(), 11) && i < at(players(), 12);
        ASSERT_EQ(after[i], inRecord ? std::byte{0x5A} : file[i]) << "byte " << i;
    }
    EXPECT_EQ(str(cursor.record()), str(edited));
    EXPECT_TRUE(messages.empty());
}

// Another program changed the record on show (or moved the records) after it was shown: writing the edit
// would overwrite that change, or another player. Nothing is written; Yes reloads what is on disk, No keeps
// the edit.
TEST(RecordCursor, ARecordChangedByAnotherProgramSinceItWasShownIsNotOverwritten) {
    // save() returns false for both answers: even after Yes the edit passed in is dropped, not
    // written over the reloaded record.
    for (const bool reload : {true, false}) {
        SCOPED_TRACE(reload ? "Yes" : "No");
        fixtures::TempDir dir;
        fixtures::ScriptedMessages messages;
        const auto path = put(dir, "players.db1", playersFile(6));
        RecordCursor cursor(players(), messages);
        ASSERT_TRUE(cursor.open(path));
        cursor.step(Step::Next);
        Bytes other = gamedata::readFile(path);
        // The file changes while the cursor still holds record 2 as it read it on the step.
        other[at(players(), 2, 12)] = std::byte{'Z'};
        fixtures::writeBytes(path, other);
        // The answer must be laid down before save(), which asks during the call.
        messages.answer(reload);
        EXPECT_FALSE(cursor.save(Bytes(players().recordSize, std::byte{1})));
        EXPECT_EQ(messages.last().text,
                  "Player 2 was changed by another program since it was shown: reload it?");
        EXPECT_EQ(gamedata::readFile(path), other);
        EXPECT_EQ(cursor.reloaded(), reload);
        EXPECT_EQ(cursor.record()[12] == std::byte{'Z'}, reload);
        if (reload) {
            // What is on show now can be changed and saved.
            Bytes edited(cursor.record().begin(), cursor.record().end());
            // After the reload the cursor goes by the bytes now on disk, so this save is not held
            // up as the one before was.
            edited[13] = std::byte{'Y'};
            EXPECT_TRUE(cursor.save(edited));
            EXPECT_EQ(gamedata::readFile(path)[at(players(), 2, 13)], std::byte{'Y'});
        }
    }
}

TEST(RecordCursor, AFailedWriteChangesNothingAndSaysSo) {
    fixtures::TempDir dir;
    fixtures::ScriptedMessages messages;
    const auto path = put(dir, "mgdata.db1", managersFile(5));
    RecordCursor cursor(managers(), messages);
    ASSERT_TRUE(cursor.open(path));
    cursor.step(Step::End);
    // Copied out, because record() gives access to the cursor's own bytes and the check after the
    // failed save needs them as they were.
    const Bytes asRead(cursor.record().begin(), cursor.record().end());
    // Another program shortens the file: the record on show no longer fits in it.
    Bytes shorter = gamedata::readFile(path);
    // Managers have a header of 268 bytes and records of 248, so record 5 runs from 1260 to 1508.
    // Cutting at 1360 leaves its first 100 bytes and keeps record 4 whole.
    shorter.resize(at(managers(), 5, 100));
    fixtures::writeBytes(path, shorter);
    EXPECT_FALSE(cursor.save(Bytes(managers().recordSize, std::byte{1})));
    // Neither a part of the record may be written nor the file lengthened to 1508 bytes.
    EXPECT_EQ(gamedata::readFile(path), shorter);
    EXPECT_EQ(str(cursor.record()), str(asRead));
    EXPECT_EQ(messages.last().kind, Kind::Error);
    EXPECT_EQ(messages.last().text, path.string() +
                                        ": has 1360 bytes; the record to be written ends at byte 1508. "
                                        "Nothing was written.\nThe manager was not saved.");
    // A step to a record that is gone keeps the record on show.
    messages.clear();
    // Previous reaches record 4, which is still whole; Next then asks for the cut record 5 and
    // fails. The number 4 checked below proves that it was the second step, since a failed first
    // one would have left 5.
    EXPECT_FALSE(cursor.step(Step::Previous) && cursor.step(Step::Next));
    EXPECT_EQ(cursor.recordNumber(), 4u);
    EXPECT_FALSE(messages.empty());

    std::filesystem::remove(path);
    messages.clear();
    // The save must not create the file anew, as that would give one without its header and other
    // records.
    EXPECT_FALSE(cursor.save(Bytes(managers().recordSize, std::byte{1})));
    EXPECT_FALSE(std::filesystem::exists(path));
    // rfind() from position 0 tests only how the message begins.
    EXPECT_EQ(messages.last().text.rfind(path.string() + ": does not exist.", 0), 0u);
}

// A players.db1 of 30 records with a few names put where the searches must find them or not.
struct SearchFile {
    SearchFile() {
        file = playersFile(30);
        // Clears the whole field first, or the end of a longer generated name would stay behind
        // the new text.
        auto name = [&](std::size_t record, std::size_t offset, std::string_view text, std::size_t width) {
            std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(at(players(), record, offset)), width,
                        std::byte{0});
            putText(file, at(players(), record, offset), text);
        };
        name(3, 4, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", 30); // a first name filling its field
        // Starts at 4 + 30 = 34, straight after a first name with no zero to end it, so ABCD at 30
        // to 33 and Zzyzx run together.
        name(3, 34, "Zzyzx", 35);
        name(5, 34, "Quixote", 35);
        name(12, 34, "QUIXOTE", 35);
        name(29, 34, "don Quixotes", 35);
        name(7, 34, "Gr\xFCnwald", 35);
        name(10, 106 + 31, "QXJ", 3); // starts at 137, the last offset searched
        name(11, 106 + 32, "QXK", 3); // starts at 138
        path = put(dir, "players.db1", file);
    }
    fixtures::TempDir dir;
    Bytes file;
    std::filesystem::path path;
};

// search() begins at the first record whatever is on show: each row starts on record 30, and
// "quix" still finds 5 before 12 and 29. The text arrives as UTF-8 and is compared in code page
// 1252, where C3 BC is the single byte FC. A match may run past the last start offset: QXJ takes
// up 137 to 139.
TEST(RecordCursor, SearchFindsTextsAnywhereInTheBytesSearched) {
    SearchFile f;
    struct Case {
        const char* text;
        std::size_t found; // 0: not found
    };
    // clang-format off
    const Case cases[] = {
        {"quix", 5},
        {"ABCDZZY", 3},    // across the border of the first and second name
        {"abcdzzyzx", 3},  // small letters find capitals
        {"gr\xC3\xBCnwald", 7}, // the same letters of code page 1252
        {"GR\xC3\x9CNWALD", 0}, // only a to z are compared without regard to case
        {"qxj", 10},
        {"QXK", 0},        // begins after the last offset searched
        {"Nowhere", 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        fixtures::ScriptedMessages messages;
        RecordCursor cursor(players(), messages);
        ASSERT_TRUE(cursor.open(f.path));
        cursor.step(Step::End);
        EXPECT_EQ(cursor.search(c.text), c.found != 0) << c.text;
        if (c.found) {
            EXPECT_EQ(cursor.recordNumber(), c.found) << c.text;
            EXPECT_TRUE(messages.empty()) << c.text;
            EXPECT_TRUE(cursor.buttons().searchNext);
            EXPECT_EQ(str(cursor.record()),
                      str(std::span(f.file).subspan(at(players(), c.found), players().recordSize)));
        } else {
            EXPECT_EQ(cursor.recordNumber(), 30u) << c.text;
            ASSERT_EQ(messages.messages().size(), 1u) << c.text;
            EXPECT_EQ(messages.last().title, "Not Found");
            EXPECT_EQ(messages.last().text, "No (more) Match String !");
            EXPECT_FALSE(cursor.buttons().searchNext);
        }
    }
}

// Search Next does not wrap round. After 29 it fails, stays there and turns its button off,
// although records to step to remain.
TEST(RecordCursor, SearchNextContinuesAfterTheRecordOnShowToTheEnd) {
    SearchFile f;
    fixtures::ScriptedMessages messages;
    RecordCursor cursor(players(), messages);
    ASSERT_TRUE(cursor.open(f.path));
    // This call must also be silent: the single message counted below belongs to the search that
    // ran out.
    EXPECT_FALSE(cursor.searchNext()); // nothing found yet
    ASSERT_TRUE(cursor.search("quixote"));
    std::vector<std::size_t> shown{cursor.recordNumber()};
    while (cursor.searchNext())
        shown.push_back(cursor.recordNumber());
    EXPECT_EQ(shown, (std::vector<std::size_t>{5, 12, 29}));
    EXPECT_EQ(cursor.recordNumber(), 29u);
    EXPECT_EQ(cursor.buttons(), (ButtonStates{true, true, false}));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.last().text, "No (more) Match String !");
    // Stepping keeps what the search found: Search Next goes on from the record on show.
    ASSERT_TRUE(cursor.search("quixote"));
    // 5 + 10 = 15 lies past the match in 12, so the next one is 29.
    cursor.step(Step::Next10);
    ASSERT_TRUE(cursor.searchNext());
    EXPECT_EQ(cursor.recordNumber(), 29u);
}

// The last start offset belongs to the kind: 339 for teams, 230 for managers. A text one byte
// further on is not found, nor are the team fields behind the limit. The message also differs from
// the one for players.
TEST(RecordCursor, TeamAndManagerSearchesStopAtTheirLastStartOffset) {
    fixtures::TempDir dir;
    struct Case {
        const RecordKind& kind;
        Bytes file;
        std::size_t offset;
        bool found;
    };
    auto with = [](Bytes file, const RecordKind& k, std::size_t offset) {
        // The file comes by value, so each row changes a copy of its own.
        putText(file, at(k, 2, offset), "QZ");
        return file;
    };
    // clang-format off
    const Case cases[] = {
        {teams(), with(teamsFile(3), teams(), 339), 339, true},
        {teams(), with(teamsFile(3), teams(), 340), 340, false},
        {teams(), with(teamsFile(3), teams(), 4), 4, true},      // the long name
        {teams(), with(teamsFile(3), teams(), 494), 494, false}, // the nation
        {teams(), with(teamsFile(3), teams(), 572), 572, false}, // the city
        {teams(), with(teamsFile(3), teams(), 607), 607, false}, // the stadium
        {managers(), with(managersFile(3), managers(), 230), 230, true},
        {managers(), with(managersFile(3), managers(), 231), 231, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        fixtures::ScriptedMessages messages;
        RecordCursor cursor(c.kind, messages);
        ASSERT_TRUE(cursor.open(put(dir, "file.db1", c.file)));
        EXPECT_EQ(cursor.search("qz"), c.found) << c.kind.fileName << " " << c.offset;
        if (c.found)
            EXPECT_EQ(cursor.recordNumber(), 2u);
        else
            EXPECT_EQ(messages.last().text, "No Match String Found");
    }
}

} // namespace
