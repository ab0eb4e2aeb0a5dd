#pragma once
// Helpers for the tests of export, import, check and diff: folder snapshots and CSV grids to edit.
#include "Csv.h"
#include "Export.h"
#include "TempDir.h"

#include "gamedata/FileIO.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace sheettest {

namespace fs = std::filesystem;
using Grid = std::vector<std::vector<std::string>>;

/// Every file of a folder by name, with its bytes.
inline std::map<std::string, gamedata::Bytes> snapshot(const fs::path& folder) {
    std::map<std::string, gamedata::Bytes> files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = gamedata::readFile(e.path());
    return files;
}

inline std::string exported(const fs::path& folder, tqtool::Kind kind, tqtool::SheetFormat format) {
    std::ostringstream out;
    tqtool::exportRecords(folder, kind, format, out);
    return out.str();
}

inline Grid parse(const std::string& csv) {
    std::istringstream in(csv);
    tqtool::CsvReader reader(in);
    Grid grid;
    std::vector<std::string> row;
    while (reader.next(row))
        grid.push_back(row);
    return grid;
}

inline std::string write(const Grid& grid) {
    std::ostringstream out;
    tqtool::CsvWriter writer(out);
    for (const auto& row : grid)
        writer.row(row);
    return out.str();
}

inline void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

/// The position of a column in the header.
inline std::size_t col(const Grid& grid, const std::string& name) {
    for (std::size_t i = 0; i < grid.front().size(); ++i)
        if (grid.front()[i] == name) return i;
    throw std::out_of_range("no column " + name);
}

} // namespace sheettest
