#pragma once
// Where the game keeps its editable texts inside tq2e16.exe: one row per field, in the order of the
// export file. Offsets are bytes from the start of the executable.
#include "patcher/core/GameFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace patcher {

struct ExeField {
    int line; ///< the field's line in the export file (1-based)
    std::string_view name;
    int league;              ///< 1 to 9, or 0 for a field that is not per league
    std::uint32_t home;      ///< where the field is read and first written
    std::uint16_t readWidth; ///< bytes read into the value at load
    ClearKind clear;
    std::uint16_t clearWidth;               ///< bytes cleared before the value is written, at every offset
    std::array<std::uint32_t, 6> further{}; ///< more places that receive the value when it is written
    std::size_t furtherCount = 0;

    std::span<const std::uint32_t> furtherOffsets() const { return {further.data(), furtherCount}; }
    /// The field as messages name it: "CupWinner (1)", or "GameName".
    std::string label() const;
};

inline constexpr std::size_t kExeFieldCount = 115;
/// Export lines 34 to 327 hold the World Cup table; the fields before it end at line 33.
inline constexpr int kWcFirstLine = 34;
inline constexpr int kWcLastLine = 327;
inline constexpr int kExportLineCount = 409;
/// The values of the export, one a line; on import the about text may span several lines.
inline constexpr int kExportValueCount = kExportLineCount;

extern const std::array<ExeField, kExeFieldCount> kExeCatalog;

/// Position in kExeCatalog of the field `name` of `league` (0 for fields not per league).
std::optional<std::size_t> findField(std::string_view name, int league = 0);
/// As findField, for fields that must exist; throws std::logic_error otherwise.
std::size_t fieldIndex(std::string_view name, int league = 0);

} // namespace patcher
