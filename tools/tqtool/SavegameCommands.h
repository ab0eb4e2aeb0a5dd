#pragma once
#include <filesystem>
#include <ostream>
#include <string>

namespace tqtool {

// `tqtool savegame ...`: each command writes its output only once everything it needs was read and
// checked; failures throw gamedata::DataError naming the file and the problem.

/// A JSON array of the seven slots: {"slot": N, "name": "...", "inUse": true|false}.
void savegameSlots(const std::filesystem::path& folder, std::ostream& out);
/// KIND = players | teams | managers | rules: a JSON array of the slot's records in record order, one
/// record a line.
void savegameDump(const std::filesystem::path& folder, int slot, const std::string& kind, std::ostream& out);
/// Loads the slot and saves it back through the explorer's own save path (all four data files rewritten).
void savegameResave(const std::filesystem::path& folder, int slot, std::ostream& out);
/// The link report: one line per broken link, then a summary line. True when every link holds.
bool savegameCheck(const std::filesystem::path& folder, int slot, std::ostream& out);

} // namespace tqtool
