#include "FuzzCommon.h"

#include "gamedata/Detection.h"
#include "gamedata/ManagerFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::bytes(data, size);
    gamedata::ManagerFormat format;
    gamedata::classifyManagerFile(file.first(std::min<std::size_t>(size, 1000)), format);
    fuzz::expectDataErrorAtMost([&] { gamedata::decodeManagerFile(file, format, "mgdata.db1"); });
    return 0;
}
