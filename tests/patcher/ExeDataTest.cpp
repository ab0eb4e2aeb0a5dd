/*
 * Checks loading and saving against the bytes of a generated executable. Most tests load the
 * image, edit some values, save, and compare the file with a copy taken before, so that bytes
 * outside the intended spans are checked as well. The rest make sure that a refused save leaves
 * the file as it was, neither partly written, lengthened nor created.
 */
#include "PatcherTestSupport.h"

#include "patcher/core/ExeData.h"

#include "gamedata/DataError.h"

#include <gtest/gtest.h>

using namespace patcher;
using namespace std::string_literals;
using fixtures::TempDir;
using patchertest::fileText;
namespace fs = std::filesystem;

namespace {

// The members depend on their order: the folder must exist before the image is written, and the
// image before its bytes are copied.
struct ExeDataTest : ::testing::Test {
    TempDir dir;
    fs::path exe = fixtures::writeExeImage(dir.path());
    std::string before = fileText(exe);

    // Reads the file anew on each call, so it shows the state after the latest save.
    std::string at(std::uint32_t offset, std::size_t width) { return fileText(exe).substr(offset, width); }
};

} // namespace

TEST_F(ExeDataTest, LoadReadsEveryFieldAtItsReadWidthAndTheWorldCupRows) {
    const ExeData data = LoadExeData(exe);
    for (std::size_t i = 0; i < kExeFieldCount; ++i) {
        std::string expected = fixtures::exeFieldText(i);
        // Brings the fixture's text to the read width, since loaded values keep their zero
        // characters up to it.
        expected.resize(kExeCatalog[i].readWidth, '\0');
        EXPECT_EQ(data.values[i], expected) << kExeCatalog[i].label();
    }
    // Team 5 is the first after a skipped row, team 20 the sixth of a six-team group, and 0 and 48
    // are the two ends.
    for (int t : {0, 5, 20, 48}) {
        const std::string row = before.substr(wcRowOffset(t), 6);
        // The cast keeps a byte of 128 or more from turning negative where char is signed.
        for (int c = 0; c < kWcColumns; ++c)
            EXPECT_EQ(data.wc.values[c][t], static_cast<unsigned char>(row[c]));
    }
}

// Unedited, a save writes back what was read at every home offset, copies each home value to its further
// offsets and clears the bytes that lie beyond the read width but inside the clear width.
TEST_F(ExeDataTest, SavingUneditedDataRewritesOnlyCopiesAndWiderClears) {
    const ExeData data = LoadExeData(exe);
    std::string expected = before;
    // Builds the expected file from the old bytes and the catalogue. The World Cup rows get no
    // step here, so saving them unedited must give the same bytes, computed points included.
    for (std::size_t i = 0; i < kExeFieldCount; ++i) {
        const ExeField& f = kExeCatalog[i];
        const std::string bytes = fieldBytes(f.clear, f.clearWidth, data.values[i]);
        for (std::uint32_t o : f.furtherOffsets())
            expected.replace(o, bytes.size(), bytes);
        // LeagueCupBanner (4) reads 8 bytes and clears 19, so 11 bytes after its home text turn to
        // spaces. Where the clear is narrower than the read, as in GameName 27/26, the home bytes
        // stay as they were.
        if (f.clearWidth > f.readWidth)
            expected.replace(f.home + f.readWidth, f.clearWidth - f.readWidth, f.clearWidth - f.readWidth,
                             f.clear == ClearKind::Spaces ? ' ' : '\0');
    }
    SaveExeData(exe, data);
    const std::string after = fileText(exe);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(after == expected);
    EXPECT_EQ(after.substr(0x14E9EC, 8), "Alcazar\0"s); // UefaCupWinner: reads 7, clears 8
    EXPECT_EQ(after.substr(0x14F260, 19), "LIGA CUP" + std::string(11, ' '));
    EXPECT_EQ(LoadExeData(exe), data);
}

TEST_F(ExeDataTest, EditedTextsFillTheirClearedSpanAtEveryPlace) {
    ExeData data = LoadExeData(exe);
    data.value("CompetitionName", 1) = "Italy";
    data.value("CupWinner", 1) = "Lazio";
    SaveExeData(exe, data);
    const ExeField& competition = kExeCatalog[fieldIndex("CompetitionName", 1)];
    // The field is 7 bytes wide: two spaces follow the five letters, and the eighth byte must keep
    // its old value.
    EXPECT_EQ(at(competition.home, 8), "Italy  " + before.substr(competition.home + 7, 1));
    for (std::uint32_t o : competition.furtherOffsets())
        EXPECT_EQ(at(o, 7), "Italy  ") << std::hex << o;
    EXPECT_EQ(at(0x14EB90, 7), "Lazio\0\0"s);
}

TEST_F(ExeDataTest, WorldCupRowsGetTheirValuesAndComputedPoints) {
    ExeData data = LoadExeData(exe);
    data.wc.at(WcColumn::Wins, 5) = 4;
    data.wc.at(WcColumn::Draws, 5) = 2;
    data.wc.at(WcColumn::Plus, 48) = 12;
    SaveExeData(exe, data);
    const std::string row5 = at(0xF8912, 11);
    EXPECT_EQ(row5[1], 4);
    EXPECT_EQ(row5[2], 2);
    // Byte 6 holds the points, computed on saving as 3 x 4 + 2 = 14.
    EXPECT_EQ(row5[6], 14);
    EXPECT_EQ(row5.substr(7), before.substr(0xF8912 + 7, 4)) << "bytes 7 to 10 are not the patcher's";
    // Plus is the fifth column, so it lies at byte 4 of the row; 12 is stored as 0x0C.
    EXPECT_EQ(at(0xF8B17 + 4, 1), "\x0C");
    // The skipped sixth row of group 1 is untouched.
    EXPECT_EQ(at(0xF88D0 + 5 * 11, 11), before.substr(0xF88D0 + 5 * 11, 11));
}

// One case for each kind of refusal: a text too long, a number above or below the range of a byte,
// and points that overflow.
TEST_F(ExeDataTest, ValuesThatCannotBeWrittenAreRefusedBeforeAnyWrite) {
    struct Case {
        const char* name;
        void (*edit)(ExeData&);
        const char* message;
    };
    const Case cases[] = {
        {"text longer than its field", [](ExeData& d) { d.value("CupWinner", 3) = "Sevillano"; },
         "CupWinner (3) holds 9 characters; at most 5 fit."},
        {"value over 255", [](ExeData& d) { d.wc.at(WcColumn::Minus, 7) = 256; },
         "World Cup table, Poland, Minus: 256 does not fit in a byte (0 to 255)."},
        {"negative value", [](ExeData& d) { d.wc.at(WcColumn::Matches, 0) = -1; },
         "World Cup table, Denmark, Matches: -1 does not fit in a byte (0 to 255)."},
        {"points over 255",
         [](ExeData& d) {
             // 90 fits in a byte by itself; only the points, 3 x 90 + 0 = 270, do not.
             d.wc.at(WcColumn::Wins, 1) = 90;
             d.wc.at(WcColumn::Draws, 1) = 0;
         },
         "World Cup table, Greece: 270 points (3 x Wins + Draws) do not fit in a byte (0 to 255)."},
    };
    for (const Case& c : cases) {
        ExeData data = LoadExeData(exe);
        // This edit is valid in itself, so a save that wrote texts before checking the rest would
        // show up in the file.
        data.value("GameName") = "Changed";
        c.edit(data);
        try {
            SaveExeData(exe, data);
            ADD_FAILURE() << c.name << " was saved";
        } catch (const gamedata::DataError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
        EXPECT_TRUE(fileText(exe) == before) << c.name;
    }
}

TEST_F(ExeDataTest, AShortOrMissingFileIsRefusedAndNeverExtended) {
    // Proves that the full image loads, so that the refusal below comes from its length alone.
    EXPECT_NO_THROW(LoadExeData(exe));
    fs::resize_file(exe, 0x14FDE0); // ends inside Division2Banner (8)
    EXPECT_THROW(LoadExeData(exe), gamedata::DataError);
    // Saving needs complete data, which the shortened file cannot give, so the image is written
    // again, loaded, and then cut once more.
    const ExeData data = [&] {
        fixtures::writeExeImage(dir.path());
        return LoadExeData(exe);
    }();
    fs::resize_file(exe, 0x14FDE0);
    const std::string shortened = fileText(exe);
    // Writing past the end would make the file grow, so the length has to be checked before the
    // first write.
    EXPECT_THROW(SaveExeData(exe, data), gamedata::DataError);
    EXPECT_TRUE(fileText(exe) == shortened);
    fs::remove(exe);
    EXPECT_THROW(SaveExeData(exe, data), gamedata::DataError);
    EXPECT_FALSE(fs::exists(exe));
}
