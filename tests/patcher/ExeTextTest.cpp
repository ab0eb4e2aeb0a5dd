/*
 * Covers the text file that carries the patcher's data: 409 values in a fixed order, texts in
 * double quotes, numbers bare, lines ending in CR LF. The first tests call exportText and
 * importText directly and compare values or whole error messages. The later ones go through
 * saveToExe, saveToTextFile and loadFromTextFile, which return false and show a message where the
 * functions below them throw. The helpers make faulty files by replacing lines of a good export.
 */
#include "PatcherTestSupport.h"
#include "ScriptedMessages.h"

#include "patcher/core/ExeText.h"
#include "patcher/core/SaveOrLoad.h"

#include "gamedata/FileIO.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace patcher;
using namespace std::string_literals;
using fixtures::ScriptedMessages;
using fixtures::TempDir;
using patchertest::fileText;
using patchertest::writeText;
namespace fs = std::filesystem;

namespace {

ExeData loadedImage() {
    TempDir dir;
    return LoadExeData(fixtures::writeExeImage(dir.path()));
}

// Splits at CR LF only, so a lone LF stays inside its line. For "a\r\nb\r\n" the start moves from
// 0 to 3 to 6, the length of the text; anything left after the last break is reported as a
// failure.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the last line does not end in CR LF";
    return out;
}

// The text of an export with lines (1-based) replaced.
std::string withLines(const ExeData& data, const std::vector<std::pair<int, std::string>>& replacements) {
    // Works on a copy, so the caller's data keeps its long about text. A file made here therefore
    // imports with "About" in that field.
    ExeData plain = data;
    plain.value("AboutText") = "About"; // one physical line per value
    auto lines = crlfLines(exportText(plain));
    // Line numbers count from 1 as in the error messages, and match the values only because the
    // about text was shortened.
    for (const auto& [line, text] : replacements)
        lines[line - 1] = text;
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

std::string withLine(const ExeData& data, int line, const std::string& replacement) {
    return withLines(data, {{line, replacement}});
}

} // namespace

TEST(ExeText, ExportWritesEveryValueOnItsLine) {
    ExeData data = loadedImage();
    // The loaded about text spans three lines and would shift the lines after it by two.
    data.value("AboutText") = "About";
    const auto lines = crlfLines(exportText(data));
    ASSERT_EQ(lines.size(), 409u);
    // Zero characters are exported inside the quotes: 13 letters and 14 zeros fill the 27 bytes of
    // GameName.
    EXPECT_EQ(lines[0], "\"Tactora 97-98" + std::string(14, '\0') + "\"");
    EXPECT_EQ(lines[0].size(), 27u + 2);
    EXPECT_EQ(lines[24], "\"Rovers\0\""s);                                        // CupWinner (1)
    EXPECT_EQ(lines[33], std::to_string(data.wc.values[0][0]));                   // Matches of team 0
    EXPECT_EQ(lines[34 + 6 * 48 + 5 - 1], std::to_string(data.wc.values[5][48])); // Minus of team 48
    EXPECT_EQ(lines[327], "\"Torreana\"");                                        // ChampionsLeagueWinner
    EXPECT_EQ(lines[408], "\"BELGIAN SUPERCUP" + std::string(4, '\0') + "\"");
}

TEST(ExeText, ImportOfAnExportGivesBackEveryValue) {
    const ExeData original = loadedImage(); // its about text spans three lines, zero characters at its end
    ExeData edited = original;
    // The comma tests the quoting: inside quotes it belongs to the text, while outside it
    // separates values.
    edited.value("CupWinner", 2) = "Roma, A";
    edited.wc.at(WcColumn::Plus, 10) = 255;
    // The data passed in differs from the edited data, so an import that kept an old value would
    // fail the comparison.
    const ExeData back = importText(exportText(edited), original);
    EXPECT_EQ(back, edited);
}

TEST(ExeText, UnquotedTextsAndLfLineEndsAreRead) {
    const ExeData data = loadedImage();
    std::string text = withLine(data, 25, "  Lazio  ");
    // Erases only the CR of each pair, which leaves lines ending in LF.
    for (std::size_t p; (p = text.find("\r\n")) != std::string::npos;)
        text.erase(p, 1);
    const ExeData back = importText(text, data);
    EXPECT_EQ(back.value("CupWinner", 1), "Lazio");
    // A comma with nothing after it is accepted and dropped; "a,b" is refused as two values in the
    // test below.
    EXPECT_EQ(importText(withLine(data, 26, "Roma,"), data).value("CupWinner", 2), "Roma");
    // Blanks around the quotes do not count as text after the closing quote.
    EXPECT_EQ(importText(withLine(data, 27, "  \"Bari\" "), data).value("CupWinner", 3), "Bari");
}

// The text before the line break that ends physical line `lines` (1-based), breaks included.
std::string firstLines(const std::string& text, int lines) {
    // The end moves past one break per round. The text must hold at least that many breaks, as a
    // failed find plus 2 would wrap round to the start.
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i)
        end = text.find("\r\n", end) + 2;
    return text.substr(0, end);
}

TEST(ExeText, ImportRefusesTheWholeFileNamingTheLineAndTheBox) {
    const ExeData data = loadedImage();
    const std::string whole = withLine(data, 1, "\"Tactora\"");
    // The loaded about text spans three lines: physical lines run two ahead of values after it.
    const std::string spanning = exportText(data);
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"too few values", firstLines(whole, 330),
         "Line 331: the file holds 330 of the 409 values; \"1st division name\", league 1 (Division1Name "
         "(1)) and "
         "the values after it are missing."},
        {"too few values after an about text of three lines", firstLines(spanning, 332),
         "Line 333: the file holds 330 of the 409 values; \"1st division name\", league 1 (Division1Name "
         "(1)) and "
         "the values after it are missing."},
        {"empty file", "",
         "Line 1: the file holds 0 of the 409 values; \"Name of the game\" (GameName) and the values after "
         "it are "
         "missing."},
        {"value over 255", withLine(data, 40, "256"),
         "Line 40, Greece (1st Group), column \"M\" (Matches (1)): 256 is not a number from 0 to 255."},
        {"points beyond a byte", withLine(data, 41, "100"),
         "Line 41, Greece (1st Group), column \"W\" (Wins (1)): 301 points (3 x Wins + Draws) do not fit in "
         "a byte "
         "(0 to 255)."},
        {"negative value", withLine(data, 41, "-3"),
         "Line 41, Greece (1st Group), column \"W\" (Wins (1)): -3 is not a number from 0 to 255."},
        {"not a number", withLine(data, 34, "7a"),
         "Line 34, Denmark (1st Group), column \"M\" (Matches (0)): '7a' is not a valid integer value."},
        {"empty number", withLine(data, 327, ""),
         "Line 327, Albania (9th Group), column \"--\" (Minus (48)): '' is not a valid integer value."},
        {"text too long", withLine(data, 25, "\"Sampdoria\""),
         "Line 25, \"Cup winner (Super cup - team 1)\", league 1 (CupWinner (1)): the text has 9 characters; "
         "the "
         "field holds at most 7."},
        {"no closing quote", withLine(data, 409, "\"Open"),
         "Line 409, \"Name of the super cup (on the banner)\", league 9 (SuperCupBanner (9)): the closing "
         "double "
         "quote is missing."},
        {"a quote only the next line closes", withLines(data, {{25, "\"Laz"}, {26, "io\""}}),
         "Line 25, \"Cup winner (Super cup - team 1)\", league 1 (CupWinner (1)): the closing double quote "
         "is "
         "missing."},
        {"an about text left open", withLine(data, 22, "\"About"),
         "Line 22, \"Text\" (AboutText): the closing double quote is missing."},
        {"more after the quote", withLine(data, 2, "\"1.0\" x"),
         "Line 2, \"Version\", part 2 (VersionPart2): there is more after the closing double quote."},
        {"two values", withLine(data, 3, "a,b"),
         "Line 3, \"Version\", part 3 (VersionPart3): there is more than one value."},
        {"extra lines", withLine(data, 1, "\"x\"") + "\r\n\"more\"\r\n",
         "Line 411: the file holds more than the 409 values."},
    };
    for (const Case& c : cases) {
        try {
            importText(c.text, data);
            // Reports the case without ending the test, so the remaining cases still run.
            ADD_FAILURE() << c.name << " was imported";
        } catch (const ExeTextError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
}

TEST(ExeText, ExportRefusesADoubleQuoteNamingTheField) {
    ExeData data = loadedImage();
    // A quote inside a text would read as its end on import, so the export refuses it instead of
    // writing a file that cannot be read back.
    data.value("SuperCupTeam2", 8) = "\"Porto\"";
    try {
        exportText(data);
        FAIL();
    } catch (const ExeTextError& e) {
        EXPECT_EQ(std::string(e.what()), "\"Super cup - team 2\", league 8 (SuperCupTeam2 (8)) holds a "
                                         "double quote, which the text file cannot "
                                         "carry. Nothing was written.");
    }
}

// The form's three commands, with their questions and messages.
struct SaveOrLoadTest : ::testing::Test {
    TempDir dir;
    // The members are set up in this order: the folder, the image in it, then the data loaded from
    // that image.
    GameLocation game{fixtures::writeExeImage(dir.path()), dir / "tmdata.db1"};
    ExeData data = LoadExeData(game.ExePath);
    ScriptedMessages messages;
};

TEST_F(SaveOrLoadTest, SaveToExeReportsSuccessOrWhyNothingWasWritten) {
    data.value("CupWinner", 1) = "Lazio";
    ASSERT_TRUE(saveToExe(game, data, messages));
    EXPECT_EQ(messages.last().text,
              "Data saved to tq2e16.exe in " + gamedata::displayName(game.ExePath.parent_path()) + ".");
    EXPECT_EQ(fileText(game.ExePath).substr(0x14EB90, 7), "Lazio\0\0"s);

    // At 0x100000 the file still holds the whole World Cup table, which ends at 0xF8B22, but none
    // of the texts, which start beyond it. The save must refuse it as a whole and leave its size
    // alone.
    fs::resize_file(game.ExePath, 0x100000);
    EXPECT_FALSE(saveToExe(game, data, messages));
    EXPECT_EQ(messages.last().kind, ScriptedMessages::Kind::Error);
    EXPECT_NE(messages.last().text.find("is too short"), std::string::npos) << messages.last().text;
    EXPECT_EQ(fs::file_size(game.ExePath), 0x100000u);
}

TEST_F(SaveOrLoadTest, ExportThenImportTellWhichFile) {
    const fs::path file = dir / "mod.txt";
    ASSERT_TRUE(saveToTextFile(data, file, messages));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Data saved to " + file.string()}));
    EXPECT_EQ(crlfLines(fileText(file)).size(), 411u); // 409 values, the about text spanning three lines

    ExeData changed = data;
    // Gives the import something to put back; without a difference the comparison below would
    // prove nothing.
    changed.value("GameName") = "Other";
    // Drops the message of the export, so the list below holds that of the import alone.
    messages.clear();
    ASSERT_TRUE(loadFromTextFile(changed, file, messages));
    EXPECT_EQ(changed, data);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Data loaded from " + file.string()}));
}

TEST_F(SaveOrLoadTest, RefusedCommandsChangeNothing) {
    const ExeData before = data;
    const fs::path bad = dir / "bad.txt";
    // Two good values and then the end of the file: neither may reach the data, although both were
    // read without error.
    writeText(bad, "\"Tactora\"\r\n\".16\"\r\n");
    EXPECT_FALSE(loadFromTextFile(data, bad, messages));
    EXPECT_EQ(messages.last().text,
              bad.string() + " was not loaded. Line 3: the file holds 2 of the 409 values; \"Version\", "
                             "part 3 (VersionPart3) and the values after it are missing.\nNothing was "
                             "changed.");
    EXPECT_EQ(data, before);

    // A missing file also ends in an error message and false, not in an exception.
    EXPECT_FALSE(loadFromTextFile(data, dir / "none.txt", messages));
    EXPECT_EQ(messages.last().kind, ScriptedMessages::Kind::Error);

    // The double quote makes the export fail, and this must happen before the file is created, or
    // an empty one would be left behind.
    data.value("CwcWinner") = "\"Q\"";
    EXPECT_FALSE(saveToTextFile(data, dir / "out.txt", messages));
    EXPECT_FALSE(fs::exists(dir / "out.txt"));
}
