#include "dbeditor/core/UidChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dbeditor::releaseUid;
using dbeditor::takeUid;
using gamedata::UidFreeList;

/// A free list as a load builds it, with `used` marked.
UidFreeList loaded(int maxUid, std::initializer_list<int> used) {
    UidFreeList list(maxUid);
    for (int uid : used)
        list.markUsed(uid);
    list.rebuild();
    return list;
}

std::vector<std::string> entries(const UidFreeList& list) {
    std::vector<std::string> out;
    for (int uid = 0; uid <= list.maxUid(); ++uid)
        out.push_back(list.entry(uid));
    return out;
}

using Entries = std::vector<std::string>;

TEST(UidChain, TakingHandsOutTheHeadAndMovesItAlongTheChain) {
    UidFreeList list = loaded(7, {1, 2, 5}); // head 3, 3 -> 4 -> 6 -> 7
    EXPECT_EQ(takeUid(list), 3);
    EXPECT_EQ(entries(list), (Entries{"4", "x", "x", "x", "6", "x", "7", ""}));
    EXPECT_EQ(takeUid(list), 4);
    EXPECT_EQ(takeUid(list), 6);
    EXPECT_EQ(takeUid(list), 7);
    EXPECT_EQ(entries(list), (Entries{"", "x", "x", "x", "x", "x", "x", "x"}));
    EXPECT_EQ(takeUid(list), std::nullopt) << "an empty head has no ID to give";
    EXPECT_EQ(entries(list), (Entries{"", "x", "x", "x", "x", "x", "x", "x"}));
}

struct ReleaseCase {
    const char* name;
    std::vector<int> used; // of the IDs 1 to 7
    std::vector<int> released;
    Entries expected;
};

class UidRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(UidRelease, ChainsEveryIdNotInUseBehindTheHead) {
    const ReleaseCase& c = GetParam();
    UidFreeList list(7);
    for (int uid : c.used)
        list.markUsed(uid);
    list.rebuild();
    for (int uid : c.released)
        releaseUid(list, uid);
    EXPECT_EQ(entries(list), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UidRelease,
    ::testing::Values(
        // With 1 to 5 in use, releasing 3 makes it the head, and its entry names the next free ID above 5.
        ReleaseCase{"Release3Of1To5", {1, 2, 3, 4, 5}, {3}, {"3", "x", "x", "6", "x", "x", "7", ""}},
        // Every ID in use: the released IDs chain in ascending order whatever order they came in; the
        // highest free one keeps its (empty) entry.
        ReleaseCase{
            "SeveralDeletes", {1, 2, 3, 4, 5, 6, 7}, {5, 2, 7}, {"2", "x", "5", "x", "x", "7", "x", ""}},
        // An ID without an entry (a unique ID typed out of range) frees nothing. (A load with no free ID
        // leaves "0" in the head, which names no ID to give.)
        ReleaseCase{"IdOutOfRange", {1, 2, 3, 4, 5, 6, 7}, {9}, {"0", "x", "x", "x", "x", "x", "x", "x"}},
        ReleaseCase{"ReleasingTheLowestFree", {2, 3}, {1}, {"1", "4", "x", "x", "5", "6", "7", ""}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(UidChain, AReleasedIdIsHandedOutAgainBeforeHigherOnes) {
    UidFreeList list = loaded(7, {1, 2, 3, 4, 5, 6, 7});
    releaseUid(list, 6);
    releaseUid(list, 2);
    EXPECT_EQ(takeUid(list), 2);
    EXPECT_EQ(takeUid(list), 6);
    EXPECT_EQ(takeUid(list), std::nullopt);
}

TEST(UidChain, AHeadThatNamesNoFreeIdGivesNothing) {
    for (const char* head : {"", "abc", "0", "8", "2"}) {
        UidFreeList list = loaded(7, {1, 2});
        list.setEntry(0, head); // "2" is in use
        const Entries before = entries(list);
        EXPECT_EQ(takeUid(list), std::nullopt) << head;
        EXPECT_EQ(entries(list), before) << head;
    }
}

} // namespace
