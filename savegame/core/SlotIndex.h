#pragma once
// The slot index gamess16.idx and the in-use markers gndataN.s16 of the game folder.
#include "gamedata/FileIO.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace savegame {

inline constexpr int kSlotCount = 7;
inline constexpr const char* kIndexFileName = "gamess16.idx";
/// Bytes of one index entry; the name takes at most kSlotNameLength of them.
inline constexpr std::size_t kIndexEntrySize = 80;
inline constexpr std::size_t kSlotNameLength = 20;

/// "gndata3.s16": the file whose existence marks slot N as in use (never read or written).
std::string markerFileName(int slot);

/// The seven slot names (code page 1252 bytes): entry N at 80 (N - 1), the bytes up to a zero or 20 bytes.
/// Throws gamedata::DataError beginning with `fileName` when a name runs past the end of the file.
std::array<std::string, kSlotCount> decodeSlotIndex(std::span<const std::byte> index,
                                                    const std::string& fileName);

struct SlotEntry {
    int slot = 0;       ///< 1 to 7
    std::string name;   ///< code page 1252 bytes
    bool inUse = false; ///< gndataN.s16 exists
};

/// What the open dialog shows: each slot's name from the folder's gamess16.idx and whether it is in use.
/// Throws gamedata::DataError naming the index file when it is missing or cannot be read.
std::array<SlotEntry, kSlotCount> listSlots(const std::filesystem::path& gameFolder);

/// Whether gndataN.s16 exists in the folder (its name matched regardless of letter case).
bool slotInUse(const std::filesystem::path& gameFolder, int slot);
bool slotInUse(const gamedata::FolderListing& gameFolder, int slot);

} // namespace savegame
