/*
 * Reads the files of the chosen kinds into a buffer and, as a separate step, moves that buffer
 * into the editor's tables. Reading touches no table, so a load that throws leaves the tables as
 * they were. Installing replaces all four tables, including those whose kind was not chosen, and
 * then derives the UID free lists from the new table contents, so the tables have to be filled
 * first.
 */
#include "dbeditor/core/DataSetLoader.h"

#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"

namespace dbeditor {

LoadedData LoadDataSet(const gamedata::DataSetFormat& format, const LoadedKinds& kinds,
                       platform::Progress& progress) {
    LoadedData data;
    LoadDataSet(format, kinds, progress, data);
    return data;
}

void LoadDataSet(const gamedata::DataSetFormat& format, const LoadedKinds& kinds,
                 platform::Progress& progress, LoadedData& data) {
    // Emptied before any file is read, so a kind that is not chosen, or not reached because an
    // earlier loader threw, holds no records of the previous load.
    data.players.clear();
    data.teams.clear();
    data.managers.clear();
    data.histories.clear();
    data.sources.clear();
    // The four loaders share one sources object, which gathers the bytes of whichever kinds are
    // read.
    if (kinds.players) gamedata::LoadPlayers(format.players, progress, data.players, &data.sources);
    if (kinds.teams) gamedata::LoadTeams(format.teams, progress, data.teams, &data.sources);
    if (kinds.managers) gamedata::LoadManagers(format.managers, progress, data.managers, &data.sources);
    if (kinds.histories) gamedata::LoadHistories(format.histories, progress, data.histories, &data.sources);
}

void installLoadedData(Tables& tables, LoadedData& data) {
    tables.PlayerTable.replaceAll(data.players);
    tables.TeamTable.replaceAll(data.teams);
    tables.ManagerTable.replaceAll(data.managers);
    tables.HistoryTable.replaceAll(data.histories);
    tables.Sources = std::move(data.sources);
    data.sources.clear();
    // Season entries of the slots past the count belong to no history any more.
    for (int n = tables.HistoryTable.count() + 1; n <= static_cast<int>(tables.HistoryTable.capacity()); ++n)
        tables.HistoryTable[n].Seasons.clear();

    // Always rebuilt from the loaded records, so that no mark of an earlier data set survives.
    auto rebuild = [](gamedata::UidFreeList& list, auto records, auto uidOf) {
        // Old marks go first, and the list is rebuilt only after the last UID in use is marked.
        list.clear();
        for (const auto& r : records)
            list.markUsed(uidOf(r));
        list.rebuild();
    };
    rebuild(tables.PlayerUidFreeList, tables.PlayerTable.inUse(), [](const auto& r) { return r.PlayerUID; });
    rebuild(tables.TeamUidFreeList, tables.TeamTable.inUse(), [](const auto& r) { return r.TeamUID; });
    rebuild(tables.ManagerUidFreeList, tables.ManagerTable.inUse(),
            [](const auto& r) { return r.ManagerUID; });
}

} // namespace dbeditor
