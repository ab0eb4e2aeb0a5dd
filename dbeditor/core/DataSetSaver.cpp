/*
 * Turns the tables into complete new file contents in memory and then swaps them in for the files
 * on disk. A save runs in three steps: encode every chosen kind, hand the result to the backup if
 * there is one, and replace the files together. An exception in the first two steps leaves before
 * the replacing starts. The records are passed as views into the tables, so nothing may refill the
 * tables while a save is running.
 */
#include "dbeditor/core/DataSetSaver.h"

#include "dbeditor/core/PlayerPage.h"
#include "gamedata/Cp1252.h"
#include "gamedata/DataError.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"

namespace dbeditor {

namespace {

// The player's name in a message is converted for the screen; the library's own check would show raw bytes.
void checkPlayerFileNumbers(const gamedata::PlayerFormat& format,
                            std::span<const gamedata::PlayerRecord> players) {
    // File numbers count from 1: with two player files, 1 and 2 pass while 0 and 3 stop the save
    // at the first such player.
    const int files = format.fileCount();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int n = players[i].PlayerFileno;
        if (n >= 1 && n <= files) continue;
        throw gamedata::DataError("The player \"" + gamedata::cp1252ToUtf8(playerListText(players[i])) +
                                  "\" has the pldata file number " + std::to_string(n) +
                                  ", which names no player file of this data set (1 to " +
                                  std::to_string(files) + "). Nothing was saved.");
    }
}

} // namespace

DataSetRecords recordsOf(const Tables& tables) {
    // The result owns nothing. Its spans and the sources pointer refer to the given tables and are
    // good only while those live and stay unchanged.
    return {tables.PlayerTable.inUse(), tables.TeamTable.inUse(), tables.ManagerTable.inUse(),
            tables.HistoryTable.inUse(), &tables.Sources};
}

std::vector<gamedata::PendingFile> encodeDataSet(const gamedata::DataSetFormat& format,
                                                 const DataSetRecords& records, const LoadedKinds& kinds,
                                                 const std::filesystem::path& folder,
                                                 platform::Progress& progress) {
    std::vector<gamedata::PendingFile> files;
    if (kinds.players) {
        // Checked before encoding, so that a wrong number is reported with the readable name.
        checkPlayerFileNumbers(format.players, records.players);
        auto pending = gamedata::encodePlayers(format.players, records.players, progress, records.sources);
        // Players can fill several files, where each other kind adds one, so the whole list is
        // moved to the end of the result.
        files.insert(files.end(), std::make_move_iterator(pending.begin()),
                     std::make_move_iterator(pending.end()));
    }
    if (kinds.teams)
        files.push_back(gamedata::encodeTeams(format.teams, records.teams, progress, records.sources));
    if (kinds.managers)
        files.push_back(
            gamedata::encodeManagers(format.managers, records.managers, progress, records.sources));
    if (kinds.histories) {
        // The format is const, so the fallback file name goes into a local copy and the caller's
        // format keeps its empty name.
        gamedata::HistoryFormat histories = format.histories;
        if (histories.file.empty()) histories.file = folder / "plhist.bin";
        files.push_back(gamedata::encodeHistoryFile(histories, records.histories, progress, records.sources));
    }
    return files;
}

void SaveDataSet(const gamedata::DataSetFormat& format, const Tables& tables, const LoadedKinds& kinds,
                 const std::filesystem::path& folder, platform::Progress& progress,
                 std::vector<std::string>* notices, gamedata::BackupCopy* backup,
                 gamedata::FileStamps* unchangedSince) {
    const auto files = encodeDataSet(format, recordsOf(tables), kinds, folder, progress);
    // The backup is given the same list that is replaced below, while the files on disk still have
    // their old contents.
    if (backup) backup->keep(files);
    gamedata::ReplaceOptions options;
    options.notices = notices;
    options.unchangedSince = unchangedSince;
    gamedata::replaceFilesAtomically(folder, files, options);
}

} // namespace dbeditor
