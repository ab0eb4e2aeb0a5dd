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

/// Decodes one team record (the format's record size in bytes) by the layout the format selects.
TeamRecord ReadTeamRecord(std::span<const std::byte> bytes, const TeamFormat& format);

/// Encodes one team record into the format's record size in bytes.
void WriteTeamRecord(const TeamRecord& record, const TeamFormat& format, std::span<std::byte> out);

/// The number of records in a team file of `fileSize` bytes; refuses, naming the file, a short header, a
/// partial record and more records than the team table holds.
std::size_t teamFileRecordCount(std::size_t fileSize, const TeamFormat& format, const std::string& fileName);

std::vector<TeamRecord> decodeTeamFile(std::span<const std::byte> file, const TeamFormat& format,
                                       const std::string& fileName, platform::Progress* progress = nullptr);

std::vector<TeamRecord> LoadTeams(const TeamFormat& format, platform::Progress& progress);
/// The same into a table that keeps its memory from load to load; with `sources` the file's bytes are kept
/// there and each record remembers its own.
void LoadTeams(const TeamFormat& format, platform::Progress& progress, std::vector<TeamRecord>& table,
               SourceImages* sources = nullptr);

/// tmdata.db1's new contents: its header as on disk, then every record.
/// A record that is unchanged since it was read from `sources` is written from its bytes there.
PendingFile encodeTeams(const TeamFormat& format, std::span<const TeamRecord> records,
                        platform::Progress& progress, const SourceImages* sources = nullptr);

void SaveTeams(const TeamFormat& format, std::span<const TeamRecord> records, platform::Progress& progress);

} // namespace gamedata
