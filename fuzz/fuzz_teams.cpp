/*
 * Any bytes as tmdata.db1: the first 1000 choose the sizes and the two flags, then the whole input
 * is decoded with them and its records are checked against the layout they select.
 */
#include "FuzzCommon.h"

#include "gamedata/Detection.h"
#include "gamedata/TeamFile.h"
#include "gamedata/TeamLayouts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::bytes(data, size);
    gamedata::TeamFormat format;
    gamedata::classifyTeamFile(file.first(std::min<std::size_t>(size, 1000)), format);
    fuzz::expectDataErrorAtMost([&] {
        const auto records = gamedata::decodeTeamFile(file, format, "tmdata.db1");
        fuzz::checkFixedRecords(
            gamedata::teamLayout(format.MultilingualTeams, format.TeamDescriptions, format.recordSize), file,
            format.headerSize, records);
    });
    return 0;
}
