#pragma once
#include "dbeditor/core/LoadedKinds.h"
#include "dbeditor/core/Tables.h"
#include "gamedata/DataSetFormat.h"
#include "gamedata/Records.h"
#include "gamedata/SourceImages.h"
#include "platform/Progress.h"

#include <vector>

namespace dbeditor {

/// The records of the chosen kinds, in file order, read before any table is touched.
struct LoadedData {
    std::vector<gamedata::PlayerRecord> players;
    std::vector<gamedata::TeamRecord> teams;
    std::vector<gamedata::ManagerRecord> managers;
    std::vector<gamedata::HistoryRecord> histories;
    /// The files' bytes, which the records refer to, so that a save writes unchanged records as read.
    gamedata::SourceImages sources;
};

/// Reads every chosen kind in the order players, teams, managers, histories, with the progress labels
/// "Loading Players(n): ", "Loading Teams: ", "Loading Managers: " and "Loading Player Histories: ".
/// Throws gamedata::DataError naming the file when one cannot be read or understood.
LoadedData LoadDataSet(const gamedata::DataSetFormat& format, const LoadedKinds& kinds,
                       platform::Progress& progress);
/// The same into a buffer that keeps its memory from load to load (kinds not chosen are emptied).
void LoadDataSet(const gamedata::DataSetFormat& format, const LoadedKinds& kinds,
                 platform::Progress& progress, LoadedData& data);

/// Puts loaded records into the tables (slots 1.., in file order; kinds not loaded become empty) and rebuilds
/// the UID free lists from them.
/// The records are moved out of `data`, which keeps its memory.
void installLoadedData(Tables& tables, LoadedData& data);

} // namespace dbeditor
