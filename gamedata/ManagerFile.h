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

/// Decodes one manager record (the format's record size in bytes) by the layout the format selects.
ManagerRecord ReadManagerRecord(std::span<const std::byte> bytes, const ManagerFormat& format);

/// Encodes one manager record into the format's record size in bytes.
void WriteManagerRecord(const ManagerRecord& record, const ManagerFormat& format, std::span<std::byte> out);

/// The number of records in a manager file of `fileSize` bytes; refuses, naming the file, a short header, a
/// partial record and more records than the manager table holds.
std::size_t managerFileRecordCount(std::size_t fileSize, const ManagerFormat& format,
                                   const std::string& fileName);

std::vector<ManagerRecord> decodeManagerFile(std::span<const std::byte> file, const ManagerFormat& format,
                                             const std::string& fileName,
                                             platform::Progress* progress = nullptr);

std::vector<ManagerRecord> LoadManagers(const ManagerFormat& format, platform::Progress& progress);
/// The same into a table that keeps its memory from load to load; with `sources` the file's bytes are kept
/// there and each record remembers its own.
void LoadManagers(const ManagerFormat& format, platform::Progress& progress,
                  std::vector<ManagerRecord>& table, SourceImages* sources = nullptr);

/// mgdata.db1's new contents: its header as on disk, then every record.
/// A record that is unchanged since it was read from `sources` is written from its bytes there.
PendingFile encodeManagers(const ManagerFormat& format, std::span<const ManagerRecord> records,
                           platform::Progress& progress, const SourceImages* sources = nullptr);

void SaveManagers(const ManagerFormat& format, std::span<const ManagerRecord> records,
                  platform::Progress& progress);

} // namespace gamedata
