#include "DataSetFiles.h"

#include "gamedata/Detection.h"

namespace tqtool {

DetectedDataSet detect(const std::filesystem::path& folder, bool freeAttributes) {
    DetectedDataSet d;
    d.players = gamedata::DetectPlayerFiles(folder, d.format.players, freeAttributes);
    d.teams = gamedata::DetectTeamFile(folder, d.format.teams, freeAttributes);
    d.managers = gamedata::DetectManagerFile(folder, d.format.managers, freeAttributes);
    d.histories = gamedata::DetectHistoryFile(folder, d.format.histories, freeAttributes);
    return d;
}

} // namespace tqtool
