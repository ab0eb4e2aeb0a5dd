#include "savegame/core/SlotWriter.h"

namespace savegame {

void replaceSlotFiles(std::span<const gamedata::PendingFile> files) {
    if (files.empty()) return;
    gamedata::replaceFilesAtomically(files.front().target.parent_path(), files);
}

} // namespace savegame
