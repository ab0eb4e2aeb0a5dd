#pragma once
// tqtool's "exe" commands: the patcher's text file of the game executable's data, from a script.
#include <filesystem>
#include <ostream>

namespace gamedata {
class BackupCopy;
}

namespace tqtool {

/// Writes the text file of the data in FOLDER's tq2e16.exe.
void exeExport(const std::filesystem::path& folder, const std::filesystem::path& file, std::ostream& out);

/// Reads the text file and writes its data into FOLDER's tq2e16.exe; a refused file changes nothing.
/// `backup`, when given, keeps the executable before it is first replaced.
void exeImport(const std::filesystem::path& folder, const std::filesystem::path& file, std::ostream& out,
               gamedata::BackupCopy* backup = nullptr);

} // namespace tqtool
