#include "FuzzCommon.h"

#include "gamedata/Detection.h"
#include "gamedata/TeamFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::bytes(data, size);
    gamedata::TeamFormat format;
    gamedata::classifyTeamFile(file.first(std::min<std::size_t>(size, 1000)), format);
    fuzz::expectDataErrorAtMost([&] { gamedata::decodeTeamFile(file, format, "tmdata.db1"); });
    return 0;
}
