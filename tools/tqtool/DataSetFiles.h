#pragma once
#include "RecordColumns.h"

#include "dbeditor/core/LoadedKinds.h"
#include "gamedata/DataSetFormat.h"
#include "gamedata/Detection.h"

#include <array>
#include <filesystem>
#include <string>

namespace tqtool {

/// What the detection finds in a folder, kind by kind (each a detection result).
struct DetectedDataSet {
    gamedata::DataSetFormat format;
    int players = gamedata::kMissing;
    int teams = gamedata::kMissing;
    int managers = gamedata::kMissing;
    int histories = gamedata::kMissing;

    bool has(Kind kind) const;
};

/// The load flags of one kind.
dbeditor::LoadedKinds only(Kind kind);

/// Runs the four detections; with `freeAttributes` false nothing on disk changes.
DetectedDataSet detect(const std::filesystem::path& folder, bool freeAttributes);

/// The detection of a folder that must exist and hold the kind's files (and player files of one version);
/// throws DataError naming the folder otherwise.
DetectedDataSet detectKind(const std::filesystem::path& folder, Kind kind);

/// The continent names that team references may name (1252 bytes): those of the editor's settings file
/// tq2ed.dat when FOLDER holds one, else (and for each empty line of it) the English names.
std::array<std::string, 6> continentNames(const std::filesystem::path& folder);

} // namespace tqtool
