#include "savegame/core/Savegame.h"

#include "gamedata/DataError.h"
#include "gamedata/GameFolder.h"
#include "savegame/core/SlotIndex.h"
#include "savegame/core/SlotWriter.h"

namespace savegame {

using gamedata::DataError;
namespace fs = std::filesystem;

namespace {

/// The slot's files in SlotFile order, their names matched regardless of letter case, all found before any
/// is read, so that a missing one is named before the work starts.
std::array<fs::path, kSlotFileCount> findFiles(const fs::path& folder, int slot) {
    if (slot < 1 || slot > kSlotCount)
        throw DataError(gamedata::displayName(folder) + ": there is no slot " + std::to_string(slot) +
                        "; slots are 1 to 7.");
    const gamedata::FolderListing listing(folder);
    if (!slotInUse(listing, slot))
        throw DataError(gamedata::displayName(folder / markerFileName(slot)) + ": not found; slot " +
                        std::to_string(slot) + " is not in use.");
    std::array<fs::path, kSlotFileCount> paths;
    for (int f = 0; f < kSlotFileCount; ++f) {
        const std::string name = slotFileName(static_cast<SlotFile>(f), slot);
        const auto found = listing.find(name);
        if (!found) throw DataError(gamedata::displayName(folder / name) + ": not found.");
        paths[static_cast<std::size_t>(f)] = *found;
    }
    return paths;
}

} // namespace

std::string_view Savegame::teamName(unsigned word) const {
    const TTeam* t = team(word);
    return t ? std::string_view(t->displayText()) : std::string_view();
}

SlotTables Savegame::load(const fs::path& folder, int slot, const LoadProgress& progress,
                          std::array<fs::path, kSlotFileCount>* files) {
    const std::array<fs::path, kSlotFileCount> paths = findFiles(folder, slot);
    auto path = [&](SlotFile f) { return paths[static_cast<std::size_t>(f)]; };
    SlotTables t;
    // Each file is decoded as it is read, through a small window: no file's bytes are held whole.
    t.players = readSlotFile<TPlayer>(path(SlotFile::Players), progress);
    t.rules = readSlotFile<TRule>(path(SlotFile::Rules), progress);
    t.managers = readSlotFile<TManager>(path(SlotFile::Managers), progress);
    t.teams = readSlotFile<TTeam>(path(SlotFile::Teams), progress);
    if (files) *files = paths;
    return t;
}

void Savegame::open(int slot, const LoadProgress& progress) {
    // An interrupted save of the folder is finished or undone before any of its files is read.
    notices_.clear();
    const gamedata::GameFolder folder(gameFolder_, gamedata::GameFolder::Access::Browse);
    notices_ = folder.notices();
    std::array<fs::path, kSlotFileCount> paths;
    // Recorded before the read: a change made while reading counts as a change, never the other way round.
    gamedata::FileStamps read;
    if (slot >= 1 && slot <= kSlotCount)
        for (int f = 0; f < kSlotFileCount; ++f)
            if (const auto found = folder.find(slotFileName(static_cast<SlotFile>(f), slot)))
                read.record(*found);
    SlotTables loaded = load(gameFolder_, slot, progress, &paths);
    tables_ = std::move(loaded);
    files_ = paths;
    stamps_ = std::move(read);
    openSlot_ = slot;
    changed_ = false;
}

std::vector<gamedata::PendingFile> Savegame::encodeSlot() const {
    if (!isOpen()) throw DataError("No savegame is open.");
    auto file = [&](SlotFile f) { return files_[static_cast<std::size_t>(f)]; };
    std::vector<gamedata::PendingFile> out;
    out.reserve(kSlotFileCount);
    // Each file is checked here, before any is written, and then written as it is encoded.
    auto add = [&](SlotFile f, const auto& table) {
        std::string name = gamedata::displayName(file(f));
        encodedSize(table, name);
        gamedata::PendingFile pending{file(f), {}};
        pending.produce = [&table, name = std::move(name)](std::ostream& os) { encode(table, name, os); };
        out.push_back(std::move(pending));
    };
    add(SlotFile::Players, tables_.players);
    add(SlotFile::Teams, tables_.teams);
    add(SlotFile::Rules, tables_.rules);
    add(SlotFile::Managers, tables_.managers);
    return out;
}

void Savegame::save() {
    const auto files = encodeSlot();
    // Kept before the replace takes the folder's lock: a backup is a save of its own.
    backups_.keep(files);
    replaceSlotFiles(files, &stamps_);
    changed_ = false;
}

bool Savegame::requireOpenSlot(platform::MessageService& messages) const {
    if (isOpen()) return true;
    messages.information(kOpenBeforeEdit);
    return false;
}

bool Savegame::saveCommand(platform::MessageService& messages) {
    if (!isOpen()) {
        messages.information(kOpenBeforeSave);
        return false;
    }
    try {
        save();
        return true;
    } catch (const DataError& e) {
        messages.error(e.what());
        return false;
    }
}

bool Savegame::openCommand(int slot, platform::MessageService& messages, const LoadProgress& progress) {
    if (!settleChanges(messages)) return false;
    try {
        open(slot, progress);
    } catch (const DataError& e) {
        for (const std::string& notice : notices_)
            messages.warning(notice);
        messages.error(e.what());
        return false;
    }
    for (const std::string& notice : notices_)
        messages.warning(notice);
    return true;
}

bool Savegame::settleChanges(platform::MessageService& messages) {
    if (!isOpen() || !changed_) return true;
    return platform::mayDropAfterAsking(messages, kSaveChangesQuestion,
                                        [&] { return saveCommand(messages); });
}

bool Savegame::closeQuery(platform::MessageService& messages) {
    return settleChanges(messages);
}

} // namespace savegame
