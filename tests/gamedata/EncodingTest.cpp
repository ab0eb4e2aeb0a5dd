/*
 * Pins down the number and text encodings used by the data files. Numbers are spread over two or
 * four bytes that count in steps of 128, and the cases include values too large or too small for
 * that form. Counts and percentages round halves to the even neighbour. Text is converted between
 * code page 1252 and UTF-8, and what has no exact counterpart is refused rather than replaced.
 */
#include "gamedata/Encoding.h"
#include "gamedata/Cp1252.h"

#include <gtest/gtest.h>

#include <array>

using namespace gamedata;

namespace {

std::array<std::byte, 4> bytes4(int a, int b, int c, int d) {
    return {std::byte(a), std::byte(b), std::byte(c), std::byte(d)};
}

struct PairCase {
    std::int64_t value;
    int high, low;
};

TEST(Encoding, PairWritesTruncatedHighAndModuloBytes) {
    // The high byte is the value divided by 128, the low byte the remainder, each cut to eight
    // bits. 40000 gives 312, stored as 56, and remainder 64, so it cannot be read back; -1 gives 0
    // and 255.
    for (const auto& c : {PairCase{200, 1, 72}, PairCase{0, 0, 0}, PairCase{127, 0, 127}, PairCase{128, 1, 0},
                          PairCase{-1, 0, 255}, PairCase{255, 1, 127}, PairCase{16383, 127, 127},
                          PairCase{40000, 312 % 256, 64}}) {
        std::array<std::byte, 2> b{};
        writePair(b, c.value);
        EXPECT_EQ(std::to_integer<int>(b[0]), c.high) << c.value;
        EXPECT_EQ(std::to_integer<int>(b[1]), c.low) << c.value;
    }
    const std::array<std::byte, 2> b{std::byte{1}, std::byte{72}};
    EXPECT_EQ(readPair(b), 200);
}

TEST(Encoding, QuadReadsAndWritesSevenBitsPerByte) {
    auto b = bytes4(0, 9, 121, 56);
    // 9 * 16384 + 121 * 128 + 56 = 163000.
    EXPECT_EQ(readQuad(b), 163000);
    EXPECT_EQ(readQuad(bytes4(0, 1, 0, 5)), 16389);
    EXPECT_EQ(readQuad(bytes4(0, 0, 7, 80)), 976);
    std::array<std::byte, 4> out{};
    writeQuad(out, 163000);
    EXPECT_EQ(out, bytes4(0, 9, 121, 56));
    // The largest value that four groups of seven bits can hold.
    writeQuad(out, (1 << 28) - 1);
    EXPECT_EQ(out, bytes4(127, 127, 127, 127));
    writeQuad(out, -1); // truncation toward zero, then modulo 256
    EXPECT_EQ(out, bytes4(0, 0, 0, 255));
}

TEST(Encoding, RecordCountsRoundHalfToEven) {
    EXPECT_EQ(roundHalfEven(105, 10), 10); // 10.5 records
    EXPECT_EQ(roundHalfEven(115, 10), 12); // 11.5 records
    EXPECT_EQ(roundHalfEven(104, 10), 10);
    EXPECT_EQ(roundHalfEven(106, 10), 11);
    // -0.5 rounds to zero, the even neighbour, and not to -1.
    EXPECT_EQ(roundHalfEven(-5, 10), 0);
    EXPECT_EQ(percentOf(1, 3), 33);
    EXPECT_EQ(percentOf(1, 200), 0); // 0.5 goes to the even neighbour
}

TEST(Cp1252, RoundTripsEveryByte) {
    std::string all;
    // Starts at 1, so the zero byte is left out.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const auto back = utf8ToCp1252(cp1252ToUtf8(all));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, all);
}

TEST(Cp1252, ConvertsAccentsAndRefusesWhatCodePage1252CannotHold) {
    EXPECT_EQ(cp1252ToUtf8("M\xFCller \x80"), "Müller €");
    // Code page 1252 assigns no character to these five bytes. They become the control characters
    // of the same number, without which the round trip of every byte would fail.
    EXPECT_EQ(cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(utf8ToCp1252("Søren – ‰"), std::optional<std::string>("S\xF8ren \x96 \x89"));
    EXPECT_FALSE(utf8ToCp1252("Łódź"));
    EXPECT_FALSE(utf8ToCp1252("日本"));
    EXPECT_FALSE(utf8ToCp1252("\xC3")); // cut-off sequence
    EXPECT_FALSE(utf8ToCp1252("\xFF"));
    EXPECT_FALSE(utf8ToCp1252("\xC0\x80")); // an overlong zero byte
    EXPECT_FALSE(utf8ToCp1252("\xC1\x81")); // an overlong "A"
    EXPECT_FALSE(utf8ToCp1252("\xE0\x81\x81"));
}

} // namespace
