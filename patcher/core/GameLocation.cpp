/*
 * Builds both game paths from a folder without failing on an absent file, so a returned path may
 * lead nowhere.
 */
#include "patcher/core/GameLocation.h"

#include "gamedata/FileIO.h"

namespace patcher {

GameLocation locateGame(const std::filesystem::path& folder) {
    GameLocation g;
    g.ExePath = gamedata::findFile(folder, kExeName).value_or(folder / kExeName);
    g.TeamFilePath = gamedata::findFile(folder, kTeamFileName).value_or(folder / kTeamFileName);
    return g;
}

} // namespace patcher
