// Byte-level cases of the record layouts: where a field sits and how its encoding reads and writes.
#include "Fixtures.h"

#include "gamedata/DataError.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"

#include <gtest/gtest.h>

using namespace gamedata;

namespace {

// Builds a record that is zero except for the listed offset and value pairs, so a field read from
// the wrong place usually shows up as 0.
Bytes record(std::size_t size, std::initializer_list<std::pair<std::size_t, int>> bytes) {
    Bytes b(size);
    for (auto [at, v] : bytes)
        b[at] = static_cast<std::byte>(v);
    return b;
}

// Converted to int so that a failed comparison prints a number.
int byteAt(const Bytes& b, std::size_t at) {
    return std::to_integer<int>(b[at]);
}

// The same bytes are read under two versions. In 47 the bytes 1, 72 form one pair, 1 * 128 + 72 =
// 200. In 46 they are two separate fields and reputation stays 0. The buffer is longer than a
// version 46 record, which reading allows.
TEST(PlayerRecordCodec, ReputationPairOnlyInVersions47And48) {
    const Bytes b = record(193, {{167, 1}, {168, 72}});
    const PlayerRecord v47 = ReadPlayerRecord(b, fixtures::splitPlayerFormat(47, false));
    EXPECT_EQ(v47.PlayerReputation, 200);
    const PlayerRecord v46 = ReadPlayerRecord(b, fixtures::splitPlayerFormat(46, false));
    EXPECT_EQ(v46.PlayerAggression, 1);
    EXPECT_EQ(v46.PlayerBigOccasion, 72);
    EXPECT_EQ(v46.PlayerReputation, 0);
}

TEST(PlayerRecordCodec, PotentialPairReadsByForm) {
    // players.db1: 255 means -1, and -1 is written as 0, 255.
    const auto single = fixtures::singlePlayerFormat();
    // 1 * 128 + 127 = 255, the value this form takes as -1.
    const PlayerRecord s = ReadPlayerRecord(record(215, {{187, 1}, {188, 127}}), single);
    EXPECT_EQ(s.PlayerPotential, -1);
    Bytes out(215);
    WritePlayerRecord(s, single, out);
    // The bytes written differ from the 1, 127 that were read, yet 0 * 128 + 255 is 255 again.
    // Both spellings therefore read as -1, but only the second is written.
    EXPECT_EQ(byteAt(out, 187), 0);
    EXPECT_EQ(byteAt(out, 188), 255);
    EXPECT_EQ(ReadPlayerRecord(out, single).PlayerPotential, -1);
    // The split form keeps the value.
    const PlayerRecord p =
        ReadPlayerRecord(record(191, {{165, 1}, {166, 127}}), fixtures::splitPlayerFormat(46, false));
    EXPECT_EQ(p.PlayerPotential, 255);
}

TEST(PlayerRecordCodec, SingleFileFieldsAndByteFieldsModulo256) {
    const auto single = fixtures::singlePlayerFormat();
    // The first four bytes are base-128 digits, highest first: 1 * 16384 + 0 * 128 + 5 = 16389.
    // Bytes 185 and 186 give 3 * 128 + 0 = 384, which the one-byte ability member cuts to 128.
    const PlayerRecord s = ReadPlayerRecord(
        record(215, {{0, 0}, {1, 1}, {2, 0}, {3, 5}, {185, 3}, {186, 0}, {191, 17}}), single);
    EXPECT_EQ(s.PlayerUID, 16389);
    EXPECT_EQ(s.PlayerAbility, 128); // 384 kept modulo 256
    EXPECT_EQ(s.PlayerAdaptability, 17);
    EXPECT_EQ(s.PlayerIntelligence, 0);
}

// Marks the first byte after the 193 that version 47 has and the very last one, 214. The value 200
// is above 127, so these bytes must pass through unconverted.
TEST(PlayerRecordCodec, SplitVersion48KeepsItsTrailingBytes) {
    const auto format = fixtures::splitPlayerFormat(48, false);
    const Bytes in = record(215, {{193, 9}, {214, 200}});
    Bytes out(215);
    WritePlayerRecord(ReadPlayerRecord(in, format), format, out);
    EXPECT_EQ(out, in);
}

// Both buffers are exactly one byte short, 214 for 215 and 1023 for 1024, so a size check that is
// off by one is caught for reading and for writing.
TEST(RecordCodec, AShortBufferIsRefusedNotOverrun) {
    const Bytes shortRecord(214);
    EXPECT_THROW(ReadPlayerRecord(shortRecord, fixtures::singlePlayerFormat()), DataError);
    Bytes out(1023);
    EXPECT_THROW(WriteTeamRecord(TeamRecord{}, fixtures::teamFormat(1024), out), DataError);
}

// Byte 140 is the developed field in the 346-byte form but the X coordinate in the 356-byte form,
// where the field is absent and stays 0. The buffer has the larger size so that both formats
// accept it.
TEST(TeamRecordCodec, DevelopedShiftsTheSingleLanguageLayout) {
    const Bytes b = record(356, {{140, 3}, {141, 77}});
    const TeamRecord with = ReadTeamRecord(b, fixtures::teamFormat(346));
    EXPECT_EQ(with.TeamDeveloped, 3);
    EXPECT_EQ(with.TeamXCoord, 77);
    const TeamRecord without = ReadTeamRecord(b, fixtures::teamFormat(356));
    EXPECT_EQ(without.TeamDeveloped, 0);
    EXPECT_EQ(without.TeamXCoord, 3);
}

TEST(TeamRecordCodec, QuadFields) {
    const TeamRecord t = ReadTeamRecord(
        record(345, {{217, 0}, {218, 9}, {219, 121}, {220, 56}, {339, 0}, {340, 0}, {341, 7}, {342, 80}}),
        fixtures::teamFormat(345));
    // Four base-128 digits: 9 * 16384 + 121 * 128 + 56 = 147456 + 15488 + 56 = 163000.
    EXPECT_EQ(t.TeamCapacity, 163000);
    // 7 * 128 + 80 = 976, with the two leading digits zero.
    EXPECT_EQ(t.TeamCash, 976);
}

// Places single marks at hand-computed offsets. Texts and genders use different language indexes:
// Portuguese is 5 among the descriptions but 2 among the genders.
TEST(TeamRecordCodec, MultilingualOffsets) {
    Bytes b(1024);
    b[599] = std::byte{'D'}; // Portuguese description
    b[1021] = std::byte{2};  // Italian gender
    b[1023] = std::byte{4};  // Portuguese gender
    b[978] = std::byte{'E'}; // division
    const TeamRecord t = ReadTeamRecord(b, fixtures::teamFormat(1024));
    EXPECT_EQ(textOf(t.TeamDescription[5]), "D");
    EXPECT_EQ(t.TeamGender[0], 2);
    EXPECT_EQ(t.TeamGender[2], 4);
    EXPECT_EQ(textOf(t.TeamDivision), "E");

    Bytes m(776);
    // Each language takes 70 bytes after the first 4, and its short name starts 35 bytes in. Index
    // 6 therefore lands at 4 + 420 + 35 = 459.
    m[4 + 70 * 6 + 35] = std::byte{'S'}; // Dutch short name
    m[771] = std::byte{1};
    const TeamRecord u = ReadTeamRecord(m, fixtures::teamFormat(776));
    EXPECT_EQ(textOf(u.TeamShortName[6]), "S");
    EXPECT_EQ(u.Essential, 1);
}

TEST(ManagerRecordCodec, BothForms) {
    const ManagerRecord a = ReadManagerRecord(record(241, {{240, 1}}), fixtures::managerFormat(false));
    EXPECT_EQ(a.ManagerPlayer, 1);
    ManagerRecord edited = a;
    edited.ManagerPlayer = 0;
    Bytes out(241);
    WriteManagerRecord(edited, fixtures::managerFormat(false), out);
    EXPECT_EQ(byteAt(out, 240), 0);

    // The longer form stores both values as pairs: 1 * 128 + 72 = 200 and 0 * 128 + 100 = 100.
    const ManagerRecord b = ReadManagerRecord(record(248, {{132, 1}, {133, 72}, {134, 0}, {135, 100}}),
                                              fixtures::managerFormat(true));
    EXPECT_EQ(b.ManagerJudgment, 200);
    EXPECT_EQ(b.ManagerReputation, 100);
}

} // namespace
