#include "savegame/core/Money.h"

#include <bit>

namespace savegame {

std::int64_t readMoney(std::span<const std::uint8_t, 4> b) {
    if (b[3] != 64 && b[3] != 65) return 0;
    // Exponent e from 1 to 32, fraction of 20 bits: value = (2^20 + fraction) * 2^(e - 20), truncated.
    const int e = 16 * (b[3] - 64) + (b[2] >> 4) + 1;
    const std::int64_t mantissa = (std::int64_t{1} << 20) | (std::int64_t{b[2] & 0x0F} << 16) |
                                  (std::int64_t{b[1]} << 8) | std::int64_t{b[0]};
    return e >= 20 ? mantissa << (e - 20) : mantissa >> (20 - e);
}

bool moneyHolds(std::int64_t value) {
    return value == 0 || (value >= 17 && value <= kMoneyMax);
}

std::optional<std::array<std::uint8_t, 4>> encodeMoney(std::int64_t value) {
    if (!moneyHolds(value)) return std::nullopt;
    if (value == 0) return std::array<std::uint8_t, 4>{0, 0, 0, 0};
    // value = 2^k * (1 + f), k from 4 to 32; the biased exponent 1023 + k gives b3 = 64 or 65.
    const auto v = static_cast<std::uint64_t>(value);
    const int k = static_cast<int>(std::bit_width(v)) - 1;
    const std::uint64_t below = v - (std::uint64_t{1} << k);
    // The 52-bit fraction is below << (52 - k); its top 20 bits are below << 20 >> k, cut, not rounded.
    const std::uint64_t fraction20 = (below << 20) >> k;
    const std::uint64_t upper = (std::uint64_t(1023 + k) << 20) | fraction20;
    return std::array<std::uint8_t, 4>{
        static_cast<std::uint8_t>(upper), static_cast<std::uint8_t>(upper >> 8),
        static_cast<std::uint8_t>(upper >> 16), static_cast<std::uint8_t>(upper >> 24)};
}

} // namespace savegame
