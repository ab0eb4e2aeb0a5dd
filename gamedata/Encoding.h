#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace gamedata {

// The database's numbers are stored most significant part first, seven bits a byte.

/// 7-bit pair: high * 128 + low.
inline int readPair(std::span<const std::byte, 2> b) {
    return std::to_integer<int>(b[0]) * 128 + std::to_integer<int>(b[1]);
}

/// high = value / 128 (toward zero), low = value - high * 128, each byte modulo 256: 200 -> 1,72; -1 ->
/// 0,255.
inline void writePair(std::span<std::byte, 2> b, std::int64_t value) {
    const std::int64_t high = value / 128;
    const std::int64_t low = value - high * 128;
    b[0] = static_cast<std::byte>(static_cast<std::uint8_t>(high));
    b[1] = static_cast<std::byte>(static_cast<std::uint8_t>(low));
}

/// 7-bit quad: b0 * 2^21 + b1 * 2^14 + b2 * 2^7 + b3.
inline std::int32_t readQuad(std::span<const std::byte, 4> b) {
    return std::to_integer<std::int32_t>(b[0]) * (1 << 21) + std::to_integer<std::int32_t>(b[1]) * (1 << 14) +
           std::to_integer<std::int32_t>(b[2]) * (1 << 7) + std::to_integer<std::int32_t>(b[3]);
}

/// Each part by truncating division, each byte modulo 256: 163000 -> 0,9,121,56.
inline void writeQuad(std::span<std::byte, 4> b, std::int64_t value) {
    const std::int64_t b0 = value / (1 << 21);
    const std::int64_t b1 = (value - b0 * (1 << 21)) / (1 << 14);
    const std::int64_t b2 = (value - b0 * (1 << 21) - b1 * (1 << 14)) / (1 << 7);
    const std::int64_t b3 = value - b0 * (1 << 21) - b1 * (1 << 14) - b2 * (1 << 7);
    b[0] = static_cast<std::byte>(static_cast<std::uint8_t>(b0));
    b[1] = static_cast<std::byte>(static_cast<std::uint8_t>(b1));
    b[2] = static_cast<std::byte>(static_cast<std::uint8_t>(b2));
    b[3] = static_cast<std::byte>(static_cast<std::uint8_t>(b3));
}

/// numerator / denominator to the nearest whole number, halves to the even neighbour.
inline std::int64_t roundHalfEven(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t q = numerator / denominator;
    std::int64_t r = numerator % denominator;
    if (r < 0) {
        r += denominator;
        --q;
    }
    if (2 * r > denominator || (2 * r == denominator && q % 2 != 0)) ++q;
    return q;
}

/// Percentage rounded as the progress bars show it.
inline int percentOf(std::int64_t part, std::int64_t whole) {
    return whole <= 0 ? 100 : static_cast<int>(roundHalfEven(part * 100, whole));
}

} // namespace gamedata
