/*
 * Loads one kind of record from a data set folder and streams it out as CSV or JSON. Both export
 * functions go through loadKind, which opens the folder, finds the kind's format and loads that
 * kind alone, and then through writeLoaded, which hands the matching vector to the writer of the
 * chosen format. Both writers number the records from 1 in vector order.
 */
#include "Export.h"

#include "Csv.h"
#include "DataSetFiles.h"
#include "OpenFolder.h"
#include "SheetRows.h"

#include "dbeditor/core/DataSetLoader.h"
#include "gamedata/DataError.h"
#include "gamedata/SafeSave.h"

namespace tqtool {

namespace fs = std::filesystem;

namespace {

template <class Record> void writeCsv(Kind kind, const std::vector<Record>& records, std::ostream& out) {
    CsvWriter csv(out);
    csv.row(sheetHeader(kind));
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < records.size(); ++i) {
        csvCells(kind, static_cast<int>(i + 1), &records[i], cells);
        csv.row(cells);
        // Only HistoryRecord has Seasons, so the loop must be dropped at compile time for the
        // other types. A history with 3 seasons gives 4 rows.
        if constexpr (std::is_same_v<Record, gamedata::HistoryRecord>) {
            for (const auto& season : records[i].Seasons) {
                seasonCsvCells(kind, season, cells);
                csv.row(cells);
            }
        }
    }
}

template <class Record> void writeJson(Kind kind, const std::vector<Record>& records, std::ostream& out) {
    // One object a line: the file streams out record by record and reads well in a diff.
    out << "[";
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The separator goes before an object, so no comma trails the last one. An empty vector
        // still gives valid JSON: the two brackets on lines of their own.
        out << (i == 0 ? "\n" : ",\n") << jsonObject(kind, static_cast<int>(i + 1), &records[i]).dump();
    }
    out << "\n]\n";
}

template <class Record>
void writeRecords(Kind kind, SheetFormat format, const std::vector<Record>& records, std::ostream& out) {
    if (format == SheetFormat::Csv)
        writeCsv(kind, records, out);
    else
        writeJson(kind, records, out);
}

dbeditor::LoadedData loadKind(const fs::path& folder, Kind kind) {
    // Held until the return, so detection and loading happen under one opening of the folder. The
    // loaded data is written out after it is released.
    const OpenFolder open(folder, gamedata::GameFolder::Access::Read);
    const DetectedDataSet d = detectKind(folder, kind);
    platform::NullProgress progress;
    return dbeditor::LoadDataSet(d.format, only(kind), progress);
}

void writeLoaded(Kind kind, SheetFormat format, const dbeditor::LoadedData& data, std::ostream& out) {
    switch (kind) {
    case Kind::Players:
        writeRecords(kind, format, data.players, out);
        break;
    case Kind::Teams:
        writeRecords(kind, format, data.teams, out);
        break;
    case Kind::Managers:
        writeRecords(kind, format, data.managers, out);
        break;
    case Kind::Histories:
        writeRecords(kind, format, data.histories, out);
        break;
    }
}

} // namespace

SheetFormat sheetFormatNamed(const std::string& name) {
    if (name == "csv") return SheetFormat::Csv;
    if (name == "json") return SheetFormat::Json;
    throw gamedata::DataError("Unknown format '" + name + "': use csv or json.");
}

void exportRecords(const fs::path& folder, Kind kind, SheetFormat format, std::ostream& out) {
    writeLoaded(kind, format, loadKind(folder, kind), out);
}

void exportRecordsToFile(const fs::path& folder, Kind kind, SheetFormat format, const fs::path& file) {
    // Loaded first, so that a data set that cannot be read leaves the output file alone; the text then goes
    // out as it is made, through the safe replace.
    const dbeditor::LoadedData data = loadKind(folder, kind);
    gamedata::writeOutputFile(file, [&](std::ostream& out) {
        writeLoaded(kind, format, data, out);
        // A stream that fails does not throw by itself. Without this check a full disk could pass
        // for a finished export; the throw leaves the callback before writeOutputFile can take the
        // text as complete.
        if (!out) throw gamedata::DataError("the output cannot be written.");
    });
}

} // namespace tqtool
