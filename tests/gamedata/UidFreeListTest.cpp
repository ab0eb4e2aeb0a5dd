/*
 * Pins down the text each uid's entry holds after a rebuild: the next free uid, "x" if used, or
 * nothing at the chain's end.
 */
#include "gamedata/UidFreeList.h"

#include <gtest/gtest.h>

using gamedata::UidFreeList;

TEST(UidFreeList, RebuildLinksTheFreeUidsBehindTheHead) {
    UidFreeList list(7);
    for (int uid : {1, 2, 5})
        list.markUsed(uid);
    list.rebuild();
    // Entry 0 leads to 3, then 3 to 4, 4 to 6 and 6 to 7.
    const std::vector<std::string> expected = {"3", "x", "x", "4", "6", "x", "7", ""};
    for (int uid = 0; uid <= 7; ++uid)
        EXPECT_EQ(list.entry(uid), expected[static_cast<std::size_t>(uid)]) << uid;
}

TEST(UidFreeList, UidsOutsideTheListAreIgnoredAndClearEmptiesAll) {
    UidFreeList list(3);
    list.markUsed(-1);
    list.markUsed(4);
    list.markUsed(3);
    list.rebuild();
    EXPECT_EQ(list.entry(0), "1");
    EXPECT_EQ(list.entry(2), "");
    EXPECT_EQ(list.entry(3), "x");
    list.clear();
    for (int uid = 0; uid <= 3; ++uid)
        EXPECT_EQ(list.entry(uid), "");
}
