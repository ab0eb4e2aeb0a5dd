/*
 * Keeps the edits of the preferences dialog apart from the settings until accept takes them over.
 * The constructor copies the settings in, the other methods work on that copy, and accept writes
 * it back only when every box converts. Two indexes refer to the path list: selected counts from 0
 * with -1 for none, while DefaultPathIndex counts from 1 with 0 for none. addPath and
 * deleteSelected adjust both when entries move.
 */
#include "dbeditor/core/Preferences.h"

#include "dbeditor/core/PageReader.h"
#include "gamedata/Cp1252.h"

namespace dbeditor {

namespace {

constexpr std::array<const char*, 6> kEnglishNames{"Europe",  "Africa",        "Asia",
                                                   "Oceania", "South America", "CONCACAF"};
constexpr std::array<const char*, 6> kBoxCaptions{
    "Europe:", "Africa:", "Asia:", "Oceania:", "South America:", "CONCACAF:"};

} // namespace

Preferences::Preferences(const Settings& settings)
    : paths(settings.paths), selected(settings.paths.empty() ? -1 : 0),
      DefaultPathIndex(settings.DefaultPathIndex), askBeforeDropping(settings.AskBeforeDropping) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = gamedata::cp1252ToUtf8(settings.LanguageReplacements[i]);
}

void Preferences::setDefaults() {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = kEnglishNames[i];
}

void Preferences::addPath(const std::string& chosen) {
    if (chosen.empty()) return;
    std::string folder = withTrailingSeparator(chosen);
    if (paths.find(folder) >= 0) return;
    const int a = paths.add(std::move(folder));
    // The new folder sits at position a, so the entries from there on moved down one: with a = 0,
    // a default of 2 becomes 3 and still names the same folder.
    if (DefaultPathIndex >= a + 1) ++DefaultPathIndex;
    if (selected >= a) ++selected;
    if (selected < 0) selected = a;
}

void Preferences::deleteSelected() {
    if (selected < 0 || selected >= paths.size()) return;
    const int d = selected;
    paths.removeAt(d);
    // With d = 1, a default of 4 becomes 3, since its folder moved up one.
    if (DefaultPathIndex >= d + 1) --DefaultPathIndex;
    // Selects the entry that moved into the gap, or the new last one.
    selected = paths.empty() ? -1 : std::min(d, paths.size() - 1);
}

void Preferences::setSelectedAsDefault() {
    DefaultPathIndex = paths.empty() || selected < 0 ? 0 : selected + 1;
}

void Preferences::clearList(platform::MessageService& messages) {
    if (!messages.warningYesNo("This will clear the entire path list. Proceed ?")) return;
    paths.clear();
    selected = -1;
    // The default index stays; the next start takes the first folder when it names none.
}

bool Preferences::accept(Settings& settings, platform::MessageService& messages) const {
    // Collected here first, so that a later box that fails leaves the settings untouched.
    std::array<std::string, 6> names;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto bytes = gamedata::utf8ToCp1252(boxes[i]);
        if (!bytes) {
            // The caption without its colon; the dialog stays open with nothing taken over.
            std::string caption = kBoxCaptions[i];
            caption.pop_back();
            messages.error("The field \"" + caption +
                           "\" holds a character that cannot be stored in the data files (code page 1252). "
                           "Change it, or cancel the dialog.");
            return false;
        }
        // Cut after the conversion, so 35 counts characters of one byte each and none is split.
        names[i] = bytes->substr(0, 35);
    }
    settings.LanguageReplacements = names;
    settings.paths = paths;
    settings.DefaultPathIndex = DefaultPathIndex;
    settings.AskBeforeDropping = askBeforeDropping;
    return true;
}

} // namespace dbeditor
