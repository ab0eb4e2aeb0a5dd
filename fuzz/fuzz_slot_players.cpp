#include "SlotFuzz.h"

#include "platform/SilentMessages.h"
#include "savegame/core/LinkCheck.h"
#include "savegame/core/PlayerEditor.h"
#include "savegame/core/Selection.h"

// Players with any bytes: decoded, encoded back, searched, link-checked and run through the editor with no
// teams at all, so that every reference word is past the end of its table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto file = fuzz::slotFile(data, size, savegame::SlotFile::Players);
    fuzz::roundTrip(
        file, [](auto bytes) { return savegame::decodePlayers(bytes, "pldata1.s16"); },
        [](const auto& players) {
            savegame::Savegame game;
            game.tables().players = players;
            savegame::checkLinks(game.tables());
            savegame::searchPlayers(game, "a", "", "");
            platform::SilentMessages messages;
            savegame::PlayerEditor editor(game, messages);
            for (unsigned p = 0; p < game.players().size() && p < 4; ++p)
                if (editor.show(p)) editor.confirm();
        });
    return 0;
}
