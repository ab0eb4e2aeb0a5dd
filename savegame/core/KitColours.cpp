/*
 * Turns kit colour codes, which count from 1, into colour values and steps through them in a ring.
 * An invalid code has no colour, but stepping from it still lands on a valid one.
 */
#include "savegame/core/KitColours.h"

#include <array>

namespace savegame {

namespace {
// The position is the code less 1, so reordering entries changes what existing codes show.
constexpr std::array<std::uint32_t, kKitColourCount> kColours = {
    0x101010, 0xFFFFFF, 0x101010, 0x101010, 0x101010, 0xFF8080, 0xFF5050, 0xFF0000, 0xB00000,
    0x800000, 0xFFB030, 0xFF9020, 0xFF8000, 0xE07000, 0xC06000, 0xFFFF80, 0xFFFF50, 0xFFFF00,
    0xE0E000, 0xC0C000, 0x80FF80, 0x60FF60, 0x00FF00, 0x00B000, 0x008000, 0x8080FF, 0x6060FF,
    0x0000FF, 0x0000B0, 0x000080, 0xFF80FF, 0xFF50FF, 0xFF00FF, 0xD000D0, 0xA000A0, 0xD0D0D0,
    0xB0B0B0, 0x808080, 0x606060, 0x404040, 0x70FFFF, 0x00F0F0, 0x00D0D0, 0x00B0B0, 0x009090};
bool valid(int code) {
    return code >= 1 && code <= kKitColourCount;
}
} // namespace

std::optional<std::uint32_t> kitColour(int code) {
    if (!valid(code)) return std::nullopt;
    return kColours[static_cast<std::size_t>(code - 1)];
}

int nextKitCode(int code) {
    return valid(code) && code < kKitColourCount ? code + 1 : 1;
}
int previousKitCode(int code) {
    // Both code 1 and an invalid code go to the last one.
    return valid(code) && code > 1 ? code - 1 : kKitColourCount;
}

} // namespace savegame
