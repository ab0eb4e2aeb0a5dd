#pragma once
#include "dbeditor/core/LoadedKinds.h"
#include "gamedata/DataSetFormat.h"

#include <string>

namespace dbeditor {

/// What the editor knows about the data set it holds.
struct DataSetState {
    /// The data set's folder as native path text ending with the separator; empty until the first load.
    std::string DataFolder;
    LoadedKinds loadedKinds;
    /// True when the tables hold nothing that is not in the data files.
    bool DataSaved = true;
    gamedata::DataSetFormat DataSetFormat;

    bool open() const { return !DataFolder.empty(); }
};

} // namespace dbeditor
