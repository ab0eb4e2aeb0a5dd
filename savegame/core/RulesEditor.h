#pragma once
// The match rules editor Tfrm_R_Edit, headless.
#include "platform/MessageService.h"
#include "savegame/core/EditorState.h"
#include "savegame/core/Savegame.h"

#include <span>

namespace savegame {

/// State names: number boxes se1 to se8 (boxes()): subs named and used (0-5), foreigners named and used
/// (0-16), the four bonuses (money, 0 to 2147483647).
class RulesEditor {
public:
    RulesEditor(Savegame& game, platform::MessageService& messages) : game_(game), messages_(messages) {}

    static std::span<const NumberBox> boxes();

    /// Loads match type `number`; false (nothing loaded) past the end of the table.
    bool show(unsigned number);
    unsigned current() const { return current_; }
    EditorState& state() { return state_; }
    const EditorState& state() const { return state_; }

    /// Confirm: a bonus the money field cannot hold (1 to 16) is refused naming the field, and nothing is
    /// stored (false); otherwise stores all eight and sets the changed flag.
    bool confirm();

private:
    Savegame& game_;
    platform::MessageService& messages_;
    unsigned current_ = 0;
    EditorState state_;
};

} // namespace savegame
