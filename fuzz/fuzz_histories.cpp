#include "FuzzCommon.h"

#include "gamedata/HistoryFile.h"

// The first byte chooses plhist.bin or a file with caps. What decodes is written back byte for byte from the
// bytes it was read from, and a file written from the values alone reads back as a fixed point.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool caps = data[0] & 1;
    const auto file = fuzz::bytes(data + 1, size - 1);
    fuzz::expectDataErrorAtMost([&] {
        gamedata::SourceImages sources;
        const auto kept =
            sources.add(std::vector<std::byte>(file.begin(), file.end()), gamedata::historyTag(caps));
        std::vector<gamedata::HistoryRecord> records;
        gamedata::decodeHistories(kept.bytes, caps, "plhist.bin", nullptr, records, kept.id);
        const auto same = gamedata::encodeHistories(records, caps, nullptr, &sources);
        if (!std::equal(same.begin(), same.end(), file.begin(), file.end())) __builtin_trap();

        const auto once =
            gamedata::decodeHistories(gamedata::encodeHistories(records, caps), caps, "plhist.bin");
        const auto twice =
            gamedata::decodeHistories(gamedata::encodeHistories(once, caps), caps, "plhist.bin");
        if (once.size() != records.size() || !(once == twice)) __builtin_trap();
    });
    return 0;
}
