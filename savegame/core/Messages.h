#pragma once
// The explorer's own message texts, used exactly as written.
#include <cstddef>

namespace savegame {

inline constexpr const char* kSelectPlayerFirst = "Select a player first";
inline constexpr const char* kSelectClubFirst = "Select a club first";
inline constexpr const char* kSelectManagerFirst = "Select a manager first";
inline constexpr const char* kSelectMatchTypeFirst = "Select a match-type first";
inline constexpr const char* kWorkPermitNote = "On the joined date, the player`s workpermit is being renewed "
                                               "or refused. If you change this date to a date "
                                               "that will never be reached, his workpermit will NEVER expire "
                                               "!!! (for example, change it to 30 Februari)";

/// Names longer than this are refused by the editors (longer names would not read back in the game).
inline constexpr std::size_t kMaxNameLength = 255;

} // namespace savegame
