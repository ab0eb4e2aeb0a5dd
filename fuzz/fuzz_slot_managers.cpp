/*
 * Managers with any bytes as mgdata1.s16: decoded and encoded back, with no further check on the
 * records.
 */
#include "SlotFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto file = fuzz::slotFile(data, size, savegame::SlotFile::Managers);
    fuzz::roundTrip(
        file, [](auto bytes) { return savegame::decodeManagers(bytes, "mgdata1.s16"); }, [](const auto&) {});
    return 0;
}
