/*
 * Runs tqtool::importRecords on data sets written to temporary folders and judges it by the
 * records read back, the raw bytes of the folder, the report or the refusal text. The usual path
 * is to write a data set, export one kind as a sheet, change cells of the parsed grid, write the
 * sheet into the same folder, import it and then export or load again. Grid row 0 is the header,
 * so for kinds with one row a record, row n is record n and stands on line n + 1 of the file.
 * Since the sheets share the folder with the data, a test that compares snapshots either removes
 * its sheet first or writes it before the first snapshot.
 */
#include "Import.h"
#include "Export.h"
#include "Fixtures.h"
#include "SheetTestSupport.h"

#include "gamedata/BackupCopy.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"
#include "platform/Progress.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

using namespace sheettest;
using fixtures::TempDir;
using tqtool::Kind;
using tqtool::SheetFormat;

// The tests that go through every layout take their kinds from this list. A kind added here also
// needs a column in editableColumn().
constexpr Kind kKinds[] = {Kind::Players, Kind::Teams, Kind::Managers, Kind::Histories};

// Returns the report the import wrote to its stream. Exceptions pass through, so callers can tell
// a refusal from an import. With the default null backup the import is given no backup object.
std::string importText(const fs::path& folder, Kind kind, const fs::path& file,
                       tqtool::ImportOptions options = {}, gamedata::BackupCopy* backup = nullptr) {
    std::ostringstream out;
    tqtool::importRecords(folder, kind, file, options, out, backup);
    return out.str();
}

/// The one problem a refused import lists ("" when it imported).
std::string refusalOf(const fs::path& folder, Kind kind, const fs::path& file,
                      tqtool::ImportOptions options = {}) {
    try {
        importText(folder, kind, file, options);
        return "";
    } catch (const tqtool::ImportRefused& e) {
        const std::string text = e.what();
        // The count is part of the marker. A refusal with two problems does not match it and comes
        // back whole, so a comparison with one expected problem fails and shows the full text.
        const std::string one = " 1 problem:\n  ";
        const auto header = text.find(one);
        // Everything after the marker is returned, up to the end of the message, so callers can
        // compare the problem with EXPECT_EQ.
        return header == std::string::npos ? text : text.substr(header + one.size());
    }
}

// One data set a team layout; the other kinds take each of their layouts in turn. Every set has national
// teams for the nations the fixtures' records name.
std::vector<fixtures::DataSetSpec> everyLayout() {
    // These sizes set the number of data sets and serve as their names in failure messages, so
    // they should stay distinct.
    const std::size_t teamSizes[] = {345, 346, 356, 358, 361, 371, 776, 1024};
    const gamedata::PlayerFormat players[] = {
        fixtures::splitPlayerFormat(47, false), fixtures::splitPlayerFormat(48, true),
        fixtures::splitPlayerFormat(46, false), fixtures::singlePlayerFormat()};
    const gamedata::ManagerFormat managers[] = {fixtures::managerFormat(false, 178),
                                                fixtures::managerFormat(false, 182),
                                                fixtures::managerFormat(true)};
    const char* histories[] = {"plhist.bin", "plhist97.bin", "plhist98.bin"};
    std::vector<fixtures::DataSetSpec> specs;
    // The shorter lists wrap around by remainder. For i = 5 the set has teams of 371 bytes,
    // players[1] (5 % 4), managers[2] and histories[2] (5 % 3). Managers and histories have three
    // entries each, so the same two are always paired.
    for (std::size_t i = 0; i < std::size(teamSizes); ++i) {
        fixtures::DataSetSpec s;
        s.players = players[i % std::size(players)];
        s.playerCount = 12;
        s.teams = fixtures::teamFormat(teamSizes[i]);
        s.teamCount = 30;
        s.managers = managers[i % std::size(managers)];
        s.managerCount = 5;
        s.historyFile = histories[i % std::size(histories)];
        s.historyCount = 4;
        s.seasons = 3;
        specs.push_back(s);
    }
    return specs;
}

// A text column every layout stores, for an edit that every record 1 of the fixtures accepts.
std::string editableColumn(Kind kind) {
    // The column must take the text "Zé", which the undo test writes into it. With no default
    // label, a compiler that checks enum switches can point out a kind that has no case; the
    // return after the switch serves only values outside the enum.
    switch (kind) {
    case Kind::Players:
        return "PlayerFirstName";
    case Kind::Teams:
        return "TeamCity";
    case Kind::Managers:
        return "ManagerFirstName";
    case Kind::Histories:
        return "HistoryBirthdate";
    }
    return "";
}

/// Runs `check` in a fresh folder of each data set of everyLayout(), with the layout's name for messages.
void forEveryLayout(const std::function<void(const TempDir&, const std::string&)>& check) {
    // A new folder for each data set keeps files of one layout out of the next. The team format is
    // dereferenced for the name, so every set must have teams.
    for (const auto& spec : everyLayout()) {
        TempDir dir;
        fixtures::writeDataSet(dir.path(), spec);
        check(dir, "teams of " + std::to_string(spec.teams->recordSize) + " bytes");
    }
}

TEST(Import, ExportThenImportChangesNoByteInEveryLayout) {
    forEveryLayout([](const TempDir& dir, const std::string& layout) {
        // One snapshot serves all kinds and both formats, because none of these imports may change
        // anything.
        const auto before = snapshot(dir.path());
        for (Kind kind : kKinds) {
            for (SheetFormat format : {SheetFormat::Csv, SheetFormat::Json}) {
                const fs::path file =
                    dir / (std::string("sheet") + (format == SheetFormat::Csv ? ".csv" : ".json"));
                writeText(file, exported(dir.path(), kind, format));
                const std::string report = importText(dir.path(), kind, file);
                // The space before the 0 matters: without it "10 records changed" would match too.
                EXPECT_NE(report.find(" 0 records changed, 0 added"), std::string::npos) << layout << "\n"
                                                                                         << report;
                // The sheet was not there when the first snapshot was taken, so it has to go
                // before the folders are compared.
                fs::remove(file);
                EXPECT_EQ(snapshot(dir.path()), before) << layout << " " << tqtool::kindName(kind);
            }
        }
    });
}

// The undo is the untouched export imported over the edited data. Bytes are compared rather than
// values, so whatever a field holds besides its visible text must come back as well.
TEST(Import, AnEditAndItsUndoGiveBackEveryByteInEveryLayout) {
    forEveryLayout([](const TempDir& dir, const std::string& layout) {
        const auto before = snapshot(dir.path());
        for (Kind kind : kKinds) {
            const std::string original = exported(dir.path(), kind, SheetFormat::Csv);
            Grid grid = parse(original);
            // Row 1 is record 1 for histories too, since a history's own row comes before its
            // season lines.
            grid[1][col(grid, editableColumn(kind))] = "Zé";
            writeText(dir / "edit.csv", write(grid));
            EXPECT_NE(importText(dir.path(), kind, dir / "edit.csv").find("1 record changed"),
                      std::string::npos)
                << layout << " " << tqtool::kindName(kind);
            EXPECT_NE(snapshot(dir.path()), before);
            writeText(dir / "undo.csv", original);
            importText(dir.path(), kind, dir / "undo.csv");
            fs::remove(dir / "edit.csv");
            fs::remove(dir / "undo.csv");
            EXPECT_EQ(snapshot(dir.path()), before) << layout << " " << tqtool::kindName(kind);
        }
    });
}

// The demo's layouts, with a national team for every nation the records name.
fixtures::DataSetSpec demoLike() {
    // The expected texts depend on these counts: 30 players, 200 teams and 6 managers. A change
    // here moves the totals in the reports, the numbers of added records and the line numbers of
    // some refusals.
    return fixtures::demoLayouts(30, 200, 6, 5, 3);
}

// The expected records are built without the importer: the players are loaded before the import,
// the same edits are made to them in memory, and the result is compared with a load after the
// import.
TEST(Import, AnEditedSheetImportsExactlyTheEdits) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), demoLike());
    platform::NullProgress progress;
    // This must be the layout demoLike() gives its players, or the loads before and after would
    // misread the file.
    gamedata::PlayerFormat format = fixtures::singlePlayerFormat();
    format.files[0] = dir / "players.db1";
    std::vector<gamedata::PlayerRecord> expected = gamedata::LoadPlayers(format, progress);

    Grid grid = parse(exported(dir.path(), Kind::Players, SheetFormat::Csv));
    // The record of grid row n is expected[n - 1], so this edit of row 2 shows up below in
    // expected[1].
    grid[2][col(grid, "PlayerSecondName")] = "  Smith "; // a text, trimmed as Apply trims it
    grid[3][col(grid, "PlayerAbility")] = "50";          // a number
    grid[4][col(grid, "PlayerClub")] = "real sev";       // a team reference, stored as typed
    // Row 1 is not edited in this test, so the copy matches expected[0] except for the cells
    // changed below.
    std::vector<std::string> added = grid[1];            // a new record copied from the first one
    // An empty record cell makes the row a new record instead of a change to an existing one.
    added[col(grid, "record")] = "";
    // With the cell empty the import picks the ID itself; a copied ID would already belong to
    // record 1.
    added[col(grid, "PlayerUID")] = "";
    added[col(grid, "PlayerFirstName")] = "Jan";
    grid.push_back(added);
    writeText(dir / "players.csv", write(grid));

    const std::string report = importText(dir.path(), Kind::Players, dir / "players.csv");
    // Changed and unchanged records add up to the 30 that were there (3 + 27); the added one is
    // counted apart.
    EXPECT_NE(report.find("players: 3 records changed, 1 added, 27 unchanged"), std::string::npos) << report;

    gamedata::setText(expected[1].PlayerSecondName, "Smith");
    expected[2].PlayerAbility = 50;
    gamedata::setText(expected[3].PlayerClub, "real sev");
    gamedata::PlayerRecord fresh = expected[0];
    gamedata::setText(fresh.PlayerFirstName, "Jan");
    fresh.PlayerUID = 31; // the lowest free unique ID
    expected.push_back(fresh);
    // Comparing whole vectors also covers the untouched records, the order and the place of the
    // new record at the end.
    EXPECT_EQ(gamedata::LoadPlayers(format, progress), expected);
}

TEST(Import, DryRunReportsEachChangedFieldAndWritesNothing) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), demoLike());
    const auto before = snapshot(dir.path());
    Grid grid = parse(exported(dir.path(), Kind::Teams, SheetFormat::Csv));
    grid[1][col(grid, "TeamLongName.Ita")] = "Lisbona";
    grid[1][col(grid, "TeamCapacity")] = "40000";
    writeText(dir / "teams.csv", write(grid));
    tqtool::ImportOptions dry;
    dry.dryRun = true;
    const std::string report = importText(dir.path(), Kind::Teams, dir / "teams.csv", dry);
    // The whole report is compared, so its layout is fixed here: a line for the record with its
    // place in the sheet, then old and new value of each changed field, texts in quotes and
    // numbers without.
    EXPECT_EQ(report, "changed record 1 (line 2)\n"
                      "    TeamLongName.Ita: \"FC Lisboa (1)\" -> \"Lisbona\"\n"
                      "    TeamCapacity: 5000 -> 40000\n"
                      "teams: 1 record changed, 0 added, 199 unchanged\n"
                      "dry run: nothing was written\n");
    fs::remove(dir / "teams.csv");
    EXPECT_EQ(snapshot(dir.path()), before);
}

// In a histories sheet an empty record cell marks a season line of the record above it, while in a
// players sheet it marks a new record.
TEST(Import, HistorySeasonLinesAreRowsAfterTheirRecord) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), demoLike());
    Grid grid = parse(exported(dir.path(), Kind::Histories, SheetFormat::Csv));
    ASSERT_EQ(grid[0].back(), "Goals");
    // Record 1's own row, then its two season lines; the second line's club changes and a line is added.
    ASSERT_EQ(grid[1][0], "1");
    // These checks pin down the rows the edits below rely on: row 1 is record 1, rows 2 and 3 are
    // its season lines, and row 4 starts record 2.
    ASSERT_EQ(grid[2][0], "");
    ASSERT_EQ(grid[4][0], "2");
    grid[3][col(grid, "Club")] = "Real Sevilla";
    // The copy is taken after the club was changed, so the added line has "Real Sevilla" as well.
    std::vector<std::string> line = grid[3];
    line[col(grid, "Season")] = "99";
    // Index 4 is just before record 2's row. One row further down, the line would belong to record
    // 2.
    grid.insert(grid.begin() + 4, line);
    writeText(dir / "h.csv", write(grid));
    importText(dir.path(), Kind::Histories, dir / "h.csv");

    const auto json = nlohmann::json::parse(exported(dir.path(), Kind::Histories, SheetFormat::Json));
    const auto& seasons = json[0]["Seasons"];
    // The count is asserted, not just expected, because reading past the end of a const JSON array
    // is undefined and seasons[2] is read below.
    ASSERT_EQ(json[0]["SeasonCount"], 3);
    EXPECT_EQ(seasons[1]["Club"], "Real Sevilla");
    EXPECT_EQ(seasons[2]["Season"], 99);
    EXPECT_EQ(seasons[2]["Club"], "Real Sevilla");
}

TEST(Import, JsonRowsChangeRecordsLikeCsvRows) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), demoLike());
    // JSON rows may be partial: record 2 gives only the two fields it changes. A null record adds
    // a manager, as an empty record cell does in CSV.
    writeText(dir / "m.json",
              "[\n{\"record\": 2, \"ManagerAbility\": 150, \"ManagerStyle\": \"LONG\"},\n"
              "{\"record\": null, \"ManagerFirstName\": \"Ann\", \"ManagerSecondName\": \"Berg\","
              " \"ManagerNation\": \"Spain\"}\n]");
    const std::string report = importText(dir.path(), Kind::Managers, dir / "m.json");
    EXPECT_NE(report.find("managers: 1 record changed, 1 added"), std::string::npos) << report;
    const auto json = nlohmann::json::parse(exported(dir.path(), Kind::Managers, SheetFormat::Json));
    EXPECT_EQ(json[1]["ManagerAbility"], 150);
    EXPECT_EQ(json[1]["ManagerStyle"], "LONG");
    // The six managers of the data set take indexes 0 to 5, so the added one is at index 6 with
    // record number 7. Its UID was not given and is filled in by the import.
    EXPECT_EQ(json[6]["record"], 7);
    EXPECT_EQ(json[6]["ManagerSecondName"], "Berg");
    EXPECT_EQ(json[6]["ManagerUID"], 7);

    // A history's seasons are one array; a record left out keeps everything.
    auto histories = nlohmann::json::parse(exported(dir.path(), Kind::Histories, SheetFormat::Json));
    auto history = histories[1];
    // One season is changed and one appended in the same array, so a single import has to handle
    // both.
    history["Seasons"][0]["Goals"] = 9;
    history["Seasons"].push_back(
        {{"Season", 97}, {"Club", "Real Sevilla"}, {"Appearances", 3}, {"Goals", 0}});
    // The file holds just this one history. json::array makes sure that it is written as an array
    // of one object, the form the importer demands.
    writeText(dir / "h.json", nlohmann::json::array({history}).dump());
    importText(dir.path(), Kind::Histories, dir / "h.json");
    const auto after = nlohmann::json::parse(exported(dir.path(), Kind::Histories, SheetFormat::Json));
    EXPECT_EQ(after[1]["Seasons"], history["Seasons"]);
    // The object still carries the SeasonCount it was exported with, so a match shows that the
    // stored count follows the length of the array.
    EXPECT_EQ(after[1]["SeasonCount"], history["Seasons"].size());
    EXPECT_EQ(after[0], histories[0]);
}

TEST(Import, ValuesAlreadyOutOfRangeStayWhenTheRowChangesSomethingElse) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), demoLike());
    Grid grid = parse(exported(dir.path(), Kind::Players, SheetFormat::Csv));
    // Record 10 of the fixture has the ability 83 above its potential -1.
    ASSERT_EQ(grid[10][col(grid, "PlayerAbility")], "83");
    ASSERT_EQ(grid[10][col(grid, "PlayerPotential")], "-1");
    // Only the age differs from the stored record. The ability in the same row breaks its range
    // but is unchanged, so it does not stop the import.
    grid[10][col(grid, "PlayerAge")] = "30";
    writeText(dir / "p.csv", write(grid));
    importText(dir.path(), Kind::Players, dir / "p.csv");
    Grid after = parse(exported(dir.path(), Kind::Players, SheetFormat::Csv));
    EXPECT_EQ(after[10][col(grid, "PlayerAge")], "30");
    EXPECT_EQ(after[10][col(grid, "PlayerAbility")], "83");

    // A new potential below the ability it bounds is a value out of range.
    after[1][col(grid, "PlayerPotential")] = "10";
    writeText(dir / "p.csv", write(after));
    // The refusal names a cell that was not edited. Lowering the potential to 10 makes it the
    // upper limit of the ability, and the stored 20 now lies above it. The limits of one field can
    // therefore depend on another field of the row.
    EXPECT_EQ(refusalOf(dir.path(), Kind::Players, dir / "p.csv"),
              "line 2, column PlayerAbility, value \"20\": \"Ability\" must be in the range 0 - 10. "
              "(--accept-out-of-range takes it)");
}

TEST(Import, OutOfRangeNeedsTheOptionAndNeverCutsAValue) {
    TempDir dir;
    fixtures::writeDataSet(dir.path(), demoLike());
    Grid grid = parse(exported(dir.path(), Kind::Players, SheetFormat::Csv));
    grid[1][col(grid, "PlayerAbility")] = "100"; // above the potential 40
    writeText(dir / "p.csv", write(grid));
    // The same sheet is imported twice, first without the option and then with it, so the option
    // alone makes the difference.
    EXPECT_THROW(importText(dir.path(), Kind::Players, dir / "p.csv"), tqtool::ImportRefused);
    tqtool::ImportOptions accept;
    accept.acceptOutOfRange = true;
    importText(dir.path(), Kind::Players, dir / "p.csv", accept);
    EXPECT_EQ(parse(exported(dir.path(), Kind::Players, SheetFormat::Csv))[1][col(grid, "PlayerAbility")],
              "100");

    // A value that its field cannot hold is refused even so.
    grid[1][col(grid, "PlayerAge")] = "300";
    writeText(dir / "p.csv", write(grid));
    // The option widens the allowed range but not the field. 300 does not fit into one byte, and
    // 300 - 256 = 44 is what would be left of it. The ability of 100 in the same row is already
    // stored and adds no second problem.
    EXPECT_EQ(
        refusalOf(dir.path(), Kind::Players, dir / "p.csv", accept),
        "line 2, column PlayerAge, value \"300\": cannot be stored in its field (it would be stored as 44)");
}

// A refused file changes no byte and names the line and the reason.
TEST(Import, RefusalsNameTheLineAndWriteNothing) {
    // Each case starts from a fresh export of its kind, which edit may change or ignore in favour
    // of a text of its own. The expected text need only occur somewhere in the message.
    struct Case {
        const char* name;
        Kind kind;
        std::function<std::string(Grid&)> edit; ///< returns the file's text; ".json" files start with '['
        const char* expected;
    };
    auto csv = [](Grid& g) { return write(g); };
    const Case cases[] = {
        {"unknown column", Kind::Players,
         [&](Grid& g) {
             g[0][3] = "Nickname";
             return csv(g);
         },
         "line 1: the header names the column 'Nickname'"},
        {"semicolons", Kind::Managers, [&](Grid&) { return std::string("record;ManagerYears\r\n1;4\r\n"); },
         "line 1: the columns are separated by semicolons"},
        {"no record column", Kind::Players,
         [&](Grid& g) {
             // The first cell goes from every row, header included, so the widths still agree and
             // only the missing column is wrong.
             for (auto& row : g)
                 row.erase(row.begin());
             return csv(g);
         },
         "line 1: the header has no column 'record'"},
        {"quote left open", Kind::Players, [&](Grid& g) { return csv(g) + "\"5,x\r\n"; },
         "line 32: a quote opened here is never closed"},
        {"wrong width", Kind::Players,
         [&](Grid& g) {
             g[4].pop_back();
             return csv(g);
         },
         "line 5: the row has 52 cells; the header has 53"},
        {"record outside the table", Kind::Players,
         [&](Grid& g) {
             // Record 31 is one past the last. A number never adds a record, not even the next
             // free one.
             g[3][0] = "31";
             return csv(g);
         },
         "line 4, column record, value \"31\": no such record: the players are records 1 to 30"},
        {"record twice", Kind::Players,
         [&](Grid& g) {
             g[3][0] = "1";
             g[3][2] = "Other";
             return csv(g);
         },
         "line 4, column record, value \"1\": record 1 was already changed on line 2"},
        {"text wider than its field", Kind::Players,
         [&](Grid& g) {
             // One character more than the field takes.
             g[2][col(g, "PlayerFirstName")] = std::string(31, 'x');
             return csv(g);
         },
         "line 3, column PlayerFirstName, value \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\": is longer than its "
         "field (30 characters)"},
        {"empty number", Kind::Players,
         [&](Grid& g) {
             // An empty cell does not mean "keep the old value" for a number in an existing
             // record.
             g[2][col(g, "PlayerAge")] = "";
             return csv(g);
         },
         "line 3, column PlayerAge, value \"\": '' is not a valid integer value"},
        {"field the layout does not store", Kind::Players,
         [&](Grid& g) {
             g[2][col(g, "PlayerIntelligence")] = "7";
             return csv(g);
         },
         "line 3, column PlayerIntelligence, value \"7\": the file form of this data set does not store this "
         "field"},
        {"no item of the drop-down", Kind::Players,
         [&](Grid& g) {
             g[2][col(g, "PlayerGoalkeeper")] = "3";
             return csv(g);
         },
         "line 3, column PlayerGoalkeeper, value \"3\": is none of the items of its drop-down list"},
        {"unknown team", Kind::Managers,
         [&](Grid& g) {
             g[2][col(g, "ManagerManClub")] = "Nowhere United";
             return csv(g);
         },
         "line 3, column ManagerManClub, value \"Nowhere United\": no team or continent name starts with it"},
        {"character outside code page 1252", Kind::Teams,
         [&](Grid& g) {
             // Code page 1252 has the ó but neither Ł nor ź. The "Zé" of the undo test fits.
             g[2][col(g, "TeamCity")] = "Łódź";
             return csv(g);
         },
         "line 3, column TeamCity, value \"Łódź\": holds a character that code page 1252 cannot hold"},
        {"empty second name", Kind::Managers,
         [&](Grid& g) {
             // A lone space counts as empty, while the message quotes the cell as it was typed.
             g[3][col(g, "ManagerSecondName")] = " ";
             return csv(g);
         },
         "line 4, column ManagerSecondName, value \" \": Second name is empty."},
        {"season line before any record", Kind::Histories,
         [&](Grid& g) {
             // The swap puts record 1's first season line directly under the header, where there
             // is no record it could belong to.
             std::swap(g[1], g[2]);
             return csv(g);
         },
         "line 2: a season line before any history record"},
        {"season out of range", Kind::Histories,
         [&](Grid& g) {
             // Row 2 is the first season line of record 1. Season values are checked against their
             // range as record fields are.
             g[2][col(g, "Season")] = "0";
             return csv(g);
         },
         "line 3, column Season, value \"0\": \"Season\" must be in the range 1 - 99."},
        {"JSON not an array", Kind::Teams, [](Grid&) { return std::string("{\"record\": 1}"); },
         "line 1: the file must hold one JSON array of objects"},
        {"JSON unknown key", Kind::Teams,
         [](Grid&) { return std::string("[\n{\"record\": 1},\n{\"record\": 2, \"Colour\": 1}]"); },
         "line 3, column Colour, value \"1\": no field of teams has this name"},
        {"JSON syntax", Kind::Teams, [](Grid&) { return std::string("[\n{\"record\": 1,}\n]"); },
         "line 2: not valid JSON"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fixtures::writeDataSet(dir.path(), demoLike());
        Grid grid = parse(exported(dir.path(), c.kind, SheetFormat::Csv));
        const std::string text = c.edit(grid);
        // A text starting with '{' gets the JSON extension too, so that the case without an array
        // reaches the JSON reader.
        const fs::path file = dir / (text.starts_with("[") || text.starts_with("{") ? "in.json" : "in.csv");
        writeText(file, text);
        // Taken with the sheet already in the folder, so the sheet can stay for the comparison.
        const auto before = snapshot(dir.path());
        gamedata::BackupCopy backup;
        // The message is needed, so the exception is caught by hand. An import that succeeds
        // records a failure without ending the loop, and the folder is still compared. An
        // exception of another type leaves the loop and ends the test.
        try {
            importText(dir.path(), c.kind, file, {}, &backup);
            ADD_FAILURE() << c.name << ": imported";
        } catch (const tqtool::ImportRefused& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.name << "\n"
                                                                                 << e.what();
        }
        EXPECT_EQ(snapshot(dir.path()), before) << c.name;
    }
}

// Both sheets hold just the header, with no row that could be refused. The first import fails
// because the data set has no managers, the second because of the .txt extension, as its players
// do exist.
TEST(Import, AFolderWithoutTheKindOrAFileOfAnotherTypeIsRefused) {
    TempDir dir;
    fixtures::DataSetSpec spec = demoLike();
    spec.managers.reset();
    fixtures::writeDataSet(dir.path(), spec);
    writeText(dir / "m.csv", "record\r\n");
    EXPECT_THROW(importText(dir.path(), Kind::Managers, dir / "m.csv"), gamedata::DataError);
    writeText(dir / "p.txt", "record\r\n");
    EXPECT_THROW(importText(dir.path(), Kind::Players, dir / "p.txt"), gamedata::DataError);
}

} // namespace
