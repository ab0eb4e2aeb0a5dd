#pragma once
// The text file of ExeData: 409 lines ending in CR LF, in the catalog's line order. A text is written
// between double quotes, raw bytes; a World Cup value is a decimal integer.
#include "patcher/core/ExeData.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace patcher {

/// A text file or a value the format cannot carry. The message names the line or the field.
class ExeTextError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The file's contents. Throws ExeTextError naming the field when a value holds a double quote (the format
/// has no escape for it, so it could not be read back).
std::string exportText(const ExeData& data);

/// The values of a text file laid over `base`. The file must hold every line of an export; a missing or
/// malformed line, a text longer than its field or a World Cup value outside 0 to 255 throws ExeTextError
/// naming the line. Lines may end in CR LF or LF.
ExeData importText(std::string_view text, const ExeData& base);

/// Creates or overwrites the file with exportText; throws ExeTextError or gamedata::DataError.
void ExportExeData(const ExeData& data, const std::filesystem::path& file);

/// Reads the file into `data`, replacing it only when the whole file was accepted.
void ImportExeData(const std::filesystem::path& file, ExeData& data);

} // namespace patcher
