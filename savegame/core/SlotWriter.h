#pragma once
#include "gamedata/SafeSave.h"

#include <span>

namespace savegame {

/// Puts a slot's new files in place, all of them or none: the one place where a save touches the disk.
/// Throws gamedata::DataError naming the file that failed; every target is then as it was.
void replaceSlotFiles(std::span<const gamedata::PendingFile> files,
                      gamedata::FileStamps* unchangedSince = nullptr);

} // namespace savegame
