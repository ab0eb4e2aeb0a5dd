#pragma once
#include <cstdint>

namespace gamedata {

/// Where a record was read from: a file image kept in a SourceImages (by its id) and the record's bytes in
/// it. It travels with the record through every copy, so that a save can write a record nobody changed back
/// from exactly the bytes it was read from. Bookkeeping, not a value: it takes no part in comparing records.
struct RecordOrigin {
    std::uint32_t image = 0; ///< 0: not read from a file
    std::uint32_t offset = 0;
    std::uint32_t length = 0;

    bool operator==(const RecordOrigin&) const { return true; }
};

} // namespace gamedata
