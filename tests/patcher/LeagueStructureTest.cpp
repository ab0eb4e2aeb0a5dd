/*
 * Checks how a league's clubs are read from a team file into division columns, moved between them
 * and saved. A test writes a small file, opens it for one league, selects a row, sends that club
 * to another division and in some cases saves. The selection must be made in the source column
 * before a send, and a save needs the file still to hold the records that were opened. Divisions
 * and rows count from 0, and a club belongs to a division by the first three characters of its
 * TeamDivision text.
 */
#include "Fixtures.h"
#include "PatcherTestSupport.h"

#include "patcher/core/LeagueStructure.h"

#include "gamedata/DataError.h"
#include "gamedata/TeamFile.h"

#include <gtest/gtest.h>

using namespace patcher;
using fixtures::TempDir;
using patchertest::fileText;
namespace fs = std::filesystem;

namespace {

const LeagueDivisions kItaly = kLeagueDivisions[1];
const LeagueDivisions kEngland = kLeagueDivisions[0];

// tmdata.db1 with one club per code, named "<code> <n>" by the club's number within its code.
fs::path writeTeams(const fs::path& folder, const std::vector<std::string>& codes) {
    // Every record is 1024 bytes, the layout that LeagueStructure accepts; codeAt depends on the
    // same size.
    const auto format = fixtures::teamFormat(1024);
    std::vector<gamedata::TeamRecord> teams;
    std::map<std::string, int> numbers;
    for (const std::string& code : codes) {
        gamedata::TeamRecord t{};
        // The count goes by the whole code but the name shows three characters of it, so "ISA" and
        // "ISAXYZ" both give a club named "ISA 1".
        gamedata::setText(t.TeamLongName[0], code.substr(0, 3) + " " + std::to_string(++numbers[code]));
        gamedata::setText(t.TeamDivision, code);
        teams.push_back(t);
    }
    const fs::path path = folder / "tmdata.db1";
    fixtures::writeBytes(path, fixtures::teamFileBytes(format, teams));
    return path;
}

// Collects the visible labels from top to bottom. Hidden rows are skipped, so an empty division
// gives an empty list.
std::vector<std::string> column(const LeagueStructure& l, int d) {
    std::vector<std::string> out;
    for (int row = 0; row < kDivisionRows; ++row)
        if (l.labelVisible(d, row)) out.push_back(l.labelText(d, row));
    return out;
}

// Skips the 895-byte header and the earlier records, then goes 978 bytes into the record, where
// TeamDivision starts. Record 3 gives 895 + 3072 + 978 = 4945.
std::string codeAt(const std::string& file, int record) {
    return file.substr(static_cast<std::size_t>(895 + 1024 * record + 978), 3);
}

} // namespace

TEST(LeagueStructure, ReadsTheLeaguesClubsIntoTheirColumnsInFileOrder) {
    TempDir dir;
    // The lower-case "isa" matches no division, and "EPR" belongs to another league. That leaves
    // three clubs in the first column and two in the second, the 5 slots counted below.
    const auto file = writeTeams(dir.path(), {"ISA", "EPR", "ISB", "ISAXYZ", "isa", "ISB", "ISA"});
    LeagueStructure l;
    l.open(file, kItaly);
    EXPECT_EQ(l.DivisionCount(), 2);
    EXPECT_EQ(column(l, 0),
              (std::vector<std::string>{"ISA 1", "ISA 1", "ISA 2"})); // "ISAXYZ" matches by its code
    EXPECT_EQ(column(l, 1), (std::vector<std::string>{"ISB 1", "ISB 2"}));
    // Italy has two divisions here; asking for a third column shows no clubs.
    EXPECT_TRUE(column(l, 2).empty());
    EXPECT_EQ(l.slotsUsed(), 5);
}

TEST(LeagueStructure, SendingAppendsToTheTargetAndClosesTheGap) {
    TempDir dir;
    const auto file = writeTeams(dir.path(), {"ISA", "ISB", "ISB", "ISB", "ISB", "ISA"});
    LeagueStructure l;
    l.open(file, kItaly);
    l.select(1, 2); // the third club of division 2
    ASSERT_TRUE(l.send(1, 0));
    EXPECT_EQ(column(l, 0), (std::vector<std::string>{"ISA 1", "ISA 2", "ISB 3"}));
    EXPECT_EQ(column(l, 1), (std::vector<std::string>{"ISB 1", "ISB 2", "ISB 4"}));
    // The selection stays on its row and does not follow the club: "ISB 3" has left, so row 2 now
    // shows "ISB 4", which moved up.
    EXPECT_TRUE(l.isSelected(1, 2));
    EXPECT_EQ(l.labelText(1, 2), "ISB 4");
    EXPECT_EQ(l.DivisionCountShown(0), 3);
    EXPECT_EQ(l.DivisionCountShown(1), 3);
}

TEST(LeagueStructure, SendWithoutAClubSelectedInTheSourceChangesNothing) {
    TempDir dir;
    const auto file = writeTeams(dir.path(), {"ISA", "ISB"});
    LeagueStructure l;
    l.open(file, kItaly);
    EXPECT_FALSE(l.send(0, 1)) << "nothing selected";
    l.select(1, 0);
    EXPECT_FALSE(l.send(0, 1)) << "the selection is in another column";
    // Column 0 holds one club, in row 0, so row 5 can be selected but has nothing to send.
    l.select(0, 5);
    EXPECT_FALSE(l.send(0, 1)) << "the selected row shows no club";
    EXPECT_EQ(column(l, 0), std::vector<std::string>{"ISA 1"});
}

TEST(LeagueStructure, ADivisionHoldsAtMost24Clubs) {
    TempDir dir;
    // Two clubs more than the 24 rows. The 25th and then the 26th replace what the last row shows,
    // so "ED1 26" ends up in row 23.
    std::vector<std::string> codes(26, "ED1");
    codes.push_back("EPR");
    const auto file = writeTeams(dir.path(), codes);
    LeagueStructure l;
    l.open(file, kEngland);
    EXPECT_EQ(l.DivisionCountShown(1), 24);
    EXPECT_EQ(l.labelText(1, 23), "ED1 26") << "each further club takes the last row";
    l.select(0, 0);
    EXPECT_FALSE(l.send(0, 1)) << "a full division takes no club";
    EXPECT_EQ(column(l, 0), std::vector<std::string>{"EPR 1"});
    // Sending one club up brings the division from 24 to 23, so the next send into it succeeds and
    // fills it again.
    l.select(1, 0);
    EXPECT_TRUE(l.send(1, 0));
    l.select(0, 0);
    EXPECT_TRUE(l.send(0, 1)) << "a row came free";
}

TEST(LeagueStructure, SaveWritesEveryLoadedClubsCodeAndNothingElse) {
    TempDir dir;
    const auto file = writeTeams(dir.path(), {"ISAextra", "EPR", "ISB", "ISB"});
    const std::string before = fileText(file);
    LeagueStructure l;
    l.open(file, kItaly);
    // Row 1 of the second division is the second "ISB", which is record 3 of the file because
    // "EPR" takes record 1.
    l.select(1, 1);
    ASSERT_TRUE(l.send(1, 0));
    l.save(file);
    const std::string after = fileText(file);
    EXPECT_EQ(codeAt(after, 3), "ISA");
    std::string expected = before;
    // Just three bytes are replaced. A save that wrote the whole field would lose the "extra"
    // after the code in record 0.
    expected.replace(895 + 1024 * 3 + 978, 3, "ISA");
    EXPECT_TRUE(after == expected) << "only the moved club's code changes; the rest of TeamDivision stays";
    EXPECT_EQ(after.substr(895 + 978, 8), "ISAextra");
}

TEST(LeagueStructure, ShowsTheFirst31CharactersOfALongName) {
    TempDir dir;
    const auto format = fixtures::teamFormat(1024);
    gamedata::TeamRecord t{};
    // Four characters more than a label shows.
    gamedata::setText(t.TeamLongName[0], std::string(35, 'N'));
    gamedata::setText(t.TeamDivision, "GD1");
    const auto path = dir / "tmdata.db1";
    fixtures::writeBytes(path, fixtures::teamFileBytes(format, std::vector{t}));
    LeagueStructure l;
    l.open(path, kLeagueDivisions[3]);
    EXPECT_EQ(l.labelText(0, 0), std::string(31, 'N'));
}

TEST(LeagueStructure, RefusesFilesItCannotShowFaithfully) {
    TempDir dir;
    LeagueStructure l;
    EXPECT_THROW(l.open(dir / "tmdata.db1", kItaly), gamedata::DataError) << "missing";

    const auto format = fixtures::teamFormat(776);
    fixtures::writeBytes(dir / "old.db1", fixtures::teamFileBytes(format, fixtures::makeTeams(3, format)));
    try {
        l.open(dir / "old.db1", kItaly);
        // ADD_FAILURE records the failure and goes on, so the later refusals are still tested;
        // FAIL would return from the test here.
        ADD_FAILURE() << "a 776-byte layout was read as 1024";
    } catch (const gamedata::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("not in the 1024-byte team layout"), std::string::npos)
            << e.what();
    }

    // The limit of 140 counts all the league's clubs in the file, including those beyond the 24
    // rows of a division, so 141 clubs with a single code exceed it.
    std::vector<std::string> many(141, "SP1");
    const auto file = writeTeams(dir.path(), many);
    try {
        l.open(file, kLeagueDivisions[2]);
        ADD_FAILURE() << "141 clubs were accepted";
    } catch (const gamedata::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 140 clubs in the divisions of Spain"),
                  std::string::npos)
            << e.what();
    }

    // As every reader of the file refuses it: a partial record, or a file shorter than its header.
    for (const std::uint64_t size : {895 + 1024 + 1000, 500}) {
        const auto cut = writeTeams(dir.path(), {"ISA", "ISB"});
        fs::resize_file(cut, size);
        try {
            l.open(cut, kItaly);
            ADD_FAILURE() << size << " bytes were read";
        } catch (const gamedata::DataError& e) {
            const std::string expected = size == 500
                                             ? "shorter than its header of 895 bytes"
                                             : "the file ends in a partial record (1 records of 1024 bytes, "
                                               "then 1000 bytes)";
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

TEST(LeagueStructure, SaveRefusesAFileThatNoLongerHoldsTheClubs) {
    TempDir dir;
    const auto file = writeTeams(dir.path(), {"ISA", "ISB"});
    LeagueStructure l;
    l.open(file, kItaly);
    // Keeps the header and record 0, so "ISA" is still there but "ISB", record 1, is gone. The
    // save must refuse as a whole and not write the one code that still fits.
    fs::resize_file(file, 895 + 1024);
    const std::string before = fileText(file);
    EXPECT_THROW(l.save(file), gamedata::DataError);
    EXPECT_TRUE(fileText(file) == before);
}
