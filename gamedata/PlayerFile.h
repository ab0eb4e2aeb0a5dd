#pragma once
#include "gamedata/DataSetFormat.h"
#include "gamedata/FileIO.h"
#include "gamedata/Records.h"
#include "platform/Progress.h"

#include <span>
#include <string>
#include <vector>

namespace gamedata {

/// Decodes one player record (the format's record size in bytes). PlayerFileno is left to the caller.
PlayerRecord ReadPlayerRecord(std::span<const std::byte> bytes, const PlayerFormat& format);

/// Encodes one player record into the format's record size in bytes.
void WritePlayerRecord(const PlayerRecord& record, const PlayerFormat& format, std::span<std::byte> out);

/// The number of records in one player file of `fileSize` bytes when `capacityLeft` more fit in the player
/// table; refuses, naming the file, a layout the format is not read in, a short header and a partial record.
std::size_t playerFileRecordCount(std::size_t fileSize, const PlayerFormat& format, const std::string& fileName,
                                  std::size_t capacityLeft);

/// Appends the records of one player file's bytes to `out`, checking the table's capacity over all of them.
void appendPlayerFile(std::span<const std::byte> file, const PlayerFormat& format, int fileNo,
                      const std::string& fileName, std::vector<PlayerRecord>& out,
                      platform::Progress* progress = nullptr);

/// Every player file of the format, in file order.
std::vector<PlayerRecord> LoadPlayers(const PlayerFormat& format, platform::Progress& progress);
/// The same into a table that keeps its memory from load to load.
void LoadPlayers(const PlayerFormat& format, platform::Progress& progress, std::vector<PlayerRecord>& table);

/// The new contents of every player file: each file's header as it is on disk, then the records whose
/// PlayerFileno names it, in table order. Refuses a record whose file number names no player file.
std::vector<PendingFile> encodePlayers(const PlayerFormat& format, std::span<const PlayerRecord> records,
                                       platform::Progress& progress);

void SavePlayers(const PlayerFormat& format, std::span<const PlayerRecord> records, platform::Progress& progress);

} // namespace gamedata
