#pragma once
#include "gamedata/Records.h"

#include <string>

namespace dbeditor {

// The search keys of Find: fixed text fields at their full width, the zero bytes after the text included (a
// search text spans two fields only when the first is filled to its last byte), numbers as decimal text one
// right after the other. Each appends to `key`, so that a search reuses one buffer for every record.

/// First name, second name, nation, birth date, club; age, caps, goals, ability, potential, the 25 skills.
void appendSearchKey(std::string& key, const gamedata::PlayerRecord& record);
/// Short, long (UK), nation, region, city, stadium; capacity, seating, cash (times 1000), X, Y,
/// T-coefficient, developed, following, standard, blend; formation, style, the colours, division, last
/// division; last position, league standard, transfer system.
void appendSearchKey(std::string& key, const gamedata::TeamRecord& record);
/// First name, second name, nation; years; favoured team; ability, reputation; formation, style, managing
/// club, appointed club, managing and appointed national team.
void appendSearchKey(std::string& key, const gamedata::ManagerRecord& record);
/// Name, birth date, nation; then club, appearances and goals of every season.
void appendSearchKey(std::string& key, const gamedata::HistoryRecord& record);

/// Upper-cases a to z in place (Find's rule; every other byte stays).
void upperCaseAsciiInPlace(std::string& text);

} // namespace dbeditor
