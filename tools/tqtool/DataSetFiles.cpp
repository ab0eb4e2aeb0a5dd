/*
 * Finds out which kinds of data files a folder holds and in which layout, and supplies the
 * continent names for team references. detect() runs the four detections and keeps each result
 * beside the format they were given; has() reads those results, and detectKind() turns an unusable
 * folder into a DataError before a caller loads anything.
 */
#include "DataSetFiles.h"

#include "dbeditor/core/ApplyProblems.h"
#include "dbeditor/core/Settings.h"
#include "gamedata/DataError.h"
#include "gamedata/Detection.h"
#include "gamedata/FileIO.h"

#include <fstream>

namespace tqtool {

bool DetectedDataSet::has(Kind kind) const {
    // A result other than kMissing counts as present, including a version mismatch, so callers
    // that load players must test for that separately.
    switch (kind) {
    case Kind::Players:
        return players != gamedata::kMissing;
    case Kind::Teams:
        return teams != gamedata::kMissing;
    case Kind::Managers:
        return managers != gamedata::kMissing;
    case Kind::Histories:
        return histories != gamedata::kMissing;
    }
    return false;
}

dbeditor::LoadedKinds only(Kind kind) {
    // The flags are set by position, so their order here must stay that of the members of
    // LoadedKinds.
    return {kind == Kind::Players, kind == Kind::Teams, kind == Kind::Managers, kind == Kind::Histories};
}

DetectedDataSet detect(const std::filesystem::path& folder, bool freeAttributes) {
    DetectedDataSet d;
    d.players = gamedata::DetectPlayerFiles(folder, d.format.players, freeAttributes);
    d.teams = gamedata::DetectTeamFile(folder, d.format.teams, freeAttributes);
    d.managers = gamedata::DetectManagerFile(folder, d.format.managers, freeAttributes);
    d.histories = gamedata::DetectHistoryFile(folder, d.format.histories, freeAttributes);
    return d;
}

DetectedDataSet detectKind(const std::filesystem::path& folder, Kind kind) {
    std::error_code ec;
    // With the error code, a path that cannot be examined gives false and ends in the same
    // DataError instead of a filesystem_error.
    if (!std::filesystem::is_directory(folder, ec))
        throw gamedata::DataError(folder.string() + ": no such folder.");
    DetectedDataSet d = detect(folder, false);
    static constexpr const char* kFiles[] = {"player", "team", "manager", "history"};
    // The kind's numeric value is the index into kFiles, so the names must follow the order of the
    // enumerators.
    if (!d.has(kind))
        throw gamedata::DataError(folder.string() + ": no " + kFiles[static_cast<int>(kind)] +
                                  " files found.");
    if (kind == Kind::Players && d.players == gamedata::kVersionMismatch)
        throw gamedata::DataError(folder.string() + ": the player files carry different version bytes.");
    return d;
}

std::array<std::string, 6> continentNames(const std::filesystem::path& folder) {
    std::array<std::string, 6> names = {"Europe", "Africa", "Asia", "Oceania", "South America", "CONCACAF"};
    const auto file = gamedata::findFile(folder, dbeditor::kSettingsFileName);
    // The settings reader creates a file it cannot open; a tool that only reads must not.
    if (!file || !std::ifstream(*file, std::ios::binary)) return names;
    dbeditor::NotedMessages messages;
    const dbeditor::Settings settings = dbeditor::LoadSettings(*file, "", messages);
    // Names are replaced one by one: if only entry 2 is empty, "Asia" stays and the other five
    // come from the settings.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!settings.LanguageReplacements[i].empty()) names[i] = settings.LanguageReplacements[i];
    return names;
}

} // namespace tqtool
