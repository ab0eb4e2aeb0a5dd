#include "Commands.h"

#include "DataSetFiles.h"
#include "JsonRecords.h"

#include "dbeditor/core/DataSetLoader.h"
#include "dbeditor/core/DataSetSaver.h"
#include "dbeditor/core/Tables.h"
#include "gamedata/BackupCopy.h"
#include "gamedata/DataError.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"

#include <iostream>
#include <memory>
#include <sstream>

namespace tqtool {

using namespace gamedata;
namespace fs = std::filesystem;

namespace {

std::string name(const fs::path& p) { return p.filename().string(); }

std::string countOf(const fs::path& file, std::size_t header, std::size_t record) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return "size unknown";
    if (size < header) return "shorter than its " + std::to_string(header) + "-byte header";
    const std::string count = std::to_string(recordCount(static_cast<std::int64_t>(size), header, record)) + " records";
    if ((size - header) % record == 0) return count;
    // The game counts to the nearest record; the editor refuses to load a partial one.
    return count + " (" + std::to_string((size - header) / record) + " whole, then a partial record of " +
           std::to_string((size - header) % record) + " bytes)";
}

/// Finishes or undoes an interrupted save of the folder first, telling the user on stderr.
void recover(const fs::path& folder) {
    std::vector<std::string> messages;
    recoverFolderOnOpen(folder, messages);
    for (const std::string& m : messages) std::cerr << "tqtool: " << m << "\n";
}

void requirePlayers(int result, const fs::path& folder) {
    if (result == kVersionMismatch)
        throw DataError(folder.string() + ": the player files carry different version bytes.");
}

template <class Records> void printJson(const Records& records, std::ostream& out) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const auto& r : records) all.push_back(toJson(r));
    out << all.dump(2) << "\n";
}

} // namespace

void info(const fs::path& folder, std::ostream& out) {
    if (!fs::is_directory(folder)) throw DataError(folder.string() + ": no such folder.");
    recover(folder);
    const DetectedDataSet d = detect(folder, false);
    std::ostringstream s;
    const auto& p = d.format.players;
    if (d.players == kMissing) {
        s << "players:    none\n";
    } else {
        s << "players:    " << (p.SingleFilePlayers ? "single file" : "split files") << ", version byte "
          << int(p.PlayerVersion) << ", " << p.recordSize << "-byte records after a " << p.headerSize
          << "-byte header" << (d.players == kVersionMismatch ? " (VERSION MISMATCH between the files)" : "")
          << "\n";
        for (int n = 0; n < p.fileCount(); ++n) {
            const auto& f = p.files[static_cast<std::size_t>(n)];
            s << "            " << name(f) << ": " << countOf(f, p.headerSize, p.recordSize) << "\n";
        }
    }
    const auto& t = d.format.teams;
    if (d.teams == kMissing) s << "teams:      none\n";
    else
        s << "teams:      " << name(t.file) << ", format mark " << int(t.TeamFormatMark) << ", " << t.recordSize
          << "-byte records after a " << t.headerSize << "-byte header"
          << (t.TeamDescriptions ? ", multilingual with descriptions" : t.MultilingualTeams ? ", multilingual" : "")
          << ": " << countOf(t.file, t.headerSize, t.recordSize) << "\n";
    const auto& m = d.format.managers;
    if (d.managers == kMissing) s << "managers:   none\n";
    else
        s << "managers:   " << name(m.file) << ", " << m.recordSize << "-byte records after a " << m.headerSize
          << "-byte header" << (m.ManagerUidForm ? ", with UIDs" : "") << ": "
          << countOf(m.file, m.headerSize, m.recordSize) << "\n";
    const auto& h = d.format.histories;
    if (d.histories == kMissing) {
        s << "histories:  none\n";
    } else {
        const Bytes count = readFilePrefix(h.file, 2);
        s << "histories:  " << name(h.file) << (h.CapsHistory ? ", with caps and goals" : ", without caps")
          << ": "
          << (count.size() == 2 ? std::to_string(std::to_integer<int>(count[0]) + 256 * std::to_integer<int>(count[1])) +
                                      " records"
                                : std::string("no record count"))
          << "\n";
    }
    out << s.str();
}

void dump(const fs::path& folder, const std::string& kind, std::ostream& out) {
    if (fs::is_directory(folder)) recover(folder);
    const DetectedDataSet d = detect(folder, false);
    platform::NullProgress progress;
    std::ostringstream s;
    auto missing = [&](const char* what) { return DataError(folder.string() + ": no " + std::string(what) + " files found."); };
    if (kind == "players") {
        requirePlayers(d.players, folder);
        if (d.players == kMissing) throw missing("player");
        printJson(LoadPlayers(d.format.players, progress), s);
    } else if (kind == "teams") {
        if (d.teams == kMissing) throw missing("team");
        printJson(LoadTeams(d.format.teams, progress), s);
    } else if (kind == "managers") {
        if (d.managers == kMissing) throw missing("manager");
        printJson(LoadManagers(d.format.managers, progress), s);
    } else if (kind == "histories") {
        if (d.histories == kMissing) throw missing("history");
        printJson(LoadHistories(d.format.histories, progress), s);
    } else {
        throw DataError("Unknown kind '" + kind + "': use players, teams, managers or histories.");
    }
    out << s.str();
}

void resave(const fs::path& folder, std::ostream& out, BackupCopy* backup) {
    if (!fs::is_directory(folder)) throw DataError(folder.string() + ": no such folder.");
    recover(folder);
    // Nothing on disk changes, permissions included, until everything was read and encoded.
    const DetectedDataSet d = detect(folder, false);
    requirePlayers(d.players, folder);
    platform::NullProgress progress;
    // The database editor's own load and save: everything is read and encoded before any file is replaced.
    const dbeditor::LoadedKinds kinds{d.players != kMissing, d.teams != kMissing, d.managers != kMissing,
                                      d.histories != kMissing};
    const auto tables = std::make_unique<dbeditor::Tables>();
    auto loaded = dbeditor::LoadDataSet(d.format, kinds, progress);
    dbeditor::installLoadedData(*tables, loaded);
    const auto files = dbeditor::encodeDataSet(d.format, *tables, kinds, folder, progress);
    std::ostringstream s;
    if (kinds.players) s << "players:   " << tables->PlayerTable.count() << " records\n";
    if (kinds.teams) s << "teams:     " << tables->TeamTable.count() << " records\n";
    if (kinds.managers) s << "managers:  " << tables->ManagerTable.count() << " records\n";
    if (kinds.histories) s << "histories: " << tables->HistoryTable.count() << " records\n";
    // Read-only files are made writable as the database editor's detection does, but only as the new files go
    // in: a failed resave changes nothing, not even a mode.
    if (backup) backup->keep(files);
    ReplaceOptions options;
    options.clearAttributes = true;
    replaceFilesAtomically(folder, files, options);
    out << s.str() << "saved " << files.size() << " files\n";
}

} // namespace tqtool
