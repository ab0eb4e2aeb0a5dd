/*
 * Describes how the files of one data set are laid out: detection fills these structures, and
 * decoding takes its sizes and flags from them. A default-constructed format has zero sizes and
 * empty paths, which is also how detection leaves a kind it reports missing.
 */
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace gamedata {

inline constexpr std::size_t kPlayerCapacity = 20000;
inline constexpr std::size_t kTeamCapacity = 2300;
inline constexpr std::size_t kManagerCapacity = 1000;
inline constexpr std::size_t kHistoryCapacity = 20000;

/// Layout of the player files; `files` holds the paths as found (file number n is files[n - 1]).
struct PlayerFormat {
    bool SingleFilePlayers = false;
    bool ThirdPlayerFile = false;
    std::uint8_t PlayerVersion = 0;
    std::size_t recordSize = 0;
    std::size_t headerSize = 0;
    std::array<std::filesystem::path, 3> files;

    // SingleFilePlayers takes precedence, so ThirdPlayerFile counts only for split files.
    int fileCount() const { return SingleFilePlayers ? 1 : ThirdPlayerFile ? 3 : 2; }
};

struct TeamFormat {
    std::uint8_t TeamFormatMark = 0;
    std::size_t recordSize = 0;
    std::size_t headerSize = 0;
    bool MultilingualTeams = false;
    bool TeamDescriptions = false;
    std::filesystem::path file;
};

struct ManagerFormat {
    bool ManagerUidForm = false;
    std::size_t recordSize = 0;
    std::size_t headerSize = 0;
    std::filesystem::path file;
};

struct HistoryFormat {
    // True when the histories come from plhist97.bin or plhist98.bin, false for plhist.bin.
    bool CapsHistory = false;
    std::filesystem::path file;
};

struct DataSetFormat {
    PlayerFormat players;
    TeamFormat teams;
    ManagerFormat managers;
    HistoryFormat histories;
};

} // namespace gamedata
