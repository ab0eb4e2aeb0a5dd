#pragma once
#include "gamedata/DataSetFormat.h"
#include "gamedata/FileIO.h"
#include "gamedata/Records.h"
#include "gamedata/SourceImages.h"
#include "platform/Progress.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace gamedata {

/// Decodes a whole history file: a little-endian 16-bit count, then length-prefixed records each ending in
/// 255. With `capsHistory` every record carries caps and goals. Refuses, naming the file and the record, a
/// length byte beyond its field, more than 70 seasons, more records than the table holds, a file that ends
/// early and bytes after the last record.
std::vector<HistoryRecord> decodeHistories(std::span<const std::byte> file, bool capsHistory,
                                           const std::string& fileName,
                                           platform::Progress* progress = nullptr);
/// With an image id each record remembers its bytes in it.
void decodeHistories(std::span<const std::byte> file, bool capsHistory, const std::string& fileName,
                     platform::Progress* progress, std::vector<HistoryRecord>& table,
                     std::uint32_t image = 0);

/// The same checks record by record: each record is decoded into one reused record and handed to `each`, so
/// the caller sees the file without a table. A refusal can come after records were handed on.
void forEachHistory(std::span<const std::byte> file, bool capsHistory, const std::string& fileName,
                    const std::function<void(const HistoryRecord&)>& each);

/// Encodes histories as the file holds them; a club equal to the season before it is written with length 0.
/// A record that is unchanged since it was read from `sources` is written from its bytes there.
Bytes encodeHistories(std::span<const HistoryRecord> records, bool capsHistory,
                      platform::Progress* progress = nullptr, const SourceImages* sources = nullptr);

/// The SourceImages tag of the history files with and without caps.
const void* historyTag(bool capsHistory);

/// The fields of one history record's bytes that encoding its decoded values would not give back as read
/// (a text holding a byte below 32, a club repeated in full), as "HistoryName" or "Club (season 3)".
std::vector<std::string> historyFieldsNotKept(std::span<const std::byte> record, bool capsHistory);
/// The same for a record read into `sources`; empty when it was not read from a file of this form, or was
/// changed already.
std::vector<std::string> fieldsNotKept(const SourceImages& sources, const HistoryRecord& record,
                                       bool capsHistory);

/// The longest history file the table can hold: 20000 histories of 70 seasons, every text at its longest.
std::uint64_t maxHistoryFileSize(bool capsHistory);

std::vector<HistoryRecord> LoadHistories(const HistoryFormat& format, platform::Progress& progress);
/// The same into a table that keeps its memory from load to load; with `sources` the file's bytes are kept
/// there and each record remembers its own.
void LoadHistories(const HistoryFormat& format, platform::Progress& progress,
                   std::vector<HistoryRecord>& table, SourceImages* sources = nullptr);

PendingFile encodeHistoryFile(const HistoryFormat& format, std::span<const HistoryRecord> records,
                              platform::Progress& progress, const SourceImages* sources = nullptr);

void SaveHistories(const HistoryFormat& format, std::span<const HistoryRecord> records,
                   platform::Progress& progress);

} // namespace gamedata
