#pragma once
#include "platform/MessageService.h"
#include "savegame/core/EditorState.h"
#include "savegame/core/Savegame.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace savegame {

/// What every editor window's logic holds: the open slot, where it talks to the user, the record on show and
/// its controls' state.
class Editor {
  public:
    /// The record number show() loaded last.
    unsigned current() const { return current_; }
    EditorState& state() { return state_; }
    const EditorState& state() const { return state_; }

    /// For a money box whose stored amount lies outside the box's range: a sentence saying what the file
    /// holds and that it is kept while the box is left as shown; nullopt otherwise.
    std::optional<std::string> moneyNote(std::string_view control) const;

  protected:
    Editor(Savegame& game, platform::MessageService& messages) : game_(game), messages_(messages) {}

    /// Loads money box `control` of `state` with the stored amount divided by `scale` (1000 for a box in
    /// thousands, -1 for an expenditure shown negative), pulled into the box's range, and remembers what it
    /// showed: a box's range and unit may not reach every amount the field stores. Confirm loads its money
    /// boxes again from what it stored, so that a box shows the amount as the field keeps it (rounded to
    /// 21 significant bits) and "left as shown" means the amount stored now.
    void loadMoney(EditorState& state, std::span<const NumberBox> boxes, std::string_view control,
                   std::int64_t stored, std::int64_t scale = 1);
    /// Whether money box `control` still shows what loadMoney put in it; Confirm then leaves the stored
    /// amount exactly as it is, rather than storing the value the box was pulled to.
    bool moneyUntouched(std::span<const NumberBox> boxes, std::string_view control) const;
    /// The amount money box `control` stands for, in the box's unit: the stored amount while the box is left
    /// as shown, else the box's value.
    std::int64_t moneyAmount(std::span<const NumberBox> boxes, std::string_view control) const;

    Savegame& game_;
    platform::MessageService& messages_;
    unsigned current_ = 0;
    EditorState state_;

  private:
    struct LoadedMoney {
        std::int64_t shown;
        std::int64_t stored, scale;
        bool exact; ///< the box shows the stored amount itself
    };
    std::map<std::string, LoadedMoney, std::less<>> loadedMoney_;
};

} // namespace savegame
