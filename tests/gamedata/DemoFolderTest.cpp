// The demo folder is what every user and screenshot meets first: its data must hold together as a real
// game's does.
#include "DemoFolder.h"
#include "TempDir.h"

#include "gamedata/Detection.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"
#include "platform/Progress.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace gamedata;

namespace {

// The member order matters: demo() fills this by position, in the order players, teams, managers,
// histories.
struct DemoData {
    std::vector<PlayerRecord> players;
    std::vector<TeamRecord> teams;
    std::vector<ManagerRecord> managers;
    std::vector<HistoryRecord> histories;
};

// Writes, detects and loads the demo folder once, on first use, and shares the tables between the
// tests. The temporary folder goes when the lambda returns, while the tables last until the
// program ends, so pointers into them stay valid.
const DemoData& demo() {
    static const DemoData data = [] {
        fixtures::TempDir dir;
        fixtures::writeDemoFolder(dir.path());
        DataSetFormat f;
        DetectPlayerFiles(dir.path(), f.players, false);
        DetectTeamFile(dir.path(), f.teams, false);
        DetectManagerFile(dir.path(), f.managers, false);
        DetectHistoryFile(dir.path(), f.histories, false);
        platform::NullProgress progress;
        return DemoData{LoadPlayers(f.players, progress), LoadTeams(f.teams, progress),
                        LoadManagers(f.managers, progress), LoadHistories(f.histories, progress)};
    }();
    return data;
}

// Copies a view into a string, so that it can be joined with + and used as a map key.
std::string s(std::string_view v) {
    return std::string(v);
}

// Compares the first long name exactly, letter case included, and returns the first match or null.
// Clubs and national teams share one table, so this also finds a nation by its name.
const TeamRecord* teamNamed(std::string_view name) {
    for (const TeamRecord& t : demo().teams)
        if (textOf(t.TeamLongName[0]) == name) return &t;
    return nullptr;
}

TEST(DemoFolder, ClubsKeepTheirCountryCityAndStadiumTogether) {
    std::map<std::string, std::string> countryOfCity;
    // The Portuguese word is split into two literals because a hex escape takes in every hex digit
    // that follows: written in one piece, the "d" would be read as part of \xE1.
    const std::map<std::string, std::string> stadiumWord = {{"Italy", "Stadio"},
                                                            {"Spain", "Estadio"},
                                                            {"France", "Stade"},
                                                            {"Portugal", "Est\xE1"
                                                                         "dio"},
                                                            {"Scotland", "Park"},
                                                            {"Holland", "Stadion"}};
    int clubs = 0;
    for (const TeamRecord& t : demo().teams) {
        const std::string nation = s(textOf(t.TeamNation));
        // National teams carry a continent here instead of a country, and have no home city to
        // check.
        if (nation == "Europe" || nation == "South America" || nation == "Africa") continue; // national teams
        ++clubs;
        const std::string city = s(textOf(t.TeamCity));
        ASSERT_FALSE(city.empty()) << textOf(t.TeamLongName[0]);
        EXPECT_NE(s(textOf(t.TeamLongName[0])).find(city), std::string::npos)
            << "a club is named after its city";
        // emplace leaves an existing entry alone, so "it" points to the country recorded by the
        // first club of that city. A second club of the city in another country then fails the
        // comparison.
        const auto [it, fresh] = countryOfCity.emplace(city, nation);
        EXPECT_EQ(it->second, nation) << city << " lies in one country";
        // Nations without an entry in the table are passed over; their stadium names are free.
        if (const auto word = stadiumWord.find(nation); word != stadiumWord.end()) {
            EXPECT_NE(s(textOf(t.TeamStadium)).find(word->second), std::string::npos)
                << textOf(t.TeamStadium);
        }
        const TeamRecord* national = teamNamed(nation);
        ASSERT_NE(national, nullptr) << "the club's nation is a national team: " << nation;
    }
    // Guards against an empty or nearly empty table, with which the loop would pass without
    // checking much.
    EXPECT_GT(clubs, 150);
}

// Names are gathered in a set, where duplicates collapse, so a set smaller than the table at the
// end means that two players share a full name.
TEST(DemoFolder, PlayersAreVariedAndPlausible) {
    std::set<std::string> names;
    for (const PlayerRecord& p : demo().players) {
        names.insert(s(textOf(p.PlayerFirstName)) + " " + s(textOf(p.PlayerSecondName)));
        EXPECT_LE(p.PlayerAbility, p.PlayerPotential) << textOf(p.PlayerSecondName);
        const TeamRecord* club = teamNamed(textOf(p.PlayerClub));
        ASSERT_NE(club, nullptr) << textOf(p.PlayerClub);
        EXPECT_NE(teamNamed(textOf(p.PlayerNation)), nullptr) << textOf(p.PlayerNation);
        const std::string birth = s(textOf(p.PlayerBirthdate));
        ASSERT_EQ(birth.size(), 8u);
        // The last two of the eight characters are the year of birth, and ages are counted in 97:
        // a date ending in 70 must go with age 27.
        EXPECT_EQ(97 - std::stoi(birth.substr(6)), p.PlayerAge) << birth;
    }
    EXPECT_EQ(names.size(), demo().players.size()) << "every player has a name of his own";
}

TEST(DemoFolder, HistoriesAndManagersBelongToThePlayersAndClubs) {
    // The key is built in the form the history file uses, second name, comma, first name, with the
    // birth date added. A history whose name or date differs in one character finds no player.
    std::map<std::string, const PlayerRecord*> byName;
    for (const PlayerRecord& p : demo().players)
        byName.emplace(s(textOf(p.PlayerSecondName)) + "," + s(textOf(p.PlayerFirstName)) + "|" +
                           s(textOf(p.PlayerBirthdate)),
                       &p);
    for (const HistoryRecord& h : demo().histories) {
        const auto it = byName.find(s(textOf(h.HistoryName)) + "|" + s(textOf(h.HistoryBirthdate)));
        ASSERT_NE(it, byName.end()) << textOf(h.HistoryName);
        const PlayerRecord& p = *it->second;
        EXPECT_EQ(textOf(h.HistoryNation), textOf(p.PlayerNation));
        EXPECT_EQ(h.HistoryCaps, p.PlayerCaps);
        // Must stop the test when it fails, since back() on an empty list is undefined.
        ASSERT_FALSE(h.Seasons.empty());
        EXPECT_EQ(h.Seasons.back().Season, 96);
        EXPECT_EQ(textOf(h.Seasons.back().Club), textOf(p.PlayerClub)) << "the last season is at his club";
        // A career starts at 18 at the earliest: a player of 27 can have at most nine seasons.
        EXPECT_LE(h.SeasonCount(), p.PlayerAge - 18);
    }
    for (const ManagerRecord& m : demo().managers)
        EXPECT_NE(teamNamed(textOf(m.ManagerManClub)), nullptr) << textOf(m.ManagerManClub);
}

} // namespace
