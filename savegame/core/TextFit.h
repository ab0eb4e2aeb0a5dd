#pragma once
#include <string>
#include <string_view>

namespace savegame {

/// The text cut to its first n characters, or padded with blanks to n (code page 1252: a byte a character).
std::string fixedWidth(std::string_view text, std::size_t n);

/// The letters a to z upper-cased, every other byte as it is (the searches' comparison).
std::string upperAZ(std::string_view text);

/// Whether `filter`, already upper-cased by upperAZ, occurs in `text` upper-cased the same way; an empty
/// filter occurs everywhere.
bool containsUpper(std::string_view text, std::string_view upperFilter);

/// Ordering of list texts: byte by byte with a to z taken as A to Z.
bool lessText(std::string_view a, std::string_view b);

} // namespace savegame
