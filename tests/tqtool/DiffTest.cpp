/*
 * Compares pairs of generated data folders with tqtool::diffFolders and checks both its result and
 * its report, as text and as JSON. The usual path is to write folder a, copy it to b, load records
 * from b, change them and save them back, so that the edits are the only differences. Records pair
 * up by unique ID where the layout has one and by position otherwise, and several expectations
 * depend on which of the two applies.
 */
#include "Diff.h"
#include "DataSetFiles.h"
#include "Fixtures.h"
#include "TempDir.h"

#include "gamedata/DataError.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"
#include "platform/Progress.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using fixtures::TempDir;
using tqtool::Kind;
namespace fs = std::filesystem;

// The two results of one comparison, kept together so that a failed check on same can print the
// report.
struct Compared {
    bool same;
    std::string out;
};

// Without a kind the whole folders are compared; json changes the form of the report.
Compared diff(const fs::path& a, const fs::path& b, std::optional<Kind> kind = std::nullopt,
              bool json = false) {
    std::ostringstream out;
    const bool same = tqtool::diffFolders(a, b, kind, json, out);
    return {same, out.str()};
}

void copyFolder(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive);
}

TEST(Diff, AnEditedCopyShowsExactlyItsEdits) {
    TempDir dir;
    fixtures::writeDataSet(dir / "a", fixtures::demoLayouts(10, 30, 5, 4, 3));
    copyFolder(dir / "a", dir / "b");
    EXPECT_TRUE(diff(dir / "a", dir / "b").same);

    // Detection supplies the formats that the load and save calls below need; it looks at b, so
    // the saves go there and a stays as written.
    const auto d = tqtool::detect(dir / "b", false);
    platform::NullProgress progress;
    auto players = gamedata::LoadPlayers(d.format.players, progress);
    // Index 3 is record 4 in the report, which counts records from 1.
    players[3].PlayerAbility = 99;
    gamedata::setText(players[3].PlayerClub, "Real Sevilla");
    gamedata::SavePlayers(d.format.players, players, progress);
    auto managers = gamedata::LoadManagers(d.format.managers, progress);
    // Taken from the middle on purpose: the managers behind it move up one slot, yet the report
    // shows one removal and no changes, because they are matched by unique ID.
    managers.erase(managers.begin() + 1); // the manager with unique ID 2 goes
    gamedata::SaveManagers(d.format.managers, managers, progress);
    auto histories = gamedata::LoadHistories(d.format.histories, progress);
    histories[0].Seasons.pop_back();
    // Histories are paired by position, so this copy of the second one is reported as an added
    // record 5 and not as a match for record 2.
    histories.push_back(histories[1]);
    gamedata::SaveHistories(d.format.histories, histories, progress);

    const Compared text = diff(dir / "a", dir / "b");
    EXPECT_FALSE(text.same);
    // The fields of a record do not follow the order of the edits: PlayerClub comes before
    // PlayerAbility, although the ability was set first. Teams were not touched but still get
    // their line of zeros.
    EXPECT_EQ(text.out, "changed players record 4 (UID 4)\n"
                        "    PlayerClub: \"Alexandre-Jean-Baptiste de Sainte-M\" -> \"Real Sevilla\"\n"
                        "    PlayerAbility: 41 -> 99\n"
                        "players: 1 changed, 0 added, 0 removed (matched by unique ID)\n"
                        "teams: 0 changed, 0 added, 0 removed (matched by unique ID)\n"
                        "removed managers record 2 (UID 2)\n"
                        "managers: 0 changed, 0 added, 1 removed (matched by unique ID)\n"
                        "changed histories record 1\n"
                        "    season line 2: 96, \"FC Lisboa\", 5, 1 -> (none)\n"
                        "added histories record 5\n"
                        "histories: 1 changed, 1 added, 0 removed\n");

    const auto json = nlohmann::json::parse(diff(dir / "a", dir / "b", std::nullopt, true).out);
    EXPECT_EQ(json["same"], false);
    const auto& p = json["kinds"]["players"];
    EXPECT_EQ(p["matched_by"], "uid");
    ASSERT_EQ(p["changed"].size(), 1u);
    EXPECT_EQ(p["changed"][0]["record_a"], 4);
    EXPECT_EQ(p["changed"][0]["uid"], 4);
    // Index 1, because the change of PlayerClub comes first, as in the text report.
    EXPECT_EQ(p["changed"][0]["fields"][1],
              (nlohmann::json{{"field", "PlayerAbility"}, {"old", 41}, {"new", 99}}));
    EXPECT_EQ(json["kinds"]["managers"]["removed"][0]["values"]["ManagerUID"], 2);
    EXPECT_EQ(json["kinds"]["histories"]["changed"][0]["fields"][0]["field"], "Seasons");
    EXPECT_EQ(json["kinds"]["histories"]["changed"][0]["fields"][0]["line"], 2);
    // The dropped season line has no new value: null here, "(none)" in the text report.
    EXPECT_TRUE(json["kinds"]["histories"]["changed"][0]["fields"][0]["new"].is_null());
    EXPECT_EQ(json["kinds"]["histories"]["added"][0]["record"], 5);
    EXPECT_TRUE(json["kinds"]["teams"]["changed"].empty());

    // One kind only.
    EXPECT_TRUE(diff(dir / "a", dir / "b", Kind::Teams).same);
    // The same two folders count as equal for teams and as different for managers, so the result
    // covers only the kind asked for.
    EXPECT_FALSE(diff(dir / "a", dir / "b", Kind::Managers).same);
}

TEST(Diff, RecordsAreMatchedByUniqueIdWhereTheLayoutHasOneElseBySlot) {
    // The 1024-byte team layout has a unique ID, the 346-byte one has not.
    for (std::size_t teamSize : {1024u, 346u}) {
        TempDir dir;
        fixtures::DataSetSpec spec;
        spec.teams = fixtures::teamFormat(teamSize);
        spec.teamCount = 5;
        fixtures::writeDataSet(dir / "a", spec);
        copyFolder(dir / "a", dir / "b");
        const auto d = tqtool::detect(dir / "b", false);
        platform::NullProgress progress;
        auto teams = gamedata::LoadTeams(d.format.teams, progress);
        // Only the order changes. With unique IDs each team still finds its partner and nothing
        // differs; by slot, records 1 and 2 both hold another team, which makes 2 changed.
        std::swap(teams[0], teams[1]);
        gamedata::SaveTeams(d.format.teams, teams, progress);
        const Compared c = diff(dir / "a", dir / "b", Kind::Teams);
        if (teamSize == 1024) {
            EXPECT_TRUE(c.same) << c.out;
        } else {
            EXPECT_FALSE(c.same);
            // The line end directly after "removed" matters: it shows that the note "(matched by
            // unique ID)" is absent.
            EXPECT_NE(c.out.find("teams: 2 changed, 0 added, 0 removed\n"), std::string::npos) << c.out;
        }
    }
}

TEST(Diff, AKindOneFolderLacksDiffersAndMissingFoldersAreErrors) {
    TempDir dir;
    fixtures::DataSetSpec spec = fixtures::demoLayouts(4, 3, 2, 2, 2);
    fixtures::writeDataSet(dir / "a", spec);
    // Folder b is written from the same specification without managers, so a's 2 managers have no
    // counterpart and are counted as removed.
    spec.managers.reset();
    fixtures::writeDataSet(dir / "b", spec);
    const Compared c = diff(dir / "a", dir / "b", Kind::Managers);
    EXPECT_FALSE(c.same);
    EXPECT_NE(c.out.find("managers: none in "), std::string::npos) << c.out;
    EXPECT_NE(c.out.find("managers: 0 changed, 0 added, 2 removed"), std::string::npos) << c.out;
    EXPECT_THROW(diff(dir / "a", dir / "nowhere"), gamedata::DataError);
    // A folder that exists but holds no data files is an error too, even when compared with
    // itself, and does not pass as "the same".
    fs::create_directory(dir / "empty");
    EXPECT_THROW(diff(dir / "empty", dir / "empty"), gamedata::DataError);
}

} // namespace
