/*
 * Any bytes as mgdata.db1: the first 1000 choose the layout, as they do when a real folder is
 * detected, then the whole input is decoded and its records are checked against that layout.
 */
#include "FuzzCommon.h"

#include "gamedata/Detection.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/ManagerLayouts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::bytes(data, size);
    gamedata::ManagerFormat format;
    gamedata::classifyManagerFile(file.first(std::min<std::size_t>(size, 1000)), format);
    fuzz::expectDataErrorAtMost([&] {
        const auto records = gamedata::decodeManagerFile(file, format, "mgdata.db1");
        fuzz::checkFixedRecords(gamedata::managerLayout(format.ManagerUidForm), file, format.headerSize,
                                records);
    });
    return 0;
}
