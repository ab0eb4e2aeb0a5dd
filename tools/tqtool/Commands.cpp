#include "Commands.h"

#include "DataSetFiles.h"
#include "JsonRecords.h"

#include "gamedata/DataError.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"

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
    return std::to_string(recordCount(static_cast<std::int64_t>(size), header, record)) + " records";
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

void resave(const fs::path& folder, std::ostream& out) {
    if (!fs::is_directory(folder)) throw DataError(folder.string() + ": no such folder.");
    const DetectedDataSet d = detect(folder, true);
    requirePlayers(d.players, folder);
    platform::NullProgress progress;
    const auto& f = d.format;
    // Everything is read and encoded before any file is replaced.
    std::vector<PendingFile> files;
    std::ostringstream s;
    if (d.players != kMissing) {
        const auto players = LoadPlayers(f.players, progress);
        auto pending = encodePlayers(f.players, players, progress);
        files.insert(files.end(), pending.begin(), pending.end());
        s << "players:   " << players.size() << " records\n";
    }
    if (d.teams != kMissing) {
        const auto teams = LoadTeams(f.teams, progress);
        files.push_back(encodeTeams(f.teams, teams, progress));
        s << "teams:     " << teams.size() << " records\n";
    }
    if (d.managers != kMissing) {
        const auto managers = LoadManagers(f.managers, progress);
        files.push_back(encodeManagers(f.managers, managers, progress));
        s << "managers:  " << managers.size() << " records\n";
    }
    if (d.histories != kMissing) {
        const auto histories = LoadHistories(f.histories, progress);
        files.push_back(encodeHistoryFile(f.histories, histories, progress));
        s << "histories: " << histories.size() << " records\n";
    }
    replaceFilesAtomically(files);
    out << s.str() << "saved " << files.size() << " files\n";
}

} // namespace tqtool
