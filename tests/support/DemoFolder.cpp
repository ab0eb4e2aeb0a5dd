#include "DemoFolder.h"

#include "ExeImage.h"
#include "Fixtures.h"
#include "ScriptedMessages.h"

#include "dbeditor/core/Settings.h"
#include "gamedata/DataError.h"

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
    writeDemoSettings(folder);
}

void writeDemoSettings(const std::filesystem::path& folder) {
    // The database editor runs in the demo folder and offers that folder, with the continent names of the
    // English edition so that national teams can be applied.
    dbeditor::Settings settings;
    settings.LanguageReplacements = {"Europe", "Africa", "Asia", "Oceania", "South America", "CONCACAF"};
    settings.paths.add(dbeditor::withTrailingSeparator(std::filesystem::absolute(folder).lexically_normal().string()));
    settings.DefaultPathIndex = 1;
    ScriptedMessages messages;
    if (!dbeditor::SaveSettings(folder / dbeditor::kSettingsFileName, settings, messages))
        throw gamedata::DataError(messages.last().text);
}

} // namespace fixtures
