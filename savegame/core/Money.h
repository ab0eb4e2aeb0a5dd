#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace savegame {

/// The largest amount a money field holds: its exponent byte must stay 64 or 65, so values reach just below
/// 2^33 (kept to their top 21 significant bits).
inline constexpr std::int64_t kMoneyMax = (std::int64_t{1} << 33) - 1;

/// A money field: the upper four bytes (b0 b1 b2 b3, b3 the most significant) of a little-endian IEEE 754
/// double. Reads 0 unless b3 is 64 or 65; otherwise the double with zero low bytes, truncated toward zero.
/// So negatives, values below 2 and values of 2^33 or more read as 0; the result is below 2^33.
std::int64_t readMoney(std::span<const std::uint8_t, 4> bytes);

/// Whether the field can hold `value`: 0, or 17 to kMoneyMax. (2 to 16 would read back, but the game's own
/// method has no answer for them; 1 and negatives would read back as 0.)
bool moneyHolds(std::int64_t value);

/// The four bytes for `value`: zeros for 0, else the upper 32 bits of the double equal to `value` with the
/// fraction cut to its top 20 bits (no rounding). nullopt when moneyHolds is false.
std::optional<std::array<std::uint8_t, 4>> encodeMoney(std::int64_t value);

} // namespace savegame
