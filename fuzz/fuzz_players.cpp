#include "FuzzCommon.h"

#include "gamedata/Detection.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/PlayerLayouts.h"

// The first byte chooses the form; the rest is a whole player file whose own first byte is its version.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    gamedata::PlayerFormat format;
    format.SingleFilePlayers = data[0] & 1;
    const auto file = fuzz::bytes(data + 1, size - 1);
    gamedata::setPlayerSizes(format, std::to_integer<std::uint8_t>(file[0]));
    std::vector<gamedata::PlayerRecord> out;
    fuzz::expectDataErrorAtMost([&] {
        gamedata::appendPlayerFile(file, format, 1, "pldata1.db1", out);
        fuzz::checkFixedRecords(gamedata::playerLayout(format.SingleFilePlayers, format.PlayerVersion), file,
                                format.headerSize, out);
    });
    return 0;
}
