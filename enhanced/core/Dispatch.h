#pragma once
// The Load button's test of the chosen file: which editor takes it.
#include "enhanced/core/RecordKind.h"
#include "platform/MessageService.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace enhanced {

/// A name whose last character is "n" (in either case, as names copied from Windows may be capitals) goes to
/// the history editor whatever the file holds; otherwise the first byte chooses: 48 players, 44 teams,
/// 17 managers. None for anything else, an empty file included.
EditorKind editorFor(std::string_view fileName, std::optional<std::uint8_t> firstByte);

/// Reads the chosen file's first byte and returns the editor for it. For a file no editor takes, shows
/// What the game's file of this name holds, for the open dialog's Type column ("Players", "Histories"); empty
/// for a name the editor does not know. Letter case does not matter.
std::string_view fileTypeName(std::string_view fileName);

/// "This is not the correct data file !" with the file's name and what it starts with; for a file that cannot
/// be read, the error naming it; and returns None.
EditorKind chooseEditor(const std::filesystem::path& path, platform::MessageService& messages);

/// What the game's file of this name holds, for the open dialog's Type column ("Players", "Histories"); empty
/// for a name the editor does not know. Letter case does not matter.
std::string_view fileTypeName(std::string_view fileName);

/// "This is not the correct data file !" followed by a line naming the file and why.
std::string notCorrectFile(const std::filesystem::path& path, std::string_view why);

} // namespace enhanced
