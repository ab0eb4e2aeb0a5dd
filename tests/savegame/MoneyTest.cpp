/*
 * Pins down the 4-byte money field: it holds the upper half of a double, lowest byte first. Fixed
 * byte tables check reading and writing separately, then a sweep encodes amounts and reads them
 * back, comparing the larger ones with bytes derived from the double itself. Reading accepts more
 * than writing does, since 2 and 16 can be read but are refused by encodeMoney. The last test goes
 * through FixedBlock, which places the field at an offset.
 */
#include "savegame/core/Money.h"
#include "savegame/core/FixedBlock.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

using savegame::encodeMoney;
using savegame::readMoney;
using Four = std::array<std::uint8_t, 4>;

std::int64_t read(Four b) {
    return readMoney(std::span<const std::uint8_t, 4>(b));
}

// The upper half of the double equal to v, which is what the field stores by definition.
Four upperHalfOfDouble(std::int64_t v) {
    // The conversion is exact, as the amounts used stay far below 2^53. For 1000000 the upper 32
    // bits are 0x412E8480, giving the bytes 80 84 2E 41.
    const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(v)) >> 32;
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// In the write table `value` is what goes in, which need not be what reads back: 2147483647 is
// written as FF FF DF 41, which reads as 2147482624.
struct ReadCase {
    const char* name;
    Four bytes; // b0 b1 b2 b3, file order
    std::int64_t value;
};

TEST(MoneyField, ReadsByTheRule) {
    const ReadCase cases[] = {
        {"1000000", {0x80, 0x84, 0x2E, 0x41}, 1000000},
        {"131072", {0x00, 0x00, 0x00, 0x41}, 131072},
        {"32", {0x00, 0x00, 0x40, 0x40}, 32},
        {"17", {0x00, 0x00, 0x31, 0x40}, 17},
        {"zero bytes", {0, 0, 0, 0}, 0},
        {"the double 1.0", {0x00, 0x00, 0xF0, 0x3F}, 0},
        {"a negative (-2.0)", {0x00, 0x00, 0x00, 0xC0}, 0},
        {"a negative with exponent byte 65 under the sign", {0x00, 0x00, 0x00, 0xC1}, 0},
        {"2.0, the smallest readable", {0x00, 0x00, 0x00, 0x40}, 2},
        {"16", {0x00, 0x00, 0x30, 0x40}, 16},
        {"2.5 truncates toward zero", {0x00, 0x00, 0x04, 0x40}, 2},
        {"2^31 prints exactly", {0x00, 0x00, 0xE0, 0x41}, 2147483648},
        {"2^32", {0x00, 0x00, 0xF0, 0x41}, 4294967296},
        {"largest form", {0xFF, 0xFF, 0xFF, 0x41}, 8589930496},
        {"2^33 and more read as 0", {0x00, 0x00, 0x00, 0x42}, 0},
        {"131071", {0xF0, 0xFF, 0xFF, 0x40}, 131071},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.bytes), c.value) << c.name;
}

TEST(MoneyField, WritesTheUpperHalfOfTheDouble) {
    const ReadCase cases[] = {
        {"1000000", {0x80, 0x84, 0x2E, 0x41}, 1000000},
        {"131072 switches the exponent byte to 65", {0x00, 0x00, 0x00, 0x41}, 131072},
        {"131071 is the last with exponent byte 64", {0xF0, 0xFF, 0xFF, 0x40}, 131071},
        {"32", {0x00, 0x00, 0x40, 0x40}, 32},
        {"17, the smallest", {0x00, 0x00, 0x31, 0x40}, 17},
        {"0", {0, 0, 0, 0}, 0},
        {"2147483647: fraction cut, not rounded", {0xFF, 0xFF, 0xDF, 0x41}, 2147483647},
    };
    for (const auto& c : cases) {
        const auto bytes = encodeMoney(c.value);
        ASSERT_TRUE(bytes) << c.name;
        EXPECT_EQ(*bytes, c.bytes) << c.name;
    }
}

TEST(MoneyField, RefusesWhatItCannotHold) {
    // The gap from 1 to 16 is tested at its ends, along with negative amounts and the first one
    // past the maximum.
    for (std::int64_t v : {std::int64_t{1}, std::int64_t{2}, std::int64_t{16}, std::int64_t{-1},
                           std::int64_t{-1000000}, savegame::kMoneyMax + 1})
        EXPECT_FALSE(encodeMoney(v)) << v;
    EXPECT_TRUE(encodeMoney(savegame::kMoneyMax));
    EXPECT_EQ(read(*encodeMoney(savegame::kMoneyMax)), 8589930496);
}

TEST(MoneyField, RoundTripsExactlyUpTo21BitsAndRoundsDownAbove) {
    // 2097151 is 2^21 - 1. The upper half of a double keeps 20 fraction bits and the implied
    // leading 1, so up to here nothing is lost.
    for (std::int64_t v = 17; v <= 2097151; ++v) {
        const auto bytes = encodeMoney(v);
        if (!bytes || read(*bytes) != v) FAIL() << v;
    }
    // Above 21 significant bits the value comes back rounded down to them, and the bytes are always the
    // double's own upper half.
    for (std::int64_t v = 2097152; v <= savegame::kMoneyMax; v = v * 3 / 2 + 7) {
        const auto bytes = encodeMoney(v);
        ASSERT_TRUE(bytes) << v;
        EXPECT_EQ(*bytes, upperHalfOfDouble(v)) << v;
        // The number of low bits that do not fit. 2097153 has 22 bits, so one is dropped and it
        // comes back as 2097152.
        const int drop = static_cast<int>(std::bit_width(static_cast<std::uint64_t>(v))) - 21;
        EXPECT_EQ(read(*bytes), v >> drop << drop) << v;
    }
    EXPECT_EQ(read(*encodeMoney(2097153)), 2097152);
}

TEST(MoneyField, ARefusedValueLeavesTheBlockAlone) {
    savegame::FixedBlock<8> block;
    block.bytes = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(block.setMoney(2, 16));
    EXPECT_EQ(block.bytes, (std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(block.setMoney(2, 32));
    // 32 encodes to 00 00 40 40 and replaces bytes 2 to 5; the neighbours on both sides stay.
    EXPECT_EQ(block.bytes, (std::array<std::uint8_t, 8>{1, 2, 0, 0, 0x40, 0x40, 7, 8}));
    EXPECT_EQ(block.money(2), 32);
    // Offset 5 would need bytes 5 to 8, one past the end of an 8-byte block.
    EXPECT_THROW(block.money(5), std::out_of_range);
}

} // namespace
