#include "Fixtures.h"
#include "TempDir.h"

#include "gamedata/Detection.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace gamedata;
using fixtures::TempDir;

namespace {

void put(const TempDir& dir, const std::string& name, std::initializer_list<int> firstBytes, std::size_t size = 16) {
    Bytes b(size);
    std::size_t i = 0;
    for (int v : firstBytes) b[i++] = static_cast<std::byte>(v);
    fixtures::writeBytes(dir / name, b);
}

TEST(DetectPlayerFiles, SplitFormWinsOverPlayersDb1) {
    TempDir dir;
    put(dir, "pldata1.db1", {47});
    put(dir, "pldata2.db1", {47});
    put(dir, "players.db1", {48});
    PlayerFormat f;
    EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kFound);
    EXPECT_FALSE(f.SingleFilePlayers);
    EXPECT_FALSE(f.ThirdPlayerFile);
    EXPECT_EQ(f.PlayerVersion, 47);
    EXPECT_EQ(f.recordSize, 193u);
    EXPECT_EQ(f.headerSize, 632u);
}

TEST(DetectPlayerFiles, FirstSplitFileWithoutSecondOffersNothing) {
    TempDir dir;
    put(dir, "pldata1.db1", {48});
    put(dir, "players.db1", {48});
    PlayerFormat f;
    EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kMissing);
}

TEST(DetectPlayerFiles, VersionMismatchInAnyFile) {
    for (const char* odd : {"pldata2.db1", "pldata3.db1"}) {
        TempDir dir;
        put(dir, "pldata1.db1", {46});
        put(dir, "pldata2.db1", {46});
        put(dir, "pldata3.db1", {46});
        put(dir, odd, {47});
        PlayerFormat f;
        EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kVersionMismatch) << odd;
    }
}

TEST(DetectPlayerFiles, SingleFileAndUpperCaseNames) {
    TempDir dir;
    put(dir, "PLAYERS.DB1", {48});
    PlayerFormat f;
    EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kFound);
    EXPECT_TRUE(f.SingleFilePlayers);
    EXPECT_EQ(f.files[0].filename(), "PLAYERS.DB1");
    EXPECT_EQ(f.recordSize, 215u);
    EXPECT_EQ(f.headerSize, 666u);
}

TEST(DetectPlayerFiles, ReadOnlyFileIsMadeWritableAndReported) {
    TempDir dir;
    put(dir, "players.db1", {48});
    std::filesystem::permissions(dir / "players.db1", std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    PlayerFormat f;
    EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kAttributesFreed);
    EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kFound);
}

struct TeamCase {
    const char* name;
    std::vector<int> bytes; // the first bytes of tmdata.db1
    std::size_t recordSize, headerSize;
    bool multilingual, descriptions;
};

TEST(DetectTeamFile, FormatMarkAndTheWavRule) {
    const std::vector<TeamCase> cases = {
        {"mark 28 with wav", {28, 'x', 'w', 'a', 'v', 0, 0}, 356, 367, false, false},
        {"mark 28 without wav", {28, 'w', 'a', 'x'}, 346, 373, false, false},
        {"mark 29 with wav", {29, 'w', 'a', 'v', 0, 7}, 371, 381, false, false},
        {"mark 29 with wav then 15", {29, 'w', 'a', 'v', 0, 15}, 361, 381, false, false},
        {"mark 29 without wav", {29}, 361, 381, false, false},
        {"mark 30", {30}, 358, 391, false, false},
        {"mark 44", {44}, 776, 699, true, false},
        {"mark 54", {54}, 1024, 895, true, true},
        {"any other mark", {12, 'w', 'a', 'v'}, 345, 359, false, false},
        {"empty file", {}, 345, 359, false, false},
    };
    for (const auto& c : cases) {
        Bytes b;
        for (int v : c.bytes) b.push_back(static_cast<std::byte>(v));
        TeamFormat f;
        classifyTeamFile(b, f);
        EXPECT_EQ(f.recordSize, c.recordSize) << c.name;
        EXPECT_EQ(f.headerSize, c.headerSize) << c.name;
        EXPECT_EQ(f.MultilingualTeams, c.multilingual) << c.name;
        EXPECT_EQ(f.TeamDescriptions, c.descriptions) << c.name;
    }
}

TEST(DetectTeamFile, LooksForWavOnlyInTheFirst1000Bytes) {
    TempDir dir;
    Bytes b(1200);
    b[0] = std::byte{28};
    b[1000] = std::byte{'w'};
    b[1001] = std::byte{'a'};
    b[1002] = std::byte{'v'};
    fixtures::writeBytes(dir / "tmdata.db1", b);
    TeamFormat f;
    EXPECT_EQ(DetectTeamFile(dir.path(), f), kFound);
    EXPECT_EQ(f.recordSize, 346u);
}

TEST(DetectManagerFile, HeaderByTheByteAt178) {
    struct Case {
        int first, at178;
        std::size_t header, record;
        bool uid;
    };
    for (const Case& c : {Case{0, 'M', 178, 241, false}, Case{0, 'z', 178, 241, false}, Case{0, 0, 182, 241, false},
                          Case{0, '[', 182, 241, false}, Case{17, 'M', 268, 248, true}}) {
        Bytes b(300);
        b[0] = static_cast<std::byte>(c.first);
        b[178] = static_cast<std::byte>(c.at178);
        ManagerFormat f;
        classifyManagerFile(b, f);
        EXPECT_EQ(f.headerSize, c.header) << c.at178;
        EXPECT_EQ(f.recordSize, c.record);
        EXPECT_EQ(f.ManagerUidForm, c.uid);
    }
}

TEST(DetectHistoryFile, PlainFileFirstThenTheCapsFiles) {
    TempDir dir;
    HistoryFormat f;
    EXPECT_EQ(DetectHistoryFile(dir.path(), f), kMissing);
    put(dir, "plhist98.bin", {0, 0});
    EXPECT_EQ(DetectHistoryFile(dir.path(), f), kFound);
    EXPECT_TRUE(f.CapsHistory);
    EXPECT_EQ(f.file.filename(), "plhist98.bin");
    put(dir, "plhist97.bin", {0, 0});
    DetectHistoryFile(dir.path(), f);
    EXPECT_EQ(f.file.filename(), "plhist97.bin");
    put(dir, "plhist.bin", {0, 0});
    DetectHistoryFile(dir.path(), f);
    EXPECT_FALSE(f.CapsHistory);
    EXPECT_EQ(f.file.filename(), "plhist.bin");
}

TEST(RecordCount, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(recordCount(100 + 1050, 100, 100), 10); // 10.5
    EXPECT_EQ(recordCount(100 + 1150, 100, 100), 12); // 11.5
    EXPECT_EQ(recordCount(100, 100, 100), 0);
}

} // namespace
