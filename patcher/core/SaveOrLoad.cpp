/*
 * Runs the three commands of the form and turns each outcome into one message and a bool. Each
 * command makes its ExeData call inside a try block, reports a caught exception as an error and
 * returns false, or else names the file written or read and returns true. Exceptions of other
 * types than those listed pass on to the caller.
 */
#include "patcher/core/SaveOrLoad.h"

#include "patcher/core/ExeText.h"

#include "gamedata/FileIO.h"

#include "gamedata/DataError.h"

namespace patcher {

bool saveToExe(const GameLocation& game, const ExeData& data, platform::MessageService& messages,
               gamedata::BackupCopy* backup, gamedata::FileStamps* unchangedSince) {
    try {
        SaveExeData(game.ExePath, data, backup, unchangedSince);
    } catch (const gamedata::DataError& e) {
        messages.error(notWrittenMessage(e, kExeName));
        return false;
    }
    // The folder is named: with several game folders on a disk, the user must see which one was written.
    messages.information(std::string("Data saved to ") + kExeName + " in " +
                         gamedata::displayName(game.ExePath.parent_path()) + ".");
    return true;
}

bool saveToTextFile(const ExeData& data, const std::filesystem::path& file,
                    platform::MessageService& messages) {
    try {
        // A std::filesystem::filesystem_error is a runtime_error too, so it also ends as a message
        // here.
        ExportExeData(data, file);
    } catch (const std::runtime_error& e) {
        messages.error(e.what());
        return false;
    }
    messages.information("Data saved to " + file.string());
    return true;
}

bool loadFromTextFile(ExeData& data, const std::filesystem::path& file, platform::MessageService& messages) {
    try {
        ImportExeData(file, data);
    } catch (const ExeTextError& e) {
        // Handlers are tried in order, so this one stands before the general clause, which shows
        // only the bare what().
        messages.error(file.string() + " was not loaded. " + e.what() + "\nNothing was changed.");
        return false;
    } catch (const std::exception& e) {
        messages.error(e.what());
        return false;
    }
    messages.information("Data loaded from " + file.string());
    return true;
}

} // namespace patcher
