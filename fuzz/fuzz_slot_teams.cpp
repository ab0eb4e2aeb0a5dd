#include "SlotFuzz.h"

#include "savegame/core/LinkCheck.h"
#include "savegame/core/Selection.h"

// Teams with any bytes: decoded, encoded back, searched and link-checked (squad counts past 32, words past
// the end of every table).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto file = fuzz::slotFile(data, size, savegame::SlotFile::Teams);
    fuzz::roundTrip(
        file, [](auto bytes) { return savegame::decodeTeams(bytes, "tmdata1.s16"); },
        [](const auto& teams) {
            savegame::Savegame game;
            game.tables().teams = teams;
            savegame::checkLinks(game.tables());
            savegame::searchTeams(game, "", "");
        });
    return 0;
}
