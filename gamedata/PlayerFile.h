#pragma once
#include "gamedata/DataSetFormat.h"
#include "gamedata/FileIO.h"
#include "gamedata/Records.h"
#include "gamedata/SourceImages.h"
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
std::size_t playerFileRecordCount(std::size_t fileSize, const PlayerFormat& format,
                                  const std::string& fileName, std::size_t capacityLeft);

/// Appends the records of one player file's bytes to `out`, checking the table's capacity over all of them.
void appendPlayerFile(std::span<const std::byte> file, const PlayerFormat& format, int fileNo,
                      const std::string& fileName, std::vector<PlayerRecord>& out,
                      platform::Progress* progress = nullptr, std::uint32_t image = 0);

/// Every player file of the format, in file order.
std::vector<PlayerRecord> LoadPlayers(const PlayerFormat& format, platform::Progress& progress);
/// The same into a table that keeps its memory from load to load; with `sources` the files' bytes are kept
/// there and each record remembers its own.
void LoadPlayers(const PlayerFormat& format, platform::Progress& progress, std::vector<PlayerRecord>& table,
                 SourceImages* sources = nullptr);

/// The new contents of every player file: each file's header as it is on disk, then the records whose
/// PlayerFileno names it, in table order. Refuses a record whose file number names no player file. A record
/// that is unchanged since it was read from `sources` is written from its bytes there.
std::vector<PendingFile> encodePlayers(const PlayerFormat& format, std::span<const PlayerRecord> records,
                                       platform::Progress& progress, const SourceImages* sources = nullptr);

void SavePlayers(const PlayerFormat& format, std::span<const PlayerRecord> records,
                 platform::Progress& progress);

} // namespace gamedata
