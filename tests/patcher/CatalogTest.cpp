/*
 * Checks the fixed tables that say where each text and World Cup row sits in the executable; no
 * file is opened. The tests go from the order and keys of kExeCatalog, through its widths and some
 * sample rows, to one pass over all spans together, and end with the row arithmetic of the World
 * Cup table. The fixtures supply only the size of the image, as the upper limit for offsets.
 */
#include "ExeImage.h"

#include "patcher/core/ExeCatalog.h"
#include "patcher/core/WcTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace patcher;

TEST(ExeCatalog, FieldsFollowTheExportLinesAroundTheWorldCupTable) {
    ASSERT_EQ(kExeCatalog.size(), 115u);
    EXPECT_EQ(kExeCatalog.front().line, 1);
    EXPECT_EQ(kExeCatalog[32].line, 33);
    EXPECT_EQ(kExeCatalog[33].line, 328);
    EXPECT_EQ(kExeCatalog.back().line, 409);
    for (std::size_t i = 1; i < kExeCatalog.size(); ++i) {
        const int step = i == 33 ? 328 - 33 : 1;
        EXPECT_EQ(kExeCatalog[i].line, kExeCatalog[i - 1].line + step) << kExeCatalog[i].label();
    }
    // Lookups go by name and league together, so a name may repeat across leagues but a pair may
    // not.
    std::set<std::pair<std::string_view, int>> seen;
    for (const ExeField& f : kExeCatalog)
        EXPECT_TRUE(seen.insert({f.name, f.league}).second) << f.label();
}

TEST(ExeCatalog, OnlySixFieldsClearASpanOtherThanTheirReadWidth) {
    // Collecting the differences into a set makes a failure show which field was added, lost or
    // changed. The numbers are read width, then clear width.
    std::set<std::string> differ;
    for (const ExeField& f : kExeCatalog)
        if (f.clearWidth != f.readWidth)
            differ.insert(f.label() + " " + std::to_string(f.readWidth) + "/" + std::to_string(f.clearWidth));
    EXPECT_EQ(differ, (std::set<std::string>{"GameName 27/26", "UefaCupWinner 7/8", "SuperCupName (1) 17/16",
                                             "LeagueCupBanner (4) 8/19", "SuperCupBanner (8) 9/10",
                                             "SuperCupBanner (9) 20/16"}));
}

TEST(ExeCatalog, SampleRowsHaveTheirOffsetsWidthsAndClears) {
    struct Row {
        const char* name;
        int league;
        std::uint32_t home;
        int read;
        ClearKind clear;
        std::vector<std::uint32_t> further;
    };
    const Row rows[] = {
        {"GameName", 0, 0x13FD80, 27, ClearKind::Spaces, {0x13FDB2, 0x1454B0}},
        {"VersionPart2", 0, 0x1406C5, 4, ClearKind::Spaces, {0x1455A0}},
        {"CompetitionName",
         1,
         0x145264,
         7,
         ClearKind::Spaces,
         {0x13FF54, 0x1401A0, 0x14022C, 0x1424C4, 0x1452F8}},
        {"CompetitionName",
         8,
         0x1452D4,
         10,
         ClearKind::Spaces,
         {0x140014, 0x140504, 0x142508, 0x14533C, 0x1407BC, 0x14A8E4}},
        {"CountryName", 6, 0x1440C8, 8, ClearKind::Zeros, {}},
        {"AboutText", 0, 0x1408CC, 334, ClearKind::Spaces, {}},
        {"CupWinner", 1, 0x14EB90, 7, ClearKind::Zeros, {}},
        {"CupWinner", 2, 0x14F450, 7, ClearKind::Zeros, {}},
        {"CwcWinner", 0, 0x14F760, 9, ClearKind::Zeros, {}},
        {"Division4Name", 6, 0x1402BB, 14, ClearKind::Spaces, {}},
        {"SuperCupTeam2", 7, 0x14F948, 3, ClearKind::Zeros, {}},
        {"SuperCupBanner", 9, 0x14FAE0, 20, ClearKind::Spaces, {}},
    };
    // Further offsets are compared in order too, and that order need not ascend: league 8's
    // CompetitionName ends with 0x14533C, 0x1407BC, 0x14A8E4.
    for (const Row& r : rows) {
        const ExeField& f = kExeCatalog[fieldIndex(r.name, r.league)];
        EXPECT_EQ(f.home, r.home) << f.label();
        EXPECT_EQ(f.readWidth, r.read) << f.label();
        EXPECT_EQ(f.clear, r.clear) << f.label();
        EXPECT_EQ(std::vector<std::uint32_t>(f.furtherOffsets().begin(), f.furtherOffsets().end()), r.further)
            << f.label();
    }
}

// A mistyped offset shows as two fields sharing bytes: every span a save writes is separate from the others.
TEST(ExeCatalog, WrittenSpansNeitherOverlapNorReachTheWorldCupBlock) {
    // The World Cup block goes in as one more span, so the same comparison covers it.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans{{kWcOffset, kWcOffset + kWcBlockSize}};
    for (const ExeField& f : kExeCatalog) {
        // The wider of the two widths counts: LeagueCupBanner (4), 8/19, takes 19 bytes.
        const std::uint32_t width = std::max(f.readWidth, f.clearWidth);
        spans.push_back({f.home, f.home + width});
        for (std::uint32_t o : f.furtherOffsets())
            spans.push_back({o, o + width});
    }
    std::sort(spans.begin(), spans.end());
    // Ends are exclusive, so touching spans pass. After sorting, comparing neighbours is enough,
    // and the last span then has the highest end.
    for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_LE(spans[i - 1].second, spans[i].first)
            << std::hex << spans[i - 1].first << " and " << spans[i].first;
    EXPECT_LE(spans.back().second, fixtures::kExeImageSize);
}

// A group takes six slots of 11 bytes even with five teams. Team 5 therefore sits in slot 6, at
// 0xF88D0 + 66 = 0xF8912, and team 48 in slot 53, at 0xF88D0 + 583 = 0xF8B17.
TEST(WcTable, RowsSkipTheSixthRowOfFiveTeamGroups) {
    EXPECT_EQ(wcRowOffset(0), 0xF88D0u);
    EXPECT_EQ(wcRowOffset(4), 0xF88D0u + 4 * 11);
    EXPECT_EQ(wcRowOffset(5), 0xF8912u);
    EXPECT_EQ(wcRowOffset(15), 0xF88D0u + 18 * 11); // first team of the first six-team group
    EXPECT_EQ(wcRowOffset(48), 0xF8B17u);
    EXPECT_EQ(wcRowOffset(48) + kWcRowSize, 0xF8B22u);
    for (int t = 1; t < kWcTeams; ++t)
        EXPECT_GE(wcRowOffset(t), wcRowOffset(t - 1) + kWcRowSize);
}
