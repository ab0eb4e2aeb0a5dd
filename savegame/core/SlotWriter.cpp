/*
 * Passes a slot's pending files on as one atomic replacement, in the folder of the first target;
 * an empty batch does nothing.
 */
#include "savegame/core/SlotWriter.h"

#include "gamedata/FileStamps.h"

namespace savegame {

void replaceSlotFiles(std::span<const gamedata::PendingFile> files, gamedata::FileStamps* unchangedSince) {
    if (files.empty()) return;
    gamedata::ReplaceOptions options;
    options.unchangedSince = unchangedSince;
    gamedata::replaceFilesAtomically(files.front().target.parent_path(), files, options);
}

} // namespace savegame
