#pragma once
#include "gamedata/Records.h"

#include <nlohmann/json.hpp>

namespace tqtool {

// Each record as a JSON object keyed by its field names; texts are the bytes up to the first zero, as UTF-8.
nlohmann::ordered_json toJson(const gamedata::PlayerRecord& r);
nlohmann::ordered_json toJson(const gamedata::TeamRecord& r);
nlohmann::ordered_json toJson(const gamedata::ManagerRecord& r);
nlohmann::ordered_json toJson(const gamedata::HistoryRecord& r);

} // namespace tqtool
