#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dbeditor {

/// A decimal integer as the platform's conversion reads it: leading blanks, an optional sign, digits, and
/// nothing after them; the value must fit 32 bits. nullopt otherwise.
std::optional<std::int32_t> parseInteger(std::string_view text);

/// The platform's conversion error: "'%s' is not a valid integer value" with the text in place of %s.
std::string conversionError(std::string_view text);

} // namespace dbeditor
