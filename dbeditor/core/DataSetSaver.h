#pragma once
#include "dbeditor/core/LoadedKinds.h"
#include "dbeditor/core/Tables.h"
#include "gamedata/BackupCopy.h"
#include "gamedata/DataSetFormat.h"
#include "gamedata/FileIO.h"
#include "platform/Progress.h"

#include <filesystem>
#include <vector>

namespace dbeditor {

/// The new contents of the files of the chosen kinds, built in memory: each file's header as it is on disk,
/// then the records of slots 1 to the count. Throws gamedata::DataError, before any file is touched, for
/// anything that would make the save fail, such as a player whose file number names no player file.
/// A history file that was never loaded is created as plhist.bin in `folder`.
std::vector<gamedata::PendingFile> encodeDataSet(const gamedata::DataSetFormat& format, const Tables& tables,
                                                 const LoadedKinds& kinds,
                                                 const std::filesystem::path& folder,
                                                 platform::Progress& progress);

/// Writes the chosen kinds: everything is encoded and checked first, then all files are replaced together.
/// `backup`, when given, keeps each file before it is first replaced; a backup that cannot be written stops
/// the save before any file is touched.
void SaveDataSet(const gamedata::DataSetFormat& format, const Tables& tables, const LoadedKinds& kinds,
                 const std::filesystem::path& folder, platform::Progress& progress,
                 gamedata::BackupCopy* backup = nullptr);

} // namespace dbeditor
