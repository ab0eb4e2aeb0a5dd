#pragma once
// tqtool check: what the game or the editor would trip over in a data set.
#include <filesystem>
#include <ostream>

namespace tqtool {

/// Prints one line a finding (kind, record, field, value, problem) and a summary; returns the number of
/// findings. Every kind present in FOLDER is checked; throws DataError when the folder cannot be read.
std::size_t checkFolder(const std::filesystem::path& folder, std::ostream& out);

} // namespace tqtool
