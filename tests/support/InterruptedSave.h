#pragma once
// A save that "died" after writing every new file and its journal, before the first rename: what a folder
// holds after a crash at that point. Opening the folder then finishes the save.
#include "FaultyFileOps.h"

#include "gamedata/DataError.h"
#include "gamedata/SafeSave.h"

#include <filesystem>
#include <span>

namespace fixtures {

inline void interruptSave(const std::filesystem::path& folder, std::span<const gamedata::PendingFile> files) {
    FaultyFileOps ops;
    bool journalIn = false;
    ops.before = [&](const std::string& kind, const std::filesystem::path& p) {
        if (kind != "rename") return;
        if (p.filename() == gamedata::kJournalFileName)
            journalIn = true;
        else if (journalIn)
            ops.crashAt(ops.count());
    };
    const gamedata::ScopedFileOps scoped(ops);
    try {
        gamedata::replaceFilesAtomically(folder, files);
    } catch (const gamedata::SaveError&) {
    }
}

} // namespace fixtures
