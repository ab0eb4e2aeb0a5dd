// The player, team and manager editors' show and save, each case checked byte for byte: the saved record
// holds what the case expects, and every other byte of the file (header and other records) is unchanged.
#include "EnhancedFiles.h"

#include "enhanced/core/ManagerEditor.h"
#include "enhanced/core/PlayerEditor.h"
#include "enhanced/core/RecordCursor.h"
#include "enhanced/core/TeamEditor.h"

#include <gtest/gtest.h>

namespace {

using namespace enhanced;
using namespace enhancedtest;
using namespace std::string_literals;

/// Bytes at an offset within the record.
struct Bytes_ {
    // Counted from the start of the record; runCases() adds the place of record 2 in the file.
    std::size_t offset;
    // A string carries its length, so zeros within or after the characters count as bytes to
    // compare.
    std::string bytes;
};

// One row of an editor's table. A row names only what matters to it: boxes missing from shown are
// not checked, while bytes missing from stored must not change.
struct FormCase {
    const char* name;
    std::vector<Bytes_> prepared; ///< put into record 2 before it is opened
    PageState shown;              ///< some boxes' texts on opening
    // May name a box that is never stored, such as Label29; typing there does not make the page
    // count as edited.
    PageState typed;              ///< edits before the save
    std::vector<Bytes_> stored;   ///< bytes of record 2 after the save; nothing else of the file changes
    PageState shownAfter = {};    ///< some boxes' texts when the saved record is opened again
    // Left empty in rows that save. In a row with a refusal the stored bytes are not looked at,
    // since the whole file must stay the same.
    std::string refusal = {};     ///< the save is refused with this message and the file stays as it was
};

// Fills the rest of a field after a text, because storing a changed text clears the field to its
// end: Bob in the 30 bytes of a first name is followed by zeros(27). The count goes by the stored
// bytes, not by the UTF-8 typed: José takes 4 bytes in code page 1252, hence zeros(26).
std::string zeros(std::size_t n) {
    return std::string(n, '\0');
}
// Takes int because values above 127 in a list of char would be refused as narrowing where char is
// signed. The cast keeps the low eight bits, so 255 is stored as the byte FF.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b)
        s += static_cast<char>(v);
    return s;
}

// Takes each row through an editor's whole course: prepare record 2, open, show, type, build,
// save, compare the file and open it again. A failed ASSERT leaves the function, so the rows after
// it are not run; a failed EXPECT lets them go on.
void runCases(EditorKind editor, const RecordForm& form, Bytes (*makeFile)(std::size_t),
              std::span<const FormCase> cases) {
    const RecordKind& kind = recordKind(editor);
    const std::size_t record2 = kind.headerSize + kind.recordSize;
    for (const FormCase& c : cases) {
        // The rows share the same checks, so a failure can be told apart only by the name added
        // here.
        SCOPED_TRACE(c.name);
        fixtures::TempDir dir;
        fixtures::ScriptedMessages messages;
        // Three records put a neighbour on each side of record 2, so a write that starts too early
        // or runs too far changes bytes that the comparison sees.
        Bytes file = makeFile(3);
        // Done before the file is written, so these bytes belong to the starting state and do not
        // count as differences later.
        for (const auto& p : c.prepared)
            putText(file, record2 + p.offset, p.bytes);
        const auto path = put(dir, std::string(kind.fileName), file);

        RecordCursor cursor(kind, messages);
        ASSERT_TRUE(cursor.open(path));
        // Asserted because the offsets below are those of record 2; with record 1 on show they
        // would all miss.
        ASSERT_TRUE(cursor.step(Step::Next));
        PageState page = form.show(cursor.record());
        for (const auto& [control, text] : c.shown)
            EXPECT_EQ(page.at(control), text) << control;
        // Replaces single boxes of the page just shown, so build() gets a complete page in which
        // the others still hold their texts from the record.
        for (const auto& [control, text] : c.typed)
            page[control] = text;
        // The record on show goes in beside the page because a page cannot give back every byte: a
        // flag of 2 shows as unticked, and bytes after a text's first zero do not show at all.
        // Boxes left alone must keep such bytes.
        const auto built = form.build(cursor.record(), page, messages);
        // A refusal comes from build(), before anything is written: there is no record to save,
        // one message gives the reason, and the file must be the same to the last byte.
        if (!c.refusal.empty()) {
            EXPECT_FALSE(built);
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.last().text, c.refusal);
            EXPECT_EQ(gamedata::readFile(path), file);
            continue;
        }
        ASSERT_TRUE(built) << (messages.empty() ? "" : messages.last().text);
        // What is about to be stored counts as an edit to ask about before it is dropped; the page as shown
        // does not.
        EXPECT_EQ(
            form.edited(cursor.record(), page),
            std::any_of(c.typed.begin(), c.typed.end(), [](const auto& t) { return t.first != "Label29"; }));
        EXPECT_FALSE(form.edited(cursor.record(), form.show(cursor.record())));
        ASSERT_TRUE(cursor.save(*built));
        const Bytes after = gamedata::readFile(path);
        ASSERT_EQ(after.size(), file.size());
        // One flag for each byte of the file, set where the row expects stored bytes. The ranges
        // are compared directly, and a difference outside them fails. A range may also hold what
        // was there before, which is how a row states that a value is written back unchanged.
        std::vector<bool> expected(file.size(), false);
        for (const auto& s : c.stored) {
            EXPECT_EQ(str(std::span(after).subspan(record2 + s.offset, s.bytes.size())), s.bytes)
                << "at record offset " << s.offset;
            std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(record2 + s.offset), s.bytes.size(),
                        true);
        }
        for (std::size_t i : differences(file, after))
            EXPECT_TRUE(expected[i]) << "byte " << i << " (record offset " << i - record2 << ") changed";

        // A second cursor reads the file anew, so the texts checked here come from the disk and
        // not from the record kept by the first.
        RecordCursor again(kind, messages);
        ASSERT_TRUE(again.open(path));
        again.step(Step::Next);
        const PageState back = form.show(again.record());
        for (const auto& [control, text] : c.shownAfter)
            EXPECT_EQ(back.at(control), text) << control;
        // Covers the whole row: a save that succeeds, and the opening after it, must not report
        // anything.
        EXPECT_TRUE(messages.empty());
    }
}

// Pairs hold seven bits in each byte, as high * 128 + low: 200 is stored as 1, 72, the bytes 2, 5
// show 261, and the largest is 127 * 128 + 127 = 16383. Potential -1 is the exception, stored as
// 0, 255; it cannot be mistaken for 255, which is 1, 127. The unique ID uses the same scheme over
// its last three bytes: 1 * 16384 + 2 * 128 + 3 = 16643, with the first byte, 9, left out.
TEST(PlayerEditor, ShowAndSave) {
    // Serves as the typed boxes of the Make Perfect row: the three pairs at 185 to 190 must become
    // 255 each, and the single bytes from 191 on become 20 or 1.
    PageState perfect = makePerfect();
    // clang-format off
    const FormCase cases[] = {
        {"an empty birth date shows N/A and stays empty", {{161, zeros(13)}}, {{"DOB", "N/A"}}, {},
         {{161, zeros(13)}}},
        {"an emptied birth date box clears the field", {{161, "12.03.1971"}}, {}, {{"DOB", ""}},
         {{161, zeros(13)}},
         {{"DOB", "N/A"}}},
        {"a birth date of six characters over one of eight leaves nothing behind",
         {{161, "12.03.71" + zeros(5)}}, {{"DOB", "12.03.71"}}, {{"DOB", "1.3.71"}},
         {{161, "1.3.71" + zeros(7)}},
         {{"DOB", "1.3.71"}}},
        {"caps typed as 300 are refused", {}, {}, {{"Caps", "300"}}, {}, {},
         "Caps: 300 is out of range; enter a number from 0 to 255."},
        {"negative caps are refused, not wrapped", {}, {}, {{"Caps", "-1"}}, {}, {},
         "Caps: -1 is out of range; enter a number from 0 to 255."},
        {"age typed as 120 is refused", {}, {}, {{"Age", "120"}}, {}, {},
         "Age: 120 is out of range; enter a number from 0 to 99."},
        {"a rating typed as 25 is refused", {}, {}, {{"FirstName", "Ann"}, {"Pace", "25"}}, {}, {},
         "Pace: 25 is out of range; enter a number from 0 to 20."},
        {"a box holding no number stops the save", {}, {}, {{"Age", "1x"}}, {}, {},
         "Age: '1x' is not a valid integer value"},
        {"a position moves between 0 and 2", {}, {}, {{"Gk", "3"}}, {}, {},
         "Goal Keeper: 3 is out of range; enter a number from 0 to 2."},
        {"caps, goals, age and a position are single bytes", {},
         {}, {{"Caps", "255"}, {"Goals", "0"}, {"Age", "99"}, {"Right", "2"}},
         {{104, bytes({255, 0})}, {174, bytes({99})}, {182, bytes({2})}}},
        {"potential bytes 0, 255 show -1 and are written back as they were", {{187, bytes({0, 255})}},
         {{"Potential", "-1"}}, {{"FirstName", "Ann"}}, {{4, "Ann" + zeros(27)}, {187, bytes({0, 255})}}},
        {"potential typed as -1 is stored as 0, 255", {{187, bytes({0, 100})}}, {{"Potential", "100"}},
         {{"Potential", "-1"}}, {{187, bytes({0, 255})}}, {{"Potential", "-1"}}},
        {"a potential below -1 is refused with -1 among the answers", {}, {}, {{"Potential", "-2"}}, {}, {},
         "Potential: -2 is out of range; enter -1 or a number from 0 to 16383."},
        {"potential bytes 1, 127 show 255", {{187, bytes({1, 127})}}, {{"Potential", "255"}}, {}, {}},
        {"Make Perfect stores the best values", {}, {}, perfect,
         {{185, bytes({1, 127, 1, 127, 1, 127})},
          {191, bytes({20, 20, 20, 1, 20, 20, 20, 1, 20, 20, 20, 20, 1, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20})}},
         {{"Ability", "255"}, {"Potential", "255"}, {"Character", "1"}, {"Technique", "20"}}},
        {"a pair with high byte 2 shows whole and is written back unchanged", {{185, bytes({2, 5})}},
         {{"Ability", "261"}}, {{"Age", "30"}}, {{174, bytes({30})}, {185, bytes({2, 5})}}},
        {"ability typed as 200 is the pair 1, 72", {}, {}, {{"Ability", "200"}}, {{185, bytes({1, 72})}},
         {{"Ability", "200"}}},
        {"the unique ID shows its last three bytes and is never written", {{0, bytes({9, 1, 2, 3})}},
         {{"Label29", "16643"}}, {{"Label29", "5"}}, {{0, bytes({9, 1, 2, 3})}}},
        {"texts are code page 1252", {}, {}, {{"FirstName", "Jos\xC3\xA9"}, {"Nation", ""}},
         {{4, "Jos\xE9" + zeros(26)}, {69, zeros(35)}}, {{"FirstName", "Jos\xC3\xA9"}}},
        {"a character without a 1252 byte is refused", {}, {}, {{"Club", "\xCE\xA9 FC"}}, {}, {},
         "Club: the text holds a character that the game's files cannot hold."},
        {"a text box left alone keeps the bytes after its first zero", {{4, "Ann\0XYZ"s}},
         {{"FirstName", "Ann"}},
         {{"Age", "20"}}, {{4, "Ann\0XYZ"s}, {174, bytes({20})}}},
        {"a changed text clears its whole field", {{4, "Ann\0XYZ"s}}, {}, {{"FirstName", "Bob"}},
         {{4, "Bob" + zeros(27)}}},
        {"a first name fills its 30 bytes", {}, {}, {{"FirstName", std::string(30, 'W')}},
         {{4, std::string(30, 'W')}}, {{"FirstName", std::string(30, 'W')}}},
        {"a text longer than its field is refused", {}, {}, {{"DateJoin", "01.01.1997x"}}, {}, {},
         "Date Join: the text is 11 characters long; the field holds 10."},
    };
    // clang-format on
    runCases(EditorKind::Player, playerForm(), playersFile, cases);
}

// Numbers of four bytes also hold seven bits in each, highest first: 163000 = 9 * 16384 + 121 *
// 128 + 56 is stored as 0, 9, 121, 56, and the bytes 0, 0, 7, 80 show 7 * 128 + 80 = 976. Four
// bytes of 127 make 268435455, so one more is refused. A flag byte of 2 must survive a save that
// changes another box.
TEST(TeamEditor, ShowAndSave) {
    // Each language has a long and a short name of 35 bytes, starting at offset 4 with language 0,
    // so this one starts at 4 + 420 + 35 = 459. It ends at 493, right before the nation at 494: a
    // name that fills it has no zero of its own to stop at.
    const std::size_t shortName6 = 4 + 6 * 70 + 35;
    // clang-format off
    const FormCase cases[] = {
        {"a language-6 short name filling its 35 bytes stays whole", {{shortName6, std::string(35, 'S')}}, {},
         {{"LongName", "New Name"}, {"ShortName", "New"}},
         {{4, "New Name" + zeros(27)}, {39, "New" + zeros(32)}, {shortName6, std::string(35, 'S')}}},
        {"a division shortened from 15 characters to 6", {{733, "ABCDEFGHIJKLMNO"}},
         {{"Division", "ABCDEFGHIJKLMNO"}}, {{"Division", "DIVONE"}}, {{733, "DIVONE" + zeros(9)}},
         {{"Division", "DIVONE"}}},
        {"capacity typed as 163000", {}, {}, {{"Capacity", "163000"}}, {{642, bytes({0, 9, 121, 56})}},
         {{"Capacity", "163000"}}},
        {"cash bytes 0, 0, 7, 80 show 976", {{764, bytes({0, 0, 7, 80})}}, {{"Cash", "976"}}, {}, {}},
        {"unticking EEC member stores 0, ticking B-Team stores 1", {{567, bytes({1})}, {770, bytes({0})}},
         {{"EEC", "1"}, {"BTeam", "0"}}, {{"EEC", "0"}, {"BTeam", "1"}},
         {{567, bytes({0})}, {770, bytes({1})}}},
        {"a flag byte of 2 shows unticked and is kept when left alone", {{769, bytes({2})}},
         {{"Under21", "0"}},
         {{"Blend", "7"}}, {{769, bytes({2})}, {652, bytes({7})}}},
        {"bytes are stored as typed", {}, {},
         {{"Developed", "3"}, {"XCoord", "255"}, {"YCoord", "0"}, {"Following", "128"}, {"Reputation", "20"},
          {"LastPos", "1"}, {"LeagueStd", "9"}, {"Essential", "1"}},
         {{564, bytes({3, 255, 0})}, {650, bytes({128, 20})}, {763, bytes({1})}, {768, bytes({9})},
          {771, bytes({1})}}},
        {"quads as the encoding gives them", {}, {},
         {{"TCoeff", "1"}, {"Seating", "128"}, {"TransferRec", "268435455"}, {"Cash", "2097152"}},
         {{568, bytes({0, 0, 0, 1})}, {646, bytes({0, 0, 1, 0})}, {772, bytes({127, 127, 127, 127})},
          {764, bytes({1, 0, 0, 0})}}},
        {"a negative byte is refused, not wrapped", {}, {}, {{"Developed", "-1"}}, {}, {},
         "Developed: -1 is out of range; enter a number from 0 to 255."},
        {"a byte above 255 is refused", {}, {}, {{"XCoord", "256"}}, {}, {},
         "X Coord: 256 is out of range; enter a number from 0 to 255."},
        {"a quad beyond 28 bits is refused", {}, {}, {{"TransferRec", "268435456"}}, {}, {},
         "Transfer Rec.: 268435456 is out of range; enter a number from 0 to 268435455."},
        {"texts of the other fields", {}, {},
         {{"Nation", "Spain"}, {"Region", ""}, {"City", "Sevilla"}, {"Stadium", "Nuevo"}, {"Formation", "4-4-2"},
          {"Style", "PASS"}, {"Home1", "RED"}, {"Home2", "WHI"}, {"Away1", "BLU"}, {"Away2", "BLA"},
          {"LastDiv", "D2"}},
         {{494, "Spain" + zeros(30)}, {529, zeros(35)}, {572, "Sevilla" + zeros(28)}, {607, "Nuevo" + zeros(30)},
          {653, "4-4-2" + zeros(5)}, {663, "PASS" + zeros(6)}, {673, "RED" + zeros(12)},
          {688, "WHI" + zeros(12)},
          {703, "BLU" + zeros(12)}, {718, "BLA" + zeros(12)}, {748, "D2" + zeros(13)}}},
    };
    // clang-format on
    runCases(EditorKind::Team, teamForm(), teamsFile, cases);
}

// The layout does not follow the order of the boxes: the favoured club is at 95 and the current
// club at 156. Judgement 129 and Reputation 5 are neighbouring pairs, hence 1, 1, 0, 5 at 132. A
// first name of 20 characters reaches up to the second name at 24, so it must be read by its
// width. A second name of blanks alone counts as empty and stops the save.
TEST(ManagerEditor, ShowAndSave) {
    // clang-format off
    const FormCase cases[] = {
        {"motivating typed as 200 is the pair 1, 72", {}, {}, {{"Motivating", "200"}},
         {{130, bytes({1, 72})}},
         {{"Motivating", "200"}}},
        {"unticking Playing stores 0", {{246, bytes({1})}}, {{"Playing", "1"}}, {{"Playing", "0"}},
         {{246, bytes({0})}}},
        {"a first name of 20 characters has no terminator", {}, {}, {{"FirstName", "ABCDEFGHIJKLMNOPQRST"}},
         {{4, "ABCDEFGHIJKLMNOPQRST"}}, {{"FirstName", "ABCDEFGHIJKLMNOPQRST"}}},
        {"the other fields", {}, {},
         {{"SecName", "Smith"}, {"Nation", "Wales"}, {"Years", "7"}, {"Judgement", "129"}, {"Reputation", "5"},
          {"CurrentClub", "Cardiff"}, {"FavouredClub", "Swansea"}, {"DateJoin", "07.95"}, {"National",
           "Wales"},
          {"DateStart", "01.96"}, {"BoardConf", "255"}, {"Formation", "433"}, {"Style", "LONG"}},
         {{24, "Smith" + zeros(30)}, {59, "Wales" + zeros(30)}, {94, bytes({7})}, {95, "Swansea" + zeros(28)},
          {132, bytes({1, 1, 0, 5})}, {136, "433" + zeros(7)}, {146, "LONG" + zeros(6)},
          {156, "Cardiff" + zeros(28)},
          {191, "07.95" + zeros(5)}, {201, "Wales" + zeros(30)}, {236, "01.96" + zeros(5)},
          {247, bytes({255})}}},
        {"board confidence above 255 is refused", {}, {}, {{"BoardConf", "256"}}, {}, {},
         "Board Confidence: 256 is out of range; enter a number from 0 to 255."},
        {"a pair beyond the encoding is refused", {}, {}, {{"Judgement", "16384"}}, {}, {},
         "Judgement: 16384 is out of range; enter a number from 0 to 16383."},
        {"an emptied second name is refused, as the history editor refuses one", {}, {}, {{"SecName", "  "}}, {}, {},
         "Second Name is empty: a name cannot be left empty. Nothing was saved."},
    };
    // clang-format on
    runCases(EditorKind::Manager, managerForm(), managersFile, cases);
}

} // namespace
