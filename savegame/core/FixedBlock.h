#pragma once
#include "savegame/core/Money.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace savegame {

/// A record's fixed block, kept byte for byte, with the field accessors every editor reads and writes
/// through. Offsets are 0-based from the start of the block; words and 24-bit values are little-endian.
/// An offset outside the block is a programming error (std::out_of_range), never a read outside it.
template <std::size_t N> struct FixedBlock {
    static constexpr std::size_t kSize = N;
    std::array<std::uint8_t, N> bytes{};

    std::uint8_t byte(std::size_t o) const { return bytes[check(o, 1)]; }
    std::uint16_t word(std::size_t o) const {
        check(o, 2);
        return static_cast<std::uint16_t>(bytes[o] | bytes[o + 1] << 8);
    }
    std::uint32_t u24(std::size_t o) const {
        check(o, 3);
        return static_cast<std::uint32_t>(bytes[o] | bytes[o + 1] << 8 | bytes[o + 2] << 16);
    }
    std::int64_t money(std::size_t o) const {
        check(o, 4);
        return readMoney(std::span<const std::uint8_t, 4>(bytes.data() + o, 4));
    }
    /// A flag: set only for the byte 1.
    bool flag(std::size_t o) const { return byte(o) == 1; }

    /// Stores the low 8 bits.
    void setByte(std::size_t o, unsigned value) { bytes[check(o, 1)] = static_cast<std::uint8_t>(value); }
    /// Stores the low 16 bits: low byte at o, high byte at o + 1.
    void setWord(std::size_t o, unsigned value) {
        check(o, 2);
        bytes[o] = static_cast<std::uint8_t>(value);
        bytes[o + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    /// Stores the low 24 bits: the word, then value / 65536 in the third byte.
    void setU24(std::size_t o, std::uint32_t value) {
        setWord(o, value & 0xFFFF);
        setByte(o + 2, (value >> 16) & 0xFF);
    }
    void setFlag(std::size_t o, bool on) { setByte(o, on ? 1 : 0); }
    /// Stores a money value; false (and nothing written) when the field cannot hold it (moneyHolds).
    bool setMoney(std::size_t o, std::int64_t value) {
        check(o, 4);
        const auto encoded = encodeMoney(value);
        if (!encoded) return false;
        for (std::size_t i = 0; i < 4; ++i)
            bytes[o + i] = (*encoded)[i];
        return true;
    }

  private:
    static std::size_t check(std::size_t o, std::size_t width) {
        if (o > N || width > N - o)
            throw std::out_of_range("offset " + std::to_string(o) + " outside a " + std::to_string(N) +
                                    "-byte block");
        return o;
    }
};

} // namespace savegame
