#include "enhanced/core/Dispatch.h"

#include "enhanced/core/FileAccess.h"
#include "enhanced/core/Messages.h"

#include "gamedata/DataError.h"
#include "gamedata/GameFolder.h"

namespace enhanced {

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

EditorKind chooseEditor(const std::filesystem::path& path, platform::MessageService& messages) {
    std::optional<std::uint8_t> first;
    try {
        // A save of the file's folder that was interrupted is finished or undone before the file is read.
        const gamedata::GameFolder folder(path.parent_path().empty() ? "." : path.parent_path(),
                                          gamedata::GameFolder::Access::Browse);
        for (const std::string& text : folder.notices()) messages.warning(text);
        if (fileSize(path) > 0) first = std::to_integer<std::uint8_t>(readAt(path, 0, 1)[0]);
    } catch (const gamedata::DataError& e) {
        messages.error(e.what());
        return EditorKind::None;
    }
    const EditorKind kind = editorFor(path.filename().string(), first);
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
