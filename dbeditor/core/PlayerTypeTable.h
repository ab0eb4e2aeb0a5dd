#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace dbeditor {

inline constexpr int kPlayerTypes = 19;    ///< the wizard's player descriptions
inline constexpr int kTypeAttributes = 28; ///< ability, potential, 25 skills and adaptability
inline constexpr const char* kPlayerTypeFileName = "pcwizard.def";

/// The player type table of pcwizard.def: for each of the 28 attributes (data lines, in the order ability,
/// potential, aggression, big occasion, reputation, character, consistency, creativity, determination,
/// dirtiness, dribbling, flair, heading, influence, injury proneness, adaptability, intelligence, marking,
/// off the ball, pace, passing, positioning, set pieces, shooting, stamina, strength, tackling, technique)
/// the value of each of the 19 descriptions.
struct PlayerTypeTable {
    std::array<std::array<int, kPlayerTypes>, kTypeAttributes> values{};
    int value(int attribute, int description) const {
        return values[static_cast<std::size_t>(attribute)][static_cast<std::size_t>(description)];
    }
};

/// The first column (counted from 1) of a description's three characters: 33 + 4 × d, but 94 for
/// "Supporting forward" (d = 15).
int typeColumn(int description);

/// Reads the text of pcwizard.def: line 1 holds N; lines 2 to N-1 are comments; data lines follow from line N
/// (from line 2 when N is below 3) to the end, of which the first 28 are used. Lines end in CR LF or LF.
/// Throws gamedata::DataError naming the file, the line and the columns of a value that is not an integer
/// (or a line too short for it), and a file with fewer than 28 data lines.
PlayerTypeTable readPlayerTypeTable(std::string_view text);

} // namespace dbeditor
