/*
 * Damages the linked tables of a small slot and compares what checkLinks reports with the expected
 * text. A table of cases drives the test: fresh tables are built, players and managers get
 * predictable names, the case's damage is applied, and the returned lines must match. The links
 * run from players to squads and back, and from managers to teams and back, so one changed word
 * can yield a line from both ends.
 */
#include "SlotGame.h"

#include "savegame/core/LinkCheck.h"

#include <gtest/gtest.h>

namespace {

using namespace savegame;

TEST(LinkCheck, ReportsEachKindOfBrokenLink) {
    // An empty `lines` means the damage leaves nothing to report. Otherwise the order counts as
    // well: lines about players come first, then teams, then managers.
    struct Case {
        const char* name;
        std::function<void(SlotTables&)> damage;
        std::vector<std::string> lines;
    };
    auto player = [](SlotTables& t, unsigned n) -> FixedBlock<360>& { return t.players.records[n].block; };
    auto team = [](SlotTables& t, unsigned n) -> TTeam& { return t.teams.records[n]; };
    auto manager = [](SlotTables& t, unsigned n) -> FixedBlock<39>& { return t.managers.records[n].block; };
    const Case cases[] = {
        {"consistent", [](SlotTables&) {}, {}},
        {"a released player (club 0, in no squad)",
         [&](SlotTables& t) {
             // Players 4 and 7 are entries 2 and 3 of club 2's squad [1, 4, 7]. Cutting the count
             // to 1 drops both, so both club words must become 0 as well, or the two would be
             // reported as missing from that squad.
             player(t, 4).setWord(playerField::Club, 0);
             team(t, 2).block.setByte(teamField::SquadCount, 1);
             player(t, 7).setWord(playerField::Club, 0);
         },
         {}},
        {"a club whose squad lacks the player",
         [&](SlotTables& t) { team(t, 1).block.setByte(teamField::SquadCount, 2); },
         {"player 6 (P 6): his club is team 1 (FC Dortmund), whose squad does not list him"}},
        {"a squad entry of another club's player",
         [&](SlotTables& t) { team(t, 1).setSquadEntry(3, 7); },
         {"player 6 (P 6): his club is team 1 (FC Dortmund), whose squad does not list him",
          "team 1 (FC Dortmund): squad entry 3 is player 7 (P 7), whose club is team 2 (FC Bordeaux)"}},
        {"a squad count over 32",
         [&](SlotTables& t) {
             // The filler is player 8, who belongs to club 3 already, so no entry names another
             // club's player and the count is the one thing reported.
             for (int k = 4; k <= 33; ++k)
                 team(t, 3).setSquadEntry(k, 8);
             team(t, 3).block.setByte(teamField::SquadCount, 33);
         },
         {"team 3 (FC Genova): squad count 33 is over 32"}},
        {"a manager managing elsewhere",
         [&](SlotTables& t) { manager(t, 1).setWord(managerField::Club, 3); },
         {"team 1 (FC Dortmund): its manager is manager 1 (M 1), whose club and country are other teams",
          "manager 1 (M 1): his club is team 3 (FC Genova), whose manager is none"}},
        {"the link holds through the country word",
         [&](SlotTables& t) {
             // Team 1 still names manager 1. Either of his two words may answer that link, so
             // clearing the club is harmless once the country word holds 1.
             manager(t, 1).setWord(managerField::Club, kNone);
             manager(t, 1).setWord(managerField::Country, 1);
         },
         {}},
        {"a team naming another manager",
         [&](SlotTables& t) { team(t, 2).block.setWord(teamField::Manager, 0); },
         {"team 2 (FC Bordeaux): its manager is manager 0 (M 0), whose club and country are other teams",
          "manager 2 (M 2): his club is team 2 (FC Bordeaux), whose manager is manager 0 (M 0)"}},
        {"words past the end of their tables",
         [&](SlotTables& t) {
             // With 4 teams the last valid number is 3, so 4 is the first one refused. For a
             // nationality 65535 is an error, while a team's nation or a manager's country may
             // hold it as "none".
             player(t, 9).setWord(playerField::Nationality, 65535);
             player(t, 9).setWord(playerField::Club, 4);
             team(t, 3).block.setWord(teamField::BTeam, 4);
             team(t, 3).block.setWord(teamField::Nation, 65535); // none: fine
             // Overwriting entry 1 also pushes player 2 out of the squad, which explains the extra
             // line about him.
             team(t, 3).setSquadEntry(1, 10);
             manager(t, 2).setWord(managerField::Nationality, 70);
             manager(t, 2).setWord(managerField::Country, 65535); // none: fine
         },
         {"player 2 (P 2): his club is team 3 (FC Genova), whose squad does not list him",
          "player 9 (P 9): nationality 65535 is past the end of the teams table (4 teams)",
          "player 9 (P 9): club 4 is past the end of the teams table (4 teams)",
          "team 3 (FC Genova): B-team 4 is past the end of the teams table (4 teams)",
          "team 3 (FC Genova): squad entry 1, player 10 is past the end of the players table (10 players)",
          "manager 2 (M 2): nationality 70 is past the end of the teams table (4 teams)"}},
        {"a team manager past the end",
         [&](SlotTables& t) { team(t, 3).block.setWord(teamField::Manager, 3); },
         {"team 3 (FC Genova): manager 3 is past the end of the managers table (3 managers)"}},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that damage does not pile up from one to the next.
        SlotTables t = fixtures::makeSlotTables(fixtures::smallSlot());
        for (auto& p : t.players.records)
            p.strings = {"P", std::to_string(p.number)};
        for (auto& m : t.managers.records)
            m.strings = {"M", std::to_string(m.number)};
        c.damage(t);
        EXPECT_EQ(checkLinks(t), c.lines) << c.name;
    }
}

} // namespace
