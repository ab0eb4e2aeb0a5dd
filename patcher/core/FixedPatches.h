#pragma once
// The four fixed patches of the "Season 98/99 changes" form. Each writes straight into the executable;
// ExeData is left as it is.
#include "patcher/core/ExeData.h"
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

/// Applies patch i (all its writes or, when the file cannot take them, none) and tells the user. `backup`,
/// when given, keeps the executable before the run first replaces it.
bool applyFixedPatch(const GameLocation& game, std::size_t patch, platform::MessageService& messages,
                     gamedata::BackupCopy* backup = nullptr, gamedata::FileStamps* unchangedSince = nullptr);

/// Lays the bytes patch i writes over the ExeData values they fall in (the cup winners), so that ExeData
/// says what the file now holds and a later "Save to .exe file" keeps the patch. A value shorter than its
/// field (an edit) is first filled out the way the save clears its field.
void takeFixedPatch(std::size_t patch, ExeData& data);

} // namespace patcher
