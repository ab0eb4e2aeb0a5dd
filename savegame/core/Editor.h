#pragma once
#include "platform/MessageService.h"
#include "savegame/core/EditorState.h"
#include "savegame/core/Savegame.h"

namespace savegame {

/// What every editor window's logic holds: the open slot, where it talks to the user, the record on show and
/// its controls' state.
class Editor {
public:
    /// The record number show() loaded last.
    unsigned current() const { return current_; }
    EditorState& state() { return state_; }
    const EditorState& state() const { return state_; }

protected:
    Editor(Savegame& game, platform::MessageService& messages) : game_(game), messages_(messages) {}

    Savegame& game_;
    platform::MessageService& messages_;
    unsigned current_ = 0;
    EditorState state_;
};

} // namespace savegame
