/*
 * Checks how the Teams page lets one edit serve several languages. Each chooser holds the index of
 * the language on show; opening its list takes in the typed text, and picking an item shows the
 * text of that language. Nothing reaches the team record until apply, which stores the languages
 * together, including text still in an edit. The fixture opens a data set with multilingual teams
 * and gives the shown team an accepted nation, so that a test's apply has only its own edits to
 * object to.
 */
#include "EditorSession.h"

#include "gamedata/Cp1252.h"

#include <gtest/gtest.h>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
using gamedata::textOf;

// The Teams page of a data set with 1024-byte (multilingual, described) team records.
class LanguageBuffersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Preferences prefs = s.editor.preferences();
        prefs.setDefaults();
        ASSERT_TRUE(s.editor.acceptPreferences(prefs));
        s.load(dbtest::singleFileDataSet());
        page()["TeamNation"] = "Portugal";
        s.editor.setCurrentPage(Page::Teams);
    }
    PageState& page() { return s.editor.page(Page::Teams); }
    // Returns a reference to the stored record. Tests that need the state before an apply copy it
    // with "const auto before", otherwise they would compare the record with itself.
    const gamedata::TeamRecord& team() {
        return s.editor.tables().TeamTable[s.editor.shownRecord(Page::Teams)];
    }
    /// The user opens a chooser's drop-down and picks an item.
    void choose(const char* chooser, int item) {
        // Opening comes first because it takes in the typed text and can refuse it, as the bad
        // gender below shows. Choosing straight away would skip that step.
        ASSERT_TRUE(s.editor.teamLanguageListOpened(chooser));
        s.editor.teamLanguageChosen(chooser, item);
    }

    EditorSession s;
};

TEST_F(LanguageBuffersTest, ShowingATeamShowsTheUkTextsTheUkDescriptionAndTheItalianGender) {
    for (const char* chooser : {"TeamShortNameList", "TeamLongNameList", "DescriptionList", "GenderList"})
        EXPECT_EQ(page()[chooser], "0") << chooser;
    EXPECT_EQ(page()["TeamLongName"], gamedata::cp1252ToUtf8(textOf(team().TeamLongName[0])));
    EXPECT_EQ(page()["TeamDescription"], gamedata::cp1252ToUtf8(textOf(team().TeamDescription[0])));
    EXPECT_EQ(page()["TeamGender"], std::to_string(team().TeamGender[0]));
}

TEST_F(LanguageBuffersTest, SwitchingLanguagesKeepsWhatWasTypedForEachLanguage) {
    // The stored UK name stays untouched here; only the page's own copy changes, and index 0
    // brings it back without the outer spaces.
    page()["TeamLongName"] = "  Typed UK name  ";
    choose("TeamLongNameList", 1);
    EXPECT_EQ(page()["TeamLongNameList"], "1");
    EXPECT_EQ(page()["TeamLongName"], gamedata::cp1252ToUtf8(textOf(team().TeamLongName[1])));

    page()["TeamLongName"] = "Nome italiano lungo che supera trentacinque caratteri";
    choose("TeamLongNameList", 0);
    EXPECT_EQ(page()["TeamLongName"], "Typed UK name") << "trimmed when stored";
    choose("TeamLongNameList", 1);
    EXPECT_EQ(page()["TeamLongName"], "Nome italiano lungo che supera tren") << "cut to 35 characters";

    // Leaving Italian with an empty edit and coming back by way of index 2 still shows the 35
    // characters, so an edit cannot be used to blank a language.
    page()["TeamLongName"] = "";
    choose("TeamLongNameList", 2);
    choose("TeamLongNameList", 1);
    EXPECT_EQ(page()["TeamLongName"], "Nome italiano lungo che supera tren")
        << "an empty edit stores nothing";
}

TEST_F(LanguageBuffersTest, ApplyStoresEveryLanguageAsShownWithoutReopeningAList) {
    const auto before = team();
    page()["TeamShortName"] = "UK short";
    choose("TeamShortNameList", 5);
    page()["TeamShortName"] = "Curto";                         // Portuguese, still in the edit at apply time
    // The page holds UTF-8 and the record holds code page 1252: the two bytes C3 A7 typed here are
    // stored as the single byte E7.
    page()["TeamDescription"] = "Uma descri\xC3\xA7\xC3\xA3o"; // UK description, list never opened
    choose("GenderList", 1);
    page()["TeamGender"] = "7"; // French gender
    s.editor.apply();
    ASSERT_TRUE(s.messages.empty()) << s.messages.last().text;

    const auto& t = team();
    EXPECT_EQ(textOf(t.TeamShortName[0]), "UK short");
    EXPECT_EQ(textOf(t.TeamShortName[5]), "Curto");
    // Language 3 was never shown or typed, so its stored text must come through the apply
    // unchanged.
    EXPECT_EQ(textOf(t.TeamShortName[3]), textOf(before.TeamShortName[3]));
    EXPECT_EQ(textOf(t.TeamLongName[0]), textOf(before.TeamLongName[0]));
    EXPECT_EQ(textOf(t.TeamDescription[0]), "Uma descri\xE7\xE3o");
    EXPECT_EQ(t.TeamGender[1], 7);
    EXPECT_EQ(t.TeamGender[0], before.TeamGender[0]);
}

TEST_F(LanguageBuffersTest, GendersAreCheckedAndABadOneStopsTheApply) {
    const auto before = team();
    choose("GenderList", 2);
    page()["TeamGender"] = "256";
    // No to the range question must stop the whole apply, so the complete record is compared
    // below, not just the gender.
    s.messages.answer(false);
    s.editor.apply();
    EXPECT_EQ(s.messages.texts(),
              std::vector<std::string>{"\"Portugese gender\" must be in the range 0 - 255. Apply anyway ?"});
    EXPECT_EQ(team(), before);

    s.messages.clear();
    page()["TeamGender"] = "two";
    // Text that is no number gets an error instead of a question, and the false result keeps the
    // chooser on its present language.
    EXPECT_FALSE(s.editor.teamLanguageListOpened("GenderList"));
    EXPECT_EQ(s.messages.texts(), std::vector<std::string>{"'two' is not a valid integer value"});
}

} // namespace
