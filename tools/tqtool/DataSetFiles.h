#pragma once
#include "gamedata/DataSetFormat.h"
#include "gamedata/Detection.h"

#include <filesystem>

namespace tqtool {

/// What the detection finds in a folder, kind by kind (each a detection result).
struct DetectedDataSet {
    gamedata::DataSetFormat format;
    int players = gamedata::kMissing;
    int teams = gamedata::kMissing;
    int managers = gamedata::kMissing;
    int histories = gamedata::kMissing;
};

/// Runs the four detections; with `freeAttributes` false nothing on disk changes.
DetectedDataSet detect(const std::filesystem::path& folder, bool freeAttributes);

} // namespace tqtool
