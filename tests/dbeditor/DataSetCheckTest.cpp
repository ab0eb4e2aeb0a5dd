/*
 * Runs the check of a whole data set and compares its complete list of findings with the one
 * expected. A fixture is written to a folder, its format is detected, and the records are loaded
 * into tables and then made to follow the rules. From that state the tests plant single faults,
 * switch off kinds of data or use another file layout. Comparing whole lists means that an extra
 * finding fails a test just as a missing one does.
 */
#include "DemoFolder.h"
#include "Fixtures.h"
#include "TempDir.h"

#include "dbeditor/core/DataSetCheck.h"
#include "dbeditor/core/DataSetLoader.h"
#include "dbeditor/core/TextCase.h"
#include "gamedata/Detection.h"
#include "platform/Progress.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace dbeditor {
// GoogleTest finds this printer through the namespace of its argument, so it has to stand in
// dbeditor beside Finding and not in the unnamed namespace below.
void PrintTo(const Finding& f, std::ostream* os) {
    *os << kindText(f.kind) << " " << f.record << " " << f.field << " \"" << f.value << "\": " << f.problem;
}
} // namespace dbeditor

namespace {

using namespace dbeditor;
using gamedata::setText;
using gamedata::textOf;

struct LoadedSet {
    gamedata::DataSetFormat format;
    LoadedKinds kinds{true, true, true, true};
    std::unique_ptr<Tables> tables = std::make_unique<Tables>();
};

// The order matters: detection fills in the format, loading reads the files by it, and installing
// puts the result into the tables. The continent names are set last because they do not come from
// this load, yet the check accepts them as nations and clubs.
LoadedSet loadFolder(const std::filesystem::path& folder) {
    LoadedSet s;
    gamedata::DetectPlayerFiles(folder, s.format.players);
    gamedata::DetectTeamFile(folder, s.format.teams);
    gamedata::DetectManagerFile(folder, s.format.managers);
    gamedata::DetectHistoryFile(folder, s.format.histories);
    platform::NullProgress progress;
    LoadedData data = LoadDataSet(s.format, s.kinds, progress);
    installLoadedData(*s.tables, data);
    const char* continents[] = {"Europe", "Africa", "Asia", "Oceania", "South America", "CONCACAF"};
    for (int i = 0; i < kContinents; ++i)
        s.tables->setLanguageReplacement(i, continents[i]);
    return s;
}

// The result is complete before `dir` goes out of scope, so the tests work on the tables in memory
// and not on the folder.
LoadedSet load(const fixtures::DataSetSpec& spec) {
    fixtures::TempDir dir;
    fixtures::writeDataSet(dir.path(), spec);
    return loadFolder(dir.path());
}

// The fixture's records made to follow every rule: abilities within the potential, clubs that are teams,
// a history for a player of the same name and birth date.
void makeClean(Tables& t) {
    for (int n = 1; n <= t.PlayerTable.count(); ++n) {
        auto& p = t.PlayerTable[n];
        p.PlayerPotential = 150;
        p.PlayerAbility = 100;
        setText(p.PlayerClub, "FC Lisboa");
    }
    // History n is matched to player n, so the data set needs at least as many players as
    // histories. The name is built as "second,first", the form in which the check looks for a
    // player.
    for (int n = 1; n <= t.HistoryTable.count(); ++n) {
        auto& h = t.HistoryTable[n];
        const auto& p = t.PlayerTable[n];
        setText(h.HistoryName,
                std::string(textOf(p.PlayerSecondName)) + "," + std::string(textOf(p.PlayerFirstName)));
        setText(h.HistoryBirthdate, textOf(p.PlayerBirthdate));
    }
}

TEST(DataSetCheck, FindsEachPlantedFaultAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void(Tables&)> plant;
        Finding expected;
    };
    // Stored cash counts thousands, and a finding shows whole units: 200000 becomes 200000000,
    // above the limit of 163000000. A stored 7000000 becomes 7000000000, which is beyond a 32-bit
    // integer, so the finding reports a number that is not valid instead of a range.
    const Case cases[] = {
        {"unique ID used twice",
         [](Tables& t) { t.PlayerTable[5].PlayerUID = 3; },
         {Page::Players, 5, "PlayerUID", "3", "unique ID also used by record 3"}},
        {"unique ID above the range",
         [](Tables& t) { t.TeamTable[4].TeamUID = 2301; },
         {Page::Teams, 4, "TeamUID", "2301", "above the unique IDs of the table (0 to 2300)"}},
        {"player nation",
         [](Tables& t) { setText(t.PlayerTable[2].PlayerNation, "Atlantis"); },
         {Page::Players, 2, "PlayerNation", "Atlantis", "no team or continent name starts with it"}},
        {"player club",
         [](Tables& t) { setText(t.PlayerTable[7].PlayerClub, "Atlantis FC"); },
         {Page::Players, 7, "PlayerClub", "Atlantis FC", "no team or continent name starts with it"}},
        {"team nation",
         [](Tables& t) { setText(t.TeamTable[9].TeamNation, "Mu"); },
         {Page::Teams, 9, "TeamNation", "Mu", "no team or continent name starts with it"}},
        {"ability above the potential",
         [](Tables& t) { t.PlayerTable[3].PlayerAbility = 160; },
         {Page::Players, 3, "PlayerAbility", "160", "\"Ability\" must be in the range 0 - 150."}},
        {"cash, shown in whole units",
         [](Tables& t) { t.TeamTable[1].TeamCash = 200000; },
         {Page::Teams, 1, "TeamCash", "200000000", "\"Cash\" must be in the range 0 - 163000000."}},
        {"cash whose units do not fit the page's integer: the field is named",
         [](Tables& t) { t.TeamTable[3].TeamCash = 7000000; },
         {Page::Teams, 3, "TeamCash", "7000000000", "'7000000000' is not a valid integer value"}},
        {"manager reputation",
         [](Tables& t) { t.ManagerTable[2].ManagerReputation = 300; },
         {Page::Managers, 2, "ManagerReputation", "300", "\"Reputation\" must be in the range 0 - 200."}},
        {"empty second name",
         [](Tables& t) { setText(t.ManagerTable[1].ManagerSecondName, ""); },
         {Page::Managers, 1, "ManagerSecondName", "", "Second name is empty."}},
        {"history without a player",
         [](Tables& t) {
             // Name and birth date are both replaced, and the finding quotes both, since a history
             // belongs to a player only if the two agree.
             setText(t.HistoryTable[2].HistoryName, "Nobody,Ann");
             setText(t.HistoryTable[2].HistoryBirthdate, "01.01.99");
         },
         {Page::Histories, 2, "HistoryName", "Nobody,Ann",
          "no player has this name and the birth date 01.01.99"}},
    };
    LoadedSet set = load(fixtures::demoLayouts(12, 200, 6, 5, 3));
    makeClean(*set.tables);
    // A history is found whatever the letter case of its name.
    auto& h = set.tables->HistoryTable[1];
    setText(h.HistoryName, dbeditor::upperCase1252(textOf(h.HistoryName)));
    // The start state must have no findings at all, or each case below would report these as well
    // as its own.
    ASSERT_EQ(CheckDataSet(*set.tables, set.format, set.kinds), std::vector<Finding>{});
    for (const Case& c : cases) {
        // Each fault goes into a fresh copy of the tables, so that one case cannot add to the
        // findings of the next.
        Tables planted = *set.tables;
        c.plant(planted);
        EXPECT_EQ(CheckDataSet(planted, set.format, set.kinds), std::vector<Finding>{c.expected}) << c.name;
    }
}

// The demo is what every user opens first: nothing in it trips a check, so each record applies as it stands.
TEST(DataSetCheck, TheDemoFolderPassesEveryCheck) {
    fixtures::TempDir dir;
    fixtures::writeDemoFolder(dir.path());
    const LoadedSet s = loadFolder(dir.path());
    // An empty set of tables would pass the check too, so this first makes sure that the demo
    // teams were really loaded.
    ASSERT_GT(s.tables->TeamTable.count(), 150);
    EXPECT_EQ(CheckDataSet(*s.tables, s.format, s.kinds), std::vector<Finding>{});
}

TEST(DataSetCheck, SplitPlayerFilesHaveNoUniqueIdsToRepeat) {
    fixtures::DataSetSpec spec = fixtures::demoLayouts(12, 200, 6, 5, 3);
    spec.players = fixtures::splitPlayerFormat(48, true);
    LoadedSet set = load(spec);
    makeClean(*set.tables);
    // With split player files the unique ID is 0 after loading. Such zeros must not be reported as
    // one ID used by several records.
    ASSERT_EQ(set.tables->PlayerTable[1].PlayerUID, 0);
    EXPECT_EQ(CheckDataSet(*set.tables, set.format, set.kinds), std::vector<Finding>{});
}

TEST(DataSetCheck, TeamReferencesAndHistoriesNeedTheirKindsLoaded) {
    LoadedSet set = load(fixtures::demoLayouts(12, 200, 6, 5, 3));
    makeClean(*set.tables);
    // Both faults are really present in the tables. Only the kinds passed to the check decide
    // whether they can be judged.
    setText(set.tables->PlayerTable[1].PlayerClub, "Atlantis FC");
    setText(set.tables->HistoryTable[1].HistoryName, "Nobody,Ann");
    // Without team data no reference is looked up; without player data no history is matched.
    EXPECT_EQ(CheckDataSet(*set.tables, set.format, {true, false, false, false}), std::vector<Finding>{});
    EXPECT_EQ(CheckDataSet(*set.tables, set.format, {false, false, false, true}), std::vector<Finding>{});
}

} // namespace
