#pragma once
// Shared by the fuzz targets: the readers must turn any bytes into records or a DataError, never anything else.
#include "gamedata/DataError.h"

#include <cstddef>
#include <cstdint>
#include <span>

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

} // namespace fuzz
