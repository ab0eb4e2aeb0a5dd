#pragma once
// Deterministic, plausible data sets in every layout, built by our own code: for the tests, the demo game
// folder and the benchmarks.
#include "gamedata/DataSetFormat.h"
#include "gamedata/FileIO.h"
#include "gamedata/Records.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fixtures {

using gamedata::Bytes;

// Formats as the detection would find them.
gamedata::PlayerFormat splitPlayerFormat(std::uint8_t version, bool thirdFile);
gamedata::PlayerFormat singlePlayerFormat();
/// The team format of a record size (345, 346, 356, 358, 361, 371, 776 or 1024).
gamedata::TeamFormat teamFormat(std::size_t recordSize);
/// 241-byte records after a 178- or 182-byte header, or (uidForm) 248-byte records.
gamedata::ManagerFormat managerFormat(bool uidForm, std::size_t header241 = 178);

// Records; fields the layout does not carry are zero. Players are spread over the format's files in blocks.
std::vector<gamedata::PlayerRecord> makePlayers(std::size_t count, const gamedata::PlayerFormat& format);
/// Clubs, with a national team every 25th record; divisions cycle through `divisionCodes` when given.
std::vector<gamedata::TeamRecord> makeTeams(std::size_t count, const gamedata::TeamFormat& format,
                                            std::span<const std::string> divisionCodes = {});
std::vector<gamedata::ManagerRecord> makeManagers(std::size_t count, const gamedata::ManagerFormat& format);
std::vector<gamedata::HistoryRecord> makeHistories(std::size_t count, bool capsHistory, int seasons = 10);

// Headers: the format's first byte, then recognisable filler (the team header carries "wav" where the
// format needs it).
Bytes playerHeader(const gamedata::PlayerFormat& format, int fileNo);
Bytes teamHeader(const gamedata::TeamFormat& format);
Bytes managerHeader(const gamedata::ManagerFormat& format);

// Whole files.
Bytes playerFileBytes(const gamedata::PlayerFormat& format, int fileNo,
                      std::span<const gamedata::PlayerRecord> players);
Bytes teamFileBytes(const gamedata::TeamFormat& format, std::span<const gamedata::TeamRecord> teams);
Bytes managerFileBytes(const gamedata::ManagerFormat& format,
                       std::span<const gamedata::ManagerRecord> managers);

void writeBytes(const std::filesystem::path& path, std::span<const std::byte> bytes);

/// A folder as the editor's path list holds it: native text ending with the separator.
inline std::string folderText(const std::filesystem::path& folder) {
    return (folder / "").string();
}

/// What writeDataSet puts in a folder; a kind left empty (nullopt) is not written.
struct DataSetSpec {
    std::optional<gamedata::PlayerFormat> players;
    std::size_t playerCount = 0;
    std::optional<gamedata::TeamFormat> teams;
    std::size_t teamCount = 0;
    std::vector<std::string> divisionCodes;
    std::optional<gamedata::ManagerFormat> managers;
    std::size_t managerCount = 0;
    std::optional<std::string> historyFile; ///< plhist.bin, plhist97.bin or plhist98.bin
    std::size_t historyCount = 0;
    int seasons = 10;
};

/// A data set in the demo's layouts: players.db1 (version 48), 1024-byte teams, 248-byte managers and
/// plhist98.bin.
DataSetSpec demoLayouts(std::size_t players, std::size_t teams, std::size_t managers, std::size_t histories,
                        int seasons = 10);

/// Writes the data set's files into `folder` (created when missing).
void writeDataSet(const std::filesystem::path& folder, const DataSetSpec& spec);

/// The largest data set the editor holds: 20000 players in three files, 2300 teams of 1024 bytes,
/// 1000 managers of 248 bytes, 20000 histories of about ten seasons.
DataSetSpec largestDataSet();

} // namespace fixtures
