#pragma once
#include "gamedata/DataSetFormat.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace gamedata {

// Each detection inspects one kind's files in `folder`, fills its part of the format and returns
// kMissing when the kind's files are missing, kVersionMismatch (players only) when the player files carry
// different version bytes, kAttributesFreed when it had to make a file writable, and kFound otherwise.
// With freeAttributes false it only looks (for inspection tools) and never reports kAttributesFreed.
// A file whose attributes cannot be cleared throws DataError naming it, unless a `leftReadOnly` list is
// given: the file is then added to it and the detection goes on (the kind can still be read).
inline constexpr int kMissing = -1;
inline constexpr int kVersionMismatch = -2;
inline constexpr int kAttributesFreed = 1;
inline constexpr int kFound = 0;

/// A data file that stays read-only: its name and why its attributes could not be cleared.
struct ReadOnlyFile {
    std::filesystem::path file;
    std::string reason; ///< the system's error text ("Operation not permitted")
};

int DetectPlayerFiles(const std::filesystem::path& folder, PlayerFormat& format, bool freeAttributes = true,
                      std::vector<ReadOnlyFile>* leftReadOnly = nullptr);
int DetectTeamFile(const std::filesystem::path& folder, TeamFormat& format, bool freeAttributes = true,
                   std::vector<ReadOnlyFile>* leftReadOnly = nullptr);
int DetectManagerFile(const std::filesystem::path& folder, ManagerFormat& format, bool freeAttributes = true,
                      std::vector<ReadOnlyFile>* leftReadOnly = nullptr);
int DetectHistoryFile(const std::filesystem::path& folder, HistoryFormat& format, bool freeAttributes = true,
                      std::vector<ReadOnlyFile>* leftReadOnly = nullptr);

/// Record and header sizes of the player files by their version byte.
void setPlayerSizes(PlayerFormat& format, std::uint8_t version);

/// The team layout parameters from the first bytes of tmdata.db1 (up to 1000 of them).
void classifyTeamFile(std::span<const std::byte> firstBytes, TeamFormat& format);

/// The manager layout parameters from the first bytes of mgdata.db1 (up to 1000 of them).
void classifyManagerFile(std::span<const std::byte> firstBytes, ManagerFormat& format);

/// Records in a file of `fileSize` bytes: (size - header) / record size, halves to the even neighbour.
std::int64_t recordCount(std::int64_t fileSize, std::size_t headerSize, std::size_t recordSize);

} // namespace gamedata
