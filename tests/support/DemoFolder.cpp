#include "DemoFolder.h"

#include "ExeImage.h"
#include "Fixtures.h"
#include "SavegameSlot.h"
#include "ScriptedMessages.h"

#include "dbeditor/core/Settings.h"
#include "gamedata/DataError.h"

namespace fixtures {

void writeDemoFolder(const std::filesystem::path& folder) {
    DataSetSpec spec = demoLayouts(1500, 400, 120, 900);
    spec.divisionCodes = leagueDivisionCodes();
    writeDataSet(folder, spec);
    // The enhanced editor edits the 776-byte multilingual teams (format mark 44); the other programs read the
    // 1024-byte tmdata.db1 above, so these have a folder of their own.
    DataSetSpec teams;
    teams.teams = teamFormat(776);
    teams.teamCount = 400;
    teams.divisionCodes = spec.divisionCodes;
    writeDataSet(folder / kEnhancedTeamsFolder, teams);
    writeExeImage(folder);
    writeDemoSlots(folder);
    writeDemoSettings(folder);
    // The database editor reads the wizard's player types from its current folder, which is the demo folder.
    std::filesystem::copy_file(TQ_PCWIZARD_DEF, folder / "pcwizard.def",
                               std::filesystem::copy_options::overwrite_existing);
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
