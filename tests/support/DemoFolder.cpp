#include "DemoFolder.h"

#include "ExeImage.h"
#include "Fixtures.h"

namespace fixtures {

void writeDemoFolder(const std::filesystem::path& folder) {
    DataSetSpec spec;
    spec.players = singlePlayerFormat();
    spec.playerCount = 1500;
    spec.teams = teamFormat(1024);
    spec.teamCount = 400;
    spec.divisionCodes = leagueDivisionCodes();
    spec.managers = managerFormat(true);
    spec.managerCount = 120;
    spec.historyFile = "plhist98.bin";
    spec.historyCount = 900;
    writeDataSet(folder, spec);
    writeExeImage(folder);
}

} // namespace fixtures
