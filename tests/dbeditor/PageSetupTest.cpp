/*
 * Checks the rules that turn a data set's layout and the loaded kinds into control, menu and
 * item-list settings. The tests call recordPageSetup, menuState and itemsOf directly and compare
 * what they return, so no editor session is opened here. Layouts come from the fixture specs,
 * which formatOf reduces to the DataSetFormat that recordPageSetup takes.
 */
#include "EditorSession.h"

#include "dbeditor/core/ControlSetup.h"
#include "dbeditor/core/ItemLists.h"
#include "dbeditor/core/MenuRules.h"

#include <gtest/gtest.h>

namespace {

using namespace dbeditor;

// Dereferences the player, team and manager layouts unchecked, so a spec must have all three. Caps
// history is switched on for every history file name except plhist.bin.
gamedata::DataSetFormat formatOf(const fixtures::DataSetSpec& spec) {
    gamedata::DataSetFormat f;
    f.players = *spec.players;
    f.teams = *spec.teams;
    f.managers = *spec.managers;
    f.histories.CapsHistory = spec.historyFile != "plhist.bin";
    return f;
}

TEST(ControlSetup, FollowsTheFileFormsNotJustTheVersionByte) {
    struct Case {
        const char* name;
        fixtures::DataSetSpec spec;
        // The rows below fill these flags by position, so reordering them silently changes what
        // each row expects.
        bool single, reputation, multilingual, described, developed, uidManagers, caps;
    };
    // Replaces only the player and team layouts, so the split cases share one manager layout and
    // history file, and differences between them come from the version or the team size.
    auto splitWith = [](std::uint8_t version, std::size_t teamSize) {
        auto s = dbtest::splitDataSet();
        s.players = fixtures::splitPlayerFormat(version, false);
        s.teams = fixtures::teamFormat(teamSize);
        return s;
    };
    // The last two rows show that team size alone does not decide: 346-byte teams are smaller than
    // 356-byte ones, yet with version 47 they expect reputation and developed enabled, while
    // version 46 expects both disabled.
    const Case cases[] = {
        {"players.db1, 1024-byte teams", dbtest::singleFileDataSet(), true, true, true, true, true, true,
         true},
        {"split version 48, 776-byte teams", splitWith(48, 776), false, true, true, false, true, false,
         false},
        {"split version 46, 356-byte teams", splitWith(46, 356), false, false, false, false, false, false,
         false},
        {"split version 47, 346-byte teams", splitWith(47, 346), false, true, false, false, true, false,
         false},
    };
    for (const auto& c : cases) {
        const ControlSetup s = recordPageSetup(formatOf(c.spec));
        EXPECT_EQ(s.visible.at("PlayerUID"), c.single) << c.name;
        EXPECT_EQ(s.visible.at("PlayerFileno"), !c.single) << c.name;
        EXPECT_EQ(s.visible.at("PlayerUnavailable"), !c.single) << c.name;
        EXPECT_EQ(s.captions.at("IntelligenceLabel"), c.single ? "Adaptability" : "Intelligence") << c.name;
        EXPECT_EQ(s.captions.at("AvailabilityLabel"), c.single ? "Date Joined" : "Availability") << c.name;
        EXPECT_EQ(s.enabled.at("PlayerReputation"), c.reputation) << c.name;
        EXPECT_EQ(s.visible.at("TeamLongNameList"), c.multilingual) << c.name;
        // Exactly one of these two team controls is visible: the long-name list for 776-byte
        // teams, the transfer control for 346-byte ones.
        EXPECT_EQ(s.visible.at("TeamTransferSys"), !c.multilingual) << c.name;
        EXPECT_EQ(s.visible.at("GenderList"), c.described) << c.name;
        EXPECT_EQ(s.enabled.at("TeamDeveloped"), c.developed) << c.name;
        EXPECT_EQ(s.visible.at("ManagerJudgment"), c.uidManagers) << c.name;
        EXPECT_EQ(s.visible.at("HistoryCaps"), c.caps) << c.name;
    }
}

TEST(MenuRules, EnableByPageAndLoadedKinds) {
    const LoadedKinds noTeams{true, false, true, true};
    const MenuState start = menuState(Page::Start, noTeams, true);
    EXPECT_FALSE(start.editMenu);
    EXPECT_TRUE(start.saveMenu);
    EXPECT_FALSE(start.listBy.visible);
    EXPECT_EQ(start.pageTabs, (std::array<bool, 4>{true, false, true, true}));

    const MenuState managers = menuState(Page::Managers, noTeams, true);
    EXPECT_TRUE(managers.editMenu);
    EXPECT_EQ(managers.subWin[1].caption, "&2.Misc");
    EXPECT_FALSE(managers.subWin[2].enabled);

    const MenuState histories = menuState(Page::Histories, noTeams, true);
    EXPECT_TRUE(histories.listBy.enabled);
    EXPECT_FALSE(histories.subWindowSeparator.visible);

    const MenuState nothing = menuState(Page::Start, {}, false);
    // One combined check: any of the four flags being true fails it, without telling which.
    EXPECT_FALSE(nothing.windowMenu || nothing.saveMenu || nothing.toolsMenu || nothing.playerWizard);
}

TEST(ItemLists, OfferTheDocumentedItems) {
    const auto& colours = itemsOf("TeamHomeCol1");
    // Fatal on a wrong size, so the index and back() below never touch a shorter list.
    ASSERT_EQ(colours.size(), 53u);
    EXPECT_EQ(colours[3], "VLRED");
    EXPECT_EQ(colours.back(), "VDWIN");
    EXPECT_EQ(itemsOf("TeamDivision").size(), 26u);
    EXPECT_EQ(itemsOf("TeamLastDiv").size(), 23u);
    EXPECT_EQ(itemsOf("PlayerAttacker"), (std::vector<std::string>{"No", "Possibly", "Yes"}));
    // A control without fixed items yields an empty list rather than an error.
    EXPECT_TRUE(itemsOf("PlayerFirstName").empty());
}

} // namespace
