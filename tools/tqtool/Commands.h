#pragma once
#include <filesystem>
#include <ostream>
#include <string>

namespace tqtool {

// Each command writes its whole output only when it succeeded; failures throw gamedata::DataError.
void info(const std::filesystem::path& folder, std::ostream& out);
void dump(const std::filesystem::path& folder, const std::string& kind, std::ostream& out);
void resave(const std::filesystem::path& folder, std::ostream& out);

} // namespace tqtool
