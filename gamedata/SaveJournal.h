#pragma once
// The journal of a multi-file save and the two ways out of an interrupted one: finish it or undo it.
#include "gamedata/FileOps.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gamedata::detail {

/// One file of a save. `temp` and `old` live in the target's folder.
struct ReplaceEntry {
    std::filesystem::path shown;  ///< the name the user knows (a link, when the target is its file)
    std::filesystem::path target; ///< the file that is replaced
    std::filesystem::path temp;   ///< the new contents; empty until created
    std::filesystem::path old;    ///< second name of the old file; empty when there is none
    bool aside = false;           ///< no hard links here: the old file is renamed to `old` just before
    FileId origId;                ///< the target before the save; invalid when it did not exist
    FileId newId;                 ///< the temporary file
    std::uint64_t newSize = 0;
};

/// The journal's text: every entry with the identities that tell, after a crash, how far the save got. Each
/// file is stored by its plain name in `folder` (a link by the link's name), never as a path.
std::string journalText(const std::filesystem::path& folder, const std::vector<ReplaceEntry>& entries);
/// Nullopt when the text is not a complete journal of plain names. The entries' `temp` and `old` hold bare
/// names until bindJournal.
std::optional<std::vector<ReplaceEntry>> parseJournal(const std::filesystem::path& folder,
                                                      const std::string& text);
/// Resolves each entry's file (following a link of the folder) and places its new file and old copy beside
/// it, refusing names that the save layer does not make. Returns why the journal is refused, or "".
std::string bindJournal(FileOps& ops, std::vector<ReplaceEntry>& entries);

struct Resolution {
    enum class Outcome { Finished, Undone, Incomplete } outcome = Outcome::Undone;
    /// Sentences naming the files that could not be put right, and where their old copies are.
    std::vector<std::string> problems;
};

/// Puts every new file in place (those not yet renamed), flushes their folders and removes the old copies.
Resolution finishSave(FileOps& ops, const std::vector<ReplaceEntry>& entries);
/// Gives every target its old file back and removes the new ones; an old copy is removed only when its
/// original is back in place.
Resolution undoSave(FileOps& ops, const std::vector<ReplaceEntry>& entries);
/// True when every new file is in place or complete beside its target, so that the save can be finished.
bool canFinish(FileOps& ops, const std::vector<ReplaceEntry>& entries);

/// A fresh name ".NAME.tq-KIND-XXXXXX" beside `target`.
std::filesystem::path companionName(const std::filesystem::path& target, const char* kind);

} // namespace gamedata::detail
