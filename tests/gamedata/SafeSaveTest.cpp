// The save layer under faults: every file-system call of a save fails in turn, or the process "dies" at it,
// and the folder must end up with all the old files or all the new ones, never a mix, never a lost old copy,
// with a message that names the user's files and never an internal one.
#include "FaultyFileOps.h"
#include "Fixtures.h"
#include "TempDir.h"
#include "TextFiles.h"

#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"
#include "gamedata/GameFolder.h"
#include "gamedata/SafeSave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace gamedata;
using fixtures::bytesOf;
using fixtures::FaultyFileOps;
using fixtures::put;
using fixtures::TempDir;
using fixtures::textOf;
namespace fs = std::filesystem;

namespace {

using Listing = std::map<std::string, std::string>;

/// Every file of the folder with its contents (a link as "-> target"), the lock file left out.
Listing listing(const fs::path& folder) {
    Listing out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        // The lock file may or may not be there at the moment of listing, so it must not decide
        // whether two listings are equal.
        if (name == kLockFileName) continue;
        // A link is recorded by its target and not by the contents behind it, so a link that was
        // replaced by a regular file changes the listing.
        out[name] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string() : textOf(e.path());
    }
    return out;
}

// The map keeps the names sorted, so files are handed to the save in the order a, b, c, d. The
// tests that fail a certain rename by its number depend on that order.
const Listing kOld = {{"a.db1", "old a"}, {"b.db1", "old b"}, {"c.db1", "old c"}};
// The new texts for a, b and c are longer than the old ones and differ in length from each other,
// so a truncated file or one with another's contents is recognised.
const Listing kNew = {{"a.db1", "new a!"}, {"b.db1", "new b!!"}, {"c.db1", "new c!!!"}, {"d.db1", "new d"}};

/// Three files to replace and one to create.
std::vector<PendingFile> seed(const TempDir& dir) {
    // Writes only a, b and c. A d.db1 from an earlier save in the same folder is not removed, so a
    // test that seeds twice has to delete it itself.
    for (const auto& [name, text] : kOld)
        put(dir / name, text);
    std::vector<PendingFile> files;
    for (const auto& [name, text] : kNew)
        files.push_back({dir / name, bytesOf(text)});
    return files;
}

// What a caller of the save learns: success, or the text of the error.
struct Outcome {
    bool saved = false;
    std::string message;
};

// Only SaveError becomes an outcome. Any other exception leaves the function and fails the test,
// so the save may not leak other error types.
Outcome save(const TempDir& dir, const std::vector<PendingFile>& files, ReplaceOptions options = {}) {
    try {
        replaceFilesAtomically(dir.path(), files, options);
        return {true, {}};
    } catch (const SaveError& e) {
        return {false, e.what()};
    }
}

// Constructing the folder object is what finishes or undoes an interrupted save. The returned
// notices say what it did and are empty when there was nothing to do.
std::vector<std::string> recover(const fs::path& folder) {
    return GameFolder(folder, GameFolder::Access::Browse).notices();
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// How many calls a clean save of the seed makes.
int callsOfACleanSave() {
    // Uses the same seed as the fault tests, so the number returned matches the calls they can
    // make fail.
    TempDir dir;
    const auto files = seed(dir);
    FaultyFileOps ops;
    // Routes the save's file-system calls through ops until the scope ends. It is declared after
    // ops so that it is destroyed first.
    const ScopedFileOps scoped(ops);
    replaceFilesAtomically(dir.path(), files);
    return ops.count();
}

// The baseline for the fault tests: without faults the folder holds exactly the four new files.
TEST(SafeSave, ACleanSaveReplacesEveryFileAndLeavesNothingElse) {
    TempDir dir;
    const auto files = seed(dir);
    EXPECT_TRUE(save(dir, files).saved);
    EXPECT_EQ(listing(dir.path()), kNew);
    // Checked separately because the listing leaves the lock file out.
    EXPECT_FALSE(fs::exists(dir / kLockFileName));
}

// Repeats the save in a fresh folder once per call and error code, failing call 1, then 2, up to
// the last. Old contents are checked twice: right after the failed save, and again after the
// folder was reopened.
TEST(SafeSave, EverySingleFaultLeavesTheOldFilesAndSaysSoNamingOnlyTheUsersFiles) {
    const int calls = callsOfACleanSave();
    // Guards against an empty loop: if the calls were no longer counted, the test would otherwise
    // pass without injecting anything.
    ASSERT_GT(calls, 20);
    for (const std::errc error :
         {std::errc::io_error, std::errc::no_space_on_device, std::errc::permission_denied}) {
        for (int n = 1; n <= calls; ++n) {
            SCOPED_TRACE("fault at call " + std::to_string(n) + ", " + std::make_error_code(error).message());
            TempDir dir;
            const auto files = seed(dir);
            // Declared outside the inner block because the final check needs it after the faulty
            // operations are gone.
            Outcome outcome;
            {
                FaultyFileOps ops;
                ops.failAt(n, error);
                const ScopedFileOps scoped(ops);
                outcome = save(dir, files);
                // Adds the failed call itself to the trace. Calls are numbered from 1 and the list
                // from 0, hence n - 1.
                SCOPED_TRACE(ops.calls()[static_cast<std::size_t>(n - 1)]);
                // Some faults do not stop a save, for instance when the files are already in
                // place. That is accepted, provided the new contents are really there.
                if (outcome.saved) {
                    EXPECT_EQ(listing(dir.path()).at("a.db1"), "new a!");
                } else {
                    // A failed save may leave temporary files at this point, so only the user's
                    // files are checked here: the three old ones unchanged and d not created.
                    const Listing now = listing(dir.path());
                    for (const auto& [name, text] : kOld)
                        EXPECT_EQ(now.at(name), text) << name;
                    EXPECT_FALSE(now.count("d.db1"));
                    EXPECT_TRUE(contains(outcome.message, "No file was changed.")) << outcome.message;
                    EXPECT_TRUE(contains(outcome.message, dir.path().string())) << outcome.message;
                    // The message may name the folder and the user's files, but no temporary name.
                    EXPECT_FALSE(contains(outcome.message, ".tq-")) << outcome.message;
                }
            }
            // Whatever a fault left behind, the next opening of the folder clears away.
            recover(dir.path());
            EXPECT_EQ(listing(dir.path()), outcome.saved ? kNew : kOld);
        }
    }
}

// First runs each scenario without a crash to count its calls, then repeats it with a crash at
// each one. Opening the folder afterwards stands for the next start of the program and must bring
// back one complete set of files.
TEST(SafeSave, ACrashAtAnyPointIsFinishedOrUndoneWholeWhenTheFolderIsOpenedAgain) {
    struct Scenario {
        const char* name;
        int failedRename; // 0: none; else the rename that fails before the crash (the journal's is the first)
    };
    int finished = 0, undone = 0;
    // The journal is renamed first, then a, then b, so failing rename 3 means a is already new
    // when b fails. Crashes in that scenario hit the rollback.
    for (const Scenario& s : {Scenario{"crash during the save", 0},
                              Scenario{"crash while b's failed rename is rolled back", 3}}) {
        // The calls of the scenario without a crash, and where its fault is among them.
        int calls = 0, firstCrash = 1;
        {
            TempDir dir;
            const auto files = seed(dir);
            FaultyFileOps ops;
            if (s.failedRename) ops.failNth("rename", s.failedRename);
            const ScopedFileOps scoped(ops);
            save(dir, files);
            calls = ops.count();
            // Finds the call at which the planned rename fails. Index i is call i + 1, so the
            // first crash worth testing is call i + 2, the one right after it. Earlier crashes are
            // covered by the first scenario.
            int renames = 0;
            for (int i = 0; s.failedRename && i < calls; ++i)
                if (ops.calls()[static_cast<std::size_t>(i)].rfind("rename", 0) == 0 &&
                    ++renames == s.failedRename)
                    firstCrash = i + 2;
        }
        for (int n = firstCrash; n <= calls; ++n) {
            SCOPED_TRACE(std::string(s.name) + ", at call " + std::to_string(n));
            TempDir dir;
            const auto files = seed(dir);
            Outcome outcome;
            {
                FaultyFileOps ops;
                // The same rename must fail as in the counting run, otherwise the call numbers
                // would not point into the rollback.
                if (s.failedRename) ops.failNth("rename", s.failedRename);
                ops.crashAt(n);
                const ScopedFileOps scoped(ops);
                outcome = save(dir, files);
            }
            // Runs after the block, so recovery works with the ordinary file operations.
            const auto messages = recover(dir.path());
            const Listing after = listing(dir.path());
            // Either complete set is allowed, because a crash before the save reported anything
            // may be finished or undone. An ASSERT, since the checks on the messages make no sense
            // for a mixed folder.
            ASSERT_TRUE(after == kOld || after == kNew) << "a mix of old and new files";
            // A save that reported success must not be undone by the next opening. The reverse is
            // allowed: an interrupted save without a success report may still end with the new
            // files.
            if (outcome.saved) {
                EXPECT_EQ(after, kNew);
            }
            for (const std::string& m : messages) {
                EXPECT_FALSE(contains(m, ".tq-")) << m;
                // The message must agree with what happened to the files: "finished" only with the
                // new set, "undone" only with the old one.
                if (contains(m, "has now been finished")) {
                    ++finished;
                    EXPECT_EQ(after, kNew) << m;
                }
                if (contains(m, "it has been undone")) {
                    ++undone;
                    EXPECT_EQ(after, kOld) << m;
                }
            }
            // Once the folder was opened, a second opening has nothing left to do.
            EXPECT_TRUE(recover(dir.path()).empty());
        }
    }
    // Both ways of recovering must have occurred at least once, or the message checks in the loop
    // would have tested nothing.
    EXPECT_GT(finished, 0); // new files complete before the crash are put in place...
    EXPECT_GT(undone, 0);   // ...and a rollback cut short is completed
}

// The worst case short of a crash: the save fails and so does part of its rollback. The old
// contents must still exist, and the user must be told where.
TEST(SafeSave, AFailedRollbackKeepsTheOldCopyAndNamesItThenTheNextOpeningPutsItBack) {
    TempDir dir;
    const auto files = seed(dir);
    FaultyFileOps ops;
    // Renames: the journal, a, b, c (fails); then the rollback's first rename, of a's old copy (fails too).
    ops.failNth("rename", 4);
    // Only a's restore fails. The rollback has to carry on after it, as the later check that b
    // holds its old text shows.
    ops.failNth("rename", 5);
    Outcome outcome;
    {
        const ScopedFileOps scoped(ops);
        outcome = save(dir, files);
    }
    ASSERT_FALSE(outcome.saved);
    const std::string a = (dir / "a.db1").string();
    EXPECT_TRUE(contains(outcome.message, a + " holds its new contents")) << outcome.message;
    EXPECT_TRUE(contains(outcome.message, "Opening the folder again tries once more")) << outcome.message;
    // The message names where the old copy is, and it is there with the old contents.
    const auto at = outcome.message.find("the old contents are kept in ");
    ASSERT_NE(at, std::string::npos) << outcome.message;
    // 29 is the length of the phrase searched for, so the rest starts with the path. The path ends
    // at the first period followed by a space, since the periods inside file names have no space
    // after them.
    const std::string rest = outcome.message.substr(at + 29);
    const fs::path old = rest.substr(0, rest.find(". "));
    // In this one case the message does give an internal name, because the user needs it to find
    // the old copy.
    EXPECT_EQ(textOf(old), "old a");
    EXPECT_EQ(textOf(dir / "a.db1"), "new a!");
    EXPECT_EQ(textOf(dir / "b.db1"), "old b");

    // The injected failures ended with the block above, so this opening can complete the rollback.
    // It reports that once and leaves no temporary or journal behind.
    const auto messages = recover(dir.path());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(contains(messages[0], "it has been undone")) << messages[0];
    EXPECT_EQ(listing(dir.path()), kOld);
}

TEST(SafeSave, TheLockMakesASecondSaveWaitThenRefuse) {
    TempDir dir;
    const auto files = seed(dir);
    // Held until the end of the test. The save runs in the same process, so the lock must also
    // keep out a second holder within one process.
    const FolderLock other(dir.path());
    ASSERT_TRUE(other.held());
    ReplaceOptions options;
    // Shortens the wait so that the test does not sit through the default one before the refusal.
    options.lockWait = std::chrono::milliseconds(100);
    const Outcome outcome = save(dir, files, options);
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(
        contains(outcome.message, "The folder " + dir.path().string() + " is being saved by another program"))
        << outcome.message;
    EXPECT_EQ(listing(dir.path()), kOld);
}

// Each thread writes one text of its own letter to both files. Whichever save comes last, a and b
// must be equal: different contents would mean that two saves were interleaved.
TEST(SafeSave, TwoSavesOfOneFolderAtOnceNeverTruncateOrMixTheirFiles) {
    TempDir dir;
    put(dir / "a.db1", "start");
    put(dir / "b.db1", "start");
    auto saver = [&](char mark) {
        const std::string text(4096, mark);
        const std::vector<PendingFile> files = {{dir / "a.db1", bytesOf(text)},
                                                {dir / "b.db1", bytesOf(text)}};
        // Twenty rounds per thread make the saves compete for the lock many times. An exception
        // here would end the whole test program, so every save has to get its turn within the
        // default wait.
        for (int i = 0; i < 20; ++i)
            replaceFilesAtomically(dir.path(), files);
    };
    std::thread first(saver, 'x'), second(saver, 'y');
    first.join();
    second.join();
    const std::string a = textOf(dir / "a.db1");
    EXPECT_EQ(a.size(), 4096u);
    EXPECT_EQ(textOf(dir / "b.db1"), a);
    // Just the two data files: no temporary file of any of the forty saves is left.
    EXPECT_EQ(listing(dir.path()).size(), 2u);
}

TEST(SafeSave, AFolderThatCannotBeWrittenIsNamedAndNoTemporaryFileIs) {
    // A folder without write permission can be noticed at the lock file or at the first temporary
    // file. Both must lead to the same message about the folder.
    for (const char* kind : {"openLock", "create"}) {
        SCOPED_TRACE(kind);
        TempDir dir;
        const auto files = seed(dir);
        FaultyFileOps ops;
        ops.failNth(kind, 1, std::errc::permission_denied);
        const ScopedFileOps scoped(ops);
        const Outcome outcome = save(dir, files);
        EXPECT_FALSE(outcome.saved);
        EXPECT_TRUE(
            contains(outcome.message, "The folder " + dir.path().string() +
                                          " cannot be written (Permission denied). A safe save needs to "
                                          "create files there"))
            << outcome.message;
        EXPECT_FALSE(contains(outcome.message, ".tq-")) << outcome.message;
        EXPECT_EQ(listing(dir.path()), kOld);
    }
}

#ifndef _WIN32

TEST(SafeSave, ALinkPlantedUnderTheTemporaryNameIsNeverWrittenThrough) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows, and the standard library there makes none";
#endif
    TempDir dir, outside;
    const auto files = seed(dir);
    put(outside / "victim", "precious");
    FaultyFileOps ops;
    bool planted = false;
    // The hook runs just before each call and sees the final path, so the link sits at exactly the
    // name about to be created. Only the first create is hit, which leaves the save free to
    // succeed with another attempt.
    ops.before = [&](const std::string& kind, const fs::path& p) {
        if (kind == "create" && !planted) {
            fs::create_symlink(outside / "victim", p); // an attacker guessed the very name
            planted = true;
        }
    };
    {
        const ScopedFileOps scoped(ops);
        EXPECT_TRUE(save(dir, files).saved);
    }
    EXPECT_TRUE(planted);
    // Creating the temporary file must not follow an existing link, or the new contents would have
    // ended up in this file.
    EXPECT_EQ(textOf(outside / "victim"), "precious");
    EXPECT_EQ(textOf(dir / "a.db1"), "new a!");
}

TEST(SafeSave, ALinkedDataFileIsReplacedAtItsTargetInTheTargetsFolder) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows, and the standard library there makes none";
#endif
    TempDir dir, outside;
    const auto files = seed(dir);
    // Turns a.db1 into a link to a file in another folder, as a user might who keeps the data
    // elsewhere.
    fs::remove(dir / "a.db1");
    put(outside / "real.db1", "old a");
    fs::create_symlink(outside / "real.db1", dir / "a.db1");
    EXPECT_TRUE(save(dir, files).saved);
    // Renaming over the link itself would have turned it into a regular file and left the real
    // data old.
    EXPECT_TRUE(fs::is_symlink(dir / "a.db1"));
    EXPECT_EQ(textOf(outside / "real.db1"), "new a!");
    // The target's folder holds the real file alone, so nothing temporary was left beside it.
    EXPECT_EQ(listing(outside.path()), (Listing{{"real.db1", "new a!"}}));
}

TEST(SafeSave, TheNewFileKeepsOwnerGroupAndModeOrTheSaveIsRefused) {
    // Changing the owner of a file normally needs root, so for other users the test is skipped
    // rather than failed.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
    TempDir dir;
    const auto files = seed(dir);
    ASSERT_EQ(::chown((dir / "a.db1").c_str(), 1234, 2345), 0);
    ASSERT_EQ(::chmod((dir / "a.db1").c_str(), 0640), 0);
    EXPECT_TRUE(save(dir, files).saved);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "a.db1").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 2345u);
    // The mask removes the file type bits from st_mode and leaves the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // An owner that cannot be kept stops the save instead of handing the user's file to us.
    const auto again = seed(dir);
    ASSERT_EQ(::chown((dir / "b.db1").c_str(), 1234, 2345), 0);
    // Left by the first save and not touched by seeding again. The final comparison with the old
    // set needs it gone.
    fs::remove(dir / "d.db1");
    FaultyFileOps ops;
    ops.failNth("setOwner", 1, std::errc::operation_not_permitted);
    const ScopedFileOps scoped(ops);
    const Outcome outcome = save(dir, again);
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(contains(outcome.message, "cannot be given the owner and group of the old one"))
        << outcome.message;
    EXPECT_EQ(listing(dir.path()), kOld);
}

// With clearAttributes a read-only file may be replaced, and the new one is then writable. When
// the save fails, the file must end up read-only as before.
TEST(SafeSave, ReadOnlyIsClearedOnlyWhenTheNewFileGoesIn) {
    struct Case {
        const char* name;
        bool fail;
        unsigned modeAfter;
    };
    for (const Case& c : {Case{"saved", false, 0644}, Case{"failed", true, 0444}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto files = seed(dir);
        ASSERT_EQ(::chmod((dir / "a.db1").c_str(), 0444), 0);
        FaultyFileOps ops;
        // By the time b's rename fails, a has already been replaced. Its mode of 0444 therefore
        // has to be restored by the rollback and not merely left alone.
        if (c.fail) ops.failNth("rename", 3); // the journal's, a's, then b's
        const ScopedFileOps scoped(ops);
        ReplaceOptions options;
        options.clearAttributes = true;
        EXPECT_EQ(save(dir, files, options).saved, !c.fail);
        struct stat st {};
        ASSERT_EQ(::stat((dir / "a.db1").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.modeAfter);
    }
}

TEST(WriteOutputFile, APipeOrADeviceIsWrittenThroughAndARegularFileReplaced) {
    TempDir dir;
    const Bytes text = bytesOf("line\r\n");
    writeOutputFile("/dev/null", text);
    // Replacing the device by a rename would have left a regular file under its name.
    EXPECT_FALSE(fs::is_regular_file("/dev/null"));

    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::string received;
    // Opening a named pipe for writing waits until someone opens it for reading, so the reader
    // needs its own thread or the write would never start.
    std::thread reader([&] {
        std::ifstream in(dir / "pipe", std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), {});
    });
    writeOutputFile(dir / "pipe", text);
    // The reader sees the end of the data only when the writer has closed the pipe. The received
    // text may be read only after this join.
    reader.join();
    EXPECT_EQ(received, "line\r\n");
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));

    put(dir / "out.txt", "old");
    writeOutputFile(dir / "out.txt", text);
    EXPECT_EQ(textOf(dir / "out.txt"), "line\r\n");
    // A folder is neither a stream nor a replaceable file, so it must be refused.
    EXPECT_THROW(writeOutputFile(dir.path(), text), SaveError);
}

TEST(WriteOutputFile, AStreamedOutputGoesInWholeOrNotAtAll) {
    // More than the stream's buffer, so that the text reaches the file in several writes.
    std::string big(200000, 'x');
    // Every seventh character varies with its position, so a piece that is lost, repeated or out
    // of order is likely to change the result.
    for (std::size_t i = 0; i < big.size(); i += 7)
        big[i] = static_cast<char>('a' + i % 26);
    struct Case {
        const char* name;
        bool producerThrows;
        const char* failingCall; // or nullptr
        const char* error;       // part of the message, or nullptr when the file is replaced
    };
    const Case cases[] = {
        {"whole", false, nullptr, nullptr},
        {"the producer fails", true, nullptr, "cannot be read"},
        {"the second write fails", false, "write", "cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        put(dir / "out.csv", "old");
        FaultyFileOps ops;
        // Failing the second write means part of the output has already been accepted, which must
        // not show in out.csv.
        if (c.failingCall) ops.failNth(c.failingCall, 2);
        const ScopedFileOps scoped(ops);
        try {
            writeOutputFile(dir / "out.csv", [&](std::ostream& out) {
                out << big; // one piece larger than the stream's buffer: written straight through
                // Thrown after the first piece was written. The text has to reach the caller in a
                // SaveError, as that is the only type caught below.
                if (c.producerThrows) throw DataError("players.db1: cannot be read.");
                // 200 pieces of 1000 characters repeat the whole text, so a complete output is
                // 400000 characters, twice the text.
                for (std::size_t at = 0; at < big.size(); at += 1000)
                    out.write(big.data() + at, 1000); // gathered
            });
            // Reached only when nothing was thrown, so a case that expects an error fails here.
            EXPECT_EQ(c.error, nullptr);
        } catch (const SaveError& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("tq-new"), std::string::npos) << e.what();
        }
        const Listing after = listing(dir.path());
        EXPECT_EQ(after.size(), 1u); // no temporary left behind
        // On any failure the old file must remain whole. On success both ways of writing, the
        // large piece and the small ones, must have arrived in order.
        EXPECT_EQ(after.at("out.csv"), c.error ? "old" : big + big);
    }
}

#endif

// Writes four bytes into a ten-byte file. Offset 6 ends exactly at byte 10 and is allowed, while
// offset 7 would end at 11 and is refused, so a write in place can never lengthen the file.
TEST(WriteInPlace, OnePositionedWriteAndAFlushAfterTheChecks) {
    struct Case {
        const char* name;
        std::uint64_t offset;
        const char* error; // part of the message, or nullptr
    };
    const Case cases[] = {
        {"inside", 2, nullptr},
        {"up to the last byte", 6, nullptr},
        {"past the end", 7, "is too short: it has 10 bytes, and the record ends at byte 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        put(dir / "tmdata.db1", "0123456789");
        FaultyFileOps ops;
        const ScopedFileOps scoped(ops);
        try {
            writeInPlace(dir / "tmdata.db1", c.offset, bytesOf("ABCD"));
            EXPECT_EQ(c.error, nullptr);
            std::string expected = "0123456789";
            expected.replace(c.offset, 4, "ABCD");
            EXPECT_EQ(textOf(dir / "tmdata.db1"), expected);
            // The record must go out in a single write, followed by one flush, rather than in
            // several steps that could be interrupted between them.
            EXPECT_EQ(ops.countOf("writeAt"), 1);
            EXPECT_EQ(ops.countOf("flush"), 1);
        } catch (const SaveError& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_TRUE(contains(e.what(), c.error)) << e.what();
            // The size check comes before the write, so a refused write leaves even the bytes that
            // would have fitted unchanged.
            EXPECT_EQ(textOf(dir / "tmdata.db1"), "0123456789");
        }
    }
    TempDir dir;
    EXPECT_THROW(writeInPlace(dir / "missing.db1", 0, bytesOf("x")), SaveError);
    // Writing in place must not create the file it was asked to change.
    EXPECT_FALSE(fs::exists(dir / "missing.db1"));
    // The path exists but is a folder, which must be reported as a SaveError as well.
    fs::create_directory(dir / "tmdata.db1");
    EXPECT_THROW(writeInPlace(dir / "tmdata.db1", 0, bytesOf("x")), SaveError);
}

TEST(RecoverFolderOnOpen, AnUnreadableJournalChangesNothingAndIsReported) {
    TempDir dir;
    seed(dir);
    // The journal names a file and its temporary but breaks off there. Acting on such a partial
    // list could leave a mix of files, so recovery must not touch anything.
    put(dir / kJournalFileName, "tq-save-journal 1\nfile a.db1 .a.db1.tq-new-abcdef");
    const auto messages = recover(dir.path());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(contains(messages[0], "holds the journal of an interrupted save that cannot be read"))
        << messages[0];
    // The journal itself has to stay too, byte for byte, next to the old files.
    Listing expected = kOld;
    expected[kJournalFileName] = "tq-save-journal 1\nfile a.db1 .a.db1.tq-new-abcdef";
    EXPECT_EQ(listing(dir.path()), expected);
}

} // namespace
