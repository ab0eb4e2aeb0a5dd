/*
 * Checks how the four slot files and the slot index are turned into records and names, and the
 * slot files back into bytes. A data file holds a 16-bit little-endian record count, the records,
 * each made of length-prefixed strings and a fixed-size block, and, except for players, a trailing
 * block. Decoding and encoding again must return the same bytes, including those that belong to no
 * field, and malformed input must raise a DataError that names the file and what is wrong. One
 * test goes through files on disk and expects the windowed reader to agree with the whole-file
 * decoders.
 */
#include "Fixtures.h"
#include "SavegameSlot.h"
#include "TempDir.h"

#include "gamedata/DataError.h"
#include "savegame/core/SlotFiles.h"
#include "savegame/core/SlotIndex.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace savegame;
using gamedata::Bytes;
using gamedata::DataError;

/// Appends little-endian words, strings and filler to build a file in view.
struct FileBuilder {
    // The methods append and return the builder, so a file reads as one chain. Taking .bytes at
    // the end copies them out before the temporary builder is destroyed.
    Bytes bytes;
    // Low byte first: 300 becomes 0x2C, 0x01. Bits above the sixteenth are lost, so w must not
    // exceed 65535.
    FileBuilder& word(unsigned w) {
        bytes.push_back(static_cast<std::byte>(w & 0xFF));
        bytes.push_back(static_cast<std::byte>(w >> 8));
        return *this;
    }
    FileBuilder& text(const std::string& s) {
        word(static_cast<unsigned>(s.size()));
        for (char c : s)
            bytes.push_back(static_cast<std::byte>(c));
        return *this;
    }
    // Writes seed, seed + 11, seed + 22 and so on modulo 256. As 11 is odd, the pattern repeats
    // only after 256 bytes, so a block read a few bytes off, or mixed up with one of another seed,
    // shows as different bytes.
    FileBuilder& fill(std::size_t count, unsigned seed) {
        for (std::size_t k = 0; k < count; ++k)
            bytes.push_back(static_cast<std::byte>((seed + k * 11) % 256));
        return *this;
    }
};

// Only DataError is turned into text; another exception type escapes and fails the test. A call
// that does not throw returns a text no expected message equals, so the mismatch is readable.
std::string errorOf(auto decode) {
    try {
        decode();
    } catch (const DataError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(SlotFiles, EveryKindComesBackByteForByte) {
    // Empty strings, a name with a zero byte and a high byte, a string longer than 255 (its length's high
    // byte is read), bytes after the last record and after the trailing blocks.
    const std::string longName(300, 'x');
    // Three records with a 360-byte block each, then 5 extra bytes that must end up in the tail.
    // The explicit length 4 keeps the string constructor from stopping at the zero byte.
    const Bytes players = FileBuilder{}
                              .word(3)
                              .text("")
                              .text("Smith")
                              .fill(360, 1)
                              .text(std::string("Zo\0\xEB", 4))
                              .text(longName)
                              .fill(360, 2)
                              .text("A")
                              .text("")
                              .fill(360, 3)
                              .fill(5, 9)
                              .bytes;
    // Seven strings, a 1466-byte block, the trailing block of 4625 bytes and 3 bytes beyond it.
    // decodeTeams keeps the last two parts together, so the tail is 4628 bytes long.
    const Bytes teams = FileBuilder{}
                            .word(1)
                            .text("FC Braga")
                            .text("")
                            .text("")
                            .text("")
                            .text("")
                            .text("Minho")
                            .text("Municipal")
                            .fill(1466, 4)
                            .fill(4625, 5)
                            .fill(3, 6)
                            .bytes;
    const Bytes managers = FileBuilder{}
                               .word(2)
                               .text("Ruud")
                               .text("Kranzl")
                               .fill(39, 7)
                               .text("")
                               .text("")
                               .fill(39, 8)
                               .fill(73649, 9)
                               .bytes;
    const Bytes rules = FileBuilder{}
                            .word(1)
                            .text("a")
                            .text("b")
                            .text("c")
                            .text("Premier Division")
                            .text("e")
                            .fill(2004, 10)
                            .fill(132720, 11)
                            .fill(1, 12)
                            .bytes;

    const auto p = decodePlayers(players, "pldata1.s16");
    ASSERT_EQ(p.records.size(), 3u);
    // The separating space stays when a name part is empty, which is why the manager with two
    // empty names displays as a single space.
    EXPECT_EQ(p.records[0].displayText(), " Smith");
    EXPECT_EQ(p.records[1].firstName(), std::string("Zo\0\xEB", 4));
    EXPECT_EQ(p.records[1].lastName(), longName);
    EXPECT_EQ(p.records[2].number, 2);
    EXPECT_EQ(p.tail.size(), 5u);
    EXPECT_EQ(encode(p, "pldata1.s16"), players);

    const auto t = decodeTeams(teams, "tmdata1.s16");
    EXPECT_EQ(t.records.at(0).displayText(), "FC Braga");
    EXPECT_EQ(t.records.at(0).strings[6], "Municipal");
    EXPECT_EQ(t.tail.size(), 4625u + 3u);
    EXPECT_EQ(encode(t, "tmdata1.s16"), teams);

    const auto m = decodeManagers(managers, "mgdata1.s16");
    EXPECT_EQ(m.records.at(1).displayText(), " ");
    EXPECT_EQ(encode(m, "mgdata1.s16"), managers);

    const auto r = decodeRules(rules, "cpdata1.s16");
    EXPECT_EQ(r.records.at(0).displayText(), "Premier Division");
    EXPECT_EQ(encode(r, "cpdata1.s16"), rules);
}

TEST(SlotFiles, EmptyTablesAreTheCountAndTheTrailingBlock) {
    // Players have no trailing block, so two zero bytes are the whole file. For the other kinds
    // the block has to survive even though no record stands before it.
    const Bytes players = FileBuilder{}.word(0).bytes;
    const Bytes teams = FileBuilder{}.word(0).fill(4625, 1).bytes;
    const Bytes managers = FileBuilder{}.word(0).fill(73649, 2).bytes;
    const Bytes rules = FileBuilder{}.word(0).fill(132720, 3).bytes;
    EXPECT_EQ(encode(decodePlayers(players, "p"), "p"), players);
    EXPECT_EQ(encode(decodeTeams(teams, "t"), "t"), teams);
    EXPECT_EQ(encode(decodeManagers(managers, "m"), "m"), managers);
    EXPECT_EQ(encode(decodeRules(rules, "r"), "r"), rules);
    EXPECT_TRUE(decodeTeams(teams, "t").records.empty());
}

TEST(SlotFiles, AGeneratedSlotComesBackByteForByte) {
    const auto tables = fixtures::makeSlotTables({60, 30, 20, 8});
    for (int f = 0; f < kSlotFileCount; ++f) {
        const auto kind = static_cast<SlotFile>(f);
        const std::string name = slotFileName(kind, 4);
        // Each kind has its own record type, so decoder and table have to be paired by hand. There
        // is no default branch; a further kind needs a case here or it would pass unchecked.
        switch (kind) {
        case SlotFile::Players:
            EXPECT_EQ(encode(decodePlayers(encode(tables.players, name), name), name),
                      encode(tables.players, name));
            break;
        case SlotFile::Teams:
            EXPECT_EQ(encode(decodeTeams(encode(tables.teams, name), name), name),
                      encode(tables.teams, name));
            break;
        case SlotFile::Managers:
            EXPECT_EQ(encode(decodeManagers(encode(tables.managers, name), name), name),
                      encode(tables.managers, name));
            break;
        case SlotFile::Rules:
            EXPECT_EQ(encode(decodeRules(encode(tables.rules, name), name), name),
                      encode(tables.rules, name));
            break;
        }
    }
    EXPECT_EQ(slotFileName(SlotFile::Rules, 4), "cpdata4.s16");
}

TEST(SlotFiles, MalformedFilesAreRefusedNamingTheFile) {
    struct Case {
        const char* name;
        std::function<void()> decode;
        std::string message;
    };
    // This makes 2 + 3 + 3 + 360 = 368 bytes. A player with empty names already needs 2 + 2 + 360
    // = 364, so two cannot fit and the size estimate refuses the file.
    const Bytes twoPlayersOneThere = FileBuilder{}.word(2).text("A").text("B").fill(360, 1).bytes;
    const Bytes cutInsideString = FileBuilder{}.word(1).word(10).fill(4, 0).bytes;
    // A long name passes the size estimate, so the cut shows only at the end.
    const Bytes teamsCutInTrailer = FileBuilder{}
                                        .word(1)
                                        .text(std::string(700, 'T'))
                                        .text("")
                                        .text("")
                                        .text("")
                                        .text("")
                                        .text("")
                                        .text("")
                                        .fill(1466, 1)
                                        .fill(4000, 2)
                                        .bytes;
    const Bytes managersHugeCount = FileBuilder{}.word(65535).fill(100, 1).bytes;
    const Bytes rulesNoTrailer = FileBuilder{}.word(0).fill(132719, 1).bytes;
    // One team with empty strings and its trailing block needs 2 + 14 + 1466 + 4625 = 6107 bytes.
    // teamsCutInTrailer has 6182 thanks to the 700-character name, so it passes the estimate and
    // fails only at the trailing block, where 4000 bytes are left. rulesNoTrailer has 132721
    // bytes, one less than the 132722 it needs.
    const Case cases[] = {
        {"empty file", [] { decodePlayers({}, "pldata1.s16"); },
         "pldata1.s16: the file is shorter than its 2-byte record count."},
        {"one byte", [] { decodeTeams(Bytes(1), "tmdata1.s16"); },
         "tmdata1.s16: the file is shorter than its 2-byte record count."},
        {"fewer records than counted", [&] { decodePlayers(twoPlayersOneThere, "pldata1.s16"); },
         "pldata1.s16: the file holds 368 bytes, too few for its 2 records."},
        {"a string running past the end", [&] { decodePlayers(cutInsideString, "pldata1.s16"); },
         "pldata1.s16: the file holds 8 bytes, too few for its 1 records."},
        {"cut inside the trailing block", [&] { decodeTeams(teamsCutInTrailer, "tmdata1.s16"); },
         "tmdata1.s16: the file ends inside its 4625-byte trailing block (4000 bytes found after the "
         "records)."},
        {"a count no bytes back", [&] { decodeManagers(managersHugeCount, "mgdata1.s16"); },
         "mgdata1.s16: the file holds 102 bytes, too few for its 65535 records and its 73649-byte trailing "
         "block."},
        {"no room for the trailing block", [&] { decodeRules(rulesNoTrailer, "cpdata1.s16"); },
         "cpdata1.s16: the file holds 132721 bytes, too few for its 0 records and its 132720-byte trailing "
         "block."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.decode), c.message) << c.name;

    // Long strings that pass the size estimate but then run out of bytes.
    const Bytes longStrings =
        FileBuilder{}.word(2).text(std::string(400, 'a')).text("").fill(360, 1).text("x").bytes;
    // The file holds 769 bytes and the estimate asks for 2 + 2 * 364 = 730, so reading starts.
    // Record 0 ends at byte 766 and only the 3 bytes of x follow, so the error is found inside
    // record 1.
    EXPECT_EQ(errorOf([&] { decodePlayers(longStrings, "pldata2.s16"); }),
              "pldata2.s16: the file ends inside record 1 of 2.");
}

TEST(SlotFiles, ReadingAFileInPiecesDecodesWhatTheWholeFileDecodes) {
    // Files several times the reading window, so that strings and blocks straddle its refills.
    const auto tables = fixtures::makeSlotTables({3000, 400, 300, 40});
    fixtures::TempDir dir;
    auto check = [&](const auto& table, SlotFile kind) {
        const std::string file = slotFileName(kind, 1);
        const char* name = file.c_str();
        const Bytes bytes = encode(table, name);
        fixtures::writeBytes(dir / name, bytes);
        using Record = typename std::decay_t<decltype(table.records)>::value_type;
        EXPECT_EQ(encode(readSlotFile<Record>(dir / name), name), bytes) << name;
        // Cut 100 bytes short: found only after the whole file has gone through the window.
        fixtures::writeBytes(dir / name, Bytes(bytes.begin(), bytes.end() - 100));
        // A cut of 100 bytes is smaller than any trailing block, and for players smaller than the
        // 360-byte block that ends the last record. That settles where the error is found: for
        // 3000 players, inside record 2999 of 3000.
        const std::size_t trailing = trailingBlockSize(kind);
        const std::string why =
            trailing ? "the file ends inside its " + std::to_string(trailing) + "-byte trailing block (" +
                           std::to_string(trailing - 100) + " bytes found after the records)."
                     : "the file ends inside record " + std::to_string(table.records.size() - 1) + " of " +
                           std::to_string(table.records.size()) + ".";
        EXPECT_EQ(errorOf([&] { readSlotFile<Record>(dir / name); }), (dir / name).string() + ": " + why)
            << name;
    };
    check(tables.players, SlotFile::Players);
    check(tables.teams, SlotFile::Teams);
    check(tables.managers, SlotFile::Managers);
    check(tables.rules, SlotFile::Rules);
    EXPECT_EQ(errorOf([&] { readSlotFile<TPlayer>(dir / "pldata9.s16"); }),
              (dir / "pldata9.s16").string() + ": does not exist.");
}

TEST(SlotFiles, WhatTheLengthWordsCannotHoldIsRefusedByEveryEncoder) {
    auto tables = fixtures::makeSlotTables({3, 0, 0, 0});
    tables.players.records[1].strings[1] = std::string(65536, 'a');
    auto tooMany = fixtures::makeSlotTables({0, 0, 0, 0});
    tooMany.players.records.resize(65536);
    const std::pair<const SlotFileContents<TPlayer>*, std::string> cases[] = {
        {&tables.players, "pldata1.s16: record 1 holds a text of 65536 characters; at most 65535 fit."},
        {&tooMany.players, "pldata1.s16: 65536 records do not fit the 16-bit record count."},
    };
    // The size calculation and both forms of encode must refuse the table with the same message,
    // so it does not matter which of them a caller reaches first.
    for (const auto& [table, why] : cases) {
        EXPECT_EQ(errorOf([&] { encode(*table, "pldata1.s16"); }), why);
        EXPECT_EQ(errorOf([&] { encodedSize(*table, "pldata1.s16"); }), why);
        std::ostringstream streamed;
        EXPECT_EQ(errorOf([&] { encode(*table, "pldata1.s16", streamed); }), why);
    }
}

TEST(SlotFiles, ProgressStepsAboutTwentyTimes) {
    for (const int count : {0, 19, 45}) {
        const auto tables = fixtures::makeSlotTables({static_cast<std::size_t>(count), 0, 0, 0});
        std::vector<int> seen;
        decodePlayers(encode(tables.players, "p"), "p", [&](SlotFile f, int done, int total) {
            EXPECT_EQ(f, SlotFile::Players);
            EXPECT_EQ(total, count);
            seen.push_back(done);
        });
        // Reports come at 0, then every count / 20 records, then at the count itself. 45 gives 0,
        // 2, 4 and so on to 44, then 45; 19 gives a step of 0, so only 0 and 19 remain; 0 gives 0
        // twice. The loop starts at 2 because that is the step for 45, so another count may need
        // another start.
        std::vector<int> expected = {0};
        for (int r = 2; count / 20 > 0 && r < count; r += count / 20)
            expected.push_back(r);
        expected.push_back(count);
        EXPECT_EQ(seen, expected) << count;
    }
}

TEST(SlotIndex, NamesAreReadUpToAZeroOrTwentyBytes) {
    Bytes index = fixtures::slotIndexBytes({"Braga 97-98", "", "exactly twenty chars",
                                            "D\xE9"
                                            "j\xE0 vu",
                                            "", "", "Last"});
    const auto names = decodeSlotIndex(index, "gamess16.idx");
    EXPECT_EQ(names[0], "Braga 97-98");
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(names[2], "exactly twenty chars"); // no terminator inside the 20 bytes
    EXPECT_EQ(names[3], "D\xE9j\xE0 vu");
    EXPECT_EQ(names[6], "Last");
    // The unused rest of an entry does not matter, the last entry's rest need not be there at all.
    index.resize(6 * 80 + 5);
    EXPECT_EQ(decodeSlotIndex(index, "gamess16.idx")[6], "Last");
    // Entry 7 starts at 6 * 80 = 480. The 485 bytes above still cover Last and its zero, while 483
    // stop after Las, with neither a zero nor 20 bytes to end the name.
    index.resize(6 * 80 + 3);
    EXPECT_EQ(errorOf([&] { decodeSlotIndex(index, "gamess16.idx"); }),
              "gamess16.idx: the file ends inside the name of slot 7 (483 bytes; seven entries of 80 bytes "
              "expected).");
}

} // namespace
