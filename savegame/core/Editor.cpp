/*
 * Keeps a stored money amount from being lost to a box that cannot show it. Loading remembers what
 * the box showed beside what the file held, and the other methods answer from that pair.
 */
#include "savegame/core/Editor.h"

#include "savegame/core/EditorSupport.h"

namespace savegame {

void Editor::loadMoney(EditorState& state, std::span<const NumberBox> boxes, std::string_view control,
                       std::int64_t stored, std::int64_t scale) {
    detail::loadBox(state, boxes, control, stored / scale);
    const std::int64_t shown = state.values.at(std::string(control));
    // Stored 1999 at scale 1000 shows 1, and 1 * 1000 is not 1999, so the entry is marked inexact
    // and moneyNote speaks up.
    loadedMoney_.insert_or_assign(std::string(control),
                                  LoadedMoney{shown, stored, scale, shown * scale == stored});
}

bool Editor::moneyUntouched(std::span<const NumberBox> boxes, std::string_view control) const {
    const auto it = loadedMoney_.find(control);
    // Compares with state_, so the state given to loadMoney must have become state_ by now.
    return it != loadedMoney_.end() && detail::boxValue(state_, boxes, control) == it->second.shown;
}

std::int64_t Editor::moneyAmount(std::span<const NumberBox> boxes, std::string_view control) const {
    if (!moneyUntouched(boxes, control)) return detail::boxValue(state_, boxes, control);
    const LoadedMoney& m = loadedMoney_.find(control)->second;
    return m.stored / m.scale;
}

std::optional<std::string> Editor::moneyNote(std::string_view control) const {
    const auto it = loadedMoney_.find(control);
    if (it == loadedMoney_.end() || it->second.exact) return std::nullopt;
    return "The file holds " + std::to_string(it->second.stored) +
           ", which this box cannot show. It is kept as long as the box is left as it is.";
}

} // namespace savegame
