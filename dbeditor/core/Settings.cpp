/*
 * Keeps the editor's settings in two small text files: one where the position of a line decides
 * its meaning, and one of Name=value lines beside it. LoadSettings fills a single Settings from
 * both, the options first, so that they survive whatever happens with the main file. contents lays
 * the lines out in the order LoadSettings reads them back, so the two must change together.
 * SaveSettings and SaveOptions each write just one of the files, so storing everything takes both
 * calls.
 */
#include "dbeditor/core/Settings.h"

#include "dbeditor/core/IntegerText.h"
#include "gamedata/DataError.h"
#include "gamedata/SafeSave.h"

#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <vector>

namespace dbeditor {

namespace {

std::vector<std::string> readLines(std::istream& in) {
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // The files are opened in binary mode, so the CR of a CR LF would stay on the line and
        // "yes" would no longer compare equal.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string contents(const Settings& s) {
    std::string out;
    auto line = [&](const std::string& text) { out += text + "\r\n"; };
    for (const auto& r : s.LanguageReplacements)
        line(r.substr(0, r.find('\0')));
    line(s.ConfirmDelete ? "yes" : "no");
    line(s.AutoApply ? "yes" : "no");
    line(std::to_string(s.DefaultPathIndex));
    for (const auto& folder : s.paths.items())
        line(folder);
    return out;
}

/// Replaces the file atomically, as every save does, so that a failure never leaves half a settings file.
bool writeFile(const std::filesystem::path& file, const std::string& text, std::string* why = nullptr) {
    // Only a DataError becomes false with its text in why; other exceptions pass on to the caller.
    try {
        gamedata::writeOutputFile(file, std::as_bytes(std::span(text)));
        return true;
    } catch (const gamedata::DataError& e) {
        if (why) *why = e.what();
        return false;
    }
}

// tq2ed.ini: "Name=value" lines; a missing file or line keeps the default.
void loadOptions(const std::filesystem::path& settingsFile, Settings& s) {
    std::ifstream in(optionsFileOf(settingsFile), std::ios::binary);
    // Any value but the exact "no" switches an option on, and of two lines with the same name the
    // later one wins.
    for (const std::string& line : readLines(in))
        if (line.starts_with("Backups="))
            s.Backups = line != "Backups=no";
        else if (line.starts_with("AskBeforeDropping="))
            s.AskBeforeDropping = line != "AskBeforeDropping=no";
}

} // namespace

std::filesystem::path optionsFileOf(const std::filesystem::path& settingsFile) {
    return settingsFile.parent_path() / "tq2ed.ini";
}

bool SaveOptions(const std::filesystem::path& settingsFile, const Settings& settings,
                 platform::MessageService& messages) {
    const auto file = optionsFileOf(settingsFile);
    std::string why;
    const std::string text = std::string("Backups=") + (settings.Backups ? "yes" : "no") + "\r\n" +
                             "AskBeforeDropping=" + (settings.AskBeforeDropping ? "yes" : "no") + "\r\n";
    if (writeFile(file, text, &why)) return true;
    messages.error(why);
    return false;
}

std::string firstStartFolder() {
#ifdef _WIN32
    return "c:\\tq2\\";
#else
    const char* home = std::getenv("HOME");
    return withTrailingSeparator(home && *home ? home : "/");
#endif
}

Settings LoadSettings(const std::filesystem::path& file, const std::string& firstFolder,
                      platform::MessageService& messages) {
    Settings s;
    loadOptions(file, s);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        messages.warning("TQ2ED.DAT could not found - attempting to create.");
        s.DefaultPathIndex = 1;
        s.paths.add(firstFolder);
        if (!writeFile(file, contents(s))) {
            messages.error("TQ2ED.DAT could not be created");
            // Takes back the folder and index set above but keeps the options, which came from the
            // other file.
            const Settings options = s;
            s = Settings{};
            s.Backups = options.Backups;
            s.AskBeforeDropping = options.AskBeforeDropping;
        }
        return s;
    }
    const std::vector<std::string> lines = readLines(in);
    // n counts from 1, and a line past the end reads as empty, so a short file gives empty names
    // and false flags.
    auto line = [&](std::size_t n) { return n <= lines.size() ? lines[n - 1] : std::string(); };
    for (std::size_t i = 0; i < s.LanguageReplacements.size(); ++i)
        s.LanguageReplacements[i] = line(i + 1).substr(0, 35);
    s.ConfirmDelete = line(7) == "yes";
    s.AutoApply = line(8) == "yes";
    const auto index = parseInteger(line(9));
    s.DefaultPathIndex = index ? *index : 1;
    // A blank line names no folder; the rest are kept as written.
    for (std::size_t n = 10; n <= lines.size(); ++n)
        if (!lines[n - 1].empty()) s.paths.add(lines[n - 1]);
    if (s.DefaultPathIndex > s.paths.size()) s.DefaultPathIndex = 1;
    return s;
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings,
                  platform::MessageService& messages) {
    std::string why;
    if (writeFile(file, contents(settings), &why)) return true;
    messages.error(why);
    return false;
}

} // namespace dbeditor
