/*
 * Checks the two input tests that the editor applies to typed values: a number against its range,
 * and a text against the names of teams and continents. Replies are queued in a scripted message
 * object before the call, and the messages it recorded are read afterwards. The results are plain
 * integers, so each test checks both the number returned and whether the user was asked or told
 * anything.
 */
#include "ScriptedMessages.h"

#include "dbeditor/core/CheckRange.h"
#include "dbeditor/core/CheckTeamRef.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace dbeditor;
using Kind = fixtures::ScriptedMessages::Kind;

TEST(CheckRange, AcceptsTheBoundsSilentlyAndAsksOutsideThem) {
    struct Case {
        std::int64_t value;
        std::optional<bool> answer; // nullopt: no question expected
        int result;
    };
    // A value within the bounds gives 1 without a question. Outside them the reply decides: 300
    // with a yes gives 1, while 21 with a no gives -1.
    for (const Case c :
         {Case{0, {}, 1}, Case{20, {}, 1}, Case{-1, true, 1}, Case{21, false, -1}, Case{300, true, 1}}) {
        fixtures::ScriptedMessages messages;
        if (c.answer) messages.answer(*c.answer);
        EXPECT_EQ(CheckRange(messages, "Pace", c.value, 0, 20), c.result) << c.value;
        if (c.answer) {
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.last().kind, Kind::WarningYesNo);
            EXPECT_EQ(messages.last().text, "\"Pace\" must be in the range 0 - 20. Apply anyway ?");
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

class CheckTeamRefTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* continents[] = {"Europe", "Africa", "Asia", "Oceania", "South America", "CONCACAF"};
        for (int i = 0; i < kContinents; ++i)
            tables->setLanguageReplacement(i, continents[i]);
        addTeam("Sporting Lisboa", "Sporting");
        addTeam("Real Z\xFCrich", "Z\xFCrich");
        addTeam("Portugal", "Portugal");
    }
    void addTeam(const char* longName, const char* shortName) {
        auto& t = tables->TeamTable;
        // The count grows first, so that t.count() is the number of the new record. The teams
        // added in SetUp therefore become records 1, 2 and 3, the results expected below.
        t.setCount(t.count() + 1);
        gamedata::setText(t[t.count()].TeamLongName[0], longName);
        gamedata::setText(t[t.count()].TeamShortName[0], shortName);
    }
    std::unique_ptr<Tables> tables = std::make_unique<Tables>();
    fixtures::ScriptedMessages messages;
};

TEST_F(CheckTeamRefTest, FindsTheFirstTeamByAPrefixOfEitherNameIgnoringCase) {
    struct Case {
        const char* typed;
        int result;
    };
    // Letter case is ignored for accented letters too: byte DC is the capital of FC in code page
    // 1252.
    for (const Case c : {Case{"spo", 1}, Case{"SPORTING LISBOA", 1}, Case{"real z\xDC", 2}, Case{"z\xFC", 2},
                         Case{"Port", 3}, Case{"Afr", kContinentMarker}, Case{"south am", kContinentMarker},
                         Case{"EUROPE", kContinentMarker}}) {
        EXPECT_EQ(CheckTeamRef(messages, *tables, "club", c.typed), c.result) << c.typed;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(CheckTeamRefTest, ReportsATextThatMatchesNothingWithTheNameInAllFourPlaces) {
    // An empty text is refused although it is a prefix of any name. "Sportingx" runs past the
    // name, and "Lisboa" occurs only inside one.
    for (const char* typed : {"", "Sportingx", "Lisboa"}) {
        messages.clear();
        EXPECT_EQ(CheckTeamRef(messages, *tables, "club", typed), -1) << typed;
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.last().kind, Kind::Error);
        EXPECT_EQ(messages.last().text,
                  "Erroneous club. The typed data does not seem to exist in the team data files.\n"
                  "Please ensure \"club\" is a complete or partial reference to an existing club in the team "
                  "data.\n"
                  "Partial here meaning written as it can be identified to one specified club.");
    }
}

TEST_F(CheckTeamRefTest, ContinentOnlyFormLooksAtContinentsSilently) {
    EXPECT_EQ(CheckTeamRef(messages, *tables, std::string(kTeamNationOnly), "oce"), kContinentMarker);
    // Portugal is a team, but with this special field name only continents count. A miss gives 0
    // without a message, not -1 with an error.
    EXPECT_EQ(CheckTeamRef(messages, *tables, std::string(kTeamNationOnly), "Portugal"), 0);
    EXPECT_EQ(CheckTeamRef(messages, *tables, std::string(kTeamNationOnly), ""), 0);
    EXPECT_TRUE(messages.empty());
}

} // namespace
