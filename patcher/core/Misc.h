#pragma once
// The "Miscellaneous" form: the game's about-box texts and the winners of the three European cups.
#include "patcher/core/ExeData.h"

#include <array>
#include <string>
#include <string_view>

namespace patcher {

struct MiscBox {
    std::string_view control;
    std::string_view caption;
    std::string_view field;
    int maxLength; ///< the field's read width
};

extern const std::array<MiscBox, 6> kMiscBoxes;

using MiscTexts = std::array<std::string, 6>;

/// Each box's text: its field's value up to the first zero character.
MiscTexts miscOpen(const ExeData& data);
/// "Done": every box back into its field.
void miscDone(const MiscTexts& texts, ExeData& data);

} // namespace patcher
