#pragma once

#include <array>

namespace platform {

/// The characters of code page 1252's bytes 0x80 to 0x9F; every other byte is the code point of its own
/// value, and the five undefined bytes stand for themselves.
inline constexpr std::array<char16_t, 32> kCp1252From80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

/// The Unicode code point of one code page 1252 byte.
constexpr char16_t cp1252CodePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kCp1252From80[byte - 0x80u] : char16_t{byte};
}

} // namespace platform
