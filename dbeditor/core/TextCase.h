#pragma once
#include <string>
#include <string_view>

namespace dbeditor {

// Helpers for texts held as code page 1252 bytes.

/// Upper-cases the letters of code page 1252 (a-z and the accented letters), as the user's Western locale
/// does for the checks of team references and the sorted lists.
std::string upperCase1252(std::string_view bytes);

/// Upper-cases a to z only; every other byte stays (the rule of Find).
std::string upperCaseAscii(std::string_view bytes);

/// Removes leading and trailing blanks and control characters.
std::string trimBlanks(std::string_view text);

/// Case-insensitive comparison of two 1252 texts: negative, zero or positive.
int compareIgnoringCase(std::string_view a, std::string_view b);

} // namespace dbeditor
