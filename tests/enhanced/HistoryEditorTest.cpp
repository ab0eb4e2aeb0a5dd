/*
 * Runs the history editor on small files in a temporary folder and judges it by the bytes left on
 * disk. A test opens the file, puts a history on show by its number, counted from 1, and then
 * saves, deletes or adds; those steps work from the history on show, so show comes first. Saving
 * and deleting renumber the histories, which is why tests call show again afterwards. For refusals
 * and failures the tests compare the message and check that the editor wrote nothing.
 */
#include "EnhancedFiles.h"

#include "enhanced/core/HistoryEditor.h"
#include "enhanced/core/Messages.h"

#include "gamedata/DataError.h"
#include "gamedata/HistoryFile.h"

#include "FaultyFileOps.h"

#include <gtest/gtest.h>

namespace {

using namespace enhanced;
using namespace enhancedtest;
using gamedata::HistoryRecord;
using gamedata::SeasonEntry;
using Kind = fixtures::ScriptedMessages::Kind;

// Years are given as stored, counted from 1900, so 95 stands for 1995. The numbers are cut to one
// byte without a check, so callers must stay within 0 to 255.
HistoryRecord history(std::string_view name, std::string_view nation, std::string_view born, int caps,
                      int goals, std::initializer_list<std::tuple<int, const char*, int, int>> seasons) {
    HistoryRecord h;
    gamedata::setText(h.HistoryName, name);
    gamedata::setText(h.HistoryNation, nation);
    gamedata::setText(h.HistoryBirthdate, born);
    h.HistoryCaps = static_cast<std::uint8_t>(caps);
    h.HistoryGoals = static_cast<std::uint8_t>(goals);
    for (const auto& [year, club, games, scored] : seasons) {
        SeasonEntry e;
        e.Season = static_cast<std::uint8_t>(year);
        gamedata::setText(e.Club, club);
        e.Appearances = static_cast<std::uint8_t>(games);
        e.Goals = static_cast<std::uint8_t>(scored);
        h.Seasons.push_back(e);
    }
    return h;
}

// The three differ in what they leave out: the first has all its fields, the second has no
// nationality, birth date, caps or goals, and the third has no seasons. Each call builds them
// anew, so a test can compare a result with the unedited originals.
std::vector<HistoryRecord> threeHistories() {
    return {
        history("Smith,John", "England", "01.02.70", 12, 3, {{95, "Leeds", 30, 4}, {96, "Leeds", 28, 2}}),
        history("Rossi,Paolo", "", "", 0, 0, {{97, "Torino", 10, 1}}),
        history("de Jong,Frank", "Netherlands", "", 5, 1, {}),
    };
}

/// A history file in a temporary folder and an editor open on it.
struct Open {
    // Writes the file but leaves the editor closed, so that a test can put other bytes on disk
    // before it calls open().
    explicit Open(const std::vector<HistoryRecord>& histories, const std::string& name = "plhist98.bin")
        : file(historiesFile(histories)), path(put(dir, name, file)) {}
    bool open() { return editor.open(path); }
    Bytes onDisk() const { return gamedata::readFile(path); }
    // Decodes what is on disk, not what the editor holds in memory, so a change that was not
    // written does not pass.
    std::vector<HistoryRecord> decoded() const { return gamedata::decodeHistories(onDisk(), true, "file"); }

    // The order of these members matters, as they are initialised from top to bottom: `path` is
    // made from `dir` and `file`, and `editor` is given `messages`. `file` keeps the bytes first
    // written, for comparison with onDisk().
    fixtures::TempDir dir;
    Bytes file;
    std::filesystem::path path;
    fixtures::ScriptedMessages messages;
    HistoryEditor editor{messages};
};

TEST(HistoryEditor, OpeningWritesTheCountOfRecordsFoundWhenTheCountBytesDisagree) {
    Open f(threeHistories());
    Bytes wrong = f.file;
    // Low byte first, 7 and 1 make 7 + 256 = 263 against the three histories present. Both bytes
    // are wrong, so correcting the low one alone would not pass.
    wrong[0] = std::byte{7};
    wrong[1] = std::byte{1};
    fixtures::writeBytes(f.path, wrong);
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.editor.count(), 3u);
    EXPECT_EQ(f.onDisk(), f.file); // only the two count bytes changed back
    EXPECT_TRUE(f.messages.empty());
}

// Each case breaks the layout in one way. The 20 bytes of index.bin leave 18 after the two count
// bytes, and none of them is the 255 that ends a history, hence the 18 in its message.
TEST(HistoryEditor, RefusesWhatDoesNotReadAsAHistoryFileAndWritesNothing) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* why;
    };
    // The last history already ended with its 255, so the added byte is one left over that belongs
    // to no history.
    Bytes noEndMark = historiesFile(threeHistories());
    noEndMark.push_back(std::byte{3});
    Bytes badLength = historiesFile(threeHistories());
    badLength[2] = std::byte{200}; // the first name's length runs past its record
    Bytes inner255 = historiesFile(threeHistories());
    // The sum walks over the two count bytes and then three texts, each with a length byte before
    // it: "Smith,John" (10), "England" (7) and "01.02.70" (8). That gives offset 30. A 255 there
    // ends the record before its goals byte.
    inner255[2 + 1 + 10 + 1 + 7 + 1 + 8] = std::byte{255}; // the first history's caps byte
    // clang-format off
    const Case cases[] = {
        {"index.bin", Bytes(20, std::byte{'x'}), "the file ends in 18 bytes that make no whole history"},
        {"short.bin", Bytes{std::byte{0}}, "the file is too short to hold its record count."},
        {"tail.bin", noEndMark,
         "the file ends in 1 byte that make no whole history (each history ends with the byte 255)."},
        {"length.bin", badLength, "history record 1"},
        {"mark.bin", inner255, "history record"},
    };
    // clang-format on
    for (const auto& c : cases) {
        fixtures::TempDir dir;
        fixtures::ScriptedMessages messages;
        HistoryEditor editor(messages);
        const auto path = put(dir, c.name, c.bytes);
        EXPECT_FALSE(editor.open(path)) << c.name;
        EXPECT_FALSE(editor.isOpen());
        // Opening a good file may correct its count, so the refusal has to come before that write.
        // The count bytes of index.bin, for example, must stay as they are.
        EXPECT_EQ(gamedata::readFile(path), c.bytes) << c.name;
        ASSERT_EQ(messages.messages().size(), 1u) << c.name;
        EXPECT_EQ(messages.last().text.rfind(std::string(text::kNotCorrectFile) + "\n\n" + path.string(), 0),
                  0u)
            << messages.last().text;
        EXPECT_NE(messages.last().text.find(c.why), std::string::npos) << messages.last().text;
    }
}

TEST(HistoryEditor, SearchLooksAtTheStartOfEachRecordOnly) {
    // With the two histories added below, the numbers expected from the search are Smith 1, Li 2,
    // Rossi 3, de Jong 4 and Boundary 5.
    std::vector<HistoryRecord> histories = threeHistories();
    // A short record: its window must not run on into the next record's name.
    histories.insert(histories.begin() + 1, history("Li", "", "", 0, 0, {}));
    // Bytes 1 to 39: the name (1-13), the nationality (15-34), birth date, caps, goals, a year and a club
    // length (35-39); the club's name begins at byte 40.
    histories.push_back(history("Boundary,Test", "Nation12345678901234", "", 0, 0, {{90, "ZXQ Club", 1, 1}}));
    Open f(histories);
    ASSERT_TRUE(f.open());
    // Capital and small letters count as equal, so "smith" finds "Smith,John". Matches come in
    // file order with the number that show() takes, and an empty text finds nothing instead of
    // everything.
    struct Case {
        const char* text;
        std::vector<FoundHistory> found;
    };
    // clang-format off
    const Case cases[] = {
        {"smith", {{"Smith,John", 1}}},
        {"O", {{"Smith,John", 1}, {"Rossi,Paolo", 3}, {"de Jong,Frank", 4}, {"Boundary,Test", 5}}},
        {"h,j", {{"Smith,John", 1}}},
        {"england", {{"Smith,John", 1}}}, // what follows a short name counts
        {"01.02", {{"Smith,John", 1}}},
        {"torino", {{"Rossi,Paolo", 3}}},
        {"78901234", {{"Boundary,Test", 5}}},
        {"zxq", {}},     // begins at byte 40
        {"LIROSSI", {}}, // a record's window ends with the record
        {"", {}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(f.editor.search(c.text), c.found) << c.text;
    // Finding nothing is a normal result and must not raise a message.
    EXPECT_TRUE(f.messages.empty());
}

TEST(HistoryEditor, ShowsAHistoryWithPlaceholdersAndResolvedClubs) {
    Open f(threeHistories());
    ASSERT_TRUE(f.open());
    const auto smith = f.editor.show(1);
    ASSERT_TRUE(smith);
    // The stored name "Smith,John" is split at the comma into second and first name, and the
    // stored year 95 is shown as 1995.
    EXPECT_EQ(*smith, (HistoryView{"John",
                                   "Smith",
                                   "England",
                                   "01.02.70",
                                   {{"1995", "Leeds", "30", "4"}, {"1996", "Leeds", "28", "2"}}}));
    const auto rossi = f.editor.show(2);
    // The empty nationality and birth date are both shown as "None".
    EXPECT_EQ(*rossi, (HistoryView{"Paolo", "Rossi", "None", "None", {{"1997", "Torino", "10", "1"}}}));
    EXPECT_EQ(f.editor.onShow(), 2u);
}

TEST(HistoryEditor, SavingMovesTheHistoryBehindAllOthersKeepingItsCapsAndGoals) {
    Open f(threeHistories());
    ASSERT_TRUE(f.open());
    // The view has no caps or goals, so the save must take them from the stored record. The checks
    // below expect the 12 and 3 of the original.
    auto v = *f.editor.show(1);
    v.seasons.push_back({"1997", "Leeds", "1", "0"});
    // A year is stored as its distance from 1900, so 1905 becomes the byte 5 and has to come back
    // as 1905, not as 2005.
    v.seasons.push_back({"1905", "Leeds United", "0", "0"});
    ASSERT_TRUE(f.editor.save(v));
    // Zero means that no history is on show. The save moved Smith to number 3 and number 1 is now
    // Rossi, so keeping the old number would point at the wrong history.
    EXPECT_EQ(f.editor.onShow(), 0u);
    EXPECT_EQ(f.editor.count(), 3u);
    const auto back = f.decoded();
    ASSERT_EQ(back.size(), 3u);
    const auto original = threeHistories();
    EXPECT_EQ(back[0], original[1]);
    EXPECT_EQ(back[1], original[2]);
    EXPECT_EQ(back[2].HistoryCaps, 12);
    EXPECT_EQ(back[2].HistoryGoals, 3);
    ASSERT_EQ(back[2].Seasons.size(), 4u);
    EXPECT_EQ(back[2].Seasons[2].Season, 97);
    EXPECT_EQ(back[2].Seasons[3].Season, 5);
    const auto shown = *f.editor.show(3);
    EXPECT_EQ(shown.seasons[3].year, "1905");
    EXPECT_EQ(shown.seasons[2].year, "1997");
}

// A club length of 0 means the same club as in the season before. Of the three Ajax seasons the
// first alone holds the name; the other two take four bytes each: year, 0, games and goals.
TEST(HistoryEditor, AClubRepeatedIsStoredWithLengthZero) {
    Open f({history("A,B", "", "", 0, 0, {})});
    ASSERT_TRUE(f.open());
    auto v = *f.editor.show(1);
    v.seasons = {{"1990", "Ajax", "1", "2"}, {"1991", "Ajax", "3", "4"}, {"1992", "Ajax", "5", "6"}};
    ASSERT_TRUE(f.editor.save(v));
    const Bytes b = f.onDisk();
    // count, name "A,B", nation, birth, caps, goals, then year, club length, club, games, goals per season.
    const Bytes expected = {std::byte{1},   std::byte{0},  std::byte{3},   std::byte{'A'}, std::byte{','},
                            std::byte{'B'}, std::byte{0},  std::byte{0},   std::byte{0},   std::byte{0},
                            std::byte{90},  std::byte{4},  std::byte{'A'}, std::byte{'j'}, std::byte{'a'},
                            std::byte{'x'}, std::byte{1},  std::byte{2},   std::byte{91},  std::byte{0},
                            std::byte{3},   std::byte{4},  std::byte{92},  std::byte{0},   std::byte{5},
                            std::byte{6},   std::byte{255}};
    EXPECT_EQ(b, expected);
    // The season before the third one has length 0 as well, so the name must be carried on from
    // the first season. The file's single history is still number 1 after the save.
    EXPECT_EQ(f.editor.show(1)->seasons[2].club, "Ajax");
}

// The view shows "None" for the missing nationality and birth date. Saving it unedited must store
// empty texts again and not the word itself; the history is compared at index 2 because the save
// moved it to the end.
TEST(HistoryEditor, AnEmptyNationalityStaysEmptyThroughASave) {
    Open f(threeHistories());
    ASSERT_TRUE(f.open());
    ASSERT_TRUE(f.editor.save(*f.editor.show(2)));
    const auto back = f.decoded();
    EXPECT_EQ(back[2], threeHistories()[1]);
}

// Years and numbers must fit one byte, and 255 is also the end mark. So 1900 to 2155 is the range
// of the byte, but 2155 - 1900 = 255 is refused with a message of its own, which leaves 2154 as
// the last year that can be stored.
TEST(HistoryEditor, RefusesWhatTheFileCannotHoldAndLeavesItAsItWas) {
    struct Case {
        const char* name;
        // Changes one field of a view that could otherwise be saved, so the refusal can have no
        // other cause.
        void (*edit)(HistoryView&);
        // The full text expected, with its numbers. For the long name, "Smith", the comma and 65
        // letters make 5 + 1 + 65 = 71. The view's texts are UTF-8: \xC3\xBF is one character, the
        // byte 255 in code page 1252, and of the two characters in the "no 1252 byte" case the
        // euro sign has a byte there and the snowman has none.
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {"year before 1900", [](HistoryView& v) { v.seasons[0].year = "1899"; },
         "Season 1, Year: 1899 is out of range; enter a number from 1900 to 2155."},
        {"year 2155 is the end mark", [](HistoryView& v) { v.seasons[1].year = "2155"; },
         "Season 2, Year: 2155 would be stored as the byte 255, which ends a record in this file."},
        {"a two-digit year", [](HistoryView& v) { v.seasons[0].year = "95"; },
         "Season 1, Year: 95 is out of range; enter a number from 1900 to 2155."},
        {"year text", [](HistoryView& v) { v.seasons[0].year = "19xx"; },
         "Season 1, Year: '19xx' is not a valid integer value"},
        {"games 255", [](HistoryView& v) { v.seasons[0].games = "255"; },
         "Season 1, Games: 255 would be stored as the byte 255, which ends a record in this file."},
        {"goals 256", [](HistoryView& v) { v.seasons[1].goals = "256"; },
         "Season 2, Goals: 256 is out of range; enter a number from 0 to 255."},
        {"y with diaeresis in a club", [](HistoryView& v) { v.seasons[0].club = "\xC3\xBF"; },
         "Season 1, Club: the character \xC3\xBF (byte 255) ends a record in this file and cannot be stored."},
        {"club longer than its field", [](HistoryView& v) { v.seasons[0].club = std::string(36, 'c'); },
         "Season 1, Club: the text is 36 characters long; the file holds at most 35 here."},
        {"country longer than its field", [](HistoryView& v) { v.country = std::string(36, 'c'); },
         "Country: the text is 36 characters long; the file holds at most 35 here."},
        {"a control character", [](HistoryView& v) { v.birthDay = "01.02\t70"; },
         "Birth Day: the text holds a control character."},
        {"a comma in the second name", [](HistoryView& v) { v.secondName = "Smith, Jr"; },
         "Sec.Name: a comma separates the second name from the first name in this file, so the second name "
         "cannot hold one."},
        {"a name too long together", [](HistoryView& v) { v.firstName = std::string(65, 'f'); },
         "Sec.Name, First Name: the name is stored as \"second name,first name\", 71 characters; the file holds "
         "at most 70."},
        {"no 1252 byte", [](HistoryView& v) { v.firstName = "\xE2\x82\xAC\xE2\x98\x83"; },
         "First Name: the text holds a character that the game's files cannot hold."},
        {"an empty second name", [](HistoryView& v) { v.secondName.clear(); },
         "Sec.Name is empty: a history needs a second name. Nothing was saved."},
    };
    // clang-format on
    for (const auto& c : cases) {
        Open f(threeHistories());
        ASSERT_TRUE(f.open());
        auto v = *f.editor.show(1);
        c.edit(v);
        EXPECT_FALSE(f.editor.save(v)) << c.name;
        EXPECT_EQ(f.onDisk(), f.file) << c.name;
        // A refused save gives one message, not one for each box; the file and editor are new in
        // each case, so nothing is left from an earlier one.
        ASSERT_EQ(f.messages.messages().size(), 1u) << c.name;
        EXPECT_EQ(f.messages.last().text, c.message) << c.name;
        // The history stays on show, so the user can put the box right and save again.
        EXPECT_EQ(f.editor.onShow(), 1u);
    }
}

TEST(HistoryEditor, DeletingRemovesTheHistoryAndTheLastOneTruncatesTheFile) {
    Open f(threeHistories());
    ASSERT_TRUE(f.open());
    // remove() takes no number and deletes the history on show, so a show() comes before each
    // removal here.
    f.editor.show(3);
    ASSERT_TRUE(f.editor.remove());
    const auto all = threeHistories();
    Bytes expected = historiesFile(std::span(all).first(2));
    EXPECT_EQ(f.onDisk(), expected);
    // The histories are numbered anew after a removal. Here 1 is Smith, and at the next show(1) it
    // is Rossi, the only one left.
    f.editor.show(1);
    ASSERT_TRUE(f.editor.remove());
    EXPECT_EQ(f.decoded(), std::vector<HistoryRecord>{threeHistories()[1]});
    f.editor.show(1);
    ASSERT_TRUE(f.editor.remove());
    // A file without histories still keeps its two count bytes, both 0, and does not shrink to
    // nothing.
    EXPECT_EQ(f.onDisk(), (Bytes{std::byte{0}, std::byte{0}}));
    EXPECT_EQ(f.editor.count(), 0u);
    EXPECT_TRUE(f.editor.search("a").empty());
}

// The original stays as number 1 and the edited view is appended as a fourth history. Its caps and
// goals start at 0 instead of being taken from the history on show, as a save would do.
TEST(HistoryEditor, AddingAppendsACopyWithoutCapsAndGoalsUntilTheFileIsFull) {
    Open f(threeHistories());
    ASSERT_TRUE(f.open());
    auto v = *f.editor.show(1);
    v.firstName = "Jack";
    // The new row is stored with year byte 0, which stands for 1900, and a club text that asks to
    // be changed.
    v.seasons.push_back(HistoryEditor::newSeasonRow());
    ASSERT_TRUE(f.editor.addAsNew(v));
    const auto back = f.decoded();
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(std::vector(back.begin(), back.begin() + 3), threeHistories());
    EXPECT_EQ(gamedata::textOf(back[3].HistoryName), "Smith,Jack");
    EXPECT_EQ(back[3].HistoryCaps, 0);
    EXPECT_EQ(back[3].HistoryGoals, 0);
    EXPECT_EQ(back[3].Seasons.back().Season, 0);
    EXPECT_EQ(gamedata::textOf(back[3].Seasons.back().Club), "change this!");

    // Tests the limit itself and five above it. A file over the limit still opens and can be
    // shown; adding is what gets refused, and the wording differs between a full and an overfull
    // file.
    for (const auto& [histories, why] :
         {std::pair<std::size_t, const char*>{kMaxHistories, "the most it may hold."},
          {kMaxHistories + 5, "more than the 9000 a history file may hold."}}) {
        Open full(fixtures::makeHistories(histories, true, 1));
        ASSERT_TRUE(full.open());
        const auto w = *full.editor.show(1);
        EXPECT_FALSE(full.editor.addAsNew(w));
        EXPECT_EQ(full.onDisk(), full.file);
        EXPECT_EQ(full.messages.last().text, full.path.string() + " holds " + std::to_string(histories) +
                                                 " histories, " + why + " No history was added.");
    }
}

// Makes the write fail in two ways: through the file operations beneath the editor, and through a
// write function handed to the editor that throws.
TEST(HistoryEditor, AFailureDuringTheReplaceLeavesTheFileAsItWas) {
    Open f(threeHistories());
    ASSERT_TRUE(f.open());
    auto v = *f.editor.show(1);
    v.country = "Wales";
    fixtures::FaultyFileOps ops;
    // The new content goes into a temporary file first, so a failure at this point comes before
    // the history file is touched.
    ops.failNth("create", 1, std::errc::no_space_on_device); // the temporary file cannot be made
    {
        const gamedata::ScopedFileOps scoped(ops);
        EXPECT_FALSE(f.editor.save(v));
    }
    EXPECT_EQ(f.onDisk(), f.file);
    EXPECT_EQ(f.messages.last().kind, Kind::Error);
    EXPECT_NE(f.messages.last().text.find("The history was not saved; the file is as it was."),
              std::string::npos);
    // The history stays on show after the failure, so the user can try the save again.
    EXPECT_EQ(f.editor.onShow(), 1u);

    f.messages.clear();
    // The second argument takes the place of the function that writes the file. The text of the
    // DataError it throws becomes the first line of the message, and the editor adds what did not
    // happen.
    HistoryEditor failing(f.messages, [](const std::filesystem::path& p, const Bytes&) {
        throw gamedata::DataError(p.string() + ": cannot be written (No space left on device).");
    });
    ASSERT_TRUE(failing.open(f.path));
    failing.show(2);
    EXPECT_FALSE(failing.remove());
    EXPECT_EQ(f.onDisk(), f.file);
    EXPECT_EQ(f.messages.last().text, f.path.string() + ": cannot be written (No space left on device).\nThe "
                                                        "history was not deleted; the file is as it was.");
}

TEST(HistoryEditor, AFileChangedByAnotherProgramIsNotOverwritten) {
    Open f(threeHistories());
    ASSERT_TRUE(f.open());
    // The view is taken before the file is changed on disk, so the save below starts from content
    // that is out of date.
    auto v = *f.editor.show(1);
    const auto all = threeHistories();
    // One history instead of three, so that the count at the end shows whether the editor has read
    // the file again.
    const Bytes other = historiesFile(std::span(all).first(1));
    fixtures::writeBytes(f.path, other);
    EXPECT_FALSE(f.editor.save(v));
    EXPECT_EQ(f.onDisk(), other);
    EXPECT_EQ(f.messages.last().text, f.path.string() +
                                          " has changed since it was opened; the history was not "
                                          "saved. The file is read again.");
    // The refused save also replaces what the editor holds: the count drops from 3 to 1, and
    // numbers or views from before no longer fit the file.
    EXPECT_EQ(f.editor.count(), 1u);
}

} // namespace
