#pragma once
#include "dbeditor/core/PathList.h"
#include "platform/MessageService.h"

#include <array>
#include <filesystem>
#include <string>

namespace dbeditor {

/// What tq2ed.dat remembers between runs.
struct Settings {
    /// The continent names (Europe, Africa, Asia, Oceania, South America, CONCACAF) as the edited language
    /// writes them; 1252 bytes, at most 35 each.
    std::array<std::string, 6> LanguageReplacements;
    bool ConfirmDelete = false;
    bool AutoApply = false;
    /// 1-based position of the folder selected at start-up in the path list; 0 for none.
    int DefaultPathIndex = 0;
    PathList paths;
    /// Options > "Keep .bak copies of original files": a save keeps each data file as FILE.bak before its
    /// first change in a run. tq2ed.dat has no line for it (every line from the tenth is a folder), so it
    /// lives in tq2ed.ini.
    bool Backups = true;
    /// Preferences "Ask before dropping changes that were not applied": before another entry, another page,
    /// another folder or the end of the program drops an edit of a record page, the user is asked whether to
    /// apply it. In tq2ed.ini as well.
    bool AskBeforeDropping = true;

    bool operator==(const Settings&) const = default;
};

/// The settings file's name, opened in the current directory.
inline constexpr const char* kSettingsFileName = "tq2ed.dat";

/// The folder written on first start: "c:\tq2\" on Windows, the user's home folder elsewhere.
std::string firstStartFolder();

/// Reads the settings file. When it cannot be opened it warns, creates it with `firstFolder` as the only and
/// default folder, and reports a file that cannot be created.
Settings LoadSettings(const std::filesystem::path& file, const std::string& firstFolder,
                      platform::MessageService& messages);

/// Writes the settings file, lines ended by CR LF. False after the error box when it cannot be written.
bool SaveSettings(const std::filesystem::path& file, const Settings& settings,
                  platform::MessageService& messages);

/// The file of the options tq2ed.dat cannot hold: tq2ed.ini beside the settings file.
std::filesystem::path optionsFileOf(const std::filesystem::path& settingsFile);

/// Writes the options of tq2ed.ini ("Backups=yes" or "no", "AskBeforeDropping=yes" or "no"). False after the
/// error box when it cannot be written.
bool SaveOptions(const std::filesystem::path& settingsFile, const Settings& settings,
                 platform::MessageService& messages);

} // namespace dbeditor
