#include "SlotFuzz.h"

#include "savegame/core/LinkCheck.h"
#include "savegame/core/PlayerEditor.h"
#include "savegame/core/Selection.h"
#include "platform/MessageService.h"

namespace {
class Silent final : public platform::MessageService {
public:
    void error(const std::string&) override {}
    void information(const std::string&) override {}
    void warning(const std::string&) override {}
    bool warningYesNo(const std::string&) override { return false; }
    bool confirmYesNo(const std::string&) override { return false; }
    bool confirmOkCancel(const std::string&) override { return false; }
    std::optional<std::string> inputBox(const std::string&, const std::string&) override { return std::nullopt; }
};
} // namespace

// Players with any bytes: decoded, encoded back, searched, link-checked and run through the editor with no
// teams at all, so that every reference word is past the end of its table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto file = fuzz::slotFile(data, size, savegame::SlotFile::Players);
    fuzz::roundTrip(file, [](auto bytes) { return savegame::decodePlayers(bytes, "pldata1.s16"); }, [](const auto& players) {
        savegame::Savegame game;
        game.tables().players = players;
        savegame::checkLinks(game.tables());
        savegame::searchPlayers(game, "a", "", "");
        Silent messages;
        savegame::PlayerEditor editor(game, messages);
        for (unsigned p = 0; p < game.players().size() && p < 4; ++p)
            if (editor.show(p)) editor.confirm();
    });
    return 0;
}
