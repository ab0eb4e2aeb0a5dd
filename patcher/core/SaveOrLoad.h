#pragma once
// The commands of the "Save or load data" form: ExeData to the executable, to a text file, from a text file.
#include "patcher/core/ExeData.h"
#include "patcher/core/GameLocation.h"
#include "platform/MessageService.h"

namespace patcher {

/// "Save to .exe file": writes ExeData into the executable; a refusal leaves the file as it was.
bool saveToExe(const GameLocation& game, const ExeData& data, platform::MessageService& messages);

/// "Save to text file": asks for a name (relative names are in the current folder) and exports.
bool saveToTextFile(const ExeData& data, platform::MessageService& messages);

/// "Load from text file": asks for a name and imports; ExeData changes only when the whole file is accepted.
bool loadFromTextFile(ExeData& data, platform::MessageService& messages);

} // namespace patcher
