#include "dbeditor/core/RecordList.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using dbeditor::RecordList;

std::vector<std::string> texts(const RecordList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.size(); ++i)
        out.push_back(list.textAt(i));
    return out;
}

TEST(RecordList, AddsAtTheCaseInsensitiveSortedPositionAndKeepsTheRecordBesideItsText) {
    RecordList list;
    EXPECT_EQ(list.add("smith, John", 1), 0);
    EXPECT_EQ(list.add("Adams, Ann", 2), 0);
    EXPECT_EQ(list.add("SMITH, Jane", 3), 1);      // "SMITH, JANE" < "SMITH, JOHN"
    EXPECT_EQ(list.add("\xC9tienne, Paul", 4), 3); // an accented capital sorts after the ASCII letters
    EXPECT_EQ(texts(list),
              (std::vector<std::string>{"Adams, Ann", "SMITH, Jane", "smith, John", "\xC9tienne, Paul"}));
    EXPECT_EQ(list.recordAt(0), 2);
    EXPECT_EQ(list.recordAt(1), 3);
    EXPECT_EQ(list.recordAt(2), 1);
    EXPECT_EQ(list.indexTextAt(3), "4");
}

TEST(RecordList, BuildingAtOnceGivesTheOrderOfAddingOneByOneEqualTextsIncluded) {
    std::mt19937 random(7);
    std::vector<RecordList::Entry> entries;
    RecordList oneByOne;
    for (int n = 1; n <= 2000; ++n) {
        std::string text = std::string(1, static_cast<char>('a' + random() % 5)) +
                           std::string(1, static_cast<char>('A' + random() % 3));
        oneByOne.add(text, n);
        entries.push_back({text, n});
    }
    RecordList atOnce;
    atOnce.assign(entries);
    ASSERT_EQ(atOnce.size(), oneByOne.size());
    for (int i = 0; i < atOnce.size(); ++i) {
        EXPECT_EQ(atOnce.textAt(i), oneByOne.textAt(i)) << i;
        EXPECT_EQ(atOnce.recordAt(i), oneByOne.recordAt(i)) << i;
    }
}

TEST(RecordList, RemovingAndRenamingKeepTextsAndRecordsTogether) {
    RecordList list;
    list.assign({{"c", 3}, {"a", 1}, {"b", 2}});
    list.select(2);
    list.removeAt(1);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(list.recordAt(1), 3);
    EXPECT_EQ(list.selected(), 1) << "the selection follows its entry";
    list.setTextAt(0, "z"); // renamed in place, not re-sorted
    EXPECT_EQ(texts(list), (std::vector<std::string>{"z", "c"}));
    EXPECT_EQ(list.positionOfRecord(3), 1);
    EXPECT_EQ(list.positionOfText("Z"), 0);
    list.removeAt(1);
    EXPECT_EQ(list.selected(), 0) << "removing the last entry selects the new last";
}

} // namespace
