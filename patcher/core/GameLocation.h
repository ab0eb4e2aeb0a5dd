#pragma once
// The two files the patcher works on, fixed once the user has chosen the game folder.
#include <filesystem>
#include <optional>
#include <string>

namespace patcher {

struct GameLocation {
    std::filesystem::path ExePath;      ///< the folder's tq2e16.exe, found whatever the letter case
    std::filesystem::path TeamFilePath; ///< the folder's tmdata.db1, found whatever the letter case
};

inline constexpr const char* kExeName = "tq2e16.exe";
inline constexpr const char* kTeamFileName = "tmdata.db1";

/// The paths for a folder: the files found in it without regard to case, or the lower-case names when a
/// file is not there (a later command then reports it).
GameLocation locateGame(const std::filesystem::path& folder);

} // namespace patcher
