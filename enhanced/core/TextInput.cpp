/*
 * Turns typed text into numbers and code page bytes, and words the messages for text that is
 * refused. Parsing and conversion report failure by an empty optional and show nothing themselves,
 * which leaves the message to the caller.
 */
#include "enhanced/core/TextInput.h"

#include "gamedata/Cp1252.h"

#include <limits>

namespace enhanced {

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Text that is empty or ends after its blanks and sign, such as "-", is no number rather than
    // 0.
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        // Tested before the multiplication, because signed overflow is undefined. A value that
        // passes still has room for ten times itself plus a digit of 9.
        if (value > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::string conversionError(std::string_view caption, std::string_view text) {
    return std::string(caption) + ": '" + std::string(text) + "' is not a valid integer value";
}

std::string rangeError(std::string_view caption, std::int64_t value, std::int64_t low, std::int64_t high) {
    return std::string(caption) + ": " + std::to_string(value) + " is out of range; enter a number from " +
           std::to_string(low) + " to " + std::to_string(high) + ".";
}

std::optional<std::string> toGame(std::string_view utf8) {
    return gamedata::utf8ToCp1252(utf8);
}

std::string fromGame(std::string_view bytes) {
    return gamedata::cp1252ToUtf8(bytes);
}

std::string notInCodePage(std::string_view caption) {
    return std::string(caption) + ": the text holds a character that the game's files cannot hold.";
}

// The fixed range a to z keeps the result independent of the locale, unlike toupper.
std::string upperAsciiLetters(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace enhanced
