/*
 * Decides from a file's name and first byte which editor opens it, and tells the user why when
 * none does. chooseEditor() is the full path: it lets the game folder settle, reads one byte, asks
 * editorFor() and then turns away the split player files, which the byte alone cannot tell apart.
 * Name comparisons go through lowered(), so letter case does not count.
 */
#include "enhanced/core/Dispatch.h"

#include "enhanced/core/FileAccess.h"
#include "enhanced/core/Messages.h"

#include "gamedata/DataError.h"
#include "gamedata/GameFolder.h"

#include <cctype>
#include <string>

namespace enhanced {

// The name is tested before the byte, so an empty plhist98.bin still yields History; only for
// other names does a missing byte mean None.
EditorKind editorFor(std::string_view fileName, std::optional<std::uint8_t> firstByte) {
    if (!fileName.empty() && (fileName.back() == 'n' || fileName.back() == 'N')) return EditorKind::History;
    if (!firstByte) return EditorKind::None;
    for (EditorKind k : {EditorKind::Player, EditorKind::Team, EditorKind::Manager})
        if (recordKind(k).firstByte == *firstByte) return k;
    return EditorKind::None;
}

std::string notCorrectFile(const std::filesystem::path& path, std::string_view why) {
    return std::string(text::kNotCorrectFile) + "\n\n" + gamedata::displayName(path) + ": " +
           std::string(why);
}

namespace {
std::string lowered(std::string_view name) {
    std::string s(name);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can have.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool isSplitPlayerFile(std::string_view name) {
    const std::string n = lowered(name);
    return n == "pldata1.db1" || n == "pldata2.db1" || n == "pldata3.db1";
}
} // namespace

// The exact names are tried first, then the split files, then any other .db1; in another order
// "players.db1" would get only the general label. The views returned point at string literals, so
// they stay valid after n is gone.
std::string_view fileTypeName(std::string_view fileName) {
    struct Named {
        std::string_view name, type;
    };
    static constexpr Named kFiles[] = {
        {"players.db1", "Players (TQ database)"},
        {"tmdata.db1", "Teams (TQ database)"},
        {"mgdata.db1", "Managers (TQ database)"},
        {"plhist98.bin", "Player histories (TQ database)"},
    };
    const std::string n = lowered(fileName);
    for (const Named& f : kFiles)
        if (n == f.name) return f.type;
    if (isSplitPlayerFile(n)) return "Split data set players (TQ2ED)";
    if (n.ends_with(".db1")) return "TQ database";
    return {};
}

// Each way to None shows an error first, so a caller need not report it again.
EditorKind chooseEditor(const std::filesystem::path& path, platform::MessageService& messages) {
    std::optional<std::uint8_t> first;
    try {
        // A save of the file's folder that was interrupted is finished or undone before the file is read.
        const gamedata::GameFolder folder(path.parent_path().empty() ? "." : path.parent_path(),
                                          gamedata::GameFolder::Access::Browse);
        for (const std::string& text : folder.notices())
            messages.warning(text);
        // An empty file leaves `first` unset rather than asking readAt() for a byte it lacks,
        // which would throw. That unset value later selects the "file is empty" message.
        if (fileSize(path) > 0) first = std::to_integer<std::uint8_t>(readAt(path, 0, 1)[0]);
    } catch (const gamedata::DataError& e) {
        messages.error(e.what());
        return EditorKind::None;
    }
    const EditorKind kind = editorFor(path.filename().string(), first);
    // The split data sets' pldata1.db1 to pldata3.db1 start with the same version byte as players.db1, but
    // their records are laid out differently: edited as players.db1 every field would land 4 bytes off.
    if (kind == EditorKind::Player && isSplitPlayerFile(path.filename().string())) {
        messages.error(notCorrectFile(
            path,
            "it is a player file of a data set split over pldata1.db1 to pldata3.db1, whose records are "
            "laid out differently from those of players.db1. The editor opens the 1997-98 players.db1 "
            "only; the database editor TQ2ED opens split data sets."));
        return EditorKind::None;
    }
    // The byte values in this message are written out by hand, while editorFor() takes them from
    // recordKind(); a change there must be repeated here.
    if (kind == EditorKind::None) {
        messages.error(notCorrectFile(
            path, first ? "it starts with the byte " + std::to_string(*first) +
                              "; the editor opens players.db1 (48), tmdata.db1 of 776-byte teams (44), "
                              "mgdata.db1 of 248-byte managers (17) and plhist98.bin."
                        : "the file is empty."));
    }
    return kind;
}

} // namespace enhanced
