#pragma once
// The commands of the "Save or load data" form: ExeData to the executable, to a text file, from a text file.
#include "patcher/core/ExeData.h"
#include "patcher/core/GameLocation.h"
#include "platform/MessageService.h"

#include <filesystem>

namespace patcher {

/// "Save to .exe file": writes ExeData into the executable; a refusal leaves the file as it was.
/// `backup`, when given, keeps the executable before the run first replaces it.
bool saveToExe(const GameLocation& game, const ExeData& data, platform::MessageService& messages,
               gamedata::BackupCopy* backup = nullptr, gamedata::FileStamps* unchangedSince = nullptr);

/// "Save to text file": exports to the file the user chose in the file dialog (which asked before
/// overwriting) and says so; an error names the file and leaves it as it was.
bool saveToTextFile(const ExeData& data, const std::filesystem::path& file,
                    platform::MessageService& messages);

/// "Load from text file": imports the chosen file; ExeData changes only when the whole file is accepted.
bool loadFromTextFile(ExeData& data, const std::filesystem::path& file, platform::MessageService& messages);

} // namespace patcher
