/*
 * Checks that a list keeps each text beside its record number while entries are added, sorted,
 * renamed and removed. Texts are placed by the current collation, one at a time with add or all
 * together with assign, and both ways must give the same order. The collation is shared by the
 * whole process, so the test that replaces it has to put the default back. Texts are code page
 * 1252 bytes, which is why accented letters appear as escapes.
 */
#include "dbeditor/core/RecordList.h"

#include <gtest/gtest.h>

#include "platform/Collation.h"

#include <cctype>
#include <functional>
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
    // add() returns the position the entry was given. Later adds shift the earlier ones: "smith,
    // John" starts at 0 and ends at 2.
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

// A locale that files every accented letter with its base letter: what a platform collation does.
class BaseLetterCollation final : public platform::Collation {
  public:
    std::string sortKey(std::string_view text) const override {
        std::string key;
        for (char c : text) {
            // A plain char may be negative for bytes from 0x80 up, and toupper is undefined for
            // such values, so the byte is made unsigned first.
            const auto u = static_cast<unsigned char>(c);
            key += u == 0xD6 || u == 0xF6   ? 'O'
                   : u == 0xC9 || u == 0xE9 ? 'E'
                                            : static_cast<char>(std::toupper(u));
        }
        return key;
    }
};

TEST(RecordList, SortsWithThePlatformsCollationAndKeepsTheRecordsInStep) {
    platform::setCollation(std::make_unique<BaseLetterCollation>());
    struct Case {
        const char* how;
        std::function<void(RecordList&, const std::vector<RecordList::Entry>&)> build;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows:
    // "\xD6berg" in one piece would read the b and the e as part of the number.
    const std::vector<RecordList::Entry> entries = {{"Zola, Emile", 1},
                                                    {"\xD6"
                                                     "berg, Jan",
                                                     2},
                                                    {"Nagy, Zolt\xE1n", 3},
                                                    {"\xC9tienne, Paul", 4},
                                                    {"Pe\xF1"
                                                     "a",
                                                     5}};
    const Case cases[] = {
        {"one by one",
         [](RecordList& l, const auto& es) {
             for (const auto& e : es)
                 l.add(e.text, e.record);
         }},
        {"at once", [](RecordList& l, const auto& es) { l.assign(es); }},
    };
    for (const Case& c : cases) {
        RecordList list;
        c.build(list, entries);
        // With accented letters filed under E and O the order is E, N, O, P, Z. By plain byte
        // values the two accented capitals would come after Zola.
        EXPECT_EQ(texts(list), (std::vector<std::string>{"\xC9tienne, Paul", "Nagy, Zolt\xE1n",
                                                         "\xD6"
                                                         "berg, Jan",
                                                         "Pe\xF1"
                                                         "a",
                                                         "Zola, Emile"}))
            << c.how;
        EXPECT_EQ(list.recordAt(2), 2) << c.how;
        EXPECT_EQ(list.recordAt(0), 4) << c.how;
    }
    // Back to the default order, or every later test in this process would sort with the base
    // letters.
    platform::setCollation(nullptr);
}

TEST(RecordList, BuildingAtOnceGivesTheOrderOfAddingOneByOneEqualTextsIncluded) {
    // The fixed seed makes each run repeat the same texts.
    std::mt19937 random(7);
    std::vector<RecordList::Entry> entries;
    RecordList oneByOne;
    for (int n = 1; n <= 2000; ++n) {
        // Five first letters and three second ones give only 15 different texts for 2000 entries,
        // so nearly all of them have equals. The record numbers compared below show that equal
        // texts also keep the same order both ways.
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
    // After sorting, position 2 is "c". Removing "b" at 1 moves it down to 1, and the selection
    // moves with it.
    list.select(2);
    list.removeAt(1);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(list.recordAt(1), 3);
    EXPECT_EQ(list.selected(), 1) << "the selection follows its entry";
    list.setTextAt(0, "z"); // renamed in place, not re-sorted
    EXPECT_EQ(texts(list), (std::vector<std::string>{"z", "c"}));
    EXPECT_EQ(list.positionOfRecord(3), 1);
    // The lookup ignores case: "Z" finds the entry renamed to "z".
    EXPECT_EQ(list.positionOfText("Z"), 0);
    list.removeAt(1);
    EXPECT_EQ(list.selected(), 0) << "removing the last entry selects the new last";
}

} // namespace
