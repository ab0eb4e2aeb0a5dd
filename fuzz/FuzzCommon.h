#pragma once
// Shared by the fuzz targets: the readers must turn any bytes into records or a DataError, never anything else,
// and what they read must write back as the save layer promises.
#include "gamedata/DataError.h"
#include "gamedata/Layout.h"
#include "gamedata/SourceImages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fuzz {

inline std::span<const std::byte> bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const std::byte*>(data), size};
}

template <class Read> void expectDataErrorAtMost(Read read) {
    try {
        read();
    } catch (const gamedata::DataError&) {
    }
}

/// For each fixed-size record read from `file`: it is recognised as unchanged (so a save writes its own
/// bytes), the fields named as not kept are exactly what a rewrite changes, and a rewritten record is a fixed
/// point of reading and writing (its values survive any number of saves).
template <class Record>
void checkFixedRecords(const gamedata::Layout& layout, std::span<const std::byte> file, std::size_t headerSize,
                       const std::vector<Record>& records) {
    std::vector<std::byte> once(layout.recordSize), twice(layout.recordSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto read = file.subspan(headerSize + i * layout.recordSize, layout.recordSize);
        if (!gamedata::detail::fieldsMatch(layout, read, reinterpret_cast<const std::byte*>(&records[i])))
            __builtin_trap();
        gamedata::encodeRecord(layout, records[i], once);
        if (gamedata::fieldsNotKept(layout, read).empty() != std::equal(once.begin(), once.end(), read.begin()))
            __builtin_trap();
        Record again = records[i];
        gamedata::decodeRecord(layout, once, again);
        gamedata::encodeRecord(layout, again, twice);
        if (once != twice) __builtin_trap();
    }
}

} // namespace fuzz
