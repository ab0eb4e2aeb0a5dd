#pragma once
// Savegame records as JSON objects, one compact line each, written straight into a text buffer so that a
// dump of 40000 players streams without building a document.
#include "savegame/core/Records.h"

#include <string>

namespace tqtool {

/// Appends the record's JSON object (keys as `tqtool savegame dump` documents them; texts converted from
/// code page 1252 to UTF-8) to `out`.
void appendJson(std::string& out, const savegame::TPlayer& player);
void appendJson(std::string& out, const savegame::TTeam& team);
void appendJson(std::string& out, const savegame::TManager& manager);
void appendJson(std::string& out, const savegame::TRule& rule);

/// A JSON string literal of UTF-8 text: quotes, backslashes and control characters escaped (a zero byte as
/// \u0000), everything else as it is.
void appendJsonString(std::string& out, std::string_view utf8);

} // namespace tqtool
