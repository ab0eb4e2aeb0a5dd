// Checks every layout table: fields inside the record and the in-memory record, no overlaps, every byte
// covered, and a read-then-write that gives back the same bytes.
#include "gamedata/FileIO.h"
#include "gamedata/ManagerLayouts.h"
#include "gamedata/PlayerLayouts.h"
#include "gamedata/Records.h"
#include "gamedata/TeamLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

using namespace gamedata;

namespace {

// Pairs a layout with the size of the record it fills. The size also tells the typed tests which
// record type to create.
struct TableCase {
    const Layout* layout;
    std::size_t recordBytes; // sizeof the in-memory record
};

// Gathers the layouts from the three registries, so a layout added to one of them is tested
// without a change here. The layouts are held by pointer and must outlive the test run.
std::vector<TableCase> allTables() {
    std::vector<TableCase> out;
    for (const Layout* l : allPlayerLayouts())
        out.push_back({l, sizeof(PlayerRecord)});
    for (const Layout* l : allTeamLayouts())
        out.push_back({l, sizeof(TeamRecord)});
    for (const Layout* l : allManagerLayouts())
        out.push_back({l, sizeof(ManagerRecord)});
    return out;
}

class LayoutTable : public testing::TestWithParam<TableCase> {};

// Counts how many fields claim each file byte. The count must be exactly 1: 0 is a gap whose byte
// would be lost on writing, 2 is an overlap where one field overwrites another.
TEST_P(LayoutTable, CoversEveryByteOnceWithinBothRecords) {
    const auto [layout, recordBytes] = GetParam();
    std::vector<int> covered(layout->recordSize, 0);
    for (const FieldDesc& f : layout->fields) {
        // Has to be an ASSERT: the loop further down uses these offsets to index the counters, and
        // going on after a failure would write past their end.
        ASSERT_LE(f.fileOffset + f.width, layout->recordSize) << f.name;
        // The width in memory can differ from the width in the file. A two-byte pair, for example,
        // may land in a one-byte member, so numeric members are measured by their type and the
        // others by their file width.
        const std::size_t memberWidth = f.memberType == MemberType::U8    ? 1
                                        : f.memberType == MemberType::U16 ? 2
                                        : f.memberType == MemberType::I32 ? 4
                                                                          : f.width;
        ASSERT_LE(f.memberOffset + memberWidth, recordBytes) << f.name;
        for (std::size_t i = f.fileOffset; i < f.fileOffset + f.width; ++i)
            ++covered[i];
    }
    for (std::size_t i = 0; i < covered.size(); ++i)
        EXPECT_EQ(covered[i], 1) << layout->name << " byte " << i;
}

// Decodes a patterned record and encodes it into a fresh buffer. A pair is first * 128 + second,
// so with the first byte set to 1 it gives 128 to 255, which fits a one-byte member.
template <class Record> void expectSameBytesBack(const Layout& layout, std::uint8_t salt) {
    // Bytes below 128 are what the 7-bit encodings give back unchanged.
    Bytes in(layout.recordSize);
    // 37 shares no factor with 128, so any 128 bytes in a row are all different. Two swapped
    // fields or an offset wrong by one therefore show up.
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<std::byte>((i * 37 + salt) % 128);
    // A pair read into a byte keeps its value modulo 256, so only values below 256 come back unchanged.
    for (const FieldDesc& f : layout.fields)
        if (f.encoding == Encoding::Pair && f.memberType == MemberType::U8) in[f.fileOffset] = std::byte{1};
    // Encoding starts from the decoded record and an empty buffer, so a byte that no field carries
    // across is missed in the comparison.
    Record r;
    decodeRecord(layout, in, r);
    Bytes out(layout.recordSize);
    encodeRecord(layout, r, out);
    EXPECT_EQ(out, in) << layout.name;
}

// Rows whose bytes are the same in the file and in the record are read, written and compared as whole
// stretches: each must still land in its own member, and a change to any of them must be seen.
template <class Record> void expectEachStoredRowInItsMember(const Layout& layout) {
    Bytes in(layout.recordSize);
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<std::byte>((i * 37 + 5) % 128);
    Record r;
    decodeRecord(layout, in, r);
    // The record is viewed as raw bytes because the layout describes members by offset, not by
    // name.
    auto* record = reinterpret_cast<std::byte*>(&r);
    for (const FieldDesc& f : layout.fields) {
        // Only these rows have identical bytes on both sides. Pairs and other converted values
        // cannot be compared byte for byte and are left to the round-trip test.
        const bool stored = f.encoding == Encoding::Text || f.encoding == Encoding::Kept ||
                            (f.encoding == Encoding::Byte && f.memberType == MemberType::U8);
        if (!stored) continue;
        const auto at = static_cast<std::ptrdiff_t>(f.fileOffset);
        EXPECT_TRUE(std::equal(in.begin() + at, in.begin() + at + static_cast<std::ptrdiff_t>(f.width),
                               record + f.memberOffset))
            << layout.name << ": " << f.name;
        // Flipping one bit in the last byte of the row checks that the comparison reaches the far
        // end of each stretch. A comparison one byte short would still report a match.
        std::byte& last = record[f.memberOffset + f.width - 1];
        last ^= std::byte{1};
        EXPECT_FALSE(detail::fieldsMatch(layout, in, record)) << layout.name << ": " << f.name;
        // Put back before the next row, otherwise that row's check would succeed because of this
        // change and not its own.
        last ^= std::byte{1};
    }
    // The untouched record must match again. This also rules out a comparison that reports a
    // difference for everything, which the loop alone would accept.
    EXPECT_TRUE(detail::fieldsMatch(layout, in, record)) << layout.name;
}

// A test parameter cannot carry a type, so the record type is picked by its size. This works only
// while the three record types differ in size: with two equal, the earlier branch would be taken
// for both.
TEST_P(LayoutTable, StoredRowsLandInTheirOwnMembers) {
    const auto [layout, recordBytes] = GetParam();
    if (recordBytes == sizeof(PlayerRecord))
        expectEachStoredRowInItsMember<PlayerRecord>(*layout);
    else if (recordBytes == sizeof(TeamRecord))
        expectEachStoredRowInItsMember<TeamRecord>(*layout);
    else
        expectEachStoredRowInItsMember<ManagerRecord>(*layout);
}

TEST_P(LayoutTable, ReadThenWriteGivesTheSameBytes) {
    const auto [layout, recordBytes] = GetParam();
    // Two salts give every byte position two different values, so a byte that happens to be right
    // with one pattern is still caught by the other.
    for (std::uint8_t salt : {std::uint8_t{1}, std::uint8_t{77}}) {
        if (recordBytes == sizeof(PlayerRecord))
            expectSameBytesBack<PlayerRecord>(*layout, salt);
        else if (recordBytes == sizeof(TeamRecord))
            expectSameBytesBack<TeamRecord>(*layout, salt);
        else
            expectSameBytesBack<ManagerRecord>(*layout, salt);
    }
}

// Test names must be unique, and the size alone is not enough: both player forms have a layout of
// 215 bytes. The index in front keeps them apart.
INSTANTIATE_TEST_SUITE_P(Every, LayoutTable, testing::ValuesIn(allTables()), [](const auto& p) {
    return std::to_string(p.index) + "_" + std::to_string(p.param.layout->recordSize);
});

// Fixes the record sizes as literal numbers, since the coverage test only compares a layout with
// its own stated size. Version 47, for instance, is 2 bytes longer than version 46, the room taken
// by the reputation pair.
TEST(LayoutTables, SizesMatchTheFileForms) {
    EXPECT_EQ(playerLayout(false, 46).recordSize, 191u);
    EXPECT_EQ(playerLayout(false, 47).recordSize, 193u);
    EXPECT_EQ(playerLayout(false, 48).recordSize, 215u);
    EXPECT_EQ(playerLayout(true, 48).recordSize, 215u);
    for (std::size_t size : {345u, 346u, 356u, 358u, 361u, 371u})
        EXPECT_EQ(teamLayout(false, false, size).recordSize, size);
    EXPECT_EQ(teamLayout(true, false, 776).recordSize, 776u);
    EXPECT_EQ(teamLayout(true, true, 1024).recordSize, 1024u);
    EXPECT_EQ(managerLayout(false).recordSize, 241u);
    EXPECT_EQ(managerLayout(true).recordSize, 248u);
}

} // namespace
