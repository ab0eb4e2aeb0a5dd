#include "patcher/core/SaveOrLoad.h"

#include "patcher/core/ExeText.h"

#include "gamedata/DataError.h"

namespace patcher {

bool saveToExe(const GameLocation& game, const ExeData& data, platform::MessageService& messages) {
    try {
        SaveExeData(game.ExePath, data);
    } catch (const gamedata::DataError& e) {
        messages.error(notWrittenMessage(e, kExeName));
        return false;
    }
    messages.information(std::string("Data saved to ") + kExeName);
    return true;
}

bool saveToTextFile(const ExeData& data, platform::MessageService& messages) {
    const auto name = messages.inputBox("Saving to text file...", "Enter a a file name:");
    if (!name) return false;
    try {
        ExportExeData(data, std::filesystem::path(*name));
    } catch (const std::runtime_error& e) {
        messages.error(e.what());
        return false;
    }
    messages.information("Data saved to " + *name);
    return true;
}

bool loadFromTextFile(ExeData& data, platform::MessageService& messages) {
    const auto name = messages.inputBox("Loading from data text file...", "What's the name of the file?");
    if (!name) return false;
    try {
        ImportExeData(std::filesystem::path(*name), data);
    } catch (const ExeTextError& e) {
        messages.error(*name + " was not loaded. " + e.what() + "\nNothing was changed.");
        return false;
    } catch (const std::exception& e) {
        messages.error(e.what());
        return false;
    }
    messages.information("Data loaded from " + *name);
    return true;
}

} // namespace patcher
