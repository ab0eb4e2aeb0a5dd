#pragma once
// The four fixed patches of the "Season 98/99 changes" form. Each writes straight into the executable;
// ExeData is left as it is.
#include "patcher/core/GameFile.h"
#include "patcher/core/GameLocation.h"
#include "platform/MessageService.h"

#include <array>
#include <string_view>
#include <vector>

namespace patcher {

struct FixedPatch {
    std::string_view control;
    std::string_view caption;
    std::string_view message;
};

extern const std::array<FixedPatch, 4> kFixedPatches;

/// The writes of patch i, in the order they are made.
std::vector<ByteWrite> fixedPatchWrites(std::size_t patch);

/// Applies patch i (all its writes or, when the file cannot take them, none) and tells the user.
bool applyFixedPatch(const GameLocation& game, std::size_t patch, platform::MessageService& messages);

} // namespace patcher
