#pragma once
// Reading the texts the user typed: numbers, code page 1252 bytes, and the searches' upper-casing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace enhanced {

/// A decimal integer as the platform's conversion reads it: leading blanks, an optional sign, digits and
/// nothing after them, within 64 bits; nullopt otherwise.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// "<caption>: '<text>' is not a valid integer value" (the platform's conversion error, naming the box).
std::string conversionError(std::string_view caption, std::string_view text);

/// "<caption>: <value> is out of range; enter a number from <low> to <high>."
std::string rangeError(std::string_view caption, std::int64_t value, std::int64_t low, std::int64_t high);

/// UTF-8 text as code page 1252 bytes; nullopt when a character has none.
std::optional<std::string> toGame(std::string_view utf8);

/// Code page 1252 bytes as UTF-8.
std::string fromGame(std::string_view bytes);

/// "<caption>: the text holds a character that the game's files cannot hold."
std::string notInCodePage(std::string_view caption);

/// Upper-cases the letters a to z only (the rule of the searches); every other byte stays.
std::string upperAsciiLetters(std::string_view bytes);

} // namespace enhanced
