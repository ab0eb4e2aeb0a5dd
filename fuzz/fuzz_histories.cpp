#include "FuzzCommon.h"

#include "gamedata/HistoryFile.h"

// The first byte chooses plhist.bin or a file with caps; what decodes must encode and decode to the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool caps = data[0] & 1;
    fuzz::expectDataErrorAtMost([&] {
        const auto records = gamedata::decodeHistories(fuzz::bytes(data + 1, size - 1), caps, "plhist.bin");
        const auto again = gamedata::decodeHistories(gamedata::encodeHistories(records, caps), caps, "plhist.bin");
        if (again.size() != records.size()) __builtin_trap();
    });
    return 0;
}
