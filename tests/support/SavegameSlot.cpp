/*
 * Builds the tables of a savegame slot in memory and writes them out as slot files. Field values
 * come from a hash of seed, record number and field number, so a SlotSpec gives the same slot each
 * time. Teams are made first, because the player loop in makeSlotTables fills their squads and
 * writes the link on both sides. writeSlot then encodes the four tables, while the index with the
 * slot names is written separately, and writeDemoSlots puts both together in one folder.
 */
#include "SavegameSlot.h"

#include "Fixtures.h"

#include "savegame/core/Records.h"
#include "savegame/core/TextFit.h"

#include <array>
#include <vector>

namespace fixtures {

using namespace savegame;
namespace fs = std::filesystem;

namespace {

// Code page 1252 names, accented letters included.
constexpr std::array<const char*, 20> kGiven = {"Lu\xEDs",
                                                "Mat\xED"
                                                "as",
                                                "Henrik",
                                                "J\xF6rg",
                                                "Ferenc",
                                                "Paolo",
                                                "Ste\xEFn",
                                                "Ga\xEBl",
                                                "Iker",
                                                "Jan",
                                                "Kre\x9Aimir",
                                                "Micha\xEBl",
                                                "Ruud",
                                                "Jo\xE3o",
                                                "Dietmar",
                                                "Ole Gunnar",
                                                "Ryan",
                                                "Krzysztof",
                                                "Ivan",
                                                "Fabien"};
constexpr std::array<const char*, 20> kFamily = {"Ferrada",
                                                 "Olmedo",
                                                 "Lindqvist",
                                                 "Hrabsk\xFD",
                                                 "Kerekes",
                                                 "Castellari",
                                                 "Vandermeulen",
                                                 "Lemarchal",
                                                 "Arrizabal",
                                                 "Kranzl",
                                                 "Juri\x9A"
                                                 "a",
                                                 "Mensah",
                                                 "van Oosterwijk",
                                                 "Quaresmo",
                                                 "Gro\xDF"
                                                 "mann",
                                                 "Fj\xE6rvik",
                                                 "O'Dowda",
                                                 "Wr\xF3"
                                                 "blewicz",
                                                 "Villagr\xE1n",
                                                 "Lacombe"};
constexpr std::array<const char*, 16> kTowns = {
    "Dortmund", "Bordeaux", "Genova", "G\xF6teborg", "Bilbao",  "Brugge", "Krak\xF3w", "Aarhus",
    "Braga",    "Lyon",     "Leeds",  "Napoli",      "K\xF6ln", "Sion",   "Graz",      "Utrecht"};
constexpr std::array<const char*, 8> kClubPrefixes = {"FC ",   "SV ",       "AS ", "Athletic ",
                                                      "Club ", "Sporting ", "AC ", "Vit\xF3ria "};
constexpr std::array<const char*, 20> kCountries = {
    "Portugal", "Argentina", "Sweden",  "Czech Republic", "Hungary", "Italy",   "Belgium",
    "France",   "Spain",     "Austria", "Croatia",        "Ghana",   "Holland", "Brazil",
    "Germany",  "Norway",    "Wales",   "Poland",         "Chile",   "Denmark"};
constexpr std::array<const char*, 12> kCompetitions = {
    "Premier Division", "League Cup", "National Cup", "Champions Cup", "Cup Winners' Cup", "UEFA Cup",
    "Super Cup",        "World Cup",  "Euro Champ.",  "Friendly",      "Division One",     "Division Two"};

/// A deterministic spread of values for record r's field f.
unsigned mix(std::size_t seed, std::size_t r, unsigned f) {
    // Each input has its own odd multiplier, so swapping record and field gives another value. The
    // + 1 lets record 0 and field 0 take part as well. Overflow is harmless here: unsigned
    // products wrap.
    std::size_t x =
        seed * 0x9E3779B97F4A7C15ull ^ (r + 1) * 0xBF58476D1CE4E5B9ull ^ (f + 1) * 0x94D049BB133111EBull;
    // A product carries differences upwards only, while the result keeps the low 31 bits. The
    // shifts bring the high bits back down, so they count in the small remainders that callers
    // take.
    x ^= x >> 31;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 29;
    return static_cast<unsigned>(x & 0x7FFFFFFF);
}
// Both ends are included: for 1 to 45 the remainder of 45 is 0 to 44, and lo is added to it. hi
// must not be below lo, or the range is wrong or zero.
unsigned between(std::size_t seed, std::size_t r, unsigned f, unsigned lo, unsigned hi) {
    return lo + mix(seed, r, f) % (hi - lo + 1);
}

/// Bytes the program does not interpret get a pattern, so that a byte lost on the way shows.
template <std::size_t N> void pattern(FixedBlock<N>& block, std::size_t seed, std::size_t r) {
    // Values are 1 to 251, never zero: seed 7, record 2, byte 3 gives (917 + 62 + 21) % 251 + 1 =
    // 248. The make functions call this before they set any field, so what they do not set keeps
    // the pattern; called later, it would wipe their values.
    for (std::size_t k = 0; k < N; ++k)
        block.bytes[k] = static_cast<std::uint8_t>((seed * 131 + r * 31 + k * 7) % 251 + 1);
}

gamedata::Bytes patternBytes(std::size_t size, std::size_t seed) {
    gamedata::Bytes b(size);
    for (std::size_t k = 0; k < size; ++k)
        b[k] = static_cast<std::byte>((seed * 17 + k * 13) % 256);
    return b;
}

// National teams are records 0, 25, 50 and so on. Record 0 is therefore never a club, which leaves
// 0 free as the club word of a player without one.
bool isNational(std::size_t team) {
    return team % 25 == 0;
}

std::string countryName(std::size_t n) {
    std::string name = kCountries[n % kCountries.size()];
    if (n >= kCountries.size()) name += " " + std::to_string(n / kCountries.size() + 1);
    return name;
}

// 16 towns and 8 prefixes give 128 names before a number is added: club 17 is "SV Bordeaux" and
// club 128 is "FC Dortmund 2".
std::string clubName(std::size_t club) {
    std::string name = std::string(kClubPrefixes[club / kTowns.size() % kClubPrefixes.size()]) +
                       kTowns[club % kTowns.size()];
    if (const std::size_t round = club / (kTowns.size() * kClubPrefixes.size()); round > 0)
        name += " " + std::to_string(round + 1);
    return name;
}

// A date takes three bytes in a row. The year has a byte to itself and runs on past 99, so
// contract ends go up to 102.
void setDate(FixedBlock<TPlayer::kBlock>& b, std::size_t o, unsigned day, unsigned month, unsigned year) {
    b.setByte(o, day);
    b.setByte(o + 1, month);
    b.setByte(o + 2, year);
}

// An amount that setMoney refuses is replaced by 0.
void money(auto& block, std::size_t o, std::int64_t value) {
    if (!block.setMoney(o, value)) block.setMoney(o, 0);
}

TTeam makeTeam(std::size_t i, const SlotSpec& spec, std::size_t clubIndex) {
    TTeam t;
    t.number = static_cast<std::uint16_t>(i);
    pattern(t.block, spec.seed, i);
    const std::size_t s = spec.seed;
    auto& b = t.block;
    if (isNational(i)) {
        const std::string country = countryName(i / 25);
        t.strings = {country, country,           upperAZ(country.substr(0, 3)), country, country,
                     "",      "National Stadium"};
        b.setWord(teamField::Nation, kNone);
        b.setByte(teamField::NationalTeam, 1);
        b.setByte(teamField::NationalTeam + 1, 0);
    } else {
        const std::string name = clubName(clubIndex);
        const std::string town = kTowns[clubIndex % kTowns.size()];
        t.strings = {name, town, upperAZ(town.substr(0, 3)), name, town, town + " region", town + " Stadium"};
        // The integer division rounds down to the national team that opens the block of 25: team
        // 37 gets 25. That record has a lower number, so it exists whenever the club does.
        b.setWord(teamField::Nation, static_cast<unsigned>(i / 25 * 25));
        b.setByte(teamField::NationalTeam, 0);
        b.setByte(teamField::NationalTeam + 1, 0);
    }
    // Team i and manager i belong together, and makeManager writes the same link from its side. A
    // change to one rule needs the same change in the other. Teams beyond the number of managers
    // have none.
    b.setWord(teamField::Manager, i < spec.managers ? static_cast<unsigned>(i) : kNone);
    for (std::size_t o :
         {teamField::HomeShirt, teamField::HomeShorts, teamField::AwayShirt, teamField::AwayShorts})
        b.setByte(o, 127 + between(s, i, static_cast<unsigned>(o), 1, 45));
    b.setByte(teamField::Popularity, between(s, i, 60, 1, 20));
    b.setByte(teamField::Flexibility, between(s, i, 61, 1, 20));
    const unsigned capacity = between(s, i, 69, 40, 800) * 100;
    b.setU24(teamField::Capacity, capacity);
    // The capacity is a multiple of 100, so the percentage comes out exact: 25000 at 80 percent is
    // 250 * 80 = 20000. At most 100 percent is drawn, so seats never exceed the capacity.
    b.setU24(teamField::Seaters, capacity / 100 * between(s, i, 73, 30, 100));
    b.setByte(teamField::Supporters, between(s, i, 77, 10, 200));
    b.setWord(teamField::BTeam, kNone);
    money(b, teamField::StartingBalance, between(s, i, 91, 1, 400) * 50000);
    // Clears the pattern byte. makeSlotTables reads this count to find the next squad place, so it
    // has to start from 0.
    b.setByte(teamField::SquadCount, 0);
    for (std::size_t k = 0; k < teamField::Incomes.size(); ++k)
        money(b, teamField::Incomes[k], between(s, i, 471 + static_cast<unsigned>(k), 0, 300) * 10000);
    for (std::size_t k = 0; k < teamField::Expenditures.size(); ++k)
        money(b, teamField::Expenditures[k], between(s, i, 519 + static_cast<unsigned>(k), 0, 200) * 10000);
    return t;
}

TPlayer makePlayer(std::size_t p, const SlotSpec& spec, std::size_t nationals) {
    TPlayer pl;
    pl.number = static_cast<std::uint16_t>(p);
    pattern(pl.block, spec.seed, p);
    const std::size_t s = spec.seed;
    pl.strings = {kGiven[mix(s, p, 1) % kGiven.size()], kFamily[mix(s, p, 2) % kFamily.size()]};
    auto& b = pl.block;
    using namespace playerField;
    // Evaluated from left to right: the remainder picks a national team and * 25 turns it into
    // that team's record number, so a draw of 4 gives 100. The test keeps a slot without teams
    // from dividing by zero.
    b.setWord(Nationality, nationals ? static_cast<unsigned>(mix(s, p, 8) % nationals * 25) : kNone);
    b.setByte(Caps, between(s, p, 10, 0, 60));
    b.setByte(InternationalGoals, between(s, p, 12, 0, 15));
    setDate(b, BirthDate, between(s, p, 20, 1, 28), between(s, p, 21, 1, 12), between(s, p, 22, 65, 80));
    std::array<int, kPositionCount> ratings{};
    ratings[mix(s, p, 23) % kPositionCount] = 2;
    // The second draw may hit the position that already has 2. Taking the larger value keeps the
    // 2, so a player always has one best position and at most one second choice.
    ratings[mix(s, p, 24) % kPositionCount] = std::max(ratings[mix(s, p, 24) % kPositionCount], 1);
    setRatings(pl, ratings);
    const unsigned ability = between(s, p, 26, 40, 190);
    b.setByte(Ability, ability);
    b.setByte(Potential, std::min(255u, ability + between(s, p, 28, 0, 40)));
    b.setByte(Reputation, between(s, p, 30, 1, 200));
    b.setByte(Unknown1, between(s, p, 32, 0, 255));
    b.setByte(Talent, between(s, p, 34, 1, 200));
    b.setByte(Unknown2, between(s, p, 36, 0, 255));
    b.setByte(Unknown3, between(s, p, 38, 0, 255));
    money(b, Wages, between(s, p, 72, 2, 300) * 100);
    setDate(b, JoinDate, between(s, p, 76, 1, 28), between(s, p, 77, 1, 12), between(s, p, 78, 92, 97));
    setDate(b, ContractExpiry, between(s, p, 79, 1, 28), between(s, p, 80, 1, 12),
            between(s, p, 81, 98, 102));
    // Runs over the offsets from WinBonus to OutOfContract as one block of flags, each with its
    // own draw and set about one time in four.
    for (std::size_t f = WinBonus; f <= OutOfContract; ++f)
        b.setFlag(f, mix(s, p, static_cast<unsigned>(f)) % 4 == 0);
    money(b, Value, ability * between(s, p, 126, 5, 40) * 1000);
    b.setByte(TransferStatus, mix(s, p, 138) % 8 < 6 ? 0 : between(s, p, 139, 1, 5));
    b.setFlag(WorkPermit, mix(s, p, 140) % 3 != 0);
    b.setByte(Condition, between(s, p, 197, 60, 100));
    const bool injured = mix(s, p, 201) % 12 == 0;
    b.setByte(Injury, injured ? between(s, p, 202, 1, 75) : 0);
    b.setWord(PeriodOut, injured ? between(s, p, 203, 1, 60) : 0);
    // One draw decides the ban count and the date together, so a player without a ban has a zero
    // date and not leftover pattern bytes.
    const bool banned = mix(s, p, 210) % 15 == 0;
    b.setByte(DomesticBans, banned ? between(s, p, 211, 1, 3) : 0);
    setDate(b, DomesticSuspension, banned ? between(s, p, 212, 1, 28) : 0,
            banned ? between(s, p, 213, 1, 12) : 0, banned ? 98 : 0);
    b.setByte(EuropeanBans, 0);
    b.setByte(InternationalBans, mix(s, p, 228) % 40 == 0 ? 1 : 0);
    for (int k = 0; k < kSkillCount; ++k)
        b.setByte(Skills + static_cast<std::size_t>(k),
                  between(s, p, 234 + static_cast<unsigned>(k), 1, 100));
    for (std::size_t row : {DomesticStats, EuropeanStats, InternationalStats}) {
        // The other figures depend on the appearances, so a row agrees with itself: goals and
        // assists are at most half of them, and the rating sum is 5 to 8 for each match. It can
        // reach 34 * 8 = 272, too much for a byte, hence the word.
        const unsigned apps = between(s, p, static_cast<unsigned>(row), 0, row == DomesticStats ? 34 : 8);
        b.setByte(row + stats::Apps, apps);
        b.setByte(row + stats::Goals, apps ? between(s, p, static_cast<unsigned>(row) + 1, 0, apps / 2) : 0);
        b.setByte(row + stats::Assists,
                  apps ? between(s, p, static_cast<unsigned>(row) + 2, 0, apps / 2) : 0);
        b.setWord(row + stats::RatingSum, apps * between(s, p, static_cast<unsigned>(row) + 3, 5, 8));
        b.setByte(row + stats::ManOfTheMatch, apps / 10);
        b.setByte(row + stats::Yellow, apps / 6);
        b.setByte(row + stats::Red, apps / 30);
        if (row == DomesticStats) b.setByte(row + stats::Dsp, apps / 30);
    }
    return pl;
}

TManager makeManager(std::size_t m, const SlotSpec& spec, std::size_t nationals) {
    TManager mg;
    mg.number = static_cast<std::uint16_t>(m);
    pattern(mg.block, spec.seed, m);
    const std::size_t s = spec.seed;
    mg.strings = {kGiven[mix(s, m, 101) % kGiven.size()], kFamily[mix(s, m, 102) % kFamily.size()]};
    auto& b = mg.block;
    // Same field number as in makePlayer, so manager m and player m of a slot have the same
    // nationality. Their names are drawn from different field numbers.
    b.setWord(managerField::Nationality,
              nationals ? static_cast<unsigned>(mix(s, m, 8) % nationals * 25) : kNone);
    const bool manages = m < spec.teams;
    // At most one of the two links is set: manager 25 has country 25 and no club, manager 26 has
    // club 26 and no country. Managers beyond the number of teams have neither.
    b.setWord(managerField::Club, manages && !isNational(m) ? static_cast<unsigned>(m) : kNone);
    b.setWord(managerField::Country, manages && isNational(m) ? static_cast<unsigned>(m) : kNone);
    b.setByte(managerField::Years, between(s, m, 22, 0, 25));
    b.setByte(managerField::Reputation, between(s, m, 24, 1, 200));
    return mg;
}

TRule makeRule(std::size_t r, const SlotSpec& spec) {
    TRule rule;
    rule.number = static_cast<std::uint16_t>(r);
    pattern(rule.block, spec.seed, r);
    std::string name = kCompetitions[r % kCompetitions.size()];
    if (r >= kCompetitions.size()) name += " " + std::to_string(r / kCompetitions.size() + 1);
    rule.strings = {"R" + std::to_string(r), name.substr(0, 4), "", name, "1997-98"};
    auto& b = rule.block;
    const std::size_t s = spec.seed;
    money(b, ruleField::QualifyBonus, between(s, r, 36, 0, 50) * 10000);
    money(b, ruleField::WinBonus, between(s, r, 44, 1, 20) * 5000);
    money(b, ruleField::PositionBonus, between(s, r, 52, 0, 100) * 10000);
    money(b, ruleField::CupBonus, between(s, r, 60, 0, 200) * 10000);
    b.setByte(ruleField::SubsNamed, between(s, r, 64, 2, 5));
    // Reads back the number just set, so the order of these lines matters. It keeps the
    // substitutes used within those named: 2 named gives 2, 5 named gives 3. The foreigners below
    // follow the same scheme with 5.
    b.setByte(ruleField::SubsUsed, std::min(b.byte(ruleField::SubsNamed), static_cast<std::uint8_t>(3)));
    b.setByte(ruleField::ForeignersNamed, between(s, r, 66, 3, 16));
    b.setByte(ruleField::ForeignersUsed,
              std::min(b.byte(ruleField::ForeignersNamed), static_cast<std::uint8_t>(5)));
    return rule;
}

} // namespace

SlotTables makeSlotTables(const SlotSpec& spec) {
    SlotTables t;
    // Rounds up, because a started block of 25 already has its national team: 140 teams give 164 /
    // 25 = 6, and no teams give 0.
    const std::size_t nationals = (spec.teams + 24) / 25;
    std::vector<std::size_t> clubs;
    for (std::size_t i = 0, club = 0; i < spec.teams; ++i) {
        // The club index grows with clubs only, so the names run on without gaps across national
        // teams. The clubs list maps that index back to the record number.
        t.teams.records.push_back(makeTeam(i, spec, club));
        if (!isNational(i)) {
            clubs.push_back(i);
            ++club;
        }
    }
    // Every 10th club has the club after it as its B-team.
    for (std::size_t c = 0; c + 1 < clubs.size(); c += 10)
        t.teams.records[clubs[c]].block.setWord(teamField::BTeam, static_cast<unsigned>(clubs[c + 1]));
    for (std::size_t p = 0; p < spec.players; ++p) {
        TPlayer pl = makePlayer(p, spec, nationals);
        // Squads fill round the clubs; a player for whom no squad has room is released (club word 0).
        unsigned club = 0;
        // Clubs take one player each in turn, so their squads differ by one at most. With 140
        // teams there are 134 clubs and, at 22 each, 2948 places; of 3000 players the last 52 get
        // no club.
        if (!clubs.empty() && p < clubs.size() * static_cast<std::size_t>(spec.squadSize)) {
            TTeam& team = t.teams.records[clubs[p % clubs.size()]];
            // Squad entries count from 1. The entry, the team's count and the player's club word
            // must change together, or the two tables contradict each other.
            const int k = team.squadCount() + 1;
            team.setSquadEntry(k, static_cast<unsigned>(p));
            team.block.setByte(teamField::SquadCount, static_cast<unsigned>(k));
            club = team.number;
        }
        pl.block.setWord(playerField::Club, club);
        t.players.records.push_back(std::move(pl));
    }
    for (std::size_t m = 0; m < spec.managers; ++m)
        t.managers.records.push_back(makeManager(m, spec, nationals));
    for (std::size_t r = 0; r < spec.rules; ++r)
        t.rules.records.push_back(makeRule(r, spec));
    // Each tail has its own seed, so tails that end up in the wrong table show.
    t.teams.tail = patternBytes(trailingBlockSize(SlotFile::Teams), spec.seed + 1);
    t.managers.tail = patternBytes(trailingBlockSize(SlotFile::Managers), spec.seed + 2);
    t.rules.tail = patternBytes(trailingBlockSize(SlotFile::Rules), spec.seed + 3);
    return t;
}

SlotSpec largestSlot() {
    return SlotSpec{40000, 3000, 2000, 256, 22, 7};
}

// Without inUse the marker file is not written, but one that is already there is not removed
// either. The file name goes to encode together with the table.
void writeSlot(const fs::path& folder, int slot, const SlotTables& tables, bool inUse) {
    fs::create_directories(folder);
    auto write = [&](SlotFile f, const auto& contents) {
        const std::string name = slotFileName(f, slot);
        writeBytes(folder / name, encode(contents, name));
    };
    write(SlotFile::Players, tables.players);
    write(SlotFile::Teams, tables.teams);
    write(SlotFile::Managers, tables.managers);
    write(SlotFile::Rules, tables.rules);
    if (inUse) writeBytes(folder / markerFileName(slot), patternBytes(64, static_cast<std::size_t>(slot)));
}

gamedata::Bytes slotIndexBytes(const std::array<std::string, kSlotCount>& names) {
    gamedata::Bytes index(kIndexEntrySize * kSlotCount);
    for (std::size_t n = 0; n < kSlotCount; ++n) {
        auto* entry = index.data() + n * kIndexEntrySize;
        // The filler goes in first and has no zero byte, so what follows a name's end is not blank
        // and a reader that runs past the zero shows.
        for (std::size_t k = 0; k < kIndexEntrySize; ++k)
            entry[k] = static_cast<std::byte>(0xA0 + (k % 32));
        const std::string& name = names[n];
        const std::size_t length = std::min(name.size(), kSlotNameLength);
        for (std::size_t k = 0; k < length; ++k)
            entry[k] = static_cast<std::byte>(name[k]);
        // A name that takes up the full length has no zero after it, and a longer one is cut to
        // that length. An empty name puts the zero in the entry's first byte.
        if (length < kSlotNameLength) entry[length] = std::byte{0};
    }
    return index;
}

void writeSlotIndex(const fs::path& folder, const std::array<std::string, kSlotCount>& names) {
    fs::create_directories(folder);
    writeBytes(folder / kIndexFileName, slotIndexBytes(names));
}

void writeDemoSlots(const fs::path& folder) {
    writeSlotIndex(folder, {"Braga 97-98", "Leeds, second season", "", "Athletic title race", "Bordeaux 1996",
                            "Gen\xE8ve cup run", ""});
    // Indexed by slot - 1, like the names. The entries for slots 3 and 7 are never read, as the
    // loop leaves those slots out and their names are empty.
    const std::array<std::size_t, kSlotCount> seeds = {11, 12, 0, 14, 15, 16, 0};
    for (int slot : {1, 2, 4, 5, 6}) {
        // About 22 players a club, as in a real save; the last few are out of contract and without a club.
        SlotSpec spec{3000, 140, 150, 16, 22, seeds[static_cast<std::size_t>(slot - 1)]};
        // Slot 5 has a name and its four tables but no marker file, so the folder also covers that
        // case.
        writeSlot(folder, slot, makeSlotTables(spec), slot != 5);
    }
}

} // namespace fixtures
