#pragma once
// ExeData: the in-memory copy of the executable's editable data, read once and written back on request.
#include "patcher/core/ExeCatalog.h"
#include "patcher/core/GameFile.h"
#include "patcher/core/WcTable.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace patcher {

struct ExeData {
    /// Raw code page 1252 bytes, one per character, by catalog position. After loading each value holds
    /// exactly read-width characters, trailing zero characters included.
    std::array<std::string, kExeFieldCount> values;
    WcTable wc;

    std::string& value(std::string_view name, int league = 0) { return values[fieldIndex(name, league)]; }
    const std::string& value(std::string_view name, int league = 0) const {
        return values[fieldIndex(name, league)];
    }
    bool operator==(const ExeData&) const = default;
};

/// Reads every field and the World Cup table; throws gamedata::DataError when the file is missing or too
/// short for an offset.
ExeData LoadExeData(const std::filesystem::path& exePath);
/// The same from the executable's bytes in memory.
ExeData readExeData(const GameFile& exe);

/// The writes a save makes, in the order it makes them. Throws gamedata::DataError naming the field when a
/// value cannot be written (text longer than its field, a World Cup value outside 0 to 255).
std::vector<ByteWrite> saveWrites(const ExeData& data);

/// Writes every field and the World Cup table into the executable. Everything is checked before the first
/// byte is written; on a refusal the file is unchanged. `backup`: as for applyWrites.
void SaveExeData(const std::filesystem::path& exePath, const ExeData& data,
                 gamedata::BackupCopy* backup = nullptr, gamedata::FileStamps* unchangedSince = nullptr);

} // namespace patcher
