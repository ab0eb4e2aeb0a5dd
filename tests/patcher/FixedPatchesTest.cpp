/*
 * Checks the fixed patches against a generated executable image: the bytes each one writes, the
 * message it reports, and its refusal of a file that is too short. The fixture writes the image to
 * a temporary folder and keeps its original contents, so a test can compare the file after a patch
 * with the file before it. One test also carries the patches into an already loaded ExeData,
 * because a later save writes that data back over the same file.
 */
#include "PatcherTestSupport.h"
#include "ScriptedMessages.h"

#include "patcher/core/ExeData.h"
#include "patcher/core/FixedPatches.h"

#include <gtest/gtest.h>

using namespace patcher;
using namespace std::string_literals;
using fixtures::TempDir;
using patchertest::fileText;
namespace fs = std::filesystem;

namespace {

struct FixedPatchesTest : ::testing::Test {
    TempDir dir;
    // Members initialise in declaration order: the folder must exist before the image is written
    // into it, and the image before its text is read into `before`.
    GameLocation game{fixtures::writeExeImage(dir.path()), dir / "tmdata.db1"};
    std::string before = fileText(game.ExePath);
    fixtures::ScriptedMessages messages;

    // Compares with the contents from before the first patch, so the offsets add up over several
    // patches. A byte overwritten with its old value is not listed.
    std::vector<std::size_t> changedOffsets() {
        const std::string after = fileText(game.ExePath);
        EXPECT_EQ(after.size(), before.size());
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i]) out.push_back(i);
        return out;
    }
};

} // namespace

TEST_F(FixedPatchesTest, EachPatchWritesItsBytesAndSaysSo) {
    struct Case {
        std::size_t patch;
        std::uint32_t offset;
        std::string bytes;
        const char* message;
    };
    // Patch 1 writes scattered zeros and has its own test. The s suffix keeps the padding zeros in
    // the string: "Lazio" plus two makes 7 bytes, "Newcastle" plus four makes 13.
    const Case cases[] = {
        {0, 0x14EB90, "Arsenal", "Arsenal has been set as FA cup winner"},
        {2, 0x14F450, "Lazio\0\0"s, "Lazio has been set as Italian cup winner"},
        {3, 0x14EB98, "Newcastle\0\0\0\0"s, "Newcastle has been set as FA cup runner up"},
    };
    // All cases patch the same file in turn. Their spans do not overlap: "Arsenal" ends at
    // 0x14EB96 and "Newcastle" starts at 0x14EB98.
    for (const Case& c : cases) {
        ASSERT_TRUE(applyFixedPatch(game, c.patch, messages));
        EXPECT_EQ(fileText(game.ExePath).substr(c.offset, c.bytes.size()), c.bytes) << c.message;
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_EQ(messages.last().kind, fixtures::ScriptedMessages::Kind::Information);
    }
}

TEST_F(FixedPatchesTest, RemovingTheInjuriesZeroesExactlyTwentyBytes) {
    ASSERT_TRUE(applyFixedPatch(game, 1, messages));
    const auto changed = changedOffsets();
    EXPECT_EQ(changed.size(), 20u);
    for (std::size_t o : changed)
        EXPECT_EQ(fileText(game.ExePath)[o], '\0');
    // The 20 bytes are not contiguous: from 0x145364 to 0x145498 is a distance of 308 bytes.
    EXPECT_EQ(changed.front(), 0x145364u);
    EXPECT_EQ(changed.back(), 0x145498u);
    EXPECT_EQ(messages.last().text, "The pre-progrmmed injuries have been removed");
    ASSERT_TRUE(applyFixedPatch(game, 1, messages));
    EXPECT_EQ(changedOffsets().size(), 20u) << "a patch gives the same result each time";
}

TEST_F(FixedPatchesTest, ExeDataTakesThePatchedCupWinnersSoASaveKeepsThem) {
    ExeData data = LoadExeData(game.ExePath);
    data.value("CupWinner", 2) = "Roma"; // an edit shorter than the field
    // The data was loaded before the patches, so each patch goes to the file and then into the
    // data. Without the second step the save below would write the old winners back.
    for (std::size_t patch = 0; patch < kFixedPatches.size(); ++patch) {
        ASSERT_TRUE(applyFixedPatch(game, patch, messages));
        takeFixedPatch(patch, data);
    }
    EXPECT_EQ(data.value("CupWinner", 1), "Arsenal");
    EXPECT_EQ(data.value("CupWinner", 2), "Lazio\0\0"s);
    // Loaded from the patched file, so the loop also fails if a patch altered some other
    // catalogued field that the data did not take over.
    ExeData untouched = LoadExeData(game.ExePath);
    untouched.value("CupWinner", 2) = "Roma";
    for (std::size_t i = 0; i < kExeFieldCount; ++i)
        if (kExeCatalog[i].name != "CupWinner" || kExeCatalog[i].league > 2) {
            EXPECT_EQ(data.values[i], untouched.values[i]) << kExeCatalog[i].label();
        }

    SaveExeData(game.ExePath, data);
    const std::string after = fileText(game.ExePath);
    EXPECT_EQ(after.substr(0x14EB90, 7), "Arsenal");
    EXPECT_EQ(after.substr(0x14F450, 7), "Lazio\0\0"s);
    EXPECT_EQ(after.substr(0x14EB98, 13), "Newcastle\0\0\0\0"s) << "outside every field, it survives";
}

TEST_F(FixedPatchesTest, AFileTooShortForThePatchIsLeftAlone) {
    // The new end lies between the first patched offset, 0x145364, and the last, 0x145498, so part
    // of the patch would still fit.
    fs::resize_file(game.ExePath, 0x145400);
    const std::string shortened = fileText(game.ExePath);
    EXPECT_FALSE(applyFixedPatch(game, 1, messages));
    EXPECT_EQ(messages.last().kind, fixtures::ScriptedMessages::Kind::Error);
    EXPECT_TRUE(fileText(game.ExePath) == shortened) << "not even the injuries below the end were removed";
}
