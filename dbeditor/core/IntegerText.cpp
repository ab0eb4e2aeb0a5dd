/*
 * Converts typed text to a 32-bit integer in one pass, accumulating in 64 bits, and words the
 * message for text that fails.
 */
#include "dbeditor/core/IntegerText.h"

#include <limits>

namespace dbeditor {

std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Refuses empty text, blanks alone and a lone sign.
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps the 64-bit value from overflowing on long input. The extra 1 lets
        // 2147483648 through for "-2147483648"; without a minus the final range check refuses it.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string conversionError(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

} // namespace dbeditor
