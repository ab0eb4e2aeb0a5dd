#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace gamedata {

/// Code page 1252 bytes to UTF-8; the five undefined bytes map to U+0081, U+008D, U+008F, U+0090, U+009D.
std::string cp1252ToUtf8(std::string_view bytes);

/// UTF-8 to code page 1252 bytes; nullopt when a character has no 1252 byte (or the UTF-8 is malformed).
std::optional<std::string> utf8ToCp1252(std::string_view utf8);

} // namespace gamedata
