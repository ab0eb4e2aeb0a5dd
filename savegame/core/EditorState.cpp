#include "savegame/core/EditorState.h"

#include <algorithm>

namespace savegame {

const NumberBox& boxNamed(std::span<const NumberBox> boxes, std::string_view name) {
    const auto it = std::find_if(boxes.begin(), boxes.end(), [&](const NumberBox& b) { return b.name == name; });
    if (it == boxes.end()) throw std::out_of_range("no number box " + std::string(name));
    return *it;
}

int pullInto(const NumberBox& box, long long value) {
    return static_cast<int>(std::clamp<long long>(value, box.min, box.max));
}

} // namespace savegame
