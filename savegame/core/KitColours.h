#pragma once
#include <cstdint>
#include <optional>

namespace savegame {

inline constexpr int kKitColourCount = 45;

/// The kit colour of code 1 to 45 as 0xRRGGBB; nullopt for any other code (a stored byte outside 128-172).
std::optional<std::uint32_t> kitColour(int code);

/// An up click on a kit button: 45 becomes 1; a code outside 1-45 becomes 1.
int nextKitCode(int code);
/// A down click: 1 becomes 45; a code outside 1-45 becomes 45.
int previousKitCode(int code);

} // namespace savegame
