#pragma once
#include <filesystem>

namespace fixtures {

/// The demo folder's subfolder holding a tmdata.db1 of 776-byte records (format mark 44), the team file the
/// enhanced editor edits.
inline constexpr const char* kEnhancedTeamsFolder = "teams776";

/// The demo game folder: players.db1 (version 48), tmdata.db1 (1024-byte records), mgdata.db1 (248-byte
/// records) and plhist98.bin, kEnhancedTeamsFolder/tmdata.db1 (776-byte records), the saved-game slots
/// (gamess16.idx and slots 1, 2, 4, 6 in use), plus what each program needs to start on it (the database
/// editor's settings and player type table pcwizard.def).
void writeDemoFolder(const std::filesystem::path& folder);

/// tq2ed.dat in the folder, listing the folder itself as the default data set.
void writeDemoSettings(const std::filesystem::path& folder);

} // namespace fixtures
