/*
 * Finds number boxes by a linear search on their names and clamps values to a box's range.
 */
#include "savegame/core/EditorState.h"

#include <algorithm>

namespace savegame {

const NumberBox& boxNamed(std::span<const NumberBox> boxes, std::string_view name) {
    const auto it =
        std::find_if(boxes.begin(), boxes.end(), [&](const NumberBox& b) { return b.name == name; });
    if (it == boxes.end()) throw std::out_of_range("no number box " + std::string(name));
    return *it;
}

std::int64_t pullInto(const NumberBox& box, std::int64_t value) {
    // Needs min <= max; 0 to 99 turns 120 into 99.
    return std::clamp(value, box.min, box.max);
}

} // namespace savegame
