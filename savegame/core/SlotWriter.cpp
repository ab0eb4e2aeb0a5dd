#include "savegame/core/SlotWriter.h"

namespace savegame {

void replaceSlotFiles(std::span<const gamedata::PendingFile> files) { gamedata::replaceFilesAtomically(files); }

} // namespace savegame
