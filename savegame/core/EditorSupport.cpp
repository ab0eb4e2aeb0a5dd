/*
 * Each check stops at the first problem, reports it through the message service and returns a
 * failure value, so the caller can give up without a message of its own. The box helpers clamp
 * both when loading and when reading, while boxesInRange looks at the raw numbers in the state.
 */
#include "savegame/core/EditorSupport.h"

#include "gamedata/Cp1252.h"
#include "savegame/core/Messages.h"
#include "savegame/core/Records.h"

namespace savegame::detail {

std::optional<std::string> storableName(const EditorState& state, std::string_view control,
                                        std::string_view caption, const std::string& stored,
                                        platform::MessageService& messages) {
    const auto it = state.texts.find(control);
    // Left as shown: the stored bytes stay, a name longer than the box takes included.
    if (it != state.texts.end() && it->second == gamedata::cp1252ToUtf8(stored)) return stored;
    // A control missing from the state is treated as an empty text, not as an error.
    auto bytes = gamedata::utf8ToCp1252(it == state.texts.end() ? std::string() : it->second);
    if (!bytes) {
        messages.error(std::string(caption) +
                       ": the text holds a character that the game's texts (code page 1252) "
                       "cannot store.");
        return std::nullopt;
    }
    // Counted after conversion, when each character is one byte; in UTF-8 an ö would count as two.
    if (bytes->size() > kMaxNameLength) {
        messages.error(std::string(caption) + ": at most " + std::to_string(kMaxNameLength) +
                       " characters can be stored; this text has " + std::to_string(bytes->size()) + ".");
        return std::nullopt;
    }
    return bytes;
}

bool boxesInRange(const EditorState& state, std::span<const NumberBox> boxes,
                  platform::MessageService& messages) {
    for (const NumberBox& box : boxes) {
        const auto it = state.values.find(box.name);
        // Both ends belong to the range, and a box the state lacks is skipped. Reading through
        // boxValue here would clamp the number and hide the mistake.
        if (it == state.values.end() || (box.min <= it->second && it->second <= box.max)) continue;
        messages.error(std::string(box.caption) + ": " + std::to_string(it->second) +
                       " is out of range; enter a number from " + std::to_string(box.min) + " to " +
                       std::to_string(box.max) + ".");
        return false;
    }
    return true;
}

bool linkChosen(const EditorState& state, std::string_view tick, std::string_view box, unsigned stored,
                std::string_view caption, platform::MessageService& messages) {
    // A missing tick counts as unticked and a missing list as nothing chosen; position 0 is a real
    // entry, hence -1 as the fallback.
    if (valueOr(state, tick, 0) == 0 || valueOr(state, box, -1) >= 0 || stored != kNone) return true;
    messages.error(std::string(caption) +
                   " is ticked, but nothing is chosen in its list: choose an entry, or untick the box.");
    return false;
}

bool storableMoney(std::int64_t value, std::string_view caption, platform::MessageService& messages) {
    if (moneyHolds(value)) return true;
    messages.error(std::string(caption) + ": " + std::to_string(value) +
                   " cannot be stored as an amount of money; an amount is 0 or from 17 up.");
    return false;
}

std::int64_t boxValue(const EditorState& state, std::span<const NumberBox> boxes, std::string_view control) {
    const NumberBox& box = boxNamed(boxes, control);
    const auto it = state.values.find(control);
    // A control the state lacks reads as the box's minimum, not as 0.
    return pullInto(box, it == state.values.end() ? box.min : it->second);
}

void loadBox(EditorState& state, std::span<const NumberBox> boxes, std::string_view control,
             std::int64_t value) {
    // The right side is evaluated first, so an unknown box name throws before an entry is added to
    // the state.
    state.values[std::string(control)] = pullInto(boxNamed(boxes, control), value);
}

std::int64_t valueOr(const EditorState& state, std::string_view control, std::int64_t fallback) {
    const auto it = state.values.find(control);
    return it == state.values.end() ? fallback : it->second;
}

} // namespace savegame::detail
