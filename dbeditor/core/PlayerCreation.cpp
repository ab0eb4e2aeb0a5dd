// The player creation wizard's "&Create new player": the type table read, the player generated, then appended
// to the player table under a new unique ID.
#include "dbeditor/core/DataEditor.h"
#include "dbeditor/core/PlayerWizard.h"
#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"

namespace dbeditor {

namespace {

/// More than any type table needs; a larger file is no type table.
constexpr std::size_t kLargestTypeFile = 1 << 20;

std::optional<std::filesystem::path> findTypeFile(const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders)
        if (auto found = gamedata::findFile(folder, kPlayerTypeFileName)) return found;
    return std::nullopt;
}

PlayerTypeTable loadTypeTable(const std::filesystem::path& file) {
    const gamedata::Bytes bytes = gamedata::readFilePrefix(file, kLargestTypeFile + 1);
    if (bytes.size() > kLargestTypeFile)
        throw gamedata::DataError(gamedata::displayName(file) + " is larger than " +
                                  std::to_string(kLargestTypeFile / 1024) +
                                  " KB: it is no player type table.");
    return readPlayerTypeTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

bool DataEditor::createPlayer(const WizardChoices& choices,
                              const std::vector<std::filesystem::path>& typeFolders) {
    if (!wizardAvailable()) return false;
    const auto file = findTypeFile(typeFolders);
    if (!file) {
        messages_.error("Error: File PCWIZARD.DEF not found");
        return false;
    }
    PlayerTypeTable table;
    try {
        table = loadTypeTable(*file);
    } catch (const std::exception& e) {
        messages_.error(e.what());
        return false;
    }
    gamedata::PlayerRecord generated = generatePlayer(table, choices, *random_);

    // Appended as Insert appends (a new unique ID, listed as "lastname, firstname"), but without the copy and
    // paste of the shown player that Insert makes on this page: the generated record replaces the new one
    // anyway, and so a player is created whatever the page shows (also right after another creation).
    if (!appendRecord(Page::Players, "lastname, firstname")) return false;
    markChanged();
    RecordList& players = lists_[indexOf(Page::Players)];
    const int n = players.selectedRecord();
    generated.PlayerUID = tables_.PlayerTable[n].PlayerUID;
    // players.db1 is the only player file and its number is not on the page: a player left with file number 0
    // could never be applied or saved.
    if (state_.DataSetFormat.players.SingleFilePlayers) generated.PlayerFileno = 1;
    tables_.PlayerTable[n] = generated;
    show(Page::Players);
    request_.page = Page::Players;
    request_.subPage = 0;
    return true;
}

} // namespace dbeditor
