/*
 * Runs info, dump, resave and checkFolder on small data sets that the fixtures write into a
 * temporary folder. Most tests start from smallDataSet(), whose sizes and counts come back as
 * literal numbers in the expected texts, so a change there breaks them. The resave tests compare
 * file bytes before and after or match the error text, and the tests of a refused resave also
 * require that nothing was printed.
 */
#include "Check.h"
#include "Commands.h"
#include "DemoFolder.h"
#include "Fixtures.h"
#include "TempDir.h"

#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using fixtures::TempDir;
using gamedata::Bytes;
namespace fs = std::filesystem;

namespace {

// Nine players are spread over the split files, which puts three in pldata3.db1; 48 is the version
// byte and 182 the manager header size that info prints.
fixtures::DataSetSpec smallDataSet() {
    fixtures::DataSetSpec spec;
    spec.players = fixtures::splitPlayerFormat(48, true);
    spec.playerCount = 9;
    spec.teams = fixtures::teamFormat(1024);
    spec.teamCount = 5;
    spec.managers = fixtures::managerFormat(false, 182);
    spec.managerCount = 4;
    spec.historyFile = "plhist97.bin";
    spec.historyCount = 3;
    return spec;
}

TEST(Tqtool, InfoShowsLayoutsAndCounts) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), smallDataSet());
    std::ostringstream out;
    tqtool::info(dir.path(), out);
    const std::string text = out.str();
    EXPECT_NE(text.find("split files, version byte 48, 215-byte records after a 666-byte header"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("pldata3.db1: 3 records"), std::string::npos) << text;
    EXPECT_NE(text.find("format mark 54, 1024-byte records after a 895-byte header"), std::string::npos)
        << text;
    EXPECT_NE(text.find("241-byte records after a 182-byte header: 4 records"), std::string::npos) << text;
    EXPECT_NE(text.find("plhist97.bin, with caps and goals: 3 records"), std::string::npos) << text;
}

TEST(Tqtool, DumpWritesEveryFieldWithSpecNamesAndUtf8Texts) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), smallDataSet());
    std::ostringstream out;
    tqtool::dump(dir.path(), "teams", out);
    const auto teams = nlohmann::json::parse(out.str());
    ASSERT_EQ(teams.size(), 5u);
    EXPECT_EQ(teams[0]["TeamLongName"].size(), 7u);
    EXPECT_EQ(teams[0]["TeamGender"].size(), 3u);
    EXPECT_EQ(teams[0]["TeamLongName"][0], "FC Lisboa");
    EXPECT_EQ(teams[1]["TeamCity"], "München");
    EXPECT_EQ(teams[0]["TeamTransferSys"], 0); // not carried by this layout

    std::ostringstream h;
    tqtool::dump(dir.path(), "histories", h);
    const auto histories = nlohmann::json::parse(h.str());
    const auto& seasons = histories[0]["Seasons"];
    // Seasons 0 and 1 are indexed next, so a shorter list must stop the test here.
    ASSERT_GE(seasons.size(), 2u);
    EXPECT_EQ(seasons[1]["Club"], seasons[0]["Club"]); // a repeated club is written out
    EXPECT_TRUE(histories[0].contains("HistoryCaps"));
}

TEST(Tqtool, ResaveGivesBackEveryByte) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), smallDataSet());
    std::map<std::string, Bytes> before;
    for (const auto& e : fs::directory_iterator(dir.path()))
        before[e.path().filename().string()] = gamedata::readFile(e.path());
    std::ostringstream out;
    tqtool::resave(dir.path(), out);
    // Looking up the earlier names misses a file that was added, so the entries of the folder are
    // counted afterwards as well.
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(gamedata::readFile(dir / name), bytes) << name;
    // No temporary file is left behind.
    EXPECT_EQ(
        static_cast<std::size_t>(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator())),
        before.size());
}

TEST(Tqtool, ResaveRefusesAMalformedFileAndTouchesNothing) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), smallDataSet());
    Bytes managers = gamedata::readFile(dir / "mgdata.db1");
    // Seven bytes less leave the last 241-byte record with 234, the size of the partial record
    // that info reports further down.
    managers.resize(managers.size() - 7);
    fixtures::writeBytes(dir / "mgdata.db1", managers);
    const Bytes players = gamedata::readFile(dir / "pldata1.db1");
    // pldata1.db1 is well formed but read-only. A resave that succeeds would make it writable, so
    // its mode shows whether anything was touched before the refusal.
    fs::permissions(dir / "pldata1.db1", fs::perms::owner_write, fs::perm_options::remove);
    std::ostringstream out;
    try {
        tqtool::resave(dir.path(), out);
        FAIL() << "resaved";
    } catch (const gamedata::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("mgdata.db1: the file ends in a partial record"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(gamedata::readFile(dir / "pldata1.db1"), players);
    EXPECT_EQ(gamedata::readFile(dir / "mgdata.db1"), managers);
    EXPECT_EQ(fs::status(dir / "pldata1.db1").permissions() & fs::perms::owner_write, fs::perms::none);

    // Where resave refuses, info still reports. It rounds to the nearest record: three whole ones
    // and 234 of 241 bytes count as 4.
    std::ostringstream info;
    tqtool::info(dir.path(), info);
    EXPECT_NE(info.str().find(
                  "mgdata.db1, 241-byte records after a 182-byte header: 4 records (3 whole, then a partial "
                  "record of 234 bytes)"),
              std::string::npos)
        << info.str();
}

TEST(Tqtool, ResaveRefusesADataFileNameThatIsAFolder) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), smallDataSet());
    // The file has to go first, since a folder cannot be created under a name already taken.
    fs::remove(dir / "mgdata.db1");
    fs::create_directory(dir / "mgdata.db1");
    std::ostringstream out;
    try {
        tqtool::resave(dir.path(), out);
        FAIL() << "resaved: " << out.str();
    } catch (const gamedata::DataError& e) {
        EXPECT_EQ(std::string(e.what()),
                  (dir / "mgdata.db1").string() + ": not a regular file; it is a folder.");
    }
    EXPECT_TRUE(out.str().empty());
}

TEST(Tqtool, InfoNamesTheRecordsWhoseBytesAnEditWouldNotKeep) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), fixtures::demoLayouts(4, 3, 3, 2));
    Bytes managers = gamedata::readFile(dir / "mgdata.db1");
    // Offset 268 + 248 = 516 skips the header and record 1, so bytes 516 to 519, the first four of
    // record 2, become 0xFF.
    for (std::size_t i = 0; i < 4; ++i)
        managers[268 + 248 + i] = std::byte{0xFF}; // record 2's ManagerUID
    fixtures::writeBytes(dir / "mgdata.db1", managers);
    std::ostringstream out;
    tqtool::info(dir.path(), out);
    EXPECT_NE(out.str().find("            1 record holds bytes that would not be kept if edited:\n"
                             "              mgdata.db1 record 2 ("),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("): ManagerUID\n"), std::string::npos) << out.str();
    // The plural wording must be missing, which shows that no kind lists more than one such
    // record.
    EXPECT_EQ(out.str().find("records hold"), std::string::npos) << out.str();
}

TEST(Tqtool, UnknownKindAndMissingFolderAreErrors) {
    TempDir dir;
    std::ostringstream out;
    EXPECT_THROW(tqtool::dump(dir.path(), "stadiums", out), gamedata::DataError);
    // A known kind still fails when the folder has no files of it.
    EXPECT_THROW(tqtool::dump(dir.path(), "players", out), gamedata::DataError);
    EXPECT_THROW(tqtool::info(dir / "nowhere", out), gamedata::DataError);
}

// The demo folder is what a new user first checks: it must follow every rule.
TEST(Tqtool, CheckOfTheDemoFolderFindsNothing) {
    fixtures::TempDir dir;
    fixtures::writeDemoFolder(dir.path());
    std::ostringstream out;
    // The returned count and the printed text are separate results, so both are checked; the text
    // is shown if the count is not zero.
    EXPECT_EQ(tqtool::checkFolder(dir.path(), out), 0u) << out.str();
    EXPECT_EQ(out.str(), "no findings\n");
}

} // namespace
