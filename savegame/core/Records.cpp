/*
 * Packs ten position ratings into 2-bit fields, four to a byte from the lowest bits up; reading
 * and writing share byteOf and shiftOf, so they agree on the layout.
 */
#include "savegame/core/Records.h"

namespace savegame {

namespace {

std::size_t byteOf(Position p) {
    return playerField::Ratings + static_cast<std::size_t>(p) / 4;
}
// Attacker is 6, so its field lies in byte 24 at shift 4.
unsigned shiftOf(Position p) {
    return 2 * (static_cast<unsigned>(p) % 4);
}

} // namespace

int rating(const TPlayer& player, Position position) {
    const unsigned bits = (player.block.byte(byteOf(position)) >> shiftOf(position)) & 3u;
    return bits & 2u ? 2 : static_cast<int>(bits);
}

void setRatings(TPlayer& player, const std::array<int, kPositionCount>& ratings) {
    std::array<unsigned, 3> bytes{};
    for (int i = 0; i < kPositionCount; ++i) {
        const auto p = static_cast<Position>(i);
        const int r = ratings[static_cast<std::size_t>(i)];
        // Clamped to 0 to 2, so no value spills into a neighbouring field.
        const unsigned value = r < 0 ? 0u : r > 2 ? 2u : static_cast<unsigned>(r);
        bytes[byteOf(p) - playerField::Ratings] |= value << shiftOf(p);
    }
    for (std::size_t b = 0; b < 3; ++b)
        player.block.setByte(playerField::Ratings + b, bytes[b]);
}

} // namespace savegame
