/*
 * Builds test data from formulas over record numbers, with no random source, so equal counts and
 * formats give equal records. A format comes first, as it fixes record and header sizes. The
 * player, team and manager builders then pass their records through that format's writer and
 * reader, so the records returned hold just what a file can carry. The byte builders put a header
 * in front of the encoded records, and writeDataSet runs this chain for the kinds a DataSetSpec
 * asks for.
 */
#include "Fixtures.h"

#include "gamedata/DataError.h"
#include "gamedata/Detection.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"

#include <array>
#include <fstream>

namespace fixtures {

using namespace gamedata;
namespace fs = std::filesystem;

namespace {

// Names in code page 1252, accented letters included. None holds the three letters the team detection
// looks for.
constexpr std::array<const char*, 16> kFirstNames = {
    "Jos\xE9", "J\xFCrgen", "Fran\xE7ois", "S\xF8ren", "Zolt\xE1n", "Alessandro", "Bj\xF6rn", "\xC9ric",
    "Nu\xF1o", "Dani\xEBl", "Ra\xFAl",     "Andr\xE9", "Mika\xEBl", "Giuseppe",   "Tom\xE1s", "Peter"};
// Some literals are split because a hex escape takes in as many hex digits as follow it: unsplit,
// the "a" after ED would become part of the escape and give a value too large for a char.
constexpr std::array<const char*, 16> kSecondNames = {"M\xFCller",
                                                      "Garc\xED"
                                                      "a",
                                                      "Lef\xE8vre",
                                                      "Andersen",
                                                      "Nagy",
                                                      "Bianchi",
                                                      "\xD6"
                                                      "berg",
                                                      "Dupont",
                                                      "Pe\xF1"
                                                      "a",
                                                      "de Jong",
                                                      "Gonz\xE1lez",
                                                      "Costa",
                                                      "Laudrup",
                                                      "Rossi",
                                                      "Kov\xE1\xE8",
                                                      "Smith"};
constexpr std::array<const char*, 12> kCities = {"Lisboa",
                                                 "M\xFCnchen",
                                                 "Z\xFCrich",
                                                 "Sevilla",
                                                 "Marseille",
                                                 "Torino",
                                                 "Malm\xF6",
                                                 "Rotterdam",
                                                 "K\xF8"
                                                 "benhavn",
                                                 "Porto",
                                                 "Li\xE8ge",
                                                 "Glasgow"};
constexpr std::array<const char*, 8> kNations = {"Portugal", "Germany", "Switzerland", "Spain",
                                                 "France",   "Italy",   "Sweden",      "Netherlands"};
constexpr std::array<const char*, 6> kContinents = {"Europe",  "Africa",        "Asia",
                                                    "Oceania", "South America", "CONCACAF"};
constexpr std::array<const char*, 4> kStyles = {"CONT", "PASS", "DRCT", "LONG"};
constexpr std::array<const char*, 6> kColours = {"DRED", "WHI", "BLU", "BLA", "GRN", "LYEL"};

// Long enough to fill any field, so some records carry texts with no zero after them.
constexpr const char* kLong = "Alexandre-Jean-Baptiste de Sainte-Marie-Claire du Lac";

// Wraps round the list, so callers can pass a plain record number: index 18 in a list of 16 gives
// entry 2. The size is the divisor, so the list must not be empty.
std::string pick(std::size_t i, auto& list) {
    return list[i % list.size()];
}

std::string twoDigits(std::size_t n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// The city changes with each index and the prefix after each round of 12 cities, which gives 96
// names before a number is needed. Index 0 is "FC Lisboa", 12 is "Sporting Lisboa" and 96 is "FC
// Lisboa 2".
std::string clubName(std::size_t i) {
    static constexpr std::array<const char*, 8> kPrefixes = {"FC ", "Sporting ", "Real ",   "Olympique ",
                                                             "AC ", "IF ",       "Racing ", "Union "};
    std::string name = pick(i / kCities.size(), kPrefixes) + pick(i, kCities);
    if (const std::size_t round = i / (kCities.size() * kPrefixes.size()); round > 0)
        name += " " + std::to_string(round + 1);
    return name;
}

// Zeroes what a layout does not carry, by passing the record through it.
template <class R, class Write, class Read>
R throughLayout(const R& r, std::size_t size, Write write, Read read) {
    // The buffer starts as zeros, so bytes the writer leaves alone read back as zero, and nothing
    // else of r reaches the reader.
    Bytes buffer(size);
    write(r, std::span(buffer));
    return read(std::span<const std::byte>(buffer));
}

// Values run from 1 to 251, so a kept byte is never zero and one that gets lost shows in a
// comparison. With seed 2, byte 3 becomes (62 + 21) % 251 + 1 = 84. The step of 7 makes neighbours
// differ, so a shift by one shows too.
void fillKept(auto& kept, std::size_t seed) {
    for (std::size_t k = 0; k < kept.size(); ++k)
        kept[k] = static_cast<std::uint8_t>((seed * 31 + k * 7) % 251 + 1);
}

Bytes filler(std::size_t size, std::uint8_t first) {
    static constexpr std::string_view kText = "TQ DATA HEADER 1997-98 ";
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::byte>(kText[i % kText.size()]);
    if (size > 0) b[0] = static_cast<std::byte>(first);
    return b;
}

} // namespace

PlayerFormat splitPlayerFormat(std::uint8_t version, bool thirdFile) {
    PlayerFormat f;
    setPlayerSizes(f, version);
    f.ThirdPlayerFile = thirdFile;
    return f;
}

PlayerFormat singlePlayerFormat() {
    PlayerFormat f;
    setPlayerSizes(f, 48);
    f.SingleFilePlayers = true;
    return f;
}

// Makes the opening bytes of a team file and lets classifyTeamFile judge them, so the format comes
// from the detection itself and not from a second table of sizes. The first byte alone is not
// enough: 346 shares its mark with 356, and 361 with 371. Sizes not named here fall through to 27,
// the mark for 345.
TeamFormat teamFormat(std::size_t recordSize) {
    TeamFormat f;
    const std::uint8_t mark = recordSize == 346 || recordSize == 356   ? 28
                              : recordSize == 361 || recordSize == 371 ? 29
                              : recordSize == 358                      ? 30
                              : recordSize == 776                      ? 44
                              : recordSize == 1024                     ? 54
                                                                       : 27;
    Bytes first(1, static_cast<std::byte>(mark));
    // The larger size of each pair has a sound name after the mark. The four bytes of 5 make sure
    // that the byte two places after "wav" exists and is not 15.
    if (recordSize == 356 || recordSize == 371) {
        for (char c : std::string_view("intro.wav"))
            first.push_back(static_cast<std::byte>(c));
        first.resize(first.size() + 4, std::byte{5});
    }
    classifyTeamFile(first, f);
    return f;
}

ManagerFormat managerFormat(bool uidForm, std::size_t header241) {
    ManagerFormat f;
    f.ManagerUidForm = uidForm;
    f.recordSize = uidForm ? 248 : 241;
    f.headerSize = uidForm ? 268 : header241;
    return f;
}

std::vector<PlayerRecord> makePlayers(std::size_t count, const PlayerFormat& format) {
    std::vector<PlayerRecord> out;
    out.reserve(count);
    const std::size_t files = static_cast<std::size_t>(format.fileCount());
    for (std::size_t i = 0; i < count; ++i) {
        PlayerRecord p;
        // Splits the players into blocks in ascending file order. With ten players and three
        // files, i * 3 / 10 is 0 for players 0 to 3, 1 for 4 to 6 and 2 for 7 to 9. As i stays
        // below count, the result stays between 1 and the file count.
        p.PlayerFileno = static_cast<std::int32_t>(i * files / std::max<std::size_t>(count, 1) + 1);
        setText(p.PlayerFirstName, i % 397 == 5 ? kLong : pick(i * 5 + i / 7, kFirstNames));
        setText(p.PlayerSecondName, i % 389 == 7 ? kLong : pick(i / 16 + i * 3, kSecondNames));
        setText(p.PlayerNation, pick(i, kNations));
        // Uses just the 96 names without a number. makeTeams has made them all once it reaches 100
        // records, four of them national teams; with fewer teams, some players name a club that
        // has no record.
        setText(p.PlayerClub, i % 83 == 3 ? kLong : clubName(i % 96));
        // Days stop at 28, so the date exists in any month. Player 30 gets day 3, month 7 and year
        // 70, "03.07.70".
        setText(p.PlayerBirthdate,
                twoDigits(i % 28 + 1) + "." + twoDigits(i % 12 + 1) + "." + twoDigits(60 + i % 20));
        p.PlayerCaps = static_cast<std::uint8_t>(i % 60);
        p.PlayerGoals = static_cast<std::uint8_t>(i % 17);
        p.PlayerAge = static_cast<std::uint8_t>(17 + i % 20);
        p.PlayerUnavailable = static_cast<std::uint8_t>(i % 41 == 0);
        p.PlayerDataSet = static_cast<std::uint8_t>(i % 3);
        // Fills ten bytes in a row from PlayerGoalkeeper on, so the loop depends on the order of
        // the members in PlayerRecord. The values cycle through 0, 1 and 2, starting at i % 3.
        std::uint8_t* positions = &p.PlayerGoalkeeper;
        for (int k = 0; k < 10; ++k)
            positions[k] = static_cast<std::uint8_t>((i + static_cast<std::size_t>(k)) % 3);
        p.PlayerAbility = static_cast<std::uint8_t>(20 + i * 7 % 181);
        // Only the single-file format gets -1, for players 9, 59, 109 and so on. Otherwise the
        // remainder is taken before the sum, which gives 40 to 200: player 30 has 40 + 330 % 161 =
        // 48.
        p.PlayerPotential =
            format.SingleFilePlayers && i % 50 == 9 ? -1 : static_cast<std::int32_t>(40 + i * 11 % 161);
        p.PlayerReputation = static_cast<std::uint8_t>(i * 13 % 201);
        std::uint8_t* ratings = &p.PlayerAggression;
        for (int k = 0; k < 2; ++k)
            ratings[k] = static_cast<std::uint8_t>(1 + (i + static_cast<std::size_t>(k) * 5) % 20);
        // Another run that relies on member order, here 22 bytes. The step of 7 shares no factor
        // with 20, so fields less than 20 places apart differ and a swap shows.
        std::uint8_t* more = &p.PlayerCharacter;
        for (int k = 0; k < 22; ++k)
            more[k] = static_cast<std::uint8_t>(1 + (i * 3 + static_cast<std::size_t>(k) * 7) % 20);
        p.PlayerUID = static_cast<std::int32_t>(i + 1);
        // Players join between 90 and 97 and contracts end between 00 and 02, so the end comes
        // after the start. Player 8 gets "09.90" and "02.02".
        setText(p.PlayerDateJoined, twoDigits(i % 12 + 1) + "." + twoDigits(90 + i % 8));
        setText(p.PlayerContractEnds, twoDigits((i + 5) % 12 + 1) + ".0" + std::to_string(i % 3));
        p.PlayerAdaptability = static_cast<std::uint8_t>(1 + i % 20);
        fillKept(p.KeptBytes, i);
        out.push_back(throughLayout(
            p, format.recordSize,
            [&](const PlayerRecord& r, std::span<std::byte> b) { WritePlayerRecord(r, format, b); },
            [&](std::span<const std::byte> b) {
                PlayerRecord back = ReadPlayerRecord(b, format);
                // The file number is carried over from p and not taken from the bytes.
                // playerFileBytes selects by it, so a lost number would put the player in the
                // wrong file or in none.
                back.PlayerFileno = p.PlayerFileno;
                return back;
            }));
    }
    return out;
}

std::vector<TeamRecord> makeTeams(std::size_t count, const TeamFormat& format,
                                  std::span<const std::string> divisionCodes) {
    std::vector<TeamRecord> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        TeamRecord t;
        const bool national = i % 25 == 24;
        // Clubs are numbered without the national teams, so clubName(k) names a team for every k below the
        // club count.
        const std::string name = national ? pick(i / 25, kNations) : clubName(i - i / 25);
        // Language 0 has the plain name and the others add their number, as in "FC Lisboa (1)", so
        // a mix-up of languages shows. The short name is cut to 20 bytes: "Olympique Rotterdam 2"
        // loses its 2.
        for (int k = 0; k < kLanguages; ++k) {
            setText(t.TeamLongName[k], k == 0 ? name : name + " (" + std::to_string(k) + ")");
            setText(t.TeamShortName[k], name.substr(0, 20));
            setText(t.TeamDescription[k],
                    i % 71 == 3 ? std::string(kLong) : "Founded in " + std::to_string(1880 + i % 100));
        }
        t.TeamUID = static_cast<std::int32_t>(i + 1);
        // The remainders keep the groups apart: i % 5 is 4 for a national team, 1 for an under-21
        // team and 2 for a B-team, so no record is two of these at once.
        t.Under21 = static_cast<std::uint8_t>(i % 40 == 1);
        t.BTeam = static_cast<std::uint8_t>(i % 30 == 2);
        t.Essential = static_cast<std::uint8_t>(i % 4 == 0);
        t.TransferRecord = static_cast<std::int32_t>(i * 12345 % 9000000);
        t.TeamGender = {static_cast<std::uint8_t>(i % 2), static_cast<std::uint8_t>((i + 1) % 2), 1};
        setText(t.TeamNation, national ? pick(i, kContinents) : pick(i, kNations));
        setText(t.TeamRegion, national ? "" : "Western Europe");
        t.TeamDeveloped = static_cast<std::uint8_t>(i % 4);
        t.TeamXCoord = static_cast<std::uint8_t>(i * 7 % 256);
        t.TeamYCoord = static_cast<std::uint8_t>(i * 11 % 256);
        t.TeamMemberOfEec = static_cast<std::uint8_t>(i % 3 != 0);
        t.TeamTCoef = national ? static_cast<std::int32_t>(i * 97 % 163001) : 0;
        setText(t.TeamCity, pick(i, kCities));
        setText(t.TeamStadium, i % 61 == 4 ? std::string(kLong) : "Estadio " + pick(i + 3, kCities));
        t.TeamCapacity = static_cast<std::int32_t>(5000 + i * 37 % 158001);
        t.TeamSeating = t.TeamCapacity / 2;
        t.TeamFollowing = static_cast<std::uint8_t>(i % 129);
        t.TeamStandard = static_cast<std::uint8_t>(1 + i % 20);
        t.TeamBlend = static_cast<std::uint8_t>(1 + (i + 7) % 20);
        setText(t.TeamFormation, "442N");
        setText(t.TeamStyle, pick(i, kStyles));
        setText(t.TeamHomeCol1, pick(i, kColours));
        setText(t.TeamHomeCol2, pick(i + 1, kColours));
        setText(t.TeamAwayCol1, pick(i + 2, kColours));
        setText(t.TeamAwayCol2, pick(i + 3, kColours));
        // Codes are dealt out by record number and start again when they run out. The empty case
        // needs its own branch, as the size is the divisor; it gives DIV1 to DIV4. National teams
        // use up a turn without taking a code.
        const std::string division = divisionCodes.empty() ? "DIV" + std::to_string(1 + i % 4)
                                                           : divisionCodes[i % divisionCodes.size()];
        setText(t.TeamDivision, national ? "" : division);
        setText(t.TeamLastDiv, national ? "" : division);
        t.TeamLastPos = static_cast<std::uint8_t>(1 + i % 20);
        t.TeamCash = static_cast<std::int32_t>(i * 131 % 163001);
        t.TeamLeagueStd = static_cast<std::uint8_t>(1 + i % 20);
        t.TeamTransferSys = static_cast<std::uint8_t>(i % 5);
        fillKept(t.KeptBytes, i);
        out.push_back(throughLayout(
            t, format.recordSize,
            [&](const TeamRecord& r, std::span<std::byte> b) { WriteTeamRecord(r, format, b); },
            [&](std::span<const std::byte> b) { return ReadTeamRecord(b, format); }));
    }
    return out;
}

std::vector<ManagerRecord> makeManagers(std::size_t count, const ManagerFormat& format) {
    std::vector<ManagerRecord> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        ManagerRecord m;
        setText(m.ManagerFirstName, i % 53 == 2 ? kLong : pick(i + 3, kFirstNames));
        setText(m.ManagerSecondName, pick(i + 5, kSecondNames));
        setText(m.ManagerNation, pick(i, kNations));
        m.ManagerYears = static_cast<std::uint8_t>(i % 30);
        setText(m.ManagerFavoured, clubName(i * 3 % 96));
        m.ManagerAbility = static_cast<std::uint16_t>(30 + i * 7 % 171);
        m.ManagerReputation = static_cast<std::uint16_t>(i * 3 % 201);
        setText(m.ManagerFormation, "433");
        setText(m.ManagerStyle, pick(i, kStyles));
        setText(m.ManagerManClub, clubName(i % 96));
        setText(m.ManagerAppClub, twoDigits(i % 12 + 1) + ".9" + std::to_string(i % 8));
        // Every 20th manager also has a national post. Both fields use the same test, so team and
        // date are filled or empty together.
        setText(m.ManagerManInt, i % 20 == 0 ? pick(i, kNations) : "");
        setText(m.ManagerAppInt, i % 20 == 0 ? "01.96" : "");
        m.ManagerPlayer = static_cast<std::uint8_t>(i % 9 == 0);
        m.ManagerUID = static_cast<std::int32_t>(i + 1);
        m.ManagerJudgment = static_cast<std::uint8_t>(i * 5 % 201);
        m.ManagerBoardConf = static_cast<std::uint8_t>(i % 101);
        out.push_back(throughLayout(
            m, format.recordSize,
            [&](const ManagerRecord& r, std::span<std::byte> b) { WriteManagerRecord(r, format, b); },
            [&](std::span<const std::byte> b) { return ReadManagerRecord(b, format); }));
    }
    return out;
}

std::vector<HistoryRecord> makeHistories(std::size_t count, bool capsHistory, int seasons) {
    std::vector<HistoryRecord> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        HistoryRecord h;
        // Adding i / 16 shifts the pairing after each round of 16 names. Without it the same 16
        // pairs would come back again and again; with it a pair first repeats after 256 records.
        setText(h.HistoryName, pick(i / 16 + i, kSecondNames) + "," + pick(i, kFirstNames));
        setText(h.HistoryNation, pick(i, kNations));
        setText(h.HistoryBirthdate,
                twoDigits(i % 28 + 1) + "." + twoDigits(i % 12 + 1) + "." + twoDigits(60 + i % 20));
        if (capsHistory) {
            h.HistoryCaps = static_cast<std::uint8_t>(i % 80);
            h.HistoryGoals = static_cast<std::uint8_t>(i % 13);
        }
        // Gives one season fewer than asked, the number asked, or one more: with 10, records have
        // 9, 10 and 11 in turn. With 0 the first record gets -1, and the signed loop then adds no
        // season.
        const int n = seasons + static_cast<int>(i % 3) - 1;
        for (int s = 0; s < n; ++s) {
            SeasonEntry e;
            // Counts up to 96 whatever n is, so careers differ in their first season and not in
            // their last: with n = 9 they run from 88 to 96.
            e.Season = static_cast<std::uint8_t>(97 - n + s);
            // Two or three seasons at a club, so the file repeats clubs the way the game writes them.
            setText(e.Club, i % 131 == 6 && s == 0 ? std::string(kLong)
                                                   : clubName(i + static_cast<std::size_t>(s / 3)));
            e.Appearances = static_cast<std::uint8_t>((i + static_cast<std::size_t>(s) * 5) % 45);
            e.Goals = static_cast<std::uint8_t>((i + static_cast<std::size_t>(s)) % 12);
            h.Seasons.push_back(e);
        }
        out.push_back(std::move(h));
    }
    return out;
}

Bytes playerHeader(const PlayerFormat& format, int fileNo) {
    Bytes b = filler(format.headerSize, format.PlayerVersion);
    if (b.size() > 1) b[1] = static_cast<std::byte>('0' + fileNo);
    return b;
}

Bytes teamHeader(const TeamFormat& format) {
    Bytes b = filler(format.headerSize, format.TeamFormatMark);
    // The same two sizes get the sound name in teamFormat. Here it fills bytes 8 to 16, byte 17
    // keeps its filler and byte 18 becomes 5, so the header must have at least 19 bytes.
    if (format.recordSize == 356 || format.recordSize == 371) {
        constexpr std::string_view kSound = "intro.wav";
        for (std::size_t i = 0; i < kSound.size(); ++i)
            b[8 + i] = static_cast<std::byte>(kSound[i]);
        b[8 + kSound.size() + 1] =
            std::byte{5}; // the byte two after the mark; 15 would mean 361-byte records
    }
    return b;
}

Bytes managerHeader(const ManagerFormat& format) {
    Bytes b = filler(format.headerSize, format.ManagerUidForm ? 17 : 16);
    // A 182-byte header has no letter at offset 178; a 178-byte one is followed by a first name.
    if (format.headerSize == 182) b[178] = std::byte{0};
    return b;
}

// Takes the full list and picks one file's players, in their order. As makePlayers numbers the
// files in ascending blocks, reading the files one after another gives its list back.
Bytes playerFileBytes(const PlayerFormat& format, int fileNo, std::span<const PlayerRecord> players) {
    Bytes b = playerHeader(format, fileNo);
    for (const PlayerRecord& p : players) {
        if (p.PlayerFileno != fileNo) continue;
        const std::size_t at = b.size();
        b.resize(at + format.recordSize);
        WritePlayerRecord(p, format, std::span(b).subspan(at));
    }
    return b;
}

Bytes teamFileBytes(const TeamFormat& format, std::span<const TeamRecord> teams) {
    Bytes b = teamHeader(format);
    b.resize(format.headerSize + teams.size() * format.recordSize);
    for (std::size_t i = 0; i < teams.size(); ++i)
        WriteTeamRecord(teams[i], format, std::span(b).subspan(format.headerSize + i * format.recordSize));
    return b;
}

Bytes managerFileBytes(const ManagerFormat& format, std::span<const ManagerRecord> managers) {
    Bytes b = managerHeader(format);
    // Makes room for the records in one step, behind the header. With a 178-byte header and
    // 241-byte records, record 2 starts at 178 + 482 = 660.
    b.resize(format.headerSize + managers.size() * format.recordSize);
    for (std::size_t i = 0; i < managers.size(); ++i)
        WriteManagerRecord(managers[i], format,
                           std::span(b).subspan(format.headerSize + i * format.recordSize));
    return b;
}

// Replaces a file that is already there. The one check at the end covers the open as well: a
// stream that failed to open ignores the write and stays failed, so both cases raise the same
// DataError.
void writeBytes(const fs::path& path, std::span<const std::byte> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw DataError(path.string() + ": cannot be written.");
}

// Files are written one after another, and an exception leaves the earlier ones in place. A kind
// that is not asked for is skipped, not deleted, so an old file of that name stays in the folder.
void writeDataSet(const fs::path& folder, const DataSetSpec& spec) {
    fs::create_directories(folder);
    if (spec.players) {
        const auto players = makePlayers(spec.playerCount, *spec.players);
        if (spec.players->SingleFilePlayers) {
            writeBytes(folder / "players.db1", playerFileBytes(*spec.players, 1, players));
        } else {
            for (int n = 1; n <= spec.players->fileCount(); ++n)
                writeBytes(folder / ("pldata" + std::to_string(n) + ".db1"),
                           playerFileBytes(*spec.players, n, players));
        }
    }
    if (spec.teams)
        writeBytes(folder / "tmdata.db1",
                   teamFileBytes(*spec.teams, makeTeams(spec.teamCount, *spec.teams, spec.divisionCodes)));
    if (spec.managers)
        writeBytes(folder / "mgdata.db1",
                   managerFileBytes(*spec.managers, makeManagers(spec.managerCount, *spec.managers)));
    if (spec.historyFile) {
        // The file name decides the layout: only plhist.bin goes without caps. makeHistories and
        // encodeHistories get the same flag, so records and encoding agree.
        const bool caps = *spec.historyFile != "plhist.bin";
        writeBytes(folder / *spec.historyFile,
                   encodeHistories(makeHistories(spec.historyCount, caps, spec.seasons), caps));
    }
}

DataSetSpec demoLayouts(std::size_t players, std::size_t teams, std::size_t managers, std::size_t histories,
                        int seasons) {
    DataSetSpec s;
    s.players = singlePlayerFormat();
    s.playerCount = players;
    s.teams = teamFormat(1024);
    s.teamCount = teams;
    s.managers = managerFormat(true);
    s.managerCount = managers;
    s.historyFile = "plhist98.bin";
    s.historyCount = histories;
    s.seasons = seasons;
    return s;
}

DataSetSpec largestDataSet() {
    // The demo's layouts but for the players, which fill three split files.
    DataSetSpec s = demoLayouts(kPlayerCapacity, kTeamCapacity, kManagerCapacity, kHistoryCapacity);
    // Swaps the format only. The player count from demoLayouts stays, and makePlayers spreads it
    // over the files when the set is written.
    s.players = splitPlayerFormat(48, true);
    return s;
}

} // namespace fixtures
