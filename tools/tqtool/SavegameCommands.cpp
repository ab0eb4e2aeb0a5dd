/*
 * Runs the savegame subcommands: list the slots, dump one table as JSON, save a slot back, and
 * check its links. Each opens the game folder before touching its files, with read access except
 * for the resave, and holds it until it returns; all but the listing then load the slot through
 * openSlot. The reading commands end in requireWritten, so that a failed write becomes a
 * DataError.
 */
#include "SavegameCommands.h"

#include "OpenFolder.h"
#include "SavegameJson.h"

#include "gamedata/Cp1252.h"
#include "gamedata/DataError.h"
#include "savegame/core/LinkCheck.h"
#include "savegame/core/Savegame.h"
#include "savegame/core/SlotIndex.h"

#include <memory>

namespace tqtool {

using gamedata::DataError;
namespace fs = std::filesystem;

namespace {

/// The slot's tables; the Savegame is kept on the heap, its tables are tens of megabytes at most.
std::unique_ptr<savegame::Savegame> openSlot(const fs::path& folder, int slot) {
    auto game = std::make_unique<savegame::Savegame>();
    game->setGameFolder(folder);
    game->open(slot);
    return game;
}

/// Writes the records as a JSON array, a record a line, flushing the text in pieces so that memory stays
/// bounded whatever the table's size.
template <class Record> void writeArray(const std::vector<Record>& records, std::ostream& out) {
    // The loop below closes the bracket after the last record, so an empty table needs its own
    // ending here.
    if (records.empty()) {
        out << "[]\n";
        return;
    }
    std::string text = "[\n";
    text.reserve(1 << 17);
    for (std::size_t i = 0; i < records.size(); ++i) {
        appendJson(text, records[i]);
        text += i + 1 < records.size() ? ",\n" : "\n]\n";
        // The reserve is twice this limit: text is written out once it reaches 64 KiB, so the
        // buffer has to grow only for a record of more than about 64 KiB.
        if (text.size() >= (1 << 16)) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Flushing brings out errors still held back by buffering; a stream's failure state stays set, so
// one check at the end covers the earlier writes too.
void requireWritten(std::ostream& out) {
    out.flush();
    if (!out) throw DataError("standard output: cannot be written.");
}

} // namespace

void savegameSlots(const fs::path& folder, std::ostream& out) {
    const OpenFolder open(folder, gamedata::GameFolder::Access::Read);
    const auto slots = savegame::listSlots(folder);
    std::string text = "[\n";
    for (const auto& s : slots) {
        text += "{\"slot\":" + std::to_string(s.slot) + ",\"name\":";
        appendJsonString(text, gamedata::cp1252ToUtf8(s.name));
        text += std::string(",\"inUse\":") + (s.inUse ? "true" : "false") + "}";
        // The bracket closes at the slot numbered kSlotCount, so the list must come in order with
        // that slot last.
        text += s.slot < savegame::kSlotCount ? ",\n" : "\n]\n";
    }
    out << text;
    requireWritten(out);
}

void savegameDump(const fs::path& folder, int slot, const std::string& kind, std::ostream& out) {
    // An unknown kind is refused before the folder is opened, and the last branch below can then
    // take rules for granted.
    if (kind != "players" && kind != "teams" && kind != "managers" && kind != "rules")
        throw DataError("Unknown kind '" + kind + "': use players, teams, managers or rules.");
    const OpenFolder open(folder, gamedata::GameFolder::Access::Read);
    const auto game = openSlot(folder, slot);
    if (kind == "players")
        writeArray(game->players(), out);
    else if (kind == "teams")
        writeArray(game->teams(), out);
    else if (kind == "managers")
        writeArray(game->managers(), out);
    else
        writeArray(game->rules(), out);
    requireWritten(out);
}

void savegameResave(const fs::path& folder, int slot, std::ostream& out) {
    // Held alone from the first read to the last write: another save cannot come between them.
    const OpenFolder open(folder, gamedata::GameFolder::Access::Write);
    const auto game = openSlot(folder, slot);
    // Its contract writes the four data files and nothing else, so it keeps no backups.
    game->backups().setEnabled(false);
    // Nothing was edited, so the slot is marked as changed by hand before save().
    game->markChanged();
    game->save();
    out << "players:  " << game->players().size() << " records\n"
        << "teams:    " << game->teams().size() << " records\n"
        << "rules:    " << game->rules().size() << " records\n"
        << "managers: " << game->managers().size() << " records\n"
        << "saved 4 files\n";
}

bool savegameCheck(const fs::path& folder, int slot, std::ostream& out) {
    const OpenFolder open(folder, gamedata::GameFolder::Access::Read);
    const auto game = openSlot(folder, slot);
    const auto lines = savegame::checkLinks(game->tables());
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    const std::string counted = std::to_string(game->players().size()) + " players, " +
                                std::to_string(game->teams().size()) + " teams, " +
                                std::to_string(game->managers().size()) + " managers";
    if (lines.empty())
        text += "links consistent: " + counted + "\n";
    else
        text += std::to_string(lines.size()) + (lines.size() == 1 ? " broken link" : " broken links") +
                " in " + counted + "\n";
    out << text;
    requireWritten(out);
    // False means broken links were found and reported; a failure to read or write throws instead.
    return lines.empty();
}

} // namespace tqtool
