/*
 * Checks that tqtool::dump prints a folder's records as JSON, byte for byte what the JSON library
 * gives for the same records, and that it prints nothing at all when a file is malformed. Each
 * test writes a generated data set into its own temporary folder. The good cases load the records
 * a second time through the gamedata functions, or keep the ones they wrote, and compare; the bad
 * cases damage one file and expect a DataError with a telling message.
 */
#include "Commands.h"
#include "Fixtures.h"
#include "JsonRecords.h"
#include "TempDir.h"

#include "gamedata/Cp1252.h"
#include "gamedata/DataError.h"
#include "gamedata/Detection.h"
#include "gamedata/FileIO.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"
#include "platform/Progress.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <sstream>

using fixtures::TempDir;
using gamedata::Bytes;
namespace fs = std::filesystem;

namespace {

// Passes only the folder and the kind, so dump has to find the files and their layout by itself.
std::string dumpOf(const fs::path& folder, const std::string& kind) {
    std::ostringstream out;
    tqtool::dump(folder, kind, out);
    return out.str();
}

// What the JSON library prints for the same records: the layout the streamed dump keeps to.
template <class Records> std::string documentOf(const Records& records) {
    // Started as an array because a default JSON value is null: without records it would print
    // "null" and not "[]". The ordered type keeps the fields in the order toJson adds them, which
    // a comparison of bytes needs.
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const auto& r : records)
        all.push_back(tqtool::toJson(r));
    // Two spaces of indent and one final line end are part of the expected bytes.
    return all.dump(2) + "\n";
}

struct LayoutCase {
    const char* name;
    fixtures::DataSetSpec spec;
};

// Builds the specification of one case. A kind given as std::nullopt is left out of the folder.
// The counts are small and differ from kind to kind, so records of one kind cannot pass for
// another by number alone.
fixtures::DataSetSpec spec(std::optional<gamedata::PlayerFormat> players,
                           std::optional<gamedata::TeamFormat> teams,
                           std::optional<gamedata::ManagerFormat> managers,
                           std::optional<std::string> history) {
    fixtures::DataSetSpec s;
    s.players = players;
    s.playerCount = 11;
    s.teams = teams;
    s.teamCount = 6;
    s.managers = managers;
    s.managerCount = 5;
    s.historyFile = history;
    s.historyCount = 4;
    return s;
}

TEST(TqtoolDump, PrintsTheSameBytesAsTheJsonDocumentInEveryLayout) {
    // Together the cases cover players in split files and in a single one, four team sizes, both
    // manager formats and three history file names; some leave out a kind.
    const LayoutCase cases[] = {
        {"split 47, two files; 345-byte teams; 241-byte managers; plhist.bin",
         spec(fixtures::splitPlayerFormat(47, false), fixtures::teamFormat(345),
              fixtures::managerFormat(false), "plhist.bin")},
        {"split 48, three files; 776-byte teams; 248-byte managers; plhist97.bin",
         spec(fixtures::splitPlayerFormat(48, true), fixtures::teamFormat(776), fixtures::managerFormat(true),
              "plhist97.bin")},
        {"players.db1; 1024-byte teams; plhist98.bin",
         spec(fixtures::singlePlayerFormat(), fixtures::teamFormat(1024), std::nullopt, "plhist98.bin")},
        {"split 40; 371-byte teams",
         spec(fixtures::splitPlayerFormat(40, false), fixtures::teamFormat(371), std::nullopt, std::nullopt)},
    };
    platform::NullProgress progress;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fixtures::writeDataSet(dir.path(), c.spec);
        gamedata::DataSetFormat f;
        // A kind the case leaves out is skipped. For the others, detection fills the format that
        // the load call then uses, so a failed detection must stop the test here, hence ASSERT.
        if (c.spec.players) {
            ASSERT_NE(gamedata::DetectPlayerFiles(dir.path(), f.players, false), gamedata::kMissing);
            EXPECT_EQ(dumpOf(dir.path(), "players"), documentOf(gamedata::LoadPlayers(f.players, progress)));
        }
        if (c.spec.teams) {
            ASSERT_NE(gamedata::DetectTeamFile(dir.path(), f.teams, false), gamedata::kMissing);
            EXPECT_EQ(dumpOf(dir.path(), "teams"), documentOf(gamedata::LoadTeams(f.teams, progress)));
        }
        if (c.spec.managers) {
            ASSERT_NE(gamedata::DetectManagerFile(dir.path(), f.managers, false), gamedata::kMissing);
            EXPECT_EQ(dumpOf(dir.path(), "managers"),
                      documentOf(gamedata::LoadManagers(f.managers, progress)));
        }
        if (c.spec.historyFile) {
            ASSERT_NE(gamedata::DetectHistoryFile(dir.path(), f.histories, false), gamedata::kMissing);
            EXPECT_EQ(dumpOf(dir.path(), "histories"),
                      documentOf(gamedata::LoadHistories(f.histories, progress)));
        }
    }
}

TEST(TqtoolDump, EveryByteOfATextComesOutAsItsCharacter) {
    // Every byte from 1 to 255 appears in one of nine first names; one club fills its field with a byte that
    // escapes to six characters.
    const auto format = fixtures::singlePlayerFormat();
    std::vector<gamedata::PlayerRecord> players = fixtures::makePlayers(9, format);
    std::string all;
    // The counter is an int because a byte could never reach 256 and the loop would not end.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    for (std::size_t i = 0; i < players.size(); ++i)
        gamedata::setText(players[i].PlayerFirstName, all.substr(i * 30, 30));
    gamedata::setText(players[8].PlayerClub, std::string(35, '\x01'));

    TempDir dir;
    fixtures::writeBytes(dir / "players.db1", fixtures::playerFileBytes(format, 1, players));
    const std::string printed = dumpOf(dir.path(), "players");
    EXPECT_EQ(printed, documentOf(players));
    const auto parsed = nlohmann::json::parse(printed);
    std::string back;
    for (const auto& p : parsed)
        back += p["PlayerFirstName"].get<std::string>();
    // Joining the converted pieces gives the conversion of the whole, because code page 1252 has
    // one byte per character and no cut can split one.
    EXPECT_EQ(back, gamedata::cp1252ToUtf8(all));
    EXPECT_EQ(parsed[8]["PlayerClub"], std::string(35, '\x01'));
}

TEST(TqtoolDump, AKindWithoutRecordsIsAnEmptyArray) {
    TempDir dir;
    const auto format = fixtures::managerFormat(true);
    // A manager file in a valid format but with an empty list of records.
    fixtures::writeBytes(dir / "mgdata.db1", fixtures::managerFileBytes(format, {}));
    EXPECT_EQ(dumpOf(dir.path(), "managers"), "[]\n");
}

// One way to spoil a good data set: damage changes the bytes of file in place, and message is a
// part of the error text expected when kind is dumped.
struct MalformedCase {
    const char* kind;
    const char* file;
    std::function<void(Bytes&)> damage;
    const char* message;
};

/// A data set of a few records of each kind, in the largest set's layouts.
void writeSmallDataSet(const fs::path& folder) {
    // Only the counts are lowered; the layouts stay. The history count of 6 is relied on by the
    // messages expected in AMalformedFilePrintsNothing.
    fixtures::DataSetSpec s = fixtures::largestDataSet();
    s.playerCount = 9;
    s.teamCount = 6;
    s.managerCount = 5;
    s.historyCount = 6;
    fixtures::writeDataSet(folder, s);
}

/// The dump of `kind` is refused with a message holding `message`, and nothing was printed.
void expectRefusedUnprinted(const fs::path& folder, const char* kind, const std::string& message) {
    // The stream lives outside the try block so that its content can still be checked after the
    // exception.
    std::ostringstream out;
    try {
        tqtool::dump(folder, kind, out);
        ADD_FAILURE() << "dumped";
    } catch (const gamedata::DataError& e) {
        // Only a part of the message is compared, as the full text may also hold the path of the
        // temporary folder.
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
    // A dump that printed good records before it met the fault would fail here, even with the
    // right message.
    EXPECT_EQ(out.str(), "");
}

TEST(TqtoolDump, AMalformedFilePrintsNothing) {
    // Each fault sits in the last file or the last record, after everything a stream would already have
    // printed.
    const MalformedCase cases[] = {
        {"players", "pldata3.db1", [](Bytes& b) { b.pop_back(); },
         "pldata3.db1: the file ends in a partial record"},
        {"teams", "tmdata.db1", [](Bytes& b) { b.resize(b.size() - 1); },
         "tmdata.db1: the file ends in a partial record"},
        {"managers", "mgdata.db1", [](Bytes& b) { b.resize(100); }, "shorter than its header of 268 bytes"},
        {"histories", "plhist98.bin", [](Bytes& b) { b.pop_back(); },
         "plhist98.bin: history record 6: the file ends early"},
        {"histories", "plhist98.bin", [](Bytes& b) { b.push_back(std::byte{7}); },
         "1 bytes follow the last of its 6"},
        {"histories", "plhist98.bin", [](Bytes& b) { b[0] = std::byte{7}; },
         "history record 7: the file ends early"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ": " + c.message);
        TempDir dir;
        writeSmallDataSet(dir.path());
        // Starts from the intact file in a fresh folder for each case, so one damage never adds to
        // another.
        Bytes bytes = gamedata::readFile(dir / c.file);
        c.damage(bytes);
        fixtures::writeBytes(dir / c.file, bytes);
        expectRefusedUnprinted(dir.path(), c.kind, c.message);
    }
}

// A file far larger than its table can hold (3 GB, sparse) is refused by its size before any of it is read.
TEST(TqtoolDump, AFileTooLargeForItsTableIsRefusedUnread) {
    // For players it is the second of the split files that grows, so the size check must cover
    // more than the first one.
    const std::pair<const char*, const char*> cases[] = {{"players", "pldata2.db1"},
                                                         {"teams", "tmdata.db1"},
                                                         {"managers", "mgdata.db1"},
                                                         {"histories", "plhist98.bin"}};
    for (const auto& [kind, file] : cases) {
        SCOPED_TRACE(kind);
        TempDir dir;
        writeSmallDataSet(dir.path());
        // 3 shifted left by 30 is 3221225472, the number in the expected message. The wide type is
        // needed because the value does not fit a 32-bit int.
        fs::resize_file(dir / file, std::uintmax_t{3} << 30);
        expectRefusedUnprinted(dir.path(), kind,
                               (dir / file).string() + ": the file is 3221225472 bytes long, more than the");
    }
}

TEST(TqtoolDump, AnOutputThatCannotBeWrittenIsAnError) {
    TempDir dir;
    fixtures::DataSetSpec s = fixtures::largestDataSet();
    // Leaves teams as the only kind in the folder, since that is the one dumped.
    s.players.reset();
    s.teamCount = 3;
    s.managers.reset();
    s.historyFile.reset();
    fixtures::writeDataSet(dir.path(), s);
    // A stream without a buffer is in a failed state from the start, and by default it does not
    // throw. The DataError must therefore come from dump checking the stream itself.
    std::ostream nowhere(nullptr); // every write fails
    try {
        tqtool::dump(dir.path(), "teams", nowhere);
        FAIL() << "dumped";
    } catch (const gamedata::DataError& e) {
        // rfind with position 0 can match only at the start, so this tests that the message begins
        // with these words.
        EXPECT_EQ(std::string(e.what()).rfind("the output: cannot be written", 0), 0u) << e.what();
    }
}

} // namespace
