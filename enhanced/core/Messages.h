/*
 * Keeps wording used by the editors in one place, so that code comparing against a shown text uses
 * the same constant.
 */
#pragma once
// The enhanced editor's fixed texts.

namespace enhanced::text {

// RecordForm also accepts kNoDate typed back, as a request to clear a birth date.
inline constexpr const char* kApplicationTitle = "TQ2 Enhanced Data Editor";
inline constexpr const char* kCaption = "TQ2E Data Editor v2.00";
inline constexpr const char* kNotCorrectFile = "This is not the correct data file !";
inline constexpr const char* kNotFoundTitle = "Not Found";
inline constexpr const char* kPlayerNotFound = "No (more) Match String !";
inline constexpr const char* kNoMatch = "No Match String Found";
inline constexpr const char* kNoneText = "None";
inline constexpr const char* kNoDate = "N/A";

} // namespace enhanced::text
