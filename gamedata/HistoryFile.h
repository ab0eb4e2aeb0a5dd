#pragma once
#include "gamedata/DataSetFormat.h"
#include "gamedata/FileIO.h"
#include "gamedata/Records.h"
#include "platform/Progress.h"

#include <span>
#include <string>
#include <vector>

namespace gamedata {

/// Decodes a whole history file: a little-endian 16-bit count, then length-prefixed records each ending in 255.
/// With `capsHistory` every record carries caps and goals. Refuses, naming the file and the record, a length
/// byte beyond its field, more than 70 seasons, more records than the table holds, a file that ends early and
/// bytes after the last record.
std::vector<HistoryRecord> decodeHistories(std::span<const std::byte> file, bool capsHistory,
                                           const std::string& fileName, platform::Progress* progress = nullptr);
void decodeHistories(std::span<const std::byte> file, bool capsHistory, const std::string& fileName,
                     platform::Progress* progress, std::vector<HistoryRecord>& table);

/// Encodes histories as the file holds them; a club equal to the season before it is written with length 0.
Bytes encodeHistories(std::span<const HistoryRecord> records, bool capsHistory,
                      platform::Progress* progress = nullptr);

/// The longest history file the table can hold: 20000 histories of 70 seasons, every text at its longest.
std::uint64_t maxHistoryFileSize(bool capsHistory);

std::vector<HistoryRecord> LoadHistories(const HistoryFormat& format, platform::Progress& progress);
/// The same into a table that keeps its memory from load to load.
void LoadHistories(const HistoryFormat& format, platform::Progress& progress, std::vector<HistoryRecord>& table);

PendingFile encodeHistoryFile(const HistoryFormat& format, std::span<const HistoryRecord> records,
                              platform::Progress& progress);

void SaveHistories(const HistoryFormat& format, std::span<const HistoryRecord> records, platform::Progress& progress);

} // namespace gamedata
