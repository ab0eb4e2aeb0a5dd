#include "Export.h"

#include "Csv.h"
#include "DataSetFiles.h"
#include "SheetRows.h"

#include "dbeditor/core/DataSetLoader.h"
#include "gamedata/DataError.h"

#include <cerrno>
#include <cstring>
#include <fstream>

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
        out << (i == 0 ? "\n" : ",\n") << jsonObject(kind, static_cast<int>(i + 1), &records[i]).dump();
    }
    out << "\n]\n";
}

template <class Record>
void writeRecords(Kind kind, SheetFormat format, const std::vector<Record>& records, std::ostream& out) {
    if (format == SheetFormat::Csv) writeCsv(kind, records, out);
    else writeJson(kind, records, out);
}

} // namespace

SheetFormat sheetFormatNamed(const std::string& name) {
    if (name == "csv") return SheetFormat::Csv;
    if (name == "json") return SheetFormat::Json;
    throw gamedata::DataError("Unknown format '" + name + "': use csv or json.");
}

void exportRecords(const fs::path& folder, Kind kind, SheetFormat format, std::ostream& out) {
    const DetectedDataSet d = detectKind(folder, kind);
    const dbeditor::LoadedKinds kinds = only(kind);
    platform::NullProgress progress;
    const dbeditor::LoadedData data = dbeditor::LoadDataSet(d.format, kinds, progress);
    switch (kind) {
    case Kind::Players: writeRecords(kind, format, data.players, out); break;
    case Kind::Teams: writeRecords(kind, format, data.teams, out); break;
    case Kind::Managers: writeRecords(kind, format, data.managers, out); break;
    case Kind::Histories: writeRecords(kind, format, data.histories, out); break;
    }
}

void exportRecordsToFile(const fs::path& folder, Kind kind, SheetFormat format, const fs::path& file) {
    fs::path temp = file;
    temp += ".tq-new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw gamedata::DataError(file.string() + ": cannot be created (" + std::strerror(errno) + ").");
        try {
            exportRecords(folder, kind, format, out);
        } catch (...) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            throw;
        }
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            throw gamedata::DataError(file.string() + ": cannot be written (" + std::strerror(errno) + ").");
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
        const std::string why = ec.message();
        fs::remove(temp, ec);
        throw gamedata::DataError(file.string() + ": cannot be written (" + why + ").");
    }
}

} // namespace tqtool
