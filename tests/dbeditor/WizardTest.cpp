// The player creation wizard: pcwizard.def read by its columns, the traits applied in their order with the
// draws of a scripted or seeded random source, and the player added through the Players page's Insert.
#include "EditorSession.h"

#include "dbeditor/core/PlayerTypeTable.h"
#include "dbeditor/core/PlayerWizard.h"
#include "gamedata/DataError.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using gamedata::PlayerRecord;
namespace fs = std::filesystem;

/// Draws taken from a queue (0 once it runs dry); the bounds asked for are kept.
class ScriptedRandom final : public platform::Random {
  public:
    // Without arguments the queue starts empty, so every draw is 0, the lowest result.
    explicit ScriptedRandom(std::initializer_list<int> draws = {}) : draws_(draws) {}
    // The bound is noted before the queue is looked at, so draws that fall back to 0 are recorded
    // too. A scripted value is returned as it is, without a check against the bound; the script
    // has to stay below it.
    int below(int bound) override {
        bounds.push_back(bound);
        if (draws_.empty()) return 0;
        const int v = draws_.front();
        draws_.pop_front();
        return v;
    }
    std::vector<int> bounds;

  private:
    std::deque<int> draws_;
};

/// A data line whose value for description d is values(d), laid out in the file's columns.
std::string dataLine(const std::function<int(int)>& values, std::string_view name = "attribute") {
    // Starting from a full line of blanks lets each cell be put at its fixed column, whatever the
    // length of the name.
    std::string line(107, ' ');
    line.replace(0, name.size(), name);
    for (int d = 0; d < kPlayerTypes; ++d) {
        char cell[8];
        std::snprintf(cell, sizeof cell, "%3d", values(d));
        // typeColumn counts from 1 and the string from 0: column 33, for description 0, is offset
        // 32. Exactly three characters are replaced, so the line keeps its length and later cells
        // stay in place.
        line.replace(static_cast<std::size_t>(typeColumn(d) - 1), 3, cell);
    }
    return line;
}

/// A type table file: line 1 `first`, comments up to it, then `lines` data lines where attribute a of
/// description d is 100 × a + d (ability 0..18, potential 100..118, ...), cut to a byte by the reader's
/// users.
std::string typeFile(int first, int lines = kTypeAttributes, const char* eol = "\r\n") {
    std::ostringstream out;
    out << "  " << first << eol;
    for (int k = 2; k < first; ++k)
        out << "; comment " << k << eol;
    // The value is 10 × a + d % 10, so attribute 3 of description 15 is 35. Descriptions ten apart
    // share their values, but neighbours differ, so a read from the wrong neighbouring column
    // shows up.
    for (int a = 0; a < lines; ++a)
        out << dataLine([a](int d) { return a * 10 + d % 10; }) << eol;
    return out.str();
}

PlayerTypeTable shippedTable() {
    std::ifstream in(TQ_PCWIZARD_DEF, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return readPlayerTypeTable(text.str());
}

TEST(PlayerTypeTable, ReadsEachDescriptionFromItsColumnsAfterTheComments) {
    for (const auto& [first, eol] : {std::pair{5, "\r\n"}, std::pair{1, "\n"}, std::pair{2, "\r\n"}}) {
        const PlayerTypeTable t = readPlayerTypeTable(typeFile(first, kTypeAttributes, eol));
        EXPECT_EQ(t.value(0, 0), 0) << first;
        EXPECT_EQ(t.value(3, 15), 35) << "Supporting forward is read from column 94";
        // The last attribute of the last description: 27 × 10 + 18 % 10 = 278.
        EXPECT_EQ(t.value(27, 18), 278);
    }
    // The first 15 descriptions are four columns apart, 33 + 4 × 14 = 89. Description 15 then
    // starts at 94 instead of 93, and 16 only three columns later, so the positions cannot come
    // from one formula.
    EXPECT_EQ(typeColumn(0), 33);
    EXPECT_EQ(typeColumn(14), 89);
    EXPECT_EQ(typeColumn(15), 94);
    EXPECT_EQ(typeColumn(16), 97);
    // Up to 30 data lines are kept; the first 28 are used.
    EXPECT_EQ(readPlayerTypeTable(typeFile(4, 31)).value(27, 1), 271);
}

TEST(PlayerTypeTable, TheShippedTableIsComplete) {
    const PlayerTypeTable t = shippedTable();
    for (int d = 0; d < kPlayerTypes; ++d) {
        EXPECT_GE(t.value(0, d), 1) << "ability of " << kPlayerDescriptions[d];
        EXPECT_LE(t.value(0, d), t.value(1, d)) << "potential below ability for " << kPlayerDescriptions[d];
        // Rows 0 and 1 are ability and potential, which have a larger scale and are compared with
        // each other above. Row 4 is exempt from the limit of 20.
        for (int a = 2; a < kTypeAttributes; ++a)
            if (a != 4) {
                EXPECT_LE(t.value(a, d), 20) << a << " of " << kPlayerDescriptions[d];
            }
    }
}

TEST(PlayerTypeTable, AFaultNamesTheFileTheLineAndTheColumns) {
    struct Case {
        std::string text;
        const char* message;
    };
    std::string badCell = typeFile(3);
    badCell.replace(badCell.find("attribute") + 32 + 4 * 2, 3, " x1"); // line 5, description 2
    std::string shortLine = typeFile(3);
    // The new line has 103 characters with only its last cell filled. The name is blank too, yet
    // the fault reported is the first empty cell, at columns 33-35.
    shortLine.replace(shortLine.find("attribute"), 107, std::string(100, ' ') + "  7");
    // Besides bad cells, the cases cover a first line that is no number, an empty file, one data
    // line too few, and a start line far beyond the end, which counts as 0 data lines.
    const Case cases[] = {
        {"ten\r\n", "pcwizard.def, line 1: 'ten' is not a valid integer value"},
        {"", "pcwizard.def, line 1: '' is not a valid integer value"},
        {badCell, "pcwizard.def, line 3, columns 41-43: ' x1' is not a valid integer value"},
        {shortLine, "pcwizard.def, line 3, columns 33-35: '   ' is not a valid integer value"},
        {typeFile(3, 27),
         "pcwizard.def holds 27 data lines from line 3 on; the wizard needs 28, one for each attribute."},
        {"1000\r\n; one comment\r\n",
         "pcwizard.def holds 0 data lines from line 1000 on; the wizard needs 28, one for each attribute."},
    };
    for (const Case& c : cases) {
        // ADD_FAILURE is reached only when nothing was thrown. An exception of another type is not
        // caught here and fails the test through the framework.
        try {
            readPlayerTypeTable(c.text);
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const gamedata::DataError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

/// A table with every attribute of every description set to `value`, but those given.
PlayerTypeTable flatTable(int value, std::initializer_list<std::pair<int, int>> attributes = {}) {
    PlayerTypeTable t;
    for (auto& row : t.values)
        row.fill(value);
    // Applied after the general fill, so the values given win. The outer index of the table is the
    // attribute, the inner one the description.
    for (const auto& [a, v] : attributes)
        t.values[static_cast<std::size_t>(a)].fill(v);
    return t;
}

// Row numbers in the type table, counted from 0 at the first data line.
constexpr int kAbility = 0, kPotential = 1, kAggression = 2, kConsistency = 6, kDirtiness = 9,
              kTechnique = 27, kStrength = 25;

// Looking descriptions up by text keeps the tests independent of their order. A name that is not
// listed gives the size of the list, which is no valid description, so the spelling has to match
// exactly.
int description(std::string_view name) {
    return static_cast<int>(std::find(kPlayerDescriptions.begin(), kPlayerDescriptions.end(), name) -
                            kPlayerDescriptions.begin());
}

TEST(PlayerWizard, ADescriptionSetsItsPositionsAndItsColumnOnly) {
    const PlayerTypeTable table = shippedTable();
    ScriptedRandom random;
    const int safe = description("Goalkeeper: Safe");
    const PlayerRecord p = generatePlayer(table, {safe, {}}, random);
    EXPECT_EQ(p.PlayerGoalkeeper, 2);
    EXPECT_EQ(p.PlayerCenter, 2);
    // Pointers to members let one check run over all the other position fields; a description must
    // leave them at 0.
    for (auto field :
         {&PlayerRecord::PlayerSweeper, &PlayerRecord::PlayerDefender, &PlayerRecord::PlayerAnchor,
          &PlayerRecord::PlayerMidfielder, &PlayerRecord::PlayerSupport, &PlayerRecord::PlayerAttacker,
          &PlayerRecord::PLayerRight, &PlayerRecord::PlayerLeft})
        EXPECT_EQ(p.*field, 0);
    EXPECT_EQ(p.PlayerAbility, table.value(kAbility, safe));
    EXPECT_EQ(p.PlayerPotential, table.value(kPotential, safe));
    // Adaptability and intelligence come from neighbouring rows, 15 and 16, so both are checked to
    // catch a shift by one.
    EXPECT_EQ(p.PlayerAdaptability, table.value(15, safe));
    EXPECT_EQ(p.PlayerIntelligence, table.value(16, safe));
    EXPECT_EQ(p.PlayerTechnique, table.value(kTechnique, safe));
    // The table gives no age or name, so they stay as in an empty record.
    EXPECT_EQ(p.PlayerAge, 0);
    EXPECT_EQ(p.PlayerFirstName[0], '\0');
    EXPECT_TRUE(random.bounds.empty()) << "no trait, no draw";

    const PlayerRecord sweeper = generatePlayer(table, {description("Sweeper/Anchorman"), {}}, random);
    // A description can set positions to different levels: here 2 for the first role and 1 for the
    // second.
    EXPECT_EQ(sweeper.PlayerSweeper, 2);
    EXPECT_EQ(sweeper.PlayerAnchor, 1);
}

TEST(PlayerWizard, TraitsRaiseBelow16AndLowerAbove4AfterTheirDraws) {
    // Weak draws consistency from 1-6 (the draw 2 gives 3), then Captaincy raises it by 4.
    ScriptedRandom random{2};
    PlayerRecord p = generatePlayer(flatTable(10), {0, {"Weak", "Captaincy"}}, random);
    // Only one draw is made for the two traits: Weak asks for a value below 6 and Captaincy adds a
    // fixed step. The order matters, since the draw replaces consistency: 1 + 2 = 3, then 3 + 4 =
    // 7.
    EXPECT_EQ(random.bounds, std::vector<int>{6});
    EXPECT_EQ(p.PlayerConsistency, 7);
    // From the flat 10, one step up gives 14 and one step down gives 6.
    EXPECT_EQ(p.PlayerInfluence, 14);
    EXPECT_EQ(p.PlayerCharacter, 6);

    // 17 is not raised, 4 is not lowered; 16 is not raised either, 5 is lowered to 1.
    p = generatePlayer(
        flatTable(10, {{kAggression, 17}, {kDirtiness, 4}, {kStrength, 16}, {kConsistency, 5}}),
        {0, {"HardWorking", "Argumentative"}}, random);
    EXPECT_EQ(p.PlayerAggression, 17);
    EXPECT_EQ(p.PlayerDirtyness, 4);
    EXPECT_EQ(p.PlayerStrength, 16);
    EXPECT_EQ(p.PlayerConsistency, 1);
}

TEST(PlayerWizard, GeniusRaisesStrengthWhereItTestsStrength) {
    ScriptedRandom random;
    const PlayerRecord p = generatePlayer(flatTable(10), {0, {"Genius"}}, random);
    // One raise takes 10 to 14; a second raise of technique in place of strength would make it 18
    // and leave strength at 10.
    EXPECT_EQ(p.PlayerTechnique, 14) << "technique is raised once";
    EXPECT_EQ(p.PlayerStrength, 14);
}

TEST(PlayerWizard, GoodBehaviourAddsTenToAbilityAndLiftsPotentialToIt) {
    ScriptedRandom random;
    PlayerRecord p =
        generatePlayer(flatTable(10, {{kAbility, 195}, {kPotential, 100}}), {0, {"GoodBehaviour"}}, random);
    // The test is on the ability before the raise: 195 is below 200, so it may end above 200.
    // Potential starts at 100 and is lifted to the new ability, 205.
    EXPECT_EQ(p.PlayerAbility, 205);
    EXPECT_EQ(p.PlayerPotential, 205);
    // At exactly 200 nothing is added, and a potential already above the ability is not pulled
    // down to it.
    p = generatePlayer(flatTable(10, {{kAbility, 200}, {kPotential, 210}}), {0, {"GoodBehaviour"}}, random);
    EXPECT_EQ(p.PlayerAbility, 200) << "200 is not below 200";
    EXPECT_EQ(p.PlayerPotential, 210);
}

TEST(PlayerWizard, EachExperienceOptionDrawsSixValuesAndTheLastCheckedWins) {
    // Wizened pro: ability 30-49, potential = ability, reputation 140-199, age 29-37, caps 0-9, goals 0-1;
    // then Young talent: ability 100-149, potential + 0-49, reputation 30-69, age 18-21, no caps or goals.
    ScriptedRandom random{5, 10, 3, 4, 1, /* young talent: */ 20, 7, 39, 3};
    const PlayerRecord p = generatePlayer(flatTable(10), {0, {"WizenedPro", "YoungTalent"}}, random);
    // The first five bounds belong to Wizened pro, the last four to Young talent. The first option
    // makes its draws although the second overwrites the results, so the order of the options
    // decides which scripted value goes where.
    EXPECT_EQ(random.bounds, (std::vector<int>{20, 60, 9, 10, 2, 50, 50, 40, 4}));
    // Young talent's draws: ability 100 + 20, potential 120 + 7, reputation 30 + 39, age 18 + 3.
    // Caps and goals are set back to 0 after the first option had given 4 and 1.
    EXPECT_EQ(p.PlayerAbility, 120);
    EXPECT_EQ(p.PlayerPotential, 127);
    EXPECT_EQ(p.PlayerReputation, 69);
    EXPECT_EQ(p.PlayerAge, 21);
    EXPECT_EQ(p.PlayerCaps, 0);
    EXPECT_EQ(p.PlayerGoals, 0);

    ScriptedRandom alone{5, 10, 3, 4, 1};
    const PlayerRecord pro = generatePlayer(flatTable(10), {0, {"WizenedPro"}}, alone);
    // The same five draws without a second option: ability 30 + 5 with an equal potential,
    // reputation 140 + 10, age 29 + 3, then 4 caps and 1 goal.
    EXPECT_EQ(pro.PlayerAbility, 35);
    EXPECT_EQ(pro.PlayerPotential, 35);
    EXPECT_EQ(pro.PlayerReputation, 150);
    EXPECT_EQ(pro.PlayerAge, 32);
    EXPECT_EQ(pro.PlayerCaps, 4);
    EXPECT_EQ(pro.PlayerGoals, 1);
}

TEST(PlayerWizard, ASeedGivesTheSameDrawsOnEveryPlatform) {
    // The first outputs of the Mersenne twister with its default seed are 3499211612, 581869302, 3890346734.
    platform::Random seeded(5489);
    // Each result is the generator's output modulo the size of the range: 3499211612 gives 12,
    // 581869302 gives 2, and 3890346734 gives 34, plus the lower end 10 makes 44. The standard
    // library's distributions may differ between implementations, so switching to one could break
    // these values.
    EXPECT_EQ(seeded.below(100), 12);
    EXPECT_EQ(seeded.between(0, 99), 2);
    EXPECT_EQ(seeded.between(10, 109), 44);

    // Two separate sources with one seed: the second run must repeat the draws of the first, so
    // the whole records compare equal.
    platform::Random a(42), b(42);
    const WizardChoices choices{3, {"Weak", "OverAgressive", "SeasonedPlayer", "SecondString"}};
    const PlayerRecord p = generatePlayer(flatTable(10), choices, a);
    EXPECT_EQ(p, generatePlayer(flatTable(10), choices, b));
    // These limits are the range the options allow rather than the values of this seed.
    EXPECT_GE(p.PlayerAge, 35);
    EXPECT_LE(p.PlayerAge, 49);
    EXPECT_GE(p.PlayerAggression, 14);
    EXPECT_LE(p.PlayerAggression, 19);
}

// Gives each test a loaded data set of 12 players and its own folder with a copy of the shipped
// type file.
class Creation : public ::testing::Test {
  protected:
    void SetUp() override {
        s.load(dbtest::singleFileDataSet());
        types = s.home / "types";
        fs::create_directories(types);
        // Working on a copy lets the tests rename or overwrite the file without touching the
        // shipped one.
        fs::copy_file(TQ_PCWIZARD_DEF, types / "pcwizard.def");
        // With an empty script every draw is 0, so created players do not depend on a seed.
        s.editor.setRandom(std::make_unique<ScriptedRandom>());
    }
    EditorSession s;
    fs::path types;
};

TEST_F(Creation, TheCreatedPlayerIsAddedByInsertUnderANewIdAndShownOnThePlayersPage) {
    s.editor.selectEntry(Page::Players, 0);
    // The first folder does not exist; the search has to pass over it and find the file in the
    // second.
    ASSERT_TRUE(
        s.editor.createPlayer({description("Fast breaking fullback"), {}}, {s.home / "missing", types}));
    ASSERT_TRUE(s.editor.createPlayer({description("Target man"), {}}, {types}));
    const auto& players = s.editor.tables().PlayerTable;
    ASSERT_EQ(players.count(), 14);
    // Records are numbered from 1, so after two creations on top of 12 players the newest is
    // number 14, the same as the count.
    const PlayerRecord& second = players[14];
    EXPECT_EQ(second.PlayerDefender, 0) << "every creation starts from an empty record";
    EXPECT_EQ(second.PlayerAttacker, 2);
    EXPECT_EQ(second.PlayerUID, 14);
    EXPECT_EQ(second.PlayerFileno, 1) << "players.db1 is file 1";
    EXPECT_EQ(second.PlayerSecondName[0], '\0');
    const RecordList& list = s.editor.list(Page::Players);
    EXPECT_EQ(list.selectedRecord(), 14);
    // The list shows a placeholder for the empty name while the record itself keeps no name, which
    // is why Apply below refuses it.
    EXPECT_EQ(list.textAt(list.selected()), "lastname, firstname");
    EXPECT_EQ(s.editor.page(Page::Players)["PlayerAttacker"], "2");
    EXPECT_EQ(s.editor.takeWindowRequest().page, Page::Players);
    EXPECT_FALSE(s.editor.state().DataSaved);

    s.editor.setCurrentPage(Page::Players);
    s.editor.apply();
    EXPECT_EQ(s.messages.last().text, "Second name is empty.");
}

TEST_F(Creation, WithoutTheTypeFileNothingIsCreated) {
    EXPECT_FALSE(s.editor.createPlayer({0, {}}, {s.home / "missing"}));
    EXPECT_EQ(s.messages.last().text, "Error: File PCWIZARD.DEF not found");
    EXPECT_EQ(s.editor.tables().PlayerTable.count(), 12);

    // The temporary stream is closed at the end of this statement, so the shortened file is
    // complete before createPlayer reads it.
    std::ofstream(types / "pcwizard.def", std::ios::trunc | std::ios::binary)
        << "2\r\nAbility  no numbers here\r\n";
    EXPECT_FALSE(s.editor.createPlayer({0, {}}, {types}));
    // The reader's DataError reaches the user as a message and createPlayer returns false. The
    // number of lines is checked before the cells, so the text without numbers is not what gets
    // reported.
    EXPECT_EQ(s.messages.last().text,
              "pcwizard.def holds 1 data lines from line 2 on; the wizard needs 28, one for "
              "each attribute.");
    EXPECT_EQ(s.editor.tables().PlayerTable.count(), 12);
    // Neither failed attempt may mark the data as changed.
    EXPECT_TRUE(s.editor.state().DataSaved);
}

TEST_F(Creation, TheFileNameIsFoundWhateverItsCase) {
    // Only the case changes. On a file system that ignores case the plain name would match anyway,
    // so this test has its effect on those that tell the two apart.
    fs::rename(types / "pcwizard.def", types / "PCWIZARD.DEF");
    EXPECT_TRUE(s.editor.createPlayer({0, {}}, {types}));
}

TEST_F(Creation, APlayerIsCreatedWhateverThePlayersPageShows) {
    // Queued as the answer to the prompt that find shows; no player matches it, so the page's list
    // becomes empty.
    s.messages.input("nobody");
    s.editor.find(Page::Players); // nothing listed, nothing shown
    const gamedata::PlayerRecord buffer = s.editor.copyBuffers().player;
    EXPECT_TRUE(s.editor.createPlayer({0, {}}, {types}));
    EXPECT_EQ(s.editor.tables().PlayerTable.count(), 13);
    // The list still reflects the search and holds just the new player, although the table now has
    // 13.
    EXPECT_EQ(s.editor.list(Page::Players).size(), 1);
    EXPECT_EQ(s.editor.copyBuffers().player, buffer) << "the user's copy stays";
}

TEST_F(Creation, AFullPlayerTableIsRefusedWithAReason) {
    fixtures::DataSetSpec spec = dbtest::singleFileDataSet();
    // The data set is loaded at full capacity, so the next insert has no room left. The type file
    // in the folder made by SetUp is still found, which leaves the full table as the only reason
    // to refuse.
    spec.playerCount = gamedata::kPlayerCapacity;
    s.load(spec, "full");
    EXPECT_FALSE(s.editor.createPlayer({0, {}}, {types}));
    EXPECT_EQ(s.messages.last().text, "The players table is full (20000 players): no player was added.");
    // The literal 20000 here and in the message also pins the value of the capacity constant.
    EXPECT_EQ(s.editor.tables().PlayerTable.count(), 20000);
}

TEST_F(Creation, ACreatedPlayerSurvivesASave) {
    ASSERT_TRUE(s.editor.createPlayer({description("Wide midfielder"), {"Speed"}}, {types}));
    // A copy, not a reference: the reload replaces the contents of the tables, and the values from
    // before it are needed for the comparison.
    const PlayerRecord created = s.editor.tables().PlayerTable[13];
    s.saveAndReload();
    ASSERT_EQ(s.editor.tables().PlayerTable.count(), 13);
    const PlayerRecord& saved = s.editor.tables().PlayerTable[13];
    // players.db1 carries adaptability where other layouts carry intelligence.
    EXPECT_EQ(saved.PlayerUID, created.PlayerUID);
    // The fields are compared one by one because the file's layout does not carry all of the
    // record; comparing whole records would also test fields that are not stored.
    EXPECT_EQ(saved.PlayerMidfielder, created.PlayerMidfielder);
    EXPECT_EQ(saved.PlayerCenter, created.PlayerCenter);
    EXPECT_EQ(saved.PlayerPotential, created.PlayerPotential);
    EXPECT_EQ(saved.PlayerAdaptability, created.PlayerAdaptability);
    EXPECT_EQ(saved.PlayerPace, created.PlayerPace);
    EXPECT_EQ(saved.PlayerTechnique, created.PlayerTechnique);
}

} // namespace
