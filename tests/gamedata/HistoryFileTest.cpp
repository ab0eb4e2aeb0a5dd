/*
 * Checks the history file codec byte by byte and in round trips. The small builders produce either
 * raw file bytes or in-memory records, so a test can compare the encoder with hand-built bytes, or
 * feed the decoder bytes that the encoder would not produce. The bool passed to both directions
 * selects the form with caps and goals, and it has to be the same for writing and reading back.
 * The malformed cases pin the exact error text, and the last test decodes two files into one table
 * to show that nothing of the first remains.
 */
#include "gamedata/HistoryFile.h"
#include "gamedata/DataError.h"

#include <gtest/gtest.h>

using namespace gamedata;

namespace {

Bytes bytesOf(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values)
        b.push_back(static_cast<std::byte>(v));
    return b;
}

// Writes a text in file form: one length byte, then the characters, with no terminator. An empty
// text is therefore the single byte 0, which is how a repeated club is stored.
void append(Bytes& b, std::string_view text) {
    b.push_back(static_cast<std::byte>(text.size()));
    for (char c : text)
        b.push_back(static_cast<std::byte>(c));
}

// The year is narrowed to one byte, so callers pass 94 and not 1994. The default 10 appearances
// and 1 goal are the two bytes the first test expects after each club.
SeasonEntry season(int year, std::string_view club, int apps = 10, int goals = 1) {
    SeasonEntry e;
    e.Season = static_cast<std::uint8_t>(year);
    setText(e.Club, club);
    e.Appearances = static_cast<std::uint8_t>(apps);
    e.Goals = static_cast<std::uint8_t>(goals);
    return e;
}

// Nation and birthdate are fixed at 7 and 8 characters, and the offset sum in the caps test counts
// on those lengths. Caps and goals keep their defaults unless a test sets them.
HistoryRecord history(std::string_view name, std::vector<SeasonEntry> seasons) {
    HistoryRecord h;
    setText(h.HistoryName, name);
    setText(h.HistoryNation, "Denmark");
    setText(h.HistoryBirthdate, "01.02.70");
    h.Seasons = std::move(seasons);
    return h;
}

// Compares with hand-built bytes as well as decoding again, since a round trip alone would also
// pass if both directions shared the same mistake.
TEST(HistoryFile, RepeatedClubsAreCompressedAndRestored) {
    const std::vector<HistoryRecord> in = {
        history("Hansen,Per", {season(94, "Brondby"), season(95, "Brondby"), season(96, "Brondby")})};
    const Bytes file = encodeHistories(in, false);
    Bytes expected = bytesOf({1, 0});
    append(expected, "Hansen,Per");
    append(expected, "Denmark");
    append(expected, "01.02.70");
    // Only the first of the three seasons spells out the club. For 95 and 96 the length byte 0
    // stands for "same club as the season before", and decoding must fill in "Brondby" again.
    for (int year : {94, 95, 96}) {
        expected.push_back(static_cast<std::byte>(year));
        append(expected, year == 94 ? "Brondby" : "");
        expected.push_back(std::byte{10});
        expected.push_back(std::byte{1});
    }
    // 255 stands where the next season's year would be and ends the record.
    expected.push_back(std::byte{255});
    EXPECT_EQ(file, expected);
    EXPECT_EQ(decodeHistories(file, false, "plhist.bin"), in);
}

// An empty club normally means a copy of the season before, but the first season has none before
// it. It must stay empty without reading outside the list, and the second then copies that empty
// text.
TEST(HistoryFile, EmptyFirstClubStaysEmptyAndCopyingStartsAtTheSecond) {
    Bytes file = bytesOf({1, 0});
    append(file, "A");
    append(file, "B");
    append(file, "C");
    // Two seasons of four bytes each: year 90, empty club, 1 appearance, 2 goals, then year 91,
    // empty club, 3 and 4. The 255 closes the record.
    for (int v : {90, 0, 1, 2, 91, 0, 3, 4, 255})
        file.push_back(static_cast<std::byte>(v));
    const auto h = decodeHistories(file, false, "plhist.bin");
    ASSERT_EQ(h[0].SeasonCount(), 2);
    EXPECT_EQ(textOf(h[0].Seasons[0].Club), "");
    EXPECT_EQ(textOf(h[0].Seasons[1].Club), "");
}

TEST(HistoryFile, CapsNoSeasonsAccentsAndFullWidthTexts) {
    HistoryRecord h = history("M\xFCller,J\xFCrgen", {});
    h.HistoryCaps = 42;
    h.HistoryGoals = 7;
    // The literal has 36 characters and the field keeps 35, as the next check confirms. The club
    // thus fills its field to the last byte, leaving no room for a terminator.
    HistoryRecord full = history("X", {season(97, "Sporting Clube de Portugal Lisboa XX")});
    ASSERT_EQ(textOf(full.Seasons[0].Club).size(), 35u);
    const std::vector<HistoryRecord> in = {h, full};
    const Bytes file = encodeHistories(in, true);
    // Texts, caps and goals, then straight to the end mark.
    const std::size_t capsAt = 2 + 1 + 13 + 1 + 7 + 1 + 8;
    // The offset adds up to 33: 2 count bytes, then 1 + 13 for the name, 1 + 7 for the nation and
    // 1 + 8 for the birthdate. Each accented letter counts as one byte.
    EXPECT_EQ(std::to_integer<int>(file[capsAt]), 42);
    EXPECT_EQ(std::to_integer<int>(file[capsAt + 1]), 7);
    EXPECT_EQ(std::to_integer<int>(file[capsAt + 2]), 255);
    EXPECT_EQ(decodeHistories(file, true, "plhist98.bin"), in);
}

// 300 is 1 * 256 + 44, so the low byte 44 comes first and the high byte 1 second. A count below
// 256 would leave the high byte untested.
TEST(HistoryFile, CountIsLittleEndianAndTextsEndAtAControlByte) {
    std::vector<HistoryRecord> many(300, history("Name\x01junk", {}));
    const Bytes file = encodeHistories(many, false);
    EXPECT_EQ(std::to_integer<int>(file[0]), 44);
    EXPECT_EQ(std::to_integer<int>(file[1]), 1);
    EXPECT_EQ(std::to_integer<int>(file[2]), 4); // "Name": the length stops before byte 1
}

// One damaged file and the complete message it must cause; the name only labels a failure.
struct MalformedCase {
    const char* name;
    Bytes file;
    const char* message;
};

// Builds a file that counts one record and has three valid texts, so that whatever follows them is
// the only thing left to refuse.
Bytes oneRecord(std::initializer_list<int> afterTexts, std::size_t nameLength = 1) {
    Bytes b = bytesOf({1, 0});
    append(b, std::string(nameLength, 'N'));
    append(b, "D");
    append(b, "1");
    for (int v : afterTexts)
        b.push_back(static_cast<std::byte>(v));
    return b;
}

TEST(HistoryFile, MalformedFilesAreRefusedNamingFileAndRecord) {
    Bytes tooManySeasons = oneRecord({});
    // 71 seasons is one more than a record may hold. The end mark after them is valid, so the
    // number of seasons is the sole reason to refuse the file.
    for (int s = 0; s < 71; ++s)
        for (int v : {90, 0, 1, 1})
            tooManySeasons.push_back(static_cast<std::byte>(v));
    tooManySeasons.push_back(std::byte{255});
    // The length byte says 71 and all 71 characters are present. The refusal must come from the
    // 70-byte field and not from the file ending early.
    Bytes longName = bytesOf({1, 0, 71});
    longName.resize(longName.size() + 71, std::byte{'a'});
    // Record numbers in the messages count from 1. In the last case the bytes 0x21, 0x4E read as
    // 0x4E21 = 20001 with no record behind them, so the count has to be checked before any record
    // is read.
    const std::vector<MalformedCase> cases = {
        {"no count", bytesOf({5}), "plhist.bin: the file is too short to hold its record count."},
        {"name beyond its field", longName,
         "plhist.bin: history record 1: the name is 71 bytes long; its field holds 70."},
        {"more than 70 seasons", tooManySeasons, "plhist.bin: history record 1: more than 70 seasons."},
        {"ends in a text", bytesOf({1, 0, 5, 'a'}),
         "plhist.bin: history record 1: the file ends early, in the name."},
        {"no end mark", oneRecord({}), "plhist.bin: history record 1: the file ends early, in the seasons."},
        {"ends in a season", oneRecord({90, 0, 3}),
         "plhist.bin: history record 1: the file ends early, in the goals."},
        {"fewer records than counted", bytesOf({2, 0, 1, 'a', 0, 0, 255}),
         "plhist.bin: history record 2: the file ends early, in the name."},
        {"bytes after the last record", oneRecord({255, 9}),
         "plhist.bin: 1 bytes follow the last of its 1 history records."},
        {"more than the table holds", bytesOf({0x21, 0x4E}),
         "plhist.bin: the file holds 20001 histories; the history table holds at most 20000."},
    };
    for (const auto& c : cases) {
        try {
            decodeHistories(c.file, false, "plhist.bin");
            // Reached only when the decoder did not throw. Without it a wrongly accepted file
            // would pass unnoticed.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const DataError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

} // namespace

namespace {

// The larger file goes in first: three records with three seasons and 99 caps each. The second has
// two records with one season and none, and its form carries no caps, so leftover records, seasons
// or caps would make the comparison fail.
TEST(HistoryFile, ATableReusedForAnotherFileHoldsExactlyThatFile) {
    HistoryRecord capped = history("Big,Career", {season(90, "A"), season(91, "B"), season(92, "C")});
    capped.HistoryCaps = 99;
    const std::vector<HistoryRecord> first = {capped, capped, capped};
    const std::vector<HistoryRecord> second = {history("Small,One", {season(97, "Z")}),
                                               history("Two,No", {})};

    std::vector<HistoryRecord> table;
    decodeHistories(encodeHistories(first, true), true, "plhist98.bin", nullptr, table);
    decodeHistories(encodeHistories(second, false), false, "plhist.bin", nullptr, table);
    EXPECT_EQ(table, second);
}

} // namespace
