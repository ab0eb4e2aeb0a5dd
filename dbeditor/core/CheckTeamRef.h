#pragma once
#include "dbeditor/core/Tables.h"
#include "platform/MessageService.h"

#include <string>
#include <string_view>

namespace dbeditor {

inline constexpr int kContinentMarker = 30000;
/// The name under which CheckTeamRef looks at the continent names only, silently.
inline constexpr std::string_view kTeamNationOnly = "TeamNationOnly";

/// Whether `typed` (1252 bytes) is a complete or partial reference, ignoring case, to a continent name or a
/// team: kContinentMarker for a continent, else the number of the first team whose short or long name starts
/// with it; -1 after the error box when nothing matches. An empty text matches nothing. With the name
/// kTeamNationOnly only the continents are looked at: kContinentMarker or 0, without a message.
int CheckTeamRef(platform::MessageService& messages, const Tables& tables, const std::string& name,
                 std::string_view typed);

/// The error text of a failed team reference.
std::string teamRefError(const std::string& name);

/// True when `typed` is a non-empty prefix, ignoring case, of one of the six continent names.
bool isContinentName(const Tables& tables, std::string_view typed);

} // namespace dbeditor
