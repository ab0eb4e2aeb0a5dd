#pragma once
// Shared by the fuzz targets: the readers must turn any bytes into records or a DataError, never anything
// else, and what they read must write back as the save layer promises.
#include "gamedata/DataError.h"
#include "gamedata/Layout.h"
#include "gamedata/SourceImages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

namespace fuzz {

/// A folder of this process's own under the system's temporary folder, removed when libFuzzer ends the run
/// through exit(). The path is never destroyed: the handler that removes the folder runs after the
/// program's static objects are gone.
inline const std::filesystem::path& privateFolder(const char* prefix) {
    static const std::filesystem::path* const folder = [prefix] {
        const auto* made = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                                     (prefix + std::to_string(::getpid())));
        std::filesystem::create_directories(*made);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*folder, ec);
        });
        return made;
    }();
    return *folder;
}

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
void checkFixedRecords(const gamedata::Layout& layout, std::span<const std::byte> file,
                       std::size_t headerSize, const std::vector<Record>& records) {
    std::vector<std::byte> once(layout.recordSize), twice(layout.recordSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto read = file.subspan(headerSize + i * layout.recordSize, layout.recordSize);
        if (!gamedata::detail::fieldsMatch(layout, read, reinterpret_cast<const std::byte*>(&records[i])))
            __builtin_trap();
        gamedata::encodeRecord(layout, records[i], once);
        if (gamedata::fieldsNotKept(layout, read).empty() !=
            std::equal(once.begin(), once.end(), read.begin()))
            __builtin_trap();
        Record again = records[i];
        gamedata::decodeRecord(layout, once, again);
        gamedata::encodeRecord(layout, again, twice);
        if (once != twice) __builtin_trap();
    }
}

} // namespace fuzz
