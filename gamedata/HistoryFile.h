#pragma once
#include "gamedata/DataSetFormat.h"
#include "gamedata/FileIO.h"
#include "gamedata/Records.h"
#include "platform/Progress.h"

#include <functional>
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

/// The same checks record by record: each record is decoded into one reused record and handed to `each`, so
/// the caller sees the file without a table. A refusal can come after records were handed on.
void forEachHistory(std::span<const std::byte> file, bool capsHistory, const std::string& fileName,
                    const std::function<void(const HistoryRecord&)>& each);

/// Encodes histories as the file holds them; a club equal to the season before it is written with length 0.
Bytes encodeHistories(std::span<const HistoryRecord> records, bool capsHistory,
                      platform::Progress* progress = nullptr);

std::vector<HistoryRecord> LoadHistories(const HistoryFormat& format, platform::Progress& progress);
/// The same into a table that keeps its memory from load to load.
void LoadHistories(const HistoryFormat& format, platform::Progress& progress, std::vector<HistoryRecord>& table);

PendingFile encodeHistoryFile(const HistoryFormat& format, std::span<const HistoryRecord> records,
                              platform::Progress& progress);

void SaveHistories(const HistoryFormat& format, std::span<const HistoryRecord> records, platform::Progress& progress);

} // namespace gamedata
