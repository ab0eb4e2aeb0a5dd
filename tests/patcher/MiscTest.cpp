/*
 * Checks that the text boxes get their contents from the loaded data and that finishing the dialog
 * stores every box back, including boxes nobody edited.
 */
#include "PatcherTestSupport.h"

#include "patcher/core/Misc.h"

#include <gtest/gtest.h>

using namespace patcher;
using namespace std::string_literals;

TEST(Misc, BoxesShowTextsUpToTheirFirstZeroAndDoneStoresThemAsTyped) {
    // The temporary folder is gone once the lambda returns, so everything after it works on the
    // data in memory, without the file.
    ExeData data = [] {
        fixtures::TempDir dir;
        return LoadExeData(fixtures::writeExeImage(dir.path()));
    }();
    EXPECT_EQ(data.value("UefaCupWinner"), "Alcazar");
    MiscTexts texts = miscOpen(data);
    EXPECT_EQ(texts[0], "About game"); // Text2, AboutButtonName, read as "About game\0"
    EXPECT_EQ(texts[5], "Alcazar");
    texts[2] = "Short about text"; // fewer than 290 characters is accepted like any other
    texts[4] = "Rapid";
    miscDone(texts, data);
    EXPECT_EQ(data.value("AboutText"), "Short about text");
    EXPECT_EQ(data.value("CwcWinner"), "Rapid");
    EXPECT_EQ(data.value("AboutButtonName"), "About game") << "the zero character is not given back";
}
