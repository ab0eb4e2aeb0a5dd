/*
 * Turns the bytes of the slot index into names and joins each name with a test for that slot's
 * marker file. listSlots builds one folder listing, finds the index through it and passes the same
 * listing to slotInUse for each slot, so the folder is not listed again per slot. A missing or too
 * short index ends in a DataError, while a missing marker just means the slot is free.
 */
#include "savegame/core/SlotIndex.h"

#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"

namespace savegame {

std::string markerFileName(int slot) {
    // The remainder keeps the number to one digit: slot 3 gives gndata3.s16, and 13 would give the
    // same name, so callers must stay within 1 to 7.
    return "gndata" + std::string(1, static_cast<char>('0' + slot % 10)) + ".s16";
}

std::array<std::string, kSlotCount> decodeSlotIndex(std::span<const std::byte> index,
                                                    const std::string& fileName) {
    std::array<std::string, kSlotCount> names;
    for (int n = 0; n < kSlotCount; ++n) {
        std::string& name = names[static_cast<std::size_t>(n)];
        // Slot 3 is n = 2, so its name starts at byte 160 and ends by byte 179; the other 60 bytes
        // of the entry are skipped.
        const std::size_t start = kIndexEntrySize * static_cast<std::size_t>(n);
        std::size_t read = 0;
        for (; read < kSlotNameLength; ++read) {
            // Tested for each byte, not once per entry, so a file may stop right after the zero
            // that ends the last name.
            if (start + read >= index.size())
                throw gamedata::DataError(fileName + ": the file ends inside the name of slot " +
                                          std::to_string(n + 1) + " (" + std::to_string(index.size()) +
                                          " bytes; seven entries of 80 bytes expected).");
            const char c = static_cast<char>(index[start + read]);
            if (c == '\0') break;
            name += c;
        }
    }
    return names;
}

bool slotInUse(const std::filesystem::path& gameFolder, int slot) {
    return slotInUse(gamedata::FolderListing(gameFolder), slot);
}

bool slotInUse(const gamedata::FolderListing& gameFolder, int slot) {
    return gameFolder.find(markerFileName(slot)).has_value();
}

std::array<SlotEntry, kSlotCount> listSlots(const std::filesystem::path& gameFolder) {
    const gamedata::FolderListing listing(gameFolder);
    const auto file = listing.find(kIndexFileName);
    if (!file) throw gamedata::DataError(gamedata::displayName(gameFolder / kIndexFileName) + ": not found.");
    const auto names = decodeSlotIndex(gamedata::readFile(*file), gamedata::displayName(*file));
    std::array<SlotEntry, kSlotCount> slots;
    for (int n = 1; n <= kSlotCount; ++n) {
        auto& s = slots[static_cast<std::size_t>(n - 1)];
        s.slot = n;
        s.name = names[static_cast<std::size_t>(n - 1)];
        s.inUse = slotInUse(listing, n);
    }
    return slots;
}

} // namespace savegame
