#pragma once
// What the editors share when they store a record: the checks that refuse a value before anything of the
// record is written, and the reading of boxes.
#include "platform/MessageService.h"
#include "savegame/core/EditorState.h"
#include "savegame/core/Money.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace savegame::detail {

/// The name in `state.texts[control]` as code page 1252 bytes; nullopt after a message naming `caption`
/// when it holds a character code page 1252 lacks or more than kMaxNameLength characters. A box that still
/// shows `stored` keeps those bytes as they are, whatever their length.
std::optional<std::string> storableName(const EditorState& state, std::string_view control,
                                        std::string_view caption, const std::string& stored,
                                        platform::MessageService& messages);

/// Whether every box of `boxes` in the state holds a value inside its range; otherwise a message naming the
/// first box that does not, its value and its range. The boxes take whatever number is typed, so that no
/// digit is lost while typing; this refuses it on Confirm.
bool boxesInRange(const EditorState& state, std::span<const NumberBox> boxes,
                  platform::MessageService& messages);

/// Whether a ticked link box (`tick`, captioned `caption`) has an entry chosen in its list `box`, or a link
/// stored to keep (`stored` other than kNone); otherwise a message naming the box, since Confirm would store
/// nothing for it while it stays ticked.
bool linkChosen(const EditorState& state, std::string_view tick, std::string_view box, unsigned stored,
                std::string_view caption, platform::MessageService& messages);

/// Whether a money field holds `value`; otherwise a message naming `caption`.
bool storableMoney(std::int64_t value, std::string_view caption, platform::MessageService& messages);

/// The value of box `control`, pulled into its range (the state may hold anything).
std::int64_t boxValue(const EditorState& state, std::span<const NumberBox> boxes, std::string_view control);

/// Sets box `control` to `value` pulled into its range.
void loadBox(EditorState& state, std::span<const NumberBox> boxes, std::string_view control,
             std::int64_t value);

/// A drop-down's or check box's value; `fallback` when the state lacks it.
std::int64_t valueOr(const EditorState& state, std::string_view control, std::int64_t fallback);

} // namespace savegame::detail
