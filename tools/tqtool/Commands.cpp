/*
 * Carries out info, dump and resave on a folder of data files whose layout detect() works out
 * first. info gathers a report from file sizes and a full load of each readable kind; dump decodes
 * records straight from mapped files and streams them as JSON; resave loads the data set, encodes
 * it and then replaces the files together. In info and resave the text is built first and written
 * last, while dump checks a file before it opens its JSON output, so a refused file prints
 * nothing.
 */
#include "Commands.h"

#include "DataSetFiles.h"
#include "JsonArrayWriter.h"
#include "MappedFile.h"
#include "OpenFolder.h"

#include "dbeditor/core/DataSetLoader.h"
#include "dbeditor/core/DataSetSaver.h"
#include "dbeditor/core/HistoryPage.h"
#include "dbeditor/core/ManagerPage.h"
#include "dbeditor/core/PlayerPage.h"
#include "dbeditor/core/Tables.h"
#include "dbeditor/core/TeamPage.h"
#include "gamedata/BackupCopy.h"
#include "gamedata/Cp1252.h"
#include "gamedata/DataError.h"
#include "gamedata/FieldsNotKept.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"

#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

namespace tqtool {

using namespace gamedata;
namespace fs = std::filesystem;

namespace {

std::string name(const fs::path& p) {
    return p.filename().string();
}

// Counts from the file size alone, without opening the file. With a 182-byte header, 241-byte
// records and 1139 bytes, 957 bytes follow the header: 957 / 241 is 3 with 234 left, giving "4
// records (3 whole, then a partial record of 234 bytes)".
std::string countOf(const fs::path& file, std::size_t header, std::size_t record) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return "size unknown";
    // Tested before the subtraction below, which is unsigned and would wrap to a huge number for a
    // shorter file.
    if (size < header) return "shorter than its " + std::to_string(header) + "-byte header";
    const std::string count =
        std::to_string(recordCount(static_cast<std::int64_t>(size), header, record)) + " records";
    if ((size - header) % record == 0) return count;
    // The game counts to the nearest record; the editor refuses to load a partial one.
    return count + " (" + std::to_string((size - header) / record) + " whole, then a partial record of " +
           std::to_string((size - header) % record) + " bytes)";
}

void requirePlayers(int result, const fs::path& folder) {
    if (result == kVersionMismatch)
        throw DataError(folder.string() + ": the player files carry different version bytes.");
}

// Limits the lines per kind, not the count: 25 records give a heading with 25, 20 lines and "...
// and 5 more".
constexpr std::size_t kRewritesShown = 20;

/// Lists the records of one kind whose bytes an edit would not keep, read whole with their bytes kept;
/// nothing when the kind cannot be loaded (its line says why).
template <class Load> void listRewrites(std::ostream& s, Load load) {
    // load fills the images and compares the records with them; what leaves it is plain text, so
    // the records can go as soon as it returns.
    SourceImages sources;
    std::vector<std::string> lines;
    try {
        load(sources, lines);
    } catch (const DataError&) {
        return;
    }
    if (lines.empty()) return;
    s << "            " << lines.size() << (lines.size() == 1 ? " record holds" : " records hold")
      << " bytes that would not be kept if edited:\n";
    for (std::size_t i = 0; i < lines.size() && i < kRewritesShown; ++i)
        s << "              " << lines[i] << "\n";
    if (lines.size() > kRewritesShown)
        s << "              ... and " << lines.size() - kRewritesShown << " more\n";
}

// Asks fieldsNotKept about each record and adds a line for those with an answer. fileAndNumber
// gets the index and not the record, because the number to print is the position within a file,
// which the callers work out from the index. listText returns Windows-1252, so its text is
// converted for the UTF-8 output.
template <class Record, class Format>
void collect(const std::vector<Record>& records, const SourceImages& sources, const Format& format,
             std::vector<std::string>& lines, auto fileAndNumber, auto listText) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto fields = fieldsNotKept(sources, records[i], format);
        if (fields.empty()) continue;
        lines.push_back(fileAndNumber(i) + " (" + cp1252ToUtf8(listText(records[i])) +
                        "): " + fieldList(fields));
    }
}

std::string recordOf(const fs::path& file, std::size_t number) {
    return file.filename().string() + " record " + std::to_string(number);
}

void listPlayerRewrites(std::ostream& s, const PlayerFormat& p) {
    listRewrites(s, [&](SourceImages& sources, std::vector<std::string>& lines) {
        platform::NullProgress progress;
        std::vector<PlayerRecord> players;
        LoadPlayers(p, progress, players, &sources);
        // Players of the split files load into one list, so a counter per file turns the list
        // index into a record number. With three players in each file, index 4 is the second one
        // of file 2 and gets number 2. PlayerFileno must be 1 to 3, as it indexes this array.
        std::array<std::size_t, 3> inFile{};
        std::vector<std::size_t> numbers;
        for (const auto& r : players)
            numbers.push_back(++inFile[static_cast<std::size_t>(r.PlayerFileno - 1)]);
        collect(
            players, sources, p, lines,
            [&](std::size_t i) {
                return recordOf(p.files[static_cast<std::size_t>(players[i].PlayerFileno - 1)], numbers[i]);
            },
            dbeditor::playerListText);
    });
}

// Does the same for a kind kept in one file, where the list index plus one is the record number.
// loadKind must fill records in file order for that to hold.
template <class Record, class Format, class LoadKind>
void listFileRewrites(std::ostream& s, const Format& format, const fs::path& file, LoadKind loadKind,
                      std::string (*listText)(const Record&)) {
    listRewrites(s, [&](SourceImages& sources, std::vector<std::string>& lines) {
        platform::NullProgress progress;
        std::vector<Record> records;
        loadKind(format, progress, records, &sources);
        collect(
            records, sources, format, lines, [&](std::size_t i) { return recordOf(file, i + 1); }, listText);
    });
}

// A dump streams: each record is decoded from the file's bytes into one record, printed and forgotten, so
// memory stays flat whatever the data size. Every check that can refuse a file runs before the first byte
// goes out (the fixed-record files by their sizes, the history file by a first pass), so a malformed file
// prints nothing.

struct FixedFile {
    MappedFile file;
    std::size_t count;
};

// Expects counts that fit the mapped bytes, because subspan does not check its range. With a
// 182-byte header and 241-byte records, the record at index 2 starts at 182 + 2 * 241 = 664. read
// also gets the file's number, counted from 1.
template <class Read>
void printFixedFiles(const std::vector<FixedFile>& files, std::size_t headerSize, std::size_t recordSize,
                     std::ostream& out, Read read) {
    JsonArrayWriter json(out, "the output");
    for (std::size_t n = 0; n < files.size(); ++n) {
        const auto bytes = files[n].file.bytes();
        for (std::size_t i = 0; i < files[n].count; ++i)
            json.add(read(bytes.subspan(headerSize + i * recordSize, recordSize), static_cast<int>(n + 1)));
    }
    json.finish();
}

void dumpPlayers(const PlayerFormat& format, std::ostream& out) {
    std::vector<FixedFile> files;
    std::size_t total = 0;
    for (int n = 0; n < format.fileCount(); ++n) {
        const fs::path& path = format.files[static_cast<std::size_t>(n)];
        // Sized before it is read: a file too large for the table is refused without taking its memory.
        MappedFile file(path, format.headerSize + kPlayerCapacity * format.recordSize,
                        "the player table holds at most 20000 records");
        // The files share one capacity of 20000: after 9000 and 8000 records, the third may hold
        // 3000.
        const std::size_t count =
            playerFileRecordCount(file.bytes().size(), format, displayName(path), kPlayerCapacity - total);
        total += count;
        files.push_back({std::move(file), count});
    }
    printFixedFiles(files, format.headerSize, format.recordSize, out,
                    [&](std::span<const std::byte> b, int fileNo) {
                        // ReadPlayerRecord sees one record's bytes and the format, not which file
                        // they came from, so the file number is filled in here.
                        PlayerRecord r = ReadPlayerRecord(b, format);
                        r.PlayerFileno = fileNo;
                        return r;
                    });
}

// count and read are the kind's own functions; count refuses a bad size before printFixedFiles
// starts the output. The file number that printFixedFiles passes is dropped, since there is one
// file.
template <class Format, class Count, class Read>
void dumpOneFile(const Format& format, std::ostream& out, Count count, Read read, std::size_t capacity,
                 std::string_view limitText) {
    // One partial record past the capacity is the game's own rounding; anything longer is refused unread.
    MappedFile file(format.file, format.headerSize + (capacity + 1) * format.recordSize, limitText);
    const std::size_t n = count(file.bytes().size(), format, displayName(format.file));
    std::vector<FixedFile> files;
    files.push_back({std::move(file), n});
    printFixedFiles(files, format.headerSize, format.recordSize, out,
                    [&](std::span<const std::byte> b, int) { return read(b, format); });
}

void dumpHistories(const HistoryFormat& format, std::ostream& out) {
    const MappedFile file(format.file, maxHistoryFileSize(format.CapsHistory),
                          "the history table holds at most 20000 histories of at most 70 seasons");
    const std::string name = displayName(format.file);
    // Walks the whole file with an empty callback so that a malformed history throws here, before
    // the JSON writer exists. Histories vary in length with their seasons, so the file size alone
    // cannot show this.
    forEachHistory(file.bytes(), format.CapsHistory, name, [](const HistoryRecord&) {});
    JsonArrayWriter json(out, "the output");
    forEachHistory(file.bytes(), format.CapsHistory, name, [&](const HistoryRecord& h) { json.add(h); });
    json.finish();
}

} // namespace

void info(const fs::path& folder, std::ostream& out) {
    const OpenFolder open(folder, GameFolder::Access::Read);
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
        // Files with different version bytes have no single format to load them by, so the record
        // check is left out and the line above says why.
        if (d.players != kVersionMismatch) listPlayerRewrites(s, p);
    }
    const auto& t = d.format.teams;
    if (d.teams == kMissing)
        s << "teams:      none\n";
    else
        s << "teams:      " << name(t.file) << ", format mark " << int(t.TeamFormatMark) << ", "
          << t.recordSize << "-byte records after a " << t.headerSize << "-byte header"
          << (t.TeamDescriptions    ? ", multilingual with descriptions"
              : t.MultilingualTeams ? ", multilingual"
                                    : "")
          << ": " << countOf(t.file, t.headerSize, t.recordSize) << "\n";
    if (d.teams != kMissing)
        listFileRewrites<TeamRecord>(
            s, t, t.file, [](auto&&... a) { LoadTeams(a...); }, dbeditor::teamListText);
    const auto& m = d.format.managers;
    if (d.managers == kMissing)
        s << "managers:   none\n";
    else
        s << "managers:   " << name(m.file) << ", " << m.recordSize << "-byte records after a "
          << m.headerSize << "-byte header" << (m.ManagerUidForm ? ", with UIDs" : "") << ": "
          << countOf(m.file, m.headerSize, m.recordSize) << "\n";
    if (d.managers != kMissing)
        listFileRewrites<ManagerRecord>(
            s, m, m.file, [](auto&&... a) { LoadManagers(a...); }, dbeditor::managerListText);
    const auto& h = d.format.histories;
    if (d.histories == kMissing) {
        s << "histories:  none\n";
    } else {
        // The count is two bytes, low byte first: 44 and 1 mean 44 + 256 = 300. It is what the
        // file states, not a count of the histories that follow. A file under two bytes gives "no
        // record count".
        const Bytes count = readFilePrefix(h.file, 2);
        s << "histories:  " << name(h.file) << (h.CapsHistory ? ", with caps and goals" : ", without caps")
          << ": "
          << (count.size() == 2
                  ? std::to_string(std::to_integer<int>(count[0]) + 256 * std::to_integer<int>(count[1])) +
                        " records"
                  : std::string("no record count"))
          << "\n";
        listFileRewrites<HistoryRecord>(
            s, h, h.file, [](auto&&... a) { LoadHistories(a...); }, dbeditor::historyListText);
    }
    out << s.str();
}

void dump(const fs::path& folder, const std::string& kind, std::ostream& out) {
    // Optional so that a missing folder skips the opening and goes on to detection; declared out
    // here so that the folder stays open until the dump is done.
    std::optional<OpenFolder> open;
    if (fs::is_directory(folder)) open.emplace(folder, GameFolder::Access::Read);
    const DetectedDataSet d = detect(folder, false);
    auto missing = [&](const char* what) {
        return DataError(folder.string() + ": no " + std::string(what) + " files found.");
    };
    if (kind == "players") {
        requirePlayers(d.players, folder);
        if (d.players == kMissing) throw missing("player");
        dumpPlayers(d.format.players, out);
    } else if (kind == "teams") {
        if (d.teams == kMissing) throw missing("team");
        dumpOneFile(d.format.teams, out, teamFileRecordCount, ReadTeamRecord, kTeamCapacity,
                    "the team table holds at most 2300 records");
    } else if (kind == "managers") {
        if (d.managers == kMissing) throw missing("manager");
        dumpOneFile(d.format.managers, out, managerFileRecordCount, ReadManagerRecord, kManagerCapacity,
                    "the manager table holds at most 1000 records");
    } else if (kind == "histories") {
        if (d.histories == kMissing) throw missing("history");
        dumpHistories(d.format.histories, out);
    } else {
        throw DataError("Unknown kind '" + kind + "': use players, teams, managers or histories.");
    }
}

// Reads and encodes the whole data set, lets backup keep what is about to be replaced if one is
// given, then replaces the files in one step. The backup has to come before the replacement, while
// the old files are still there; a null backup skips it.
void resave(const fs::path& folder, std::ostream& out, BackupCopy* backup) {
    // Held alone from the first read to the last write: no other save can come between them.
    const OpenFolder open(folder, GameFolder::Access::Write);
    // Nothing on disk changes, permissions included, until everything was read and encoded.
    const DetectedDataSet d = detect(folder, false);
    requirePlayers(d.players, folder);
    platform::NullProgress progress;
    // The database editor's own load and save: everything is read and encoded before any file is replaced.
    const dbeditor::LoadedKinds kinds{d.players != kMissing, d.teams != kMissing, d.managers != kMissing,
                                      d.histories != kMissing};
    // The records are saved as loaded, without the editor's tables: those hold every slot of the largest data
    // set, and allocating them costs more than the whole save.
    const auto loaded = dbeditor::LoadDataSet(d.format, kinds, progress);
    // Refers to loaded.sources by address, so loaded must live until encodeDataSet returns.
    const dbeditor::DataSetRecords records{loaded.players, loaded.teams, loaded.managers, loaded.histories,
                                           &loaded.sources};
    const auto files = dbeditor::encodeDataSet(d.format, records, kinds, folder, progress);
    // The counts are written now but printed after the replacement, so a failed save reports no
    // records or files.
    std::ostringstream s;
    if (kinds.players) s << "players:   " << loaded.players.size() << " records\n";
    if (kinds.teams) s << "teams:     " << loaded.teams.size() << " records\n";
    if (kinds.managers) s << "managers:  " << loaded.managers.size() << " records\n";
    if (kinds.histories) s << "histories: " << loaded.histories.size() << " records\n";
    // Read-only files are made writable as the database editor's detection does, but only as the new files go
    // in: a failed resave changes nothing, not even a mode.
    if (backup) backup->keep(files);
    // Permissions must be read before the replacement, which clears the read-only state. The names
    // are held back until the replacement has succeeded, so a failed save does not claim that a
    // file was made writable. A file whose status cannot be read is not listed.
    std::vector<std::string> freed;
    for (const PendingFile& f : files) {
        std::error_code ec;
        const auto perms = fs::status(f.target, ec).permissions();
        if (!ec && (perms & fs::perms::owner_write) == fs::perms::none)
            freed.push_back(displayName(f.target));
    }
    ReplaceOptions options;
    options.clearAttributes = true;
    replaceFilesAtomically(folder, files, options);
    // Said, not done silently: a file (or a link's target) that was read-only is now writable for its owner.
    for (const std::string& file : freed)
        std::cerr << "tqtool: " << file
                  << " was read-only; it was saved writable for its owner, as the database "
                     "editor saves a data set.\n";
    out << s.str() << "saved " << files.size() << " files\n";
}

} // namespace tqtool
