/*
 * Loads a data set into the editor's tables, runs CheckDataSet over them and prints what it finds.
 * The steps build on each other: detection gives the format and the kinds present, loading fills
 * the tables, and the continent names go in before the check. The report is gathered in a string
 * and written at the end, so an exception on the way leaves the output untouched.
 */
#include "Check.h"

#include "DataSetFiles.h"
#include "OpenFolder.h"

#include "dbeditor/core/DataSetCheck.h"
#include "dbeditor/core/DataSetLoader.h"
#include "gamedata/DataError.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <sstream>

namespace tqtool {

std::size_t checkFolder(const std::filesystem::path& folder, std::ostream& out) {
    const OpenFolder open(folder, gamedata::GameFolder::Access::Read);
    const DetectedDataSet d = detect(folder, false);
    if (d.players == gamedata::kVersionMismatch)
        throw gamedata::DataError(folder.string() + ": the player files carry different version bytes.");
    const dbeditor::LoadedKinds kinds{d.has(Kind::Players), d.has(Kind::Teams), d.has(Kind::Managers),
                                      d.has(Kind::Histories)};
    if (!kinds.any()) throw gamedata::DataError(folder.string() + ": no data files found.");
    platform::NullProgress progress;
    const auto tables = std::make_unique<dbeditor::Tables>();
    {
        dbeditor::LoadedData data = dbeditor::LoadDataSet(d.format, kinds, progress);
        dbeditor::installLoadedData(*tables, data);
    }
    const auto continents = continentNames(folder);
    for (int i = 0; i < dbeditor::kContinents; ++i)
        tables->setLanguageReplacement(i, continents[static_cast<std::size_t>(i)]);

    const auto findings = dbeditor::CheckDataSet(*tables, d.format, kinds);
    std::ostringstream s;
    // The map sorts the kinds by name and leaves out those without findings, so the summary reads
    // like "3 findings (A 2, B 1)".
    std::map<std::string, std::size_t> perKind;
    for (const auto& f : findings) {
        // Printing the value as JSON quotes texts and escapes line breaks, so a finding's value
        // stays on one line.
        s << dbeditor::kindText(f.kind) << " record " << f.record << " " << f.field << " "
          << nlohmann::json(f.value).dump() << ": " << f.problem << "\n";
        ++perKind[dbeditor::kindText(f.kind)];
    }
    if (findings.empty()) {
        s << "no findings\n";
    } else {
        s << findings.size() << (findings.size() == 1 ? " finding" : " findings");
        const char* separator = " (";
        for (const auto& [kind, n] : perKind) {
            s << separator << kind << " " << n;
            separator = ", ";
        }
        s << ")\n";
    }
    out << s.str();
    return findings.size();
}

} // namespace tqtool
