/*
 * Moves the game executable's data to a text file and back through the patcher's functions. Both
 * commands open the folder, find the executable with exePath() and load its data; the import then
 * changes that data in memory and writes the executable last.
 */
#include "ExeCommands.h"
#include "OpenFolder.h"

#include "patcher/core/ExeText.h"
#include "patcher/core/GameLocation.h"

#include "gamedata/BackupCopy.h"
#include "gamedata/DataError.h"
#include "gamedata/SafeSave.h"

#include <iostream>
#include <optional>

namespace tqtool {

namespace {
std::filesystem::path exePath(const std::filesystem::path& folder) {
    const auto game = patcher::locateGame(folder);
    if (!std::filesystem::is_regular_file(game.ExePath))
        throw gamedata::DataError(folder.string() + " holds no " + patcher::kExeName + ".");
    return game.ExePath;
}
} // namespace

void exeExport(const std::filesystem::path& folder, const std::filesystem::path& file, std::ostream& out) {
    std::optional<OpenFolder> open;
    // A path that is no directory is not opened but still goes to exePath(), which throws unless
    // it leads to a regular file.
    if (std::filesystem::is_directory(folder)) open.emplace(folder, gamedata::GameFolder::Access::Read);
    const patcher::ExeData data = patcher::LoadExeData(exePath(folder));
    patcher::ExportExeData(data, file);
    // Written through a pipe or /dev/stdout, the text is the whole output.
    if (std::filesystem::is_regular_file(file)) out << "Data saved to " << file.string() << "\n";
}

void exeImport(const std::filesystem::path& folder, const std::filesystem::path& file, std::ostream& out,
               gamedata::BackupCopy* backup) {
    std::optional<OpenFolder> open;
    if (std::filesystem::is_directory(folder)) open.emplace(folder, gamedata::GameFolder::Access::Write);
    const auto exe = exePath(folder);
    // The present data is loaded first because the import works on an existing ExeData.
    patcher::ExeData data = patcher::LoadExeData(exe);
    try {
        patcher::ImportExeData(file, data);
    } catch (const patcher::ExeTextError& e) {
        // Puts the file name before the patcher's message; other exceptions pass unchanged.
        throw patcher::ExeTextError(file.string() + " was not loaded. " + e.what());
    }
    // Comes after the import, so a refused text makes no backup, and before the save, while the
    // old executable is still in place.
    if (backup) backup->keep(std::span(&exe, 1));
    patcher::SaveExeData(exe, data);
    out << "Data loaded from " << file.string() << " and saved to " << exe.filename().string() << "\n";
}

} // namespace tqtool
