/*
 * Checks how the player, team, manager and history files of a folder are found and their layouts
 * recognised, from file names and a few leading bytes. Most tests plant tiny files in a temporary
 * folder, run a detection function and compare its result code and the format it filled in; the
 * classification tables work on bytes in memory instead. Further tests cover write permissions,
 * with failures injected through a replaceable set of file operations, and names that must be
 * refused. The last ones cover the size limit applied on loading and the rounding of record
 * counts.
 */
#include "FaultyFileOps.h"
#include "Fixtures.h"
#include "TempDir.h"

#include "gamedata/DataError.h"
#include "gamedata/Detection.h"
#include "gamedata/TeamFile.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace gamedata;
using fixtures::TempDir;
namespace fs = std::filesystem;

namespace {

// Writes a file of `size` bytes that starts with the given ones and is zero after them; there must
// be no more of them than `size`. The default of 16 bytes is far shorter than a real header, which
// is enough because detection does not ask for complete files.
void put(const TempDir& dir, const std::string& name, std::initializer_list<int> firstBytes,
         std::size_t size = 16) {
    Bytes b(size);
    std::size_t i = 0;
    for (int v : firstBytes)
        b[i++] = static_cast<std::byte>(v);
    fixtures::writeBytes(dir / name, b);
}

// The two forms are given different versions, so the version and sizes show which was taken: 47
// with 193 and 632 comes from the split files.
TEST(DetectPlayerFiles, SplitFormWinsOverPlayersDb1) {
    TempDir dir;
    put(dir, "pldata1.db1", {47});
    put(dir, "pldata2.db1", {47});
    put(dir, "players.db1", {48});
    PlayerFormat f;
    EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kFound);
    EXPECT_FALSE(f.SingleFilePlayers);
    EXPECT_FALSE(f.ThirdPlayerFile);
    EXPECT_EQ(f.PlayerVersion, 47);
    EXPECT_EQ(f.recordSize, 193u);
    EXPECT_EQ(f.headerSize, 632u);
}

// A complete players.db1 lies beside the lone first file and must not be used as a fallback. The
// presence of pldata1.db1 settles the form, and the missing second file then makes the player data
// missing.
TEST(DetectPlayerFiles, FirstSplitFileWithoutSecondOffersNothing) {
    TempDir dir;
    put(dir, "pldata1.db1", {48});
    put(dir, "players.db1", {48});
    PlayerFormat f;
    EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kMissing);
}

TEST(DetectPlayerFiles, VersionMismatchInAnyFile) {
    for (const char* odd : {"pldata2.db1", "pldata3.db1"}) {
        TempDir dir;
        put(dir, "pldata1.db1", {46});
        put(dir, "pldata2.db1", {46});
        put(dir, "pldata3.db1", {46});
        // Overwrites one of the three matching files, so each round has exactly one that disagrees
        // with the first.
        put(dir, odd, {47});
        PlayerFormat f;
        EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kVersionMismatch) << odd;
    }
}

TEST(DetectPlayerFiles, SingleFileAndUpperCaseNames) {
    TempDir dir;
    put(dir, "PLAYERS.DB1", {48});
    PlayerFormat f;
    EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kFound);
    EXPECT_TRUE(f.SingleFilePlayers);
    // The name is found whatever its letter case, but the format keeps the spelling on disk. On a
    // case-sensitive file system a path rebuilt in lower case would not open.
    EXPECT_EQ(f.files[0].filename(), "PLAYERS.DB1");
    EXPECT_EQ(f.recordSize, 215u);
    EXPECT_EQ(f.headerSize, 666u);
}

TEST(DetectPlayerFiles, ReadOnlyFileIsMadeWritableAndReported) {
    TempDir dir;
    put(dir, "players.db1", {48});
    fs::permissions(dir / "players.db1",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    PlayerFormat f;
    EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kAttributesFreed);
    // The first call restored the write permission, so the second has nothing left to change and
    // reports a plain find.
    EXPECT_EQ(DetectPlayerFiles(dir.path(), f), kFound);
}

// Takes away the write bits of owner, group and others and leaves the read bits as they are, so
// the file can still be examined.
void makeReadOnly(const fs::path& file) {
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// Covers both ways of reporting the failure: with a list, the file is entered there and detection
// carries on; without one, detection throws and names the file.
TEST(DetectPlayerFiles, AFileWhoseWritePermissionCannotBeRestoredIsListedOrRefused) {
    TempDir dir;
    put(dir, "pldata1.db1", {47});
    put(dir, "pldata2.db1", {47});
    makeReadOnly(dir / "pldata1.db1");
    makeReadOnly(dir / "pldata2.db1");
    fixtures::FaultyFileOps ops;
    const ScopedFileOps scoped(ops);
    // The first file's permission comes back, the second's does not (another owner's file, say).
    ops.failNth("freeAttributes", 2, std::errc::operation_not_permitted);
    std::vector<ReadOnlyFile> left;
    PlayerFormat f;
    // One permission was restored and one was not. The result still reports the restored one,
    // while the list holds just the file that stays read-only.
    EXPECT_EQ(DetectPlayerFiles(dir.path(), f, true, &left), kAttributesFreed);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].file, dir / "pldata2.db1");
    EXPECT_EQ(left[0].reason, "Operation not permitted");
    EXPECT_EQ(f.files[1], dir / "pldata2.db1") << "the detection went on";
    EXPECT_EQ(f.recordSize, 193u);

    // Without a list to put it in, the file stops the detection, named.
    ops.failNth("freeAttributes", 4, std::errc::operation_not_permitted); // pldata1.db1 is the third call
    // The call count runs on from the first detection, which made calls 1 and 2. The already
    // writable pldata1.db1 takes call 3, so call 4 falls on pldata2.db1.
    try {
        DetectPlayerFiles(dir.path(), f);
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()),
                  (dir / "pldata2.db1").string() + ": " + kWriteNotRestored + " (Operation not permitted).");
    }
}

TEST(DetectKinds, EachKindListsItsFileThatStaysReadOnly) {
    TempDir dir;
    put(dir, "players.db1", {48});
    put(dir, "tmdata.db1", {54});
    put(dir, "mgdata.db1", {17});
    put(dir, "plhist98.bin", {0});
    // The four functions fill different format types, so each is wrapped in a lambda that owns its
    // format and takes just the list. That lets one loop check them all.
    const std::vector<std::pair<std::string, std::function<int(std::vector<ReadOnlyFile>*)>>> kinds = {
        {"players.db1",
         [&](auto* l) {
             PlayerFormat f;
             return DetectPlayerFiles(dir.path(), f, true, l);
         }},
        {"tmdata.db1",
         [&](auto* l) {
             TeamFormat f;
             return DetectTeamFile(dir.path(), f, true, l);
         }},
        {"mgdata.db1",
         [&](auto* l) {
             ManagerFormat f;
             return DetectManagerFile(dir.path(), f, true, l);
         }},
        {"plhist98.bin",
         [&](auto* l) {
             HistoryFormat f;
             return DetectHistoryFile(dir.path(), f, true, l);
         }},
    };
    for (const auto& [file, detect] : kinds) {
        SCOPED_TRACE(file);
        makeReadOnly(dir / file);
        // A new object for each kind starts the call count at one again. It is declared before the
        // scope object that installs it, so it is destroyed after that one and is never in use
        // when it goes.
        fixtures::FaultyFileOps ops;
        ops.failNth("freeAttributes", 1, std::errc::permission_denied);
        const ScopedFileOps scoped(ops);
        std::vector<ReadOnlyFile> left;
        // No permission was restored, so the result is a plain find although the file is still
        // read-only; the list alone tells the caller.
        EXPECT_EQ(detect(&left), kFound);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].file, dir / file);
        EXPECT_EQ(left[0].reason, "Permission denied");
        // All four files lie in the folder, yet exactly one call was made: a detection touches the
        // permissions of its own kind and no other.
        EXPECT_EQ(ops.calls(), std::vector<std::string>{"freeAttributes " + file});
    }
}

struct TeamCase {
    const char* name;
    std::vector<int> bytes; // the first bytes of tmdata.db1
    std::size_t recordSize, headerSize;
    bool multilingual, descriptions;
};

TEST(DetectTeamFile, FormatMarkAndTheWavRule) {
    // The first byte selects the layout. With 28, "wav" anywhere in the bytes gives 356-byte
    // records, otherwise 346. With 29 it gives 371, unless the second byte after "wav" is 15,
    // which gives 361 just as a missing "wav" does. The other marks ignore it, and an unknown mark
    // or an empty file falls back to 345 with a 359-byte header.
    const std::vector<TeamCase> cases = {
        {"mark 28 with wav", {28, 'x', 'w', 'a', 'v', 0, 0}, 356, 367, false, false},
        {"mark 28 without wav", {28, 'w', 'a', 'x'}, 346, 373, false, false},
        {"mark 29 with wav", {29, 'w', 'a', 'v', 0, 7}, 371, 381, false, false},
        {"mark 29 with wav then 15", {29, 'w', 'a', 'v', 0, 15}, 361, 381, false, false},
        {"mark 29 without wav", {29}, 361, 381, false, false},
        {"mark 30", {30}, 358, 391, false, false},
        {"mark 44", {44}, 776, 699, true, false},
        {"mark 54", {54}, 1024, 895, true, true},
        {"any other mark", {12, 'w', 'a', 'v'}, 345, 359, false, false},
        {"empty file", {}, 345, 359, false, false},
    };
    for (const auto& c : cases) {
        Bytes b;
        for (int v : c.bytes)
            b.push_back(static_cast<std::byte>(v));
        TeamFormat f;
        classifyTeamFile(b, f);
        EXPECT_EQ(f.recordSize, c.recordSize) << c.name;
        EXPECT_EQ(f.headerSize, c.headerSize) << c.name;
        EXPECT_EQ(f.MultilingualTeams, c.multilingual) << c.name;
        EXPECT_EQ(f.TeamDescriptions, c.descriptions) << c.name;
    }
}

// The text starts at offset 1000, the first byte beyond the range 0 to 999. The file therefore
// counts as mark 28 without "wav" and gets 346-byte records; a search one byte sequence further
// would give 356.
TEST(DetectTeamFile, LooksForWavOnlyInTheFirst1000Bytes) {
    TempDir dir;
    Bytes b(1200);
    b[0] = std::byte{28};
    b[1000] = std::byte{'w'};
    b[1001] = std::byte{'a'};
    b[1002] = std::byte{'v'};
    fixtures::writeBytes(dir / "tmdata.db1", b);
    TeamFormat f;
    EXPECT_EQ(DetectTeamFile(dir.path(), f), kFound);
    EXPECT_EQ(f.recordSize, 346u);
}

TEST(DetectManagerFile, HeaderByTheByteAt178) {
    struct Case {
        int first, at178;
        std::size_t header, record;
        bool uid;
    };
    // A first byte of 17 decides alone, whatever stands at 178. Otherwise a letter there means
    // that the records begin at 178, and anything else means a header of 182. '[' follows 'Z'
    // directly in the character table, so it catches a range check that runs from 'A' straight
    // through to 'z'.
    for (const Case& c :
         {Case{0, 'M', 178, 241, false}, Case{0, 'z', 178, 241, false}, Case{0, 0, 182, 241, false},
          Case{0, '[', 182, 241, false}, Case{17, 'M', 268, 248, true}}) {
        Bytes b(300);
        b[0] = static_cast<std::byte>(c.first);
        b[178] = static_cast<std::byte>(c.at178);
        ManagerFormat f;
        classifyManagerFile(b, f);
        EXPECT_EQ(f.headerSize, c.header) << c.at178;
        EXPECT_EQ(f.recordSize, c.record);
        EXPECT_EQ(f.ManagerUidForm, c.uid);
    }
}

// The files are added from lowest to highest preference, and each new one must displace the last.
// The same format object is reused, so the final step also shows that CapsHistory is reset to
// false and not merely left alone.
TEST(DetectHistoryFile, PlainFileFirstThenTheCapsFiles) {
    TempDir dir;
    HistoryFormat f;
    EXPECT_EQ(DetectHistoryFile(dir.path(), f), kMissing);
    put(dir, "plhist98.bin", {0, 0});
    EXPECT_EQ(DetectHistoryFile(dir.path(), f), kFound);
    EXPECT_TRUE(f.CapsHistory);
    EXPECT_EQ(f.file.filename(), "plhist98.bin");
    put(dir, "plhist97.bin", {0, 0});
    DetectHistoryFile(dir.path(), f);
    EXPECT_EQ(f.file.filename(), "plhist97.bin");
    put(dir, "plhist.bin", {0, 0});
    DetectHistoryFile(dir.path(), f);
    EXPECT_FALSE(f.CapsHistory);
    EXPECT_EQ(f.file.filename(), "plhist.bin");
}

// A name that is not a regular file is refused, not taken for a missing kind; so are two names that differ
// only in letter case, and a file larger than its kind's table before a byte of it is read.
#ifndef _WIN32
TEST(Detection, ANameThatIsNotARegularFileIsRefusedAsSuch) {
    // `make` creates the odd object at the path it is given, and `what` is the part of the message
    // that describes it. `detect` drops the result code, since an exception is the one outcome
    // that passes.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* what;
        std::function<void(const fs::path&)> detect;
    };
    auto players = [](const fs::path& d) {
        PlayerFormat f;
        DetectPlayerFiles(d, f);
    };
    auto teams = [](const fs::path& d) {
        TeamFormat f;
        DetectTeamFile(d, f);
    };
    auto managers = [](const fs::path& d) {
        ManagerFormat f;
        DetectManagerFile(d, f);
    };
    auto histories = [](const fs::path& d) {
        HistoryFormat f;
        DetectHistoryFile(d, f);
    };
    // Opening a pipe for reading normally waits until something opens it for writing, so the type
    // has to be checked before the open or the test would hang. The link's target is never
    // created, and the upper-case name checks that the message uses the spelling on disk.
    const Case cases[] = {
        {"players.db1", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder", players},
        {"tmdata.db1", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, "it is a pipe", teams},
        {"MGDATA.DB1", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
         "it is a link to a file that does not exist", managers},
        {"plhist98.bin", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder", histories},
    };
    for (const Case& c : cases) {
        TempDir dir;
        c.make(dir / c.name);
        try {
            c.detect(dir.path());
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()),
                      (dir / c.name).string() + ": not a regular file; " + c.what + ".");
        }
    }
}

#endif

TEST(Detection, NamesThatDifferOnlyInLetterCaseAreRefusedByName) {
#ifdef _WIN32
    // The skip leaves the test at once. On such a file system the second file would simply
    // overwrite the first, and there would be nothing to refuse.
    GTEST_SKIP() << "Windows file systems cannot hold two names that differ only in letter case.";
#endif
    TempDir dir;
    put(dir, "tmdata.db1", {54});
    put(dir, "TMDATA.DB1", {54});
    TeamFormat f;
    try {
        DetectTeamFile(dir.path(), f);
        FAIL() << "one of the two was chosen";
    } catch (const DataError& e) {
        const std::string text = e.what();
        // The names are looked for separately because a folder is listed in no fixed order, so
        // either may come first in the message.
        EXPECT_NE(text.find("holds both "), std::string::npos) << text;
        EXPECT_NE(text.find("tmdata.db1"), std::string::npos) << text;
        EXPECT_NE(text.find("TMDATA.DB1"), std::string::npos) << text;
    }
}

TEST(Detection, AFileLargerThanItsTableIsRefusedBeforeItIsRead) {
    TempDir dir;
    put(dir, "tmdata.db1", {54});
    // Mark 54 means 1024-byte records after 895 bytes, so a full table has 895 + 2300 * 1024 =
    // 2356095 bytes, far below this size. The ull suffix keeps the shift from overflowing an int.
    fs::resize_file(dir / "tmdata.db1", 3ull << 30); // sparse: 3 GB that take no room
    TeamFormat f;
    // Detection accepts the file, because it needs just the leading bytes. The limit is enforced
    // by the load.
    ASSERT_EQ(DetectTeamFile(dir.path(), f), kFound);
    platform::NullProgress progress;
    try {
        LoadTeams(f, progress);
        FAIL() << "read";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()),
                  (dir / "tmdata.db1").string() + ": the file is 3221225472 bytes long, more than the " +
                      std::to_string(895 + 2300 * 1024) +
                      " bytes it can hold (the team table holds at most 2300 records); it was not read.");
    }
}

// The arguments are file size, header size and record size: 1150 - 100 leaves 1050 bytes, which is
// 10.5 records. A file that is all header holds none.
TEST(RecordCount, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(recordCount(100 + 1050, 100, 100), 10); // 10.5
    EXPECT_EQ(recordCount(100 + 1150, 100, 100), 12); // 11.5
    EXPECT_EQ(recordCount(100, 100, 100), 0);
}

} // namespace
