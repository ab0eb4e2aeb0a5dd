#include "FuzzCommon.h"

#include "gamedata/Detection.h"
#include "gamedata/FileIO.h"

#include <filesystem>
#include <fstream>

// Writes the input as each kind's file in a private folder and runs the detections on it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = fuzz::privateFolder("tq-fuzz-detect-");
    for (const char* name : {"players.db1", "tmdata.db1", "mgdata.db1", "plhist98.bin"}) {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    gamedata::DataSetFormat f;
    fuzz::expectDataErrorAtMost([&] {
        gamedata::DetectPlayerFiles(folder, f.players);
        gamedata::DetectTeamFile(folder, f.teams);
        gamedata::DetectManagerFile(folder, f.managers);
        gamedata::DetectHistoryFile(folder, f.histories);
    });
    return 0;
}
