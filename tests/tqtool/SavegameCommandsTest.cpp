/*
 * Runs the savegame commands on slot files that the fixtures write into a temporary folder, and
 * checks their printed output, their refusals and the files they leave behind. Folder plants odd
 * bytes in a few records, and its dump() turns a command's output into JSON for the tests to
 * compare. The values expected in DumpReadsEachFieldByItsRule answer bytes planted by that
 * constructor, so the two must change together. Where a command may write or fail, a snapshot
 * taken beforehand is compared with one taken afterwards.
 */
#include "SavegameCommands.h"
#include "Fixtures.h"
#include "SavegameSlot.h"
#include "TempDir.h"

#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"
#include "savegame/core/Records.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace {

using namespace savegame;
using fixtures::TempDir;
using gamedata::Bytes;
using json = nlohmann::ordered_json; // keys in the order printed
namespace fs = std::filesystem;

// Keys the bytes by file name, so comparing two snapshots shows a changed file as well as one
// added, removed or left behind. File times are not part of it; the resave test compares those
// itself.
std::map<std::string, Bytes> snapshot(const fs::path& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = gamedata::readFile(e.path());
    return files;
}

/// Slot 2 in use with records whose fields show each reading rule; slot 3 has files but no marker.
struct Folder {
    TempDir dir;
    // The first three counts are players, teams and managers. The constructor edits player record
    // 1 and team record 2, so there must be at least two players and three teams.
    SlotTables tables = fixtures::makeSlotTables({6, 4, 3, 2, 3, 5});
    Folder() {
        auto& p = tables.players.records[1];
        // The length 4 is needed because a string built from the bare literal would stop at the
        // zero byte.
        p.strings = {std::string("Zo\0\x81", 4), "M\xFCller"};
        p.block.setByte(playerField::Ratings, 0xFF); // goalkeeper to anchor: 3 reads as 2
        // Read low byte first, the four bytes are 0x41F00000, the upper half of a double: exponent
        // 0x41F is 1055, less the bias of 1023 gives 32, and the mantissa is zero, so the value is
        // 2^32. In the wages below, 0xC1 in the last byte sets the sign bit.
        p.block.bytes[playerField::Value] = 0;       // 2^32, a value past 32 bits
        p.block.bytes[playerField::Value + 1] = 0;
        p.block.bytes[playerField::Value + 2] = 0xF0;
        p.block.bytes[playerField::Value + 3] = 0x41;
        p.block.bytes[playerField::Wages + 3] = 0xC1; // negative: reads as 0
        p.block.setByte(playerField::WinBonus, 2);    // a flag is only the byte 1
        p.block.setByte(playerField::WorkPermit, 1);
        // The third byte of a date is its year. A birth year of 75 prints as 1975, while the
        // suspension's 98 prints as 98, so both kinds are set here.
        p.block.setByte(playerField::BirthDate + 2, 75);
        p.block.setByte(playerField::DomesticSuspension + 2, 98);
        p.block.setWord(playerField::Nationality, kNone);
        auto& t = tables.teams.records[2];
        t.block.setByte(teamField::NationalTeam, 0);
        t.block.setByte(teamField::NationalTeam + 1, 7); // byte 33 is not the flag
        t.block.setByte(teamField::HomeShirt, 0);        // code -127, outside the table
        t.block.setByte(teamField::SquadCount, 34);      // entries past 32 are printed too
        t.block.setMoney(teamField::Expenditures[0], 250000);
        // The names stand in slot order, so the second one is slot 2's. They are Windows-1252
        // bytes: 0xE9 must come out as a UTF-8 é.
        fixtures::writeSlotIndex(dir.path(),
                                 {"", "Caf\xE9 league", "Three", "", "", "", "exactly twenty chars"});
        fixtures::writeSlot(dir.path(), 2, tables);
        // Passing false leaves out gndata3.s16, whose absence makes a slot count as not in use
        // even though its data files exist.
        fixtures::writeSlot(dir.path(), 3, tables, false);
    }
    json dump(const std::string& kind, int slot = 2) const {
        std::ostringstream out;
        tqtool::savegameDump(dir.path(), slot, kind, out);
        return json::parse(out.str());
    }
};

// Gives the keys in printed order, which works because json is ordered_json here; the default json
// type would sort them and hide a wrong order.
std::vector<std::string> keysOf(const json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

TEST(SavegameTool, SlotsListsSevenSlots) {
    Folder f;
    std::ostringstream out;
    tqtool::savegameSlots(f.dir.path(), out);
    const json slots = json::parse(out.str());
    ASSERT_EQ(slots.size(), 7u);
    EXPECT_EQ(slots[1], (json{{"slot", 2}, {"name", "Café league"}, {"inUse", true}}));
    EXPECT_EQ(slots[2], (json{{"slot", 3}, {"name", "Three"}, {"inUse", false}}));
    EXPECT_EQ(slots[6]["name"], "exactly twenty chars");
    EXPECT_EQ(keysOf(slots[0]), (std::vector<std::string>{"slot", "name", "inUse"}));
}

// Whole key lists are compared, so a key added, renamed, dropped or moved in the dump fails here
// and the list must be changed with it.
TEST(SavegameTool, DumpKeysFollowTheContract) {
    Folder f;
    const std::map<std::string, std::vector<std::string>> keys = {
        {"players",
         {"number",
          "firstName",
          "lastName",
          "nationality",
          "caps",
          "internationalGoals",
          "club",
          "birthDate",
          "ratings",
          "ability",
          "potential",
          "reputation",
          "unknown1",
          "talent",
          "unknown2",
          "unknown3",
          "wages",
          "joinDate",
          "contractExpiry",
          "winBonus",
          "goalBonus",
          "promotionBonus",
          "domesticTrophyBonus",
          "europeanTrophyBonus",
          "bigClubRelease",
          "relegationRelease",
          "nonPromotionRelease",
          "freeTransferOnExpiry",
          "managerJobRelease",
          "outOfContract",
          "value",
          "transferStatus",
          "workPermit",
          "condition",
          "injury",
          "periodOut",
          "domesticBans",
          "domesticSuspension",
          "europeanBans",
          "internationalBans",
          "skills",
          "domesticStats",
          "europeanStats",
          "internationalStats"}},
        {"teams", {"number",      "names",     "area",       "stadium",    "nation",     "nationalTeam",
                   "manager",     "homeShirt", "homeShorts", "awayShirt",  "awayShorts", "popularity",
                   "flexibility", "capacity",  "seaters",    "supporters", "bTeam",      "startingBalance",
                   "squad",       "income",    "expenditure"}},
        {"managers",
         {"number", "firstName", "lastName", "nationality", "club", "country", "years", "reputation"}},
        {"rules",
         {"number", "strings", "name", "qualifyBonus", "winBonus", "positionBonus", "cupBonus", "subsNamed",
          "subsUsed", "foreignersNamed", "foreignersUsed"}},
    };
    for (const auto& [kind, expected] : keys) {
        const json records = f.dump(kind);
        ASSERT_FALSE(records.empty()) << kind;
        EXPECT_EQ(keysOf(records[0]), expected) << kind;
        // Record numbers in a dump count from 0, so the second record carries 1.
        EXPECT_EQ(records[1]["number"], 1) << kind;
    }
    const json p = f.dump("players")[0];
    EXPECT_EQ(keysOf(p["ratings"]),
              (std::vector<std::string>{"goalkeeper", "sweeper", "defender", "anchor", "midfielder",
                                        "support", "attacker", "right", "left", "centre"}));
    EXPECT_EQ(keysOf(p["domesticStats"]),
              (std::vector<std::string>{"apps", "goals", "assists", "ratingSum", "manOfTheMatch", "yellow",
                                        "red", "dsp"}));
    EXPECT_EQ(keysOf(p["birthDate"]), (std::vector<std::string>{"day", "month", "year"}));
    EXPECT_FALSE(p["europeanStats"].contains("dsp"));
    EXPECT_EQ(p["skills"].size(), 24u);
    const json t = f.dump("teams")[0];
    EXPECT_EQ(keysOf(t["income"]), (std::vector<std::string>{"seasonTickets", "gateReceipts", "tvPrizes",
                                                             "playerSales", "other"}));
    EXPECT_EQ(keysOf(t["expenditure"]),
              (std::vector<std::string>{"playerWages", "playerBonuses", "playerPurchases", "otherCosts"}));
    EXPECT_EQ(t["names"].size(), 5u);
}

TEST(SavegameTool, DumpReadsEachFieldByItsRule) {
    Folder f;
    const json p = f.dump("players")[1];
    // Four stored bytes become five: 0x81 has no Windows-1252 character, is kept as U+0081 and
    // takes two bytes in UTF-8, C2 81.
    EXPECT_EQ(p["firstName"], std::string("Zo\0\xC2\x81", 5)); // a zero byte and an undefined byte kept
    EXPECT_EQ(p["lastName"], "Müller");
    EXPECT_EQ(p["nationality"], 65535);
    EXPECT_EQ(p["ratings"]["goalkeeper"], 2);
    EXPECT_EQ(p["ratings"]["anchor"], 2);
    EXPECT_EQ(p["value"], 4294967296);
    EXPECT_EQ(p["wages"], 0);
    EXPECT_EQ(p["winBonus"], false);
    EXPECT_EQ(p["workPermit"], true);
    EXPECT_EQ(p["birthDate"]["year"], 1975);
    EXPECT_EQ(p["domesticSuspension"]["year"], 98);

    const json t = f.dump("teams")[2];
    EXPECT_EQ(t["nationalTeam"], false);
    EXPECT_EQ(t["homeShirt"], -127);
    EXPECT_EQ(t["squad"].size(), 34u);
    EXPECT_EQ(t["expenditure"]["playerWages"], 250000);
    EXPECT_EQ(f.dump("teams")[0]["nationalTeam"], true);
    EXPECT_EQ(f.dump("managers")[1]["club"], f.tables.managers.records[1].block.word(managerField::Club));
    EXPECT_EQ(f.dump("rules")[1]["name"], f.tables.rules.records[1].strings[3]);

    // The text itself carries the zero as \u0000.
    std::ostringstream raw;
    tqtool::savegameDump(f.dir.path(), 2, "players", raw);
    EXPECT_NE(raw.str().find(R"("firstName":"Zo\u0000)"), std::string::npos);
}

TEST(SavegameTool, ResaveRewritesTheFourDataFilesAndNothingElse) {
    Folder f;
    // Whole seconds: every file system keeps them exactly.
    const auto old =
        std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() - std::chrono::hours(24));
    // Resaving gives back the same bytes, so contents cannot show which files were rewritten.
    // Setting a day-old time on the files first makes a rewritten one stand out by its newer time.
    for (const auto& e : fs::directory_iterator(f.dir.path()))
        fs::last_write_time(e.path(), old);
    const auto before = snapshot(f.dir.path());
    std::ostringstream out;
    tqtool::savegameResave(f.dir.path(), 2, out);
    EXPECT_EQ(snapshot(f.dir.path()), before);
    for (const auto& e : fs::directory_iterator(f.dir.path())) {
        const std::string name = e.path().filename().string();
        // Picks names like tmdata2.s16: eleven characters with the slot digit at index 6, leaving
        // out the marker gndata2.s16. The length is tested first, so index 6 exists when it is
        // read.
        const bool data = name.size() == 11 && name[6] == '2' && name.substr(0, 2) != "gn";
        EXPECT_EQ(fs::last_write_time(e.path()) != old, data) << name;
    }
}

TEST(SavegameTool, FailuresNameTheFileAndPrintNothing) {
    struct Case {
        const char* name;
        std::function<void(std::ostream&)> run;
        std::string message;
    };
    Folder f;
    const fs::path d = f.dir.path();
    // Slot 3 has data files but no marker, while slots 1 and 7 had no files written; the message
    // is the same for each of them.
    const Case cases[] = {
        {"dump of a slot not in use", [&](std::ostream& o) { tqtool::savegameDump(d, 3, "players", o); },
         (d / "gndata3.s16").string() + ": not found; slot 3 is not in use."},
        {"resave of a slot not in use", [&](std::ostream& o) { tqtool::savegameResave(d, 1, o); },
         (d / "gndata1.s16").string() + ": not found; slot 1 is not in use."},
        {"check of a slot not in use", [&](std::ostream& o) { tqtool::savegameCheck(d, 7, o); },
         (d / "gndata7.s16").string() + ": not found; slot 7 is not in use."},
        {"an unknown kind", [&](std::ostream& o) { tqtool::savegameDump(d, 2, "stadiums", o); },
         "Unknown kind 'stadiums': use players, teams, managers or rules."},
        {"slot 8", [&](std::ostream& o) { tqtool::savegameDump(d, 8, "players", o); },
         d.string() + ": there is no slot 8; slots are 1 to 7."},
        {"no folder", [&](std::ostream& o) { tqtool::savegameSlots(d / "nowhere", o); },
         (d / "nowhere").string() + ": no such folder."},
    };
    const auto before = snapshot(d);
    for (const auto& c : cases) {
        std::ostringstream out;
        try {
            c.run(out);
            ADD_FAILURE() << c.name << " succeeded";
        } catch (const gamedata::DataError& e) {
            EXPECT_EQ(e.what(), c.message) << c.name;
        }
        EXPECT_TRUE(out.str().empty()) << c.name;
    }
    EXPECT_EQ(snapshot(d), before);

    // A damaged file, read after others are already being written: resave refuses it with the reader's own
    // message, leaves no temporary file behind and touches nothing.
    for (const char* name : {"tmdata2.s16", "mgdata2.s16"}) {
        // The whole bytes are kept to put back at the end of the loop, so that the second pass has
        // one damaged file and its message names that file.
        const Bytes whole = gamedata::readFile(d / name);
        fixtures::writeBytes(d / name, Bytes(whole.begin(), whole.end() - 1));
        // Taken after the damage: the cut file itself must stay as it is, not be repaired.
        const auto damaged = snapshot(d);
        std::ostringstream out;
        try {
            tqtool::savegameResave(d, 2, out);
            ADD_FAILURE() << name << ": resave succeeded";
        } catch (const gamedata::DataError& e) {
            EXPECT_TRUE(
                std::string(e.what()).starts_with((d / name).string() + ": the file ends inside its "))
                << e.what();
        }
        EXPECT_TRUE(out.str().empty());
        EXPECT_EQ(snapshot(d), damaged);
        fixtures::writeBytes(d / name, whole);
    }
}

TEST(SavegameTool, CheckReportsBrokenLinks) {
    Folder f;
    std::ostringstream good;
    // The command returns false when it finds a broken link and true when there are none, and it
    // prints in both cases.
    EXPECT_FALSE(tqtool::savegameCheck(f.dir.path(), 2, good)); // team 2's squad count of 34
    EXPECT_NE(good.str().find("squad count 34 is over 32"), std::string::npos) << good.str();

    TempDir clean;
    // These counts come back in the summary below: 60 players, 12 teams and 8 managers.
    fixtures::writeSlot(clean.path(), 1, fixtures::makeSlotTables({60, 12, 8, 2}));
    std::ostringstream out;
    EXPECT_TRUE(tqtool::savegameCheck(clean.path(), 1, out));
    EXPECT_EQ(out.str(), "links consistent: 60 players, 12 teams, 8 managers\n");
}

} // namespace
