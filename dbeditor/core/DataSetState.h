#pragma once
#include "dbeditor/core/LoadedKinds.h"
#include "gamedata/DataSetFormat.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace dbeditor {

/// What the editor knows about the data set it holds.
struct DataSetState {
    /// The data set's folder as native path text ending with the separator; empty until the first load.
    std::string DataFolder;
    LoadedKinds loadedKinds;
    /// True when the tables hold nothing that is not in the data files.
    bool DataSaved = true;
    gamedata::DataSetFormat DataSetFormat;
    /// Per kind (players, teams, managers, histories), the loaded files whose write permission could not be
    /// restored at the open: that kind can be viewed, but not changed or saved.
    std::array<std::vector<std::filesystem::path>, 4> readOnlyFiles;

    bool open() const { return !DataFolder.empty(); }
};

} // namespace dbeditor
