#pragma once
// Shared by the savegame slot file targets. The trailing blocks (up to 132720 bytes) are longer than the
// inputs worth fuzzing, so the input is the record part of a file and its first byte says how the file ends:
// 0 with the whole trailing block, 1 to 254 with that many bytes of it missing, 255 with three extra bytes
// after it. Whatever decodes must encode back to exactly the file's bytes.
#include "FuzzCommon.h"

#include "gamedata/FileIO.h"
#include "savegame/core/SlotFiles.h"

#include <cstdlib>

namespace fuzz {

inline gamedata::Bytes slotFile(const std::uint8_t* data, std::size_t size, savegame::SlotFile kind) {
    const std::size_t trailing = savegame::trailingBlockSize(kind);
    const int end = data[0];
    const std::size_t kept =
        end >= 1 && end <= 254 ? trailing - std::min<std::size_t>(trailing, end) : trailing;
    gamedata::Bytes file(reinterpret_cast<const std::byte*>(data + 1),
                         reinterpret_cast<const std::byte*>(data + size));
    file.resize(file.size() + kept + (end == 255 ? 3 : 0), std::byte{0x5A});
    return file;
}

/// Decodes with `decode` and, when it succeeds, checks the round trip and passes the contents to `use`.
template <class Decode, class Use> void roundTrip(const gamedata::Bytes& file, Decode decode, Use use) {
    try {
        const auto contents = decode(std::span<const std::byte>(file));
        if (savegame::encode(contents, "fuzz.s16") != file) std::abort();
        use(contents);
    } catch (const gamedata::DataError&) {
    }
}

} // namespace fuzz
