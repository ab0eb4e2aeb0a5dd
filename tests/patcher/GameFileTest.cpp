/*
 * Checks the low-level reads and writes at fixed offsets in a file. Each test builds a tiny file,
 * makes one or more calls and compares the whole content, so a stray byte anywhere shows up. The
 * rules tested are that zero bytes count as ordinary characters, that a file keeps its length, and
 * that a refused write raises DataError and leaves the file untouched.
 */
#include "PatcherTestSupport.h"

#include "patcher/core/GameFile.h"

#include "gamedata/DataError.h"

#include <gtest/gtest.h>

using namespace patcher;
using namespace std::string_literals;
using fixtures::TempDir;
using patchertest::fileText;
using patchertest::writeText;
namespace fs = std::filesystem;

TEST(GameFile, ReadFixedTextKeepsZeroBytesAsCharacters) {
    TempDir dir;
    // Offset 2 and length 4 cover "AB" and both zeros; offset 6 is the first "y" after them.
    writeText(dir / "f", "xxAB\0\0yy"s);
    EXPECT_EQ(ReadFixedText(dir / "f", 2, 4), "AB\0\0"s);
    EXPECT_EQ(ReadByte(dir / "f", 6), 'y');
}

TEST(GameFile, WriteFieldClearsItsSpanThenWritesTheText) {
    struct Case {
        const char* name;
        ClearKind clear;
        std::size_t clearWidth;
        std::string text;
        std::string expected; // the 10 bytes from offset 1
    };
    // The clear comes first and the text goes over it. With width 7, "Lazio" leaves two fill
    // bytes; with width 3, all five letters are still written, so the clear width does not cut the
    // text. An empty text leaves just the cleared span.
    const Case cases[] = {
        {"spaces", ClearKind::Spaces, 7, "Lazio", "Lazio  ...."},
        {"zeros", ClearKind::Zeros, 7, "Lazio", "Lazio\0\0...."s},
        {"text longer than the clear", ClearKind::Spaces, 3, "Lazio", "Lazio......"},
        {"empty text", ClearKind::Zeros, 4, "", "\0\0\0\0......."s},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeText(dir / "f", std::string(12, '.'));
        WriteField(dir / "f", 1, c.clear, c.clearWidth, c.text);
        EXPECT_EQ(fileText(dir / "f"), "." + c.expected) << c.name;
    }
}

TEST(GameFile, WriteTextAndWriteByteWriteExactlyTheirBytes) {
    TempDir dir;
    writeText(dir / "f", "abcdef");
    WriteText(dir / "f", 1, "XY");
    WriteByte(dir / "f", 5, 0);
    EXPECT_EQ(fileText(dir / "f"), "aXYde\0"s);
}

TEST(GameFile, NeverCreatesOrExtendsAFile) {
    TempDir dir;
    EXPECT_THROW(WriteText(dir / "missing", 0, "x"), gamedata::DataError);
    EXPECT_FALSE(fs::exists(dir / "missing"));

    writeText(dir / "f", "abcd");
    try {
        // Three bytes from offset 2 need a length of 5 and the file has 4. The two that would fit
        // must not be written either.
        WriteText(dir / "f", 2, "XYZ");
        FAIL() << "a write past the end was accepted";
    } catch (const gamedata::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("is too short"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fileText(dir / "f"), "abcd");
    EXPECT_THROW(ReadFixedText(dir / "f", 3, 2), gamedata::DataError);
}

TEST(GameFile, ABatchIsCheckedWholeBeforeTheFirstWrite) {
    TempDir dir;
    writeText(dir / "f", "abcdef");
    // The first write fits, while the second needs 7 bytes of a 6-byte file. Writing them one by
    // one would leave "Xbcdef" behind.
    const ByteWrite writes[] = {{0, "X"}, {5, "YZ"}};
    EXPECT_THROW(applyWrites(dir / "f", writes), gamedata::DataError);
    EXPECT_EQ(fileText(dir / "f"), "abcdef");
}

TEST(GameFile, AReadOnlyFileIsReportedAndLeftAlone) {
    if (patchertest::runningAsRoot()) GTEST_SKIP() << "root may write read-only files";
    TempDir dir;
    writeText(dir / "f", "abcdef");
    fs::permissions(dir / "f", fs::perms::owner_write, fs::perm_options::remove);
    try {
        WriteText(dir / "f", 0, "X");
        FAIL() << "a read-only file was written";
    } catch (const gamedata::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("is read-only"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fileText(dir / "f"), "abcdef");
}
