#include "DemoFolder.h"

#include "ExeImage.h"
#include "Fixtures.h"
#include "ScriptedMessages.h"

#include "dbeditor/core/Settings.h"
#include "gamedata/DataError.h"

namespace fixtures {

void writeDemoFolder(const std::filesystem::path& folder) {
    DataSetSpec spec = demoLayouts(1500, 400, 120, 900);
    spec.divisionCodes = leagueDivisionCodes();
    writeDataSet(folder, spec);
    writeExeImage(folder);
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
