#pragma once
#include "gamedata/GameFolder.h"

namespace tqtool {

/// A game folder opened through the suite's one door for the length of a command, telling the user on stderr
/// what the opening did (an interrupted save finished, undone, or left to be resolved).
class OpenFolder : public gamedata::GameFolder {
  public:
    OpenFolder(const std::filesystem::path& folder, Access access);
};

} // namespace tqtool
