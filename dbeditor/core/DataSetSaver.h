#pragma once
#include "dbeditor/core/LoadedKinds.h"
#include "dbeditor/core/Tables.h"
#include "gamedata/BackupCopy.h"
#include "gamedata/DataSetFormat.h"
#include "gamedata/FileIO.h"
#include "gamedata/FileStamps.h"
#include "platform/Progress.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace dbeditor {

/// The records a save writes, in file order, and the bytes they were read from.
struct DataSetRecords {
    std::span<const gamedata::PlayerRecord> players;
    std::span<const gamedata::TeamRecord> teams;
    std::span<const gamedata::ManagerRecord> managers;
    std::span<const gamedata::HistoryRecord> histories;
    const gamedata::SourceImages* sources = nullptr;
};

/// The records of slots 1 to the count of each table.
DataSetRecords recordsOf(const Tables& tables);

/// The new contents of the files of the chosen kinds, built in memory: each file's header as it is on disk,
/// then the records of slots 1 to the count. Throws gamedata::DataError, before any file is touched, for
/// anything that would make the save fail, such as a player whose file number names no player file.
/// A history file that was never loaded is created as plhist.bin in `folder`.
std::vector<gamedata::PendingFile> encodeDataSet(const gamedata::DataSetFormat& format,
                                                 const DataSetRecords& records, const LoadedKinds& kinds,
                                                 const std::filesystem::path& folder,
                                                 platform::Progress& progress);

/// Writes the chosen kinds: everything is encoded and checked first, then all files are replaced together
/// (gamedata::replaceFilesAtomically). `notices` receives what the save did besides (an earlier interrupted
/// save of the folder finished or undone). `backup`, when given, keeps each file before it is first replaced;
/// a backup that cannot be written stops the save before any file is touched.
void SaveDataSet(const gamedata::DataSetFormat& format, const Tables& tables, const LoadedKinds& kinds,
                 const std::filesystem::path& folder, platform::Progress& progress,
                 std::vector<std::string>* notices = nullptr, gamedata::BackupCopy* backup = nullptr,
                 gamedata::FileStamps* unchangedSince = nullptr);

} // namespace dbeditor
