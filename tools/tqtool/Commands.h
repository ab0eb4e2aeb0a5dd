#pragma once
#include <filesystem>
#include <ostream>
#include <string>

namespace gamedata {
class BackupCopy;
}

namespace tqtool {

// Each command writes its whole output only when it succeeded; failures throw gamedata::DataError.
void info(const std::filesystem::path& folder, std::ostream& out);
void dump(const std::filesystem::path& folder, const std::string& kind, std::ostream& out);
/// `backup`, when given, keeps each file before it is first replaced.
void resave(const std::filesystem::path& folder, std::ostream& out, gamedata::BackupCopy* backup = nullptr);

} // namespace tqtool
