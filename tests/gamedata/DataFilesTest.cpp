// Whole files: load then save gives back every byte, for every layout; malformed files and unsaveable
// records are refused before anything is written.
#include "Fixtures.h"
#include "TempDir.h"

#include "gamedata/DataError.h"
#include "gamedata/Detection.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"

#include <gtest/gtest.h>

using namespace gamedata;
using fixtures::DataSetSpec;
using fixtures::TempDir;
namespace fs = std::filesystem;

namespace {

platform::NullProgress progress;

// Keys each file by its bare name and holds its whole contents, so comparing two snapshots with ==
// notices a changed byte as well as a file that was added or removed. It does not go into
// subfolders.
std::map<std::string, Bytes> snapshot(const fs::path& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = readFile(e.path());
    return files;
}

// A negative result is a failed detection. The checks are EXPECT, not ASSERT, because ASSERT needs
// a function that returns void; after a failure the partly filled format is still returned.
DataSetFormat detectAll(const fs::path& folder) {
    DataSetFormat f;
    EXPECT_GE(DetectPlayerFiles(folder, f.players), 0);
    EXPECT_GE(DetectTeamFile(folder, f.teams), 0);
    EXPECT_GE(DetectManagerFile(folder, f.managers), 0);
    EXPECT_GE(DetectHistoryFile(folder, f.histories), 0);
    return f;
}

// Each kind is read completely before its save starts, because the loaded table is an argument of
// the save call. The same format object serves both, so the save goes back to the files that were
// read.
void loadAndSaveAll(const fs::path& folder) {
    const DataSetFormat f = detectAll(folder);
    SavePlayers(f.players, LoadPlayers(f.players, progress), progress);
    SaveTeams(f.teams, LoadTeams(f.teams, progress), progress);
    SaveManagers(f.managers, LoadManagers(f.managers, progress), progress);
    SaveHistories(f.histories, LoadHistories(f.histories, progress), progress);
}

// One combination of file layouts. teamRecord and the two manager fields pick the matching formats
// from the fixtures; the players' format is stored ready made.
struct LayoutCase {
    const char* name;
    gamedata::PlayerFormat players;
    std::size_t teamRecord;
    bool managerUid;
    std::size_t managerHeader;
    const char* historyFile;
};

class RoundTrip : public testing::TestWithParam<LayoutCase> {};

TEST_P(RoundTrip, LoadThenSaveGivesBackEveryByte) {
    const LayoutCase& c = GetParam();
    TempDir dir;
    DataSetSpec spec;
    spec.players = c.players;
    spec.playerCount = 120;
    spec.teams = fixtures::teamFormat(c.teamRecord);
    spec.teamCount = 60;
    spec.managers = fixtures::managerFormat(c.managerUid, c.managerHeader);
    spec.managerCount = 30;
    spec.historyFile = c.historyFile;
    spec.historyCount = 40;
    fixtures::writeDataSet(dir.path(), spec);
    // Taken before detection, so a byte altered by detecting, loading or saving would show in the
    // final comparison.
    const auto before = snapshot(dir.path());

    // The sizes are checked against what was written: a wrongly recognised layout is reported as
    // such instead of turning up later as a puzzling byte difference.
    const DataSetFormat f = detectAll(dir.path());
    EXPECT_EQ(f.teams.recordSize, c.teamRecord);
    EXPECT_EQ(f.managers.headerSize, spec.managers->headerSize);
    loadAndSaveAll(dir.path());
    EXPECT_EQ(snapshot(dir.path()), before);
}

// Each case varies all four kinds at once, so eight cases reach every team record size from 345 to
// 1024, three manager headers and three history file names without testing every combination. The
// name becomes part of the test's name and so must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryLayout, RoundTrip,
    testing::Values(
        LayoutCase{"split46_345", fixtures::splitPlayerFormat(46, false), 345, false, 178, "plhist.bin"},
        LayoutCase{"split47_346", fixtures::splitPlayerFormat(47, true), 346, false, 182, "plhist97.bin"},
        LayoutCase{"split48_356", fixtures::splitPlayerFormat(48, true), 356, true, 268, "plhist98.bin"},
        LayoutCase{"single_358", fixtures::singlePlayerFormat(), 358, false, 178, "plhist.bin"},
        LayoutCase{"split48_361", fixtures::splitPlayerFormat(48, false), 361, true, 268, "plhist98.bin"},
        LayoutCase{"split46_371", fixtures::splitPlayerFormat(46, true), 371, false, 182, "plhist.bin"},
        LayoutCase{"single_776", fixtures::singlePlayerFormat(), 776, true, 268, "plhist97.bin"},
        LayoutCase{"split47_1024", fixtures::splitPlayerFormat(47, false), 1024, true, 268, "plhist98.bin"}),
    [](const auto& p) { return std::string(p.param.name); });

// Loading joins the files in order, so indexes 0 to 4 come from file 1 and 5 to 9 from file 2.
// Giving index 6 file number 1 leaves six players in the first file and four in the second, and
// after a reload the moved player stands at index 5.
TEST(PlayerFiles, ChangedFileNumberMovesThePlayerOnSave) {
    TempDir dir;
    DataSetSpec spec;
    spec.players = fixtures::splitPlayerFormat(46, false);
    spec.playerCount = 10; // five in each file
    fixtures::writeDataSet(dir.path(), spec);
    PlayerFormat f;
    DetectPlayerFiles(dir.path(), f);
    auto players = LoadPlayers(f, progress);
    ASSERT_EQ(players[6].PlayerFileno, 2);
    players[6].PlayerFileno = 1;
    SavePlayers(f, players, progress);

    const auto first = LoadPlayers(f, progress);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[5], players[6]); // after the five that precede it in the table
    // 617 bytes of header and six records of 191 bytes make 1763, which shows that the file really
    // grew by one record.
    EXPECT_EQ(fs::file_size(dir / "pldata1.db1"), 617u + 6 * 191);
}

// The two byte pairs stand for the same number when the first counts 128 each: 1 * 128 + 127 and 0
// * 128 + 255 are both 255. The value therefore survives the save while its bytes do not, an
// exception to the byte-for-byte round trip.
TEST(PlayerFiles, PotentialStoredAs1_127InPlayersDb1ComesBackAs0_255) {
    TempDir dir;
    const auto format = fixtures::singlePlayerFormat();
    auto players = fixtures::makePlayers(1, format);
    Bytes file = fixtures::playerFileBytes(format, 1, players);
    // The header takes 666 bytes and this is the first record, so 187 and 188 are offsets within
    // the record.
    file[666 + 187] = std::byte{1};
    file[666 + 188] = std::byte{127};
    fixtures::writeBytes(dir / "players.db1", file);
    PlayerFormat f;
    DetectPlayerFiles(dir.path(), f);
    SavePlayers(f, LoadPlayers(f, progress), progress);
    const Bytes back = readFile(dir / "players.db1");
    EXPECT_EQ(std::to_integer<int>(back[666 + 187]), 0);
    EXPECT_EQ(std::to_integer<int>(back[666 + 188]), 255);
}

// The bad record is at index 2, which the message counts from one as record 3. The snapshot
// comparison at the end proves that the check runs before the first write, even for players whose
// file number is valid.
TEST(PlayerFiles, SaveRefusesAFileNumberWithoutAFileAndTouchesNothing) {
    TempDir dir;
    DataSetSpec spec;
    spec.players = fixtures::splitPlayerFormat(47, false);
    spec.playerCount = 4;
    fixtures::writeDataSet(dir.path(), spec);
    const auto before = snapshot(dir.path());
    PlayerFormat f;
    DetectPlayerFiles(dir.path(), f);
    auto players = LoadPlayers(f, progress);
    players[2].PlayerFileno = 3;
    setText(players[2].PlayerSecondName, "Laudrup");
    setText(players[2].PlayerFirstName, "Michael");
    try {
        SavePlayers(f, players, progress);
        // Reached when no exception came. FAIL records the failure and leaves the test, so the
        // snapshot comparison is then skipped.
        FAIL() << "saved";
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(),
                     "Player \"Laudrup, Michael\" (record 3) has file number 3, but the data set has no "
                     "player file 3. Nothing was saved.");
    }
    EXPECT_EQ(snapshot(dir.path()), before);
}

struct BadFileCase {
    const char* name;
    std::size_t size;    // bytes of tmdata.db1 (345-byte records after a 359-byte header)
    std::string message; // after the file's path
};

TEST(FixedRecordFiles, MalformedFilesAreRefusedWithTheFileAndTheProblem) {
    const auto format = fixtures::teamFormat(345);
    // Each size breaks one rule. 359 + 2 * 345 + 10 is 1059 bytes: without the header 700 remain,
    // which is two records and 10 bytes over. The last size is a whole number of records, one more
    // than the table takes.
    const std::vector<BadFileCase> cases = {
        {"shorter than header", 100, "the file is 100 bytes long, shorter than its header of 359 bytes."},
        {"partial last record", 359 + 2 * 345 + 10,
         "the file ends in a partial record (2 records of 345 bytes, then 10 bytes)."},
        {"too many records", 359 + 2301 * 345, "too many records; the team table holds at most 2300."},
    };
    for (const auto& c : cases) {
        Bytes file(c.size);
        file[0] = std::byte{27};
        try {
            decodeTeamFile(file, format, "tmdata.db1");
            ADD_FAILURE() << c.name;
        } catch (const DataError& e) {
            EXPECT_EQ(e.what(), "tmdata.db1: " + c.message) << c.name;
        }
    }
}

// The limit applies to the joined table, not to one file. It starts 19 short of capacity; ten
// records from the first file leave 9 places, and the ten of the second would overrun by one.
TEST(FixedRecordFiles, PlayerCapacityCountsEveryFile) {
    const auto format = fixtures::splitPlayerFormat(46, false);
    const Bytes file(617 + 10 * 191);
    std::vector<PlayerRecord> table(kPlayerCapacity - 19);
    appendPlayerFile(file, format, 1, "pldata1.db1", table);
    EXPECT_EQ(table.size(), kPlayerCapacity - 9);
    EXPECT_THROW(appendPlayerFile(file, format, 2, "pldata2.db1", table), DataError);
    // The refused file must add nothing: the table keeps the size it had before the call instead
    // of being filled to the limit.
    EXPECT_EQ(table.size(), kPlayerCapacity - 9);
}

// The file is exactly one version 47 record after its header, 632 + 193 bytes, so its length gives
// no cause for refusal. What is refused is the pairing of that layout with the single-file form.
TEST(FixedRecordFiles, PlayersDb1IsReadOnlyInItsVersion48Layout) {
    PlayerFormat f;
    setPlayerSizes(f, 47);
    f.SingleFilePlayers = true;
    Bytes file(632 + 193);
    std::vector<PlayerRecord> table;
    EXPECT_THROW(appendPlayerFile(file, f, 1, "players.db1", table), DataError);
}

} // namespace

namespace {

TEST(FileAccess, AFolderIsNotReadAsAFile) {
    TempDir dir;
    // The folder carries a data file's name, so the name alone gives no hint. Both the whole-file
    // read and the prefix read must look at what the name stands for.
    fs::create_directory(dir / "tmdata.db1");
    try {
        readFile(dir / "tmdata.db1");
        FAIL() << "read";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()),
                  (dir / "tmdata.db1").string() + ": not a regular file; it is a folder.");
    }
    EXPECT_THROW(readFilePrefix(dir / "tmdata.db1", 10), DataError);
}

} // namespace
